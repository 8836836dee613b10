// WeekdayName over every date from 1945 to 2099.
#include "core/calendar.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct YearMonthDay {
    uint16_t Year, Month, Day;
};

std::vector<YearMonthDay> AllDates()
{
    std::vector<YearMonthDay> dates;
    CalcState calc;
    for (uint16_t y = 1945; y <= 2099; ++y) {
        FillMonthDays(calc, y);
        for (uint16_t m = 1; m <= 12; ++m)
            for (uint16_t d = 1; d <= calc.MonthDays[m]; ++d)
                dates.push_back({y, m, d});
    }
    return dates;
}

void BM_WeekdayName(benchmark::State& state)
{
    const std::vector<YearMonthDay> dates = AllDates();
    CalcState calc;
    size_t i = 0;
    for (auto _ : state) {
        const YearMonthDay& date = dates[i];
        benchmark::DoNotOptimize(WeekdayName(calc, date.Year, date.Month, date.Day));
        i = i + 1 == dates.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_WeekdayName);

}  // namespace
