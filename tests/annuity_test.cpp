#include "schedule_fixture.h"

#include "core/annuity.h"

#include <cstring>
#include <optional>

namespace {

using AnnuityTest = ScheduleTest;

// Annuity paying first in the second month: issue 15 January 2008, payments on the 15th.
Deal AnnuityDeal(const char* amount, const char* rate, int payments)
{
    Deal d;
    d.Mode = PayMode::PaymentDay, d.Annuity = true, d.PayDay = "15";
    d.Amount = amount, d.Rate = rate;
    d.Issue = Day(2008, 1, 15);
    d.FirstPayment = Day(2008, 2, 15);
    d.Return = Day(2008 + payments / 12, payments % 12 + 1, 15);
    return d;
}

TEST_F(AnnuityTest, ThousandAtTwelvePercentOverTwelvePayments)
{
    Calculate(AnnuityDeal("1000", "12", 12));
    EXPECT_EQ(sched.RepaymentCount, 12);
    EXPECT_EQ(sched.MonthlyRate, 0.01);
    EXPECT_NEAR(sched.DiscountFactor, 0.8874492253, 1e-9);
    EXPECT_NEAR(sched.AnnuityPayment, 88.84878868, 1e-8);  // not rounded

    const auto periods = Periods();
    ASSERT_EQ(periods.size(), 12u);
    EXPECT_EQ(DateToStr(periods[0].Date), "15.02.2008");
    EXPECT_EQ(periods[0].Balance, 1000.00);
    EXPECT_EQ(periods[0].Interest, 10.00);
    EXPECT_EQ(periods[0].Principal, 78.85);
    EXPECT_EQ(periods[1].Balance, 921.15);
    EXPECT_EQ(periods[1].Interest, 9.21);
    EXPECT_EQ(periods[1].Principal, 79.64);

    long double sum = 0;
    for (const auto& p : periods) {
        sum += p.Principal;
        EXPECT_EQ(p.Total, KopeckSum(p.Principal, p.Interest));
    }
    EXPECT_EQ(Round(sum * 100), 100000);
    // The last period closes on the amount, so its total differs from the level payment by
    // the rounding of the earlier periods.
    EXPECT_NE(periods.back().Total, Round2(sched.AnnuityPayment));
    EXPECT_NEAR(periods.back().Total, sched.AnnuityPayment, 0.05);
}

TEST_F(AnnuityTest, ZeroRateDividesTheAmount)
{
    Calculate(AnnuityDeal("1000", "0", 10));
    EXPECT_EQ(sched.DiscountFactor, 1.0);
    EXPECT_EQ(sched.AnnuityPayment, 100.0);
    for (const auto& p : Periods()) {
        EXPECT_EQ(p.Interest, 0);
        EXPECT_EQ(p.Principal, 100);
    }
}

TEST_F(AnnuityTest, LongFirstPeriodStillCarriesOneMonthOfInterest)
{
    Deal d = AnnuityDeal("1000", "12", 12);
    d.Issue = Day(2008, 3, 1);
    d.FirstPayment = Day(2008, 4, 30);
    d.Return = Day(2009, 3, 15);
    Calculate(d);
    const auto periods = Periods();
    EXPECT_EQ(periods[0].Days, 60);
    EXPECT_EQ(periods[0].Interest, 10.00);
}

TEST_F(AnnuityTest, SinglePaymentKeepsItsDayInterestForEveryIssueMonth)
{
    // 31 days at 16 % on 1000 in a leap year: 13.55; the annuity payment is the one total.
    for (int month = 1; month <= 12; ++month) {
        Deal d;
        d.Mode = PayMode::PaymentDay, d.Annuity = true;
        d.Issue = Day(2008, month, 10);
        d.Return = d.FirstPayment = d.Issue + 31;
        d.Term = "31";
        Calculate(d);
        SCOPED_TRACE(month);
        EXPECT_EQ(sched.RepaymentCount, 1);
        EXPECT_EQ(sched.Days[1][1], 31);
        EXPECT_EQ(sched.Interest[1][1], 13.55);
        EXPECT_EQ(sched.Principal[1][1], 1000);
        EXPECT_EQ(sched.Balance[1][1], 1000);
        EXPECT_EQ(sched.Total[1][1], 1013.55);
        EXPECT_EQ(sched.AnnuityPayment, 1013.55);
        EXPECT_EQ(FilledCellBesidesTheFirst(), "");
    }
}

}  // namespace

namespace {

struct AnnuityRowsTest : ScheduleTest {
    struct Tables {
        ScheduleTable<double> Balance, Interest, Principal;
        bool operator==(const Tables& o) const
        {
            // To the bit: a zero's sign shows in the report.
            return std::memcmp(this, &o, sizeof o) == 0;
        }
    };

    Tables Taken() const { return {sched.Balance, sched.Interest, sched.Principal}; }
    void Put(const Tables& t)
    {
        sched.Balance = t.Balance;
        sched.Interest = t.Interest;
        sched.Principal = t.Principal;
    }

    // The rows by AnnuityRows and by ComputeAnnuityRow from the same tables, as
    // ComputeRepayments walks them; the figures must be the same to the bit. Returns
    // whether AnnuityRows carried every row.
    bool RowsAgree(const Deal& d, bool skipFirst, std::optional<double> payment = {})
    {
        Type(d);
        TForm1& f = *form;
        EXPECT_TRUE(CheckLoanTerms(f, 0));
        StartSchedule(f.Calc, ReadDealTerms(f), sched);
        const long double amount = ReadDealTerms(f).Amount.Value();
        ComputeAnnuityPayment(sched, amount, ReadDealTerms(f).Rate.Value());
        if (payment)
            sched.AnnuityPayment = *payment;
        const Tables before = Taken();
        AnnuityRows rows(sched);
        ForEachScheduleMonth(f.Calc, ReadDealDates(f), [&](const SchedulePeriod& p) {
            if (!(p.First && skipFirst))
                rows.Next(sched, p, amount);
        });
        const Tables carried = Taken();
        Put(before);
        ForEachScheduleMonth(f.Calc, ReadDealDates(f), [&](const SchedulePeriod& p) {
            if (!(p.First && skipFirst))
                ComputeAnnuityRow(sched, p, amount);
        });
        EXPECT_TRUE(carried == Taken());
        return !rows.Differed();
    }
};

TEST_F(AnnuityRowsTest, CarriedRowsAreTheRowsOfComputeAnnuityRow)
{
    Deal longest = AnnuityDeal("1000000", "18", 300);
    struct Case {
        const char* what;
        Deal deal;
        std::optional<double> payment;
    } cases[] = {
        {"the longest deal", longest, {}},
        {"1,12 over 300 payments: principals of a negative zero",
         AnnuityDeal("1,12", "18", 300),
         {}},
        {"a debt that goes below zero", AnnuityDeal("1000", "12", 12), 120.0},
        {"the payment's kopecks end in a half", AnnuityDeal("1000", "12", 12), 88.125},
        {"the widest amount", AnnuityDeal("99999999999,99", "99", 300), {}},
        {"beyond what a double holds in kopecks", AnnuityDeal("100000000000000000", "7", 300), {}},
        {"no interest", AnnuityDeal("1000", "0", 7), {}},
    };
    for (const Case& c : cases)
        for (bool skipFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (skipFirst ? ", from the second month" : ""));
            RowsAgree(c.deal, skipFirst, c.payment);
        }
}

TEST_F(AnnuityRowsTest, GeneratedAnnuitiesAreCarriedAllTheWay)
{
    DealGenerator generator(5150);
    int annuities = 0;
    while (annuities < 150) {
        GeneratedDeal g = generator.Next();
        if (!g.deal.Annuity || g.deal.HandEntered)
            continue;
        ++annuities;
        SCOPED_TRACE(g.text);
        EXPECT_TRUE(RowsAgree(g.deal, false));
    }
}

}  // namespace
