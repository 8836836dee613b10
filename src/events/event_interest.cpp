#include "events/event_interest.h"

#include "core/money.h"

double InterestByDays(const std::vector<InterestStretch>& stretches, uint16_t yearDays)
{
    if (stretches.size() == 1)
        return DaysInterestOf(stretches.front(), yearDays);
    long double sum = 0;
    for (const InterestStretch& s : stretches)
        sum += s.Rate * (s.Days * s.Balance);
    return Round2(sum / 100 / yearDays);
}

double MonthlyRateOf(long double yearlyRate) { return static_cast<double>(yearlyRate / 1200); }

double InterestByMonths(const std::vector<InterestStretch>& stretches, long double periodDays)
{
    if (stretches.size() == 1 || periodDays <= 0)
        return MonthInterestOf(stretches.front());
    long double sum = 0;
    for (const InterestStretch& s : stretches)
        sum += s.Balance * static_cast<long double>(s.MonthlyRate) * s.Days;
    return Round2(sum / periodDays);
}
