// Invariants of the whole calculation over many generated deals, every mode.
#include "schedule_fixture.h"

#include <random>

namespace {

struct GeneratedDeal {
    Deal deal;
    std::string text;  // for the failure message
};

class DealGenerator {
public:
    explicit DealGenerator(unsigned seed) : rng_(seed) {}

    GeneratedDeal Next()
    {
        Deal d;
        const int mode = Pick(0, 4);  // month end, payment day, annuity, hand-entered x2
        d.Mode = mode == 0 || (mode == 4 && Pick(0, 1)) ? PayMode::MonthEnd : PayMode::PaymentDay;
        d.Annuity = mode == 2;
        d.HandEntered = mode >= 3;
        d.InterestAtMonthEnd = d.Mode == PayMode::PaymentDay && !d.Annuity && Pick(0, 1);
        d.ByDays = d.Mode == PayMode::PaymentDay && Pick(0, 1);
        d.WholeRoubles = !d.Annuity && Pick(0, 1);
        d.WeekendCheck = Pick(0, 1);
        d.PayDay = std::to_string(Pick(1, 31));
        d.Rate = Pick(0, 5) == 0 ? "0" : Number(Pick(1, 60)) + "," + Number(Pick(0, 9));
        d.Amount = Number(Pick(1, 5'000'000)) + (Pick(0, 1) ? "," + Number(Pick(10, 99)) : "");

        const int start = static_cast<int>(Day(1945, 1, 1));
        const int end = static_cast<int>(Day(2099, 6, 30));
        do {
            d.Issue = Pick(start, end);
            const int longest = Pick(0, 3) == 0 ? 9150 : 400;
            d.Return = d.Issue + Pick(1, longest);
        } while (DecodeDate(d.Return).Year - DecodeDate(d.Issue).Year > 25);
        d.FirstPayment = Pick(0, 1) ? d.Issue + Pick(0, static_cast<int>(d.Return - d.Issue))
                                    : d.Issue + std::min(40.0, d.Return - d.Issue);

        GeneratedDeal g{d, ""};
        g.text = DateToStr(d.Issue) + " " + DateToStr(d.Return) + " first " +
                 DateToStr(d.FirstPayment) + " mode " + std::to_string(mode) + " amount " +
                 d.Amount + " rate " + d.Rate + " day " + d.PayDay +
                 (d.InterestAtMonthEnd ? " month-end-interest" : "") +
                 (d.ByDays ? " by-days" : "") + (d.WholeRoubles ? " roubles" : "") +
                 (d.WeekendCheck ? " weekend" : "");
        return g;
    }

private:
    static std::string Number(int n) { return std::to_string(n); }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    std::mt19937 rng_;
};

using ScheduleInvariantsTest = ScheduleTest;

// A hand-entered grid that repays the amount in `rows` rows, the remainder in the last.
std::vector<std::string> GridFor(const Deal& d, int rows)
{
    const int64_t kopecks = Round(ReadDecimal(d.Amount) * 100);
    const int64_t share = kopecks / rows;
    std::vector<std::string> grid(static_cast<size_t>(rows),
                                  FormatGeneral(static_cast<long double>(share) / 100));
    grid.back() = FormatGeneral(static_cast<long double>(kopecks - share * (rows - 1)) / 100);
    return grid;
}

TEST_F(ScheduleInvariantsTest, GeneratedDeals)
{
    DealGenerator generator(20240611);
    for (int n = 0; n < 1500; ++n) {
        GeneratedDeal g = generator.Next();
        Deal& d = g.deal;
        SCOPED_TRACE(g.text);
        if (d.HandEntered) {
            // The grid rows the mirror would show: the periods, less a skipped issue month.
            Type(d);
            ASSERT_TRUE(CheckLoanTerms(*form, 0));
            DecodeLoanDates(*form);
            const bool fromIssueMonth = d.Mode == PayMode::MonthEnd || d.InterestAtMonthEnd;
            int rows = 0;
            ForEachPeriod(*form, [&](const SchedulePeriod& p) {
                if (!p.First || fromIssueMonth)
                    ++rows;
            });
            if (rows == 0)
                continue;
            d.Grid = GridFor(d, rows);
        }
        Calculate(d);
        if (HasFatalFailure())
            return;

        const auto periods = Periods();
        ASSERT_FALSE(periods.empty());
        // The principal column adds up to the amount, to the kopeck, and nothing lies
        // outside the periods.
        int64_t repaid = 0, tableRepaid = 0;
        for (const auto& p : periods)
            repaid += Round(static_cast<long double>(p.Principal) * 100);
        for (int r = 1; r <= ScheduleYears; ++r)
            for (int m = 1; m <= 12; ++m)
                tableRepaid += Round(static_cast<long double>(calc.SchedPrincipal[r][m]) * 100);
        ASSERT_EQ(repaid, Round(ReadDecimal(d.Amount) * 100));
        ASSERT_EQ(tableRepaid, repaid);

        // Periods tile the loan: dates in order from the issue date, days never wrapped.
        TDateTime previous = d.Issue;
        int days = 0;
        for (const auto& p : periods) {
            ASSERT_GE(p.Date, previous);
            ASSERT_LE(p.Date, d.Return);
            ASSERT_EQ(p.Days, Round(p.Date - previous));
            previous = p.Date;
            days += p.Days;
        }
        ASSERT_EQ(DateToStr(periods.back().Date).substr(3), DateToStr(d.Return).substr(3));

        // Each balance is the previous balance less the previous principal.
        for (size_t k = 1; k < periods.size(); ++k)
            ASSERT_EQ(periods[k].Balance,
                      KopeckDifference(periods[k - 1].Balance, periods[k - 1].Principal));
        ASSERT_EQ(periods[0].Balance, Round2(ReadDecimal(d.Amount)));

        // Each year's days are the sum of its periods; the years add up to the loan.
        int yearDays = 0;
        for (int r = 1; r <= ScheduleYears; ++r) {
            int sum = 0;
            for (int m = 1; m <= 12; ++m)
                sum += calc.SchedDays[r][m];
            ASSERT_EQ(calc.SchedDays[r][TotalColumn], sum) << "row " << r;
            yearDays += sum;
        }
        ASSERT_EQ(yearDays, days);

        if (d.Rate == "0")
            for (const auto& p : periods) {
                ASSERT_EQ(p.Interest, 0);
                ASSERT_EQ(p.Total, p.Principal);
            }
    }
}

} // namespace
