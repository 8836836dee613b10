// Fees in the full cost of credit and the legal caps, on deals whose figures are checked by
// hand.
#include "cost/charges_summary.h"
#include "cost/deal_summary.h"
#include "events/fee_rules.h"
#include "platform/rounding.h"

#include <gtest/gtest.h>

namespace {

const TDateTime Issue = EncodeDate(2027, 1, 15);

// 100 000 lent on 15.01.2027 at 12 % a year, repaid in 12 monthly annuity payments on the
// 15th: P = 100 000 * 0.01 / (1 - 1.01^-12) = 8 884.88 (8 884.8789 rounded up by the
// kopeck). Every payment falls a whole number of months after the issue, so the full cost
// is 12 times the monthly rate i that solves 100 000 = P * (1 - (1 + i)^-12) / i: 12.000 %.
DealSummary TwelveMonthAnnuity()
{
    DealSummary s;
    s.Amount = 100000;
    s.IssueDate = Issue;
    s.ReturnDate = EncodeDate(2028, 1, 15);
    long double balance = 100000;
    for (int month = 1; month <= 12; ++month) {
        PaymentRow row;
        row.Number = month;
        row.Date = EncodeDate(2027 + month / 12, month % 12 + 1, 15);
        row.Balance = static_cast<double>(balance);
        row.Interest = Round2(balance / 100);
        row.Total = 8884.88;
        row.Principal = Round2(row.Total - row.Interest);
        balance -= row.Principal;
        s.Rows.push_back(row);
    }
    s.TotalInterest = 6618.56;
    s.FullCostPercent = 12.000L;
    s.FullCostAmount = s.TotalInterest;
    return s;
}

DealFee Fee(FeeSchedule schedule, long double amount, TDateTime date = Issue,
            FeePayee payee = FeePayee::ThirdParty, bool inFullCost = true)
{
    return {schedule, date, amount, payee, inFullCost, "страхование"};
}

TEST(DealChargesTest, YearlyInsuranceOfOnePerCentOnATwelveMonthAnnuity)
{
    // 1 % of the amount, 1 000, paid on the issue day; the next year's would fall on the
    // return day, when the debt is gone. The borrower has 99 000 in hand for the same
    // payments: 99 000 = P * a(i), a(i) = (1 - (1 + i)^-12) / i, so a(i) = 11.14246.
    // a(1 %) = 11.25508 and a'(1 %) = (12 * 1.01^-13 * 0.01 - (1 - 1.01^-12)) / 0.01^2 = -71.1;
    // one Newton step gives i = 1 % + 0.11262 / 71.1 = 1.1584 %, 13.90 % a year, and the
    // root is 13.913 %.
    const DealSummary plain = TwelveMonthAnnuity();
    const ChargesSummary c =
        SummarizeCharges(ChargesBasisOf(plain), {{Fee(FeeSchedule::Yearly, 1000)}, std::nullopt});
    ASSERT_TRUE(c.Fees) << c.Refusal;
    ASSERT_EQ(c.Fees->Flows.size(), 1u);
    EXPECT_EQ(c.Fees->Flows[0].Date, Issue);
    EXPECT_EQ(c.Fees->Total, 1000);
    EXPECT_EQ(c.Fees->Counted, 1000);
    EXPECT_EQ(c.Fees->ToLender, 0);
    ASSERT_TRUE(c.Fees->FullCostPercent);
    EXPECT_EQ(*c.Fees->FullCostPercent, 13.913L);
    EXPECT_DOUBLE_EQ(c.Fees->FullCostAmount, 7618.56);
    // Paid on the issue day, it falls in the first payment's period.
    EXPECT_EQ(c.Fees->ByRow[0], 1000);
    EXPECT_EQ(c.Fees->ByRow[1], 0);
    EXPECT_FALSE(c.Cap);
}

TEST(DealChargesTest, APerCentOfTheDebtIsTakenOnTheBalanceBeforeEachPayment)
{
    // 0.125 % of the debt from the third payment on: 15.04.2027 has 100 000 - 7 884.88 -
    // 7 963.73 = 84 151.39 before it, 0.125 % of which is 105.189 -> 105.19.
    const DealSummary plain = TwelveMonthAnnuity();
    const ChargesSummary c =
        SummarizeCharges(ChargesBasisOf(plain),
                         {{Fee(FeeSchedule::BalancePercent, 0.125L, EncodeDate(2027, 4, 15))}, {}});
    ASSERT_TRUE(c.Fees) << c.Refusal;
    ASSERT_EQ(c.Fees->Flows.size(), 10u);
    EXPECT_EQ(plain.Rows[2].Balance, 84151.39);
    EXPECT_EQ(c.Fees->Flows[0].Date, EncodeDate(2027, 4, 15));
    EXPECT_EQ(c.Fees->Flows[0].Amount, 105.19);
    EXPECT_EQ(c.Fees->ByRow[0] + c.Fees->ByRow[1], 0);
    EXPECT_EQ(c.Fees->ByRow[2], 105.19);
    double sum = 0;
    for (size_t row = 2; row < plain.Rows.size(); ++row)
        sum += Round2(static_cast<long double>(plain.Rows[row].Balance) * 0.125L / 100);
    EXPECT_NEAR(c.Fees->Total, sum, 1e-6);
    EXPECT_GT(*c.Fees->FullCostPercent, 12.000L);
}

TEST(DealChargesTest, MonthlyAndYearlyFeesFallWithinTheDeal)
{
    DealSummary plain = TwelveMonthAnnuity();
    plain.ReturnDate = EncodeDate(2029, 3, 1);  // a longer debt, for a second year's fee
    const ChargesSummary c = SummarizeCharges(
        ChargesBasisOf(plain), {{Fee(FeeSchedule::Monthly, 50, EncodeDate(2027, 11, 1)),
                                 Fee(FeeSchedule::Yearly, 300, EncodeDate(2027, 1, 31))},
                                {}});
    ASSERT_TRUE(c.Fees) << c.Refusal;
    // 31.01.2027, 31.01.2028, 31.01.2029 (before 01.03.2029); the 15th of Nov, Dec and Jan.
    EXPECT_EQ(c.Fees->Total, 3 * 300 + 3 * 50);
    EXPECT_EQ(c.Fees->Flows.back().Date, EncodeDate(2029, 1, 31));
    // Beyond the last payment the fees go to the last row.
    EXPECT_EQ(c.Fees->ByRow.back(), 50 + 300 + 300);
}

TEST(DealChargesTest, AFeeLeftOutOfTheFullCostChangesNothingInIt)
{
    const DealSummary plain = TwelveMonthAnnuity();
    const ChargesSummary c = SummarizeCharges(
        ChargesBasisOf(plain),
        {{Fee(FeeSchedule::OneOff, 2500, Issue, FeePayee::ThirdParty, false)}, {}});
    ASSERT_TRUE(c.Fees) << c.Refusal;
    EXPECT_EQ(c.Fees->Total, 2500);
    EXPECT_EQ(c.Fees->Counted, 0);
    EXPECT_EQ(c.Fees->FullCostPercent, plain.FullCostPercent);
    EXPECT_EQ(c.Fees->FullCostAmount, plain.FullCostAmount);
}

TEST(DealChargesTest, TheCapIsTheLowerOf292AndTheMarketValueAndItsThird)
{
    struct Case {
        long double Market, FullCost, Cap;
        bool Over;
    };
    const Case cases[] = {
        {9.3L, 12.399L, 12.4L, false},  // just under: 9.3 * 4/3 = 12.4
        {9.3L, 12.401L, 12.4L, true},   // just over
        {9.3L, 12.4L, 12.4L, false},    // on the cap is within it
        {20, 26.667L, 26.667L, false},  // the cap to three decimals: 26.6666… -> 26.667
        {240, 292, 292, false},         // 320 is above the top
        {240, 292.001L, 292, true},
    };
    for (const Case& c : cases) {
        DealSummary plain = TwelveMonthAnnuity();
        plain.FullCostPercent = c.FullCost;
        plain.Charges = SummarizeCharges(ChargesBasisOf(plain), {{}, c.Market});
        ASSERT_TRUE(plain.Charges.Cap) << plain.Charges.Refusal;
        const CapCheck& cap = *plain.Charges.Cap;
        EXPECT_EQ(cap.CapPercent, c.Cap) << c.Market;
        EXPECT_EQ(cap.OverCap, c.Over) << c.FullCost;
        ASSERT_TRUE(cap.Margin);
        EXPECT_EQ(*cap.Margin, c.Cap - c.FullCost);
        EXPECT_EQ(CapWarnings(plain).size(), c.Over ? 1u : 0u) << c.FullCost;
    }
    // With fees the cap weighs the full cost that counts them: 13.913 % against 13.867 %.
    DealSummary plain = TwelveMonthAnnuity();
    plain.Charges =
        SummarizeCharges(ChargesBasisOf(plain), {{Fee(FeeSchedule::Yearly, 1000)}, 10.4L});
    ASSERT_TRUE(plain.Charges.Cap);
    EXPECT_TRUE(plain.Charges.Cap->OverCap);
    EXPECT_EQ(CapWarnings(plain),
              std::vector<std::string>{"ПСК 13,913 % годовых выше предельного значения 13,867 % "
                                       "годовых."});
}

TEST(DealChargesTest, ChargesOfADealUpToAYearKeepWithin130PerCentOfItsAmount)
{
    struct Case {
        const char* Name;
        TDateTime Return;
        double Interest;
        bool WithinYear, Over;
    };
    // Interest, a 500 commission and 600 to the lender against 130 000; the third party's
    // 5 000 does not count.
    const Case cases[] = {
        {"a year, just within", EncodeDate(2028, 1, 15), 128900, true, false},
        {"a year, a kopeck over", EncodeDate(2028, 1, 15), 128900.01, true, true},
        {"a year and a day", EncodeDate(2028, 1, 16), 200000, false, false},
    };
    for (const Case& c : cases) {
        DealSummary plain = TwelveMonthAnnuity();
        plain.ReturnDate = c.Return;
        plain.TotalInterest = c.Interest;
        plain.Commission = 500;
        plain.Charges =
            SummarizeCharges(ChargesBasisOf(plain),
                             {{Fee(FeeSchedule::OneOff, 600, Issue, FeePayee::Lender, false),
                               Fee(FeeSchedule::OneOff, 5000, Issue, FeePayee::ThirdParty, true)},
                              500});
        ASSERT_TRUE(plain.Charges.Cap) << c.Name << plain.Charges.Refusal;
        const CapCheck& cap = *plain.Charges.Cap;
        EXPECT_EQ(cap.WithinYear, c.WithinYear) << c.Name;
        EXPECT_EQ(cap.ChargesLimit, 130000) << c.Name;
        EXPECT_DOUBLE_EQ(cap.Charges, c.Interest + 1100) << c.Name;
        EXPECT_EQ(cap.OverCharges, c.Over) << c.Name;
    }
    DealSummary plain = TwelveMonthAnnuity();
    plain.TotalInterest = 130000.01;
    plain.Charges = SummarizeCharges(ChargesBasisOf(plain), {{}, 500});
    EXPECT_EQ(CapWarnings(plain),
              std::vector<std::string>{"Начисления по кредиту на срок до года 130000,01 руб. "
                                       "выше 130 % суммы кредита (130000,00 руб.)."});
    plain.TotalInterest = 130000;
    plain.Charges = SummarizeCharges(ChargesBasisOf(plain), {{}, 500});
    EXPECT_TRUE(CapWarnings(plain).empty());
}

TEST(DealChargesTest, BadInputIsRefusedWithItsReason)
{
    const TDateTime ret = EncodeDate(2028, 1, 15);
    struct Case {
        FeeEntry Typed;
        const char* Refusal;
    };
    const auto entry = [](FeeSchedule schedule, std::string amount, TDateTime date = Issue) {
        return FeeEntry{schedule, date, std::move(amount), FeePayee::Lender, true, ""};
    };
    const Case cases[] = {
        {entry(FeeSchedule::OneOff, "-100"),
         "Платеж «разовый» 15.01.2027: сумма не может быть отрицательной"},
        {entry(FeeSchedule::OneOff, "100", EncodeDate(2027, 1, 14)),
         "Платеж «разовый» 14.01.2027: дата раньше даты выдачи кредита 15.01.2027"},
        {entry(FeeSchedule::Yearly, "100", EncodeDate(2028, 1, 16)),
         "Платеж «ежегодный» 16.01.2028: дата позже даты возврата кредита 15.01.2028"},
        {entry(FeeSchedule::BalancePercent, "100,001"),
         "Платеж «% от остатка долга» 15.01.2027: процент от остатка долга не может быть "
         "больше 100"},
        {entry(FeeSchedule::Monthly, ""), "Введите сумму платежа."},
        {entry(FeeSchedule::Monthly, "1,005"), "Не больше 2 знаков после запятой: '1,005'."},
        {entry(FeeSchedule::OneOff, "сто"), "'сто' не является числом."},
        {entry(FeeSchedule::OneOff, "0"),
         "Платеж «разовый» 15.01.2027: сумма должна быть больше нуля"},
    };
    for (const Case& c : cases) {
        const FeeEntryReading read = ReadFeeEntry(c.Typed, Issue, ret);
        EXPECT_FALSE(read.Fee) << c.Refusal;
        EXPECT_EQ(read.Refusal, c.Refusal);
    }
    FeeEntry good = entry(FeeSchedule::BalancePercent, "100");
    good.Reason = "обслуживание счета";
    const FeeEntryReading read = ReadFeeEntry(good, Issue, ret);
    ASSERT_TRUE(read.Fee) << read.Refusal;
    EXPECT_EQ(EntryOf(*read.Fee).AmountText, "100");
    good.Reason = "две\nстроки";
    EXPECT_FALSE(ReadFeeEntry(good, Issue, ret).Fee);

    EXPECT_FALSE(ReadMarketPercent("").Percent);
    EXPECT_EQ(ReadMarketPercent("").Refusal, "");
    EXPECT_EQ(ReadMarketPercent("23,456").Percent, 23.456L);
    EXPECT_NE(ReadMarketPercent("0").Refusal, "");
    EXPECT_NE(ReadMarketPercent("-5").Refusal, "");

    // A fee the deal no longer holds (its dates moved after it was entered) is refused.
    DealSummary plain = TwelveMonthAnnuity();
    const ChargesSummary c = SummarizeCharges(
        ChargesBasisOf(plain), {{Fee(FeeSchedule::OneOff, 10, EncodeDate(2029, 1, 1))}, 20});
    EXPECT_FALSE(c.Fees || c.Cap);
    EXPECT_EQ(c.Refusal,
              "Платеж «разовый» 01.01.2029: дата позже даты возврата кредита 15.01.2028");
}

}  // namespace
