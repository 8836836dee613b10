#include "report_fixture.h"

#include "platform/utf8.h"
#include "schedule/report_file.h"
#include "schedule/report_header.h"
#include "schedule/report_writer.h"

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

struct ReportLayoutTest : ReportFixture {
    // `count` lines of the report from the first line equal to `first`.
    static Lines Slice(const Lines& report, const std::string& first, size_t count)
    {
        auto it = std::find(report.begin(), report.end(), first);
        if (it == report.end() || static_cast<size_t>(report.end() - it) < count)
            return {"<not found: " + first + ">"};
        return Lines(it, it + static_cast<std::ptrdiff_t>(count));
    }

    // The table from the header's closing rule to the table's closing rule.
    static Lines TableOf(const Lines& report)
    {
        auto head = std::find(report.begin(), report.end(), SplitLines(ExampleTable)[1]);
        auto end = std::find(head, report.end(), "");
        return Lines(head - 1, end);
    }

    // The repayment list: the lines between its head and the blank lines after it.
    static Lines ListOf(const Lines& report)
    {
        auto head = std::find(report.begin(), report.end(), "Дата и сумма гашения кредита.");
        auto begin = head + 3;
        return Lines(begin, std::find(begin, report.end(), ""));
    }
};

TEST_F(ReportLayoutTest, ExampleReportByteForByte)
{
    EnterExampleDeal();
    FillExampleTables();

    ASSERT_TRUE(WriteReportFile(f));

    const std::string bytes = ReadBytes(folder.Path() / "Trenvik.txt");
    EXPECT_EQ(bytes, ReportBytes(ExampleReportLines()));
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

TEST_F(ReportLayoutTest, HandEnteredModeLeavesOutTheIssueMonthWithoutMonthEndInterest)
{
    EnterExampleDeal();
    FillExampleTables();
    // The command reads the grid after decoding the issue date again: the schedule spans
    // from January, and January has no payment.
    sched.Span.FirstMonth = 1;
    SetOptions(DealOptions{.PaymentDay = true, .WeekendCheck = true}, true);

    const Lines report = ComposeReport(f);
    EXPECT_EQ(TableOf(report), SplitLines(ExampleTable));
    EXPECT_EQ(ListOf(report), SplitLines(ExampleList));
}

struct HeaderCase {
    const char* name;
    DealOptions options;
    bool manual;
    Lines middle;  // from the line after the dates to the term share line
};

TEST_F(ReportLayoutTest, HeaderVariantsByMode)
{
    const HeaderCase cases[] = {
        {"even split by months",
         DealOptions{.PaymentDay = true, .WeekendCheck = true},
         false,
         {"Номер 1-го платежа по возврату основного долга: 1 платеж",
          "Дата 1-го платежа по возврату основного долга: 15.02.2007г.",
          "Основной долг выплачивается ежемесячно равными долями", "Срок кредита:91 дн.",
          "Сумма возвращаемого кредита в месяц:   3333.33 руб."}},
        {"even split by days, rounded",
         DealOptions{
             .PaymentDay = true, .ByDays = true, .WholeRoubles = true, .WeekendCheck = true},
         false,
         {"Номер 1-го платежа по возврату основного долга: 1 платеж",
          "Дата 1-го платежа по возврату основного долга: 15.02.2007г.",
          "Основной долг выплачивается в зависимости от дней в месяце", "Срок кредита:91 дн.",
          "Сумма возвращаемого кредита в день:     32.26 руб. (округляется)"}},
        {"even split by months, rounded",
         DealOptions{.PaymentDay = true, .WholeRoubles = true, .WeekendCheck = true},
         false,
         {"Номер 1-го платежа по возврату основного долга: 1 платеж",
          "Дата 1-го платежа по возврату основного долга: 15.02.2007г.",
          "Основной долг выплачивается ежемесячно равными долями", "Срок кредита:91 дн.",
          "Сумма возвращаемого кредита в месяц:   3333.33 руб. (округляется)"}},
        {"annuity from the second month",
         DealOptions{.PaymentDay = true, .Annuity = true, .WeekendCheck = true},
         false,
         {"Аннуитетный расчет платежей:",
          "Первый аннуитетный платеж во 2-м месяце после выдаче кредита",
          "Номер 1-го платежа по возврату основного долга: 1 платеж",
          "Дата 1-го платежа по возврату основного долга: 15.02.2007г.", "Срок кредита:91 дн.",
          "Сумма разового аннуитетного платежа:     88.85 руб."}},
        {"annuity from the issue month",
         DealOptions{.PaymentDay = true, .ByDays = true, .Annuity = true, .WeekendCheck = true},
         false,
         {"Аннуитетный расчет платежей:", "Первый аннуитетный платеж в месяце выдаче кредита",
          "Номер 1-го платежа по возврату основного долга: 1 платеж",
          "Дата 1-го платежа по возврату основного долга: 15.02.2007г.", "Срок кредита:91 дн.",
          "Сумма разового аннуитетного платежа:     88.85 руб."}},
        {"hand-entered",
         DealOptions{.PaymentDay = true, .WeekendCheck = true},
         true,
         {"Гашение кредита по графику, введенному в ручную", "Срок кредита:91 дн."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnterExampleDeal();
        SetOptions(c.options, c.manual);
        sched.PrincipalPerPayment = 3333.33;
        sched.PrincipalPerDay = 32.26;
        sched.AnnuityPayment = 88.84878867834;

        const Lines header = ReportHeaderLines(f, sched);
        ASSERT_EQ(header.size(), 15 + c.middle.size());
        EXPECT_EQ(
            Lines(header.begin() + 6, header.begin() + 6 + static_cast<long>(c.middle.size())),
            c.middle);
        EXPECT_EQ(header[6 + c.middle.size()], "Проценты (годовых): 16%");
        EXPECT_EQ(header.back(), std::string(69, '_'));
    }
}

TEST_F(ReportLayoutTest, HeaderCopiesFieldsAsTypedAndNamesTheMonthEndOption)
{
    EnterExampleDeal();
    SetOptions(DealOptions{.MonthEnd = true, .WeekendCheck = true});
    f.Edit2.SetText("150000,50");
    f.Edit4.SetText("16,5");

    const Lines header = ReportHeaderLines(f, sched);
    EXPECT_EQ(header[4], "Сумма кредита:         150000,50 руб.");
    EXPECT_EQ(header[11], "Проценты (годовых): 16,5%");
    EXPECT_EQ(header[12], "Уплата % в конце месяца, начиная с первого месяца");
}

TEST_F(ReportLayoutTest, LongBorrowerStandsWholeFirstAndIsCutToSeventyCharacters)
{
    EnterExampleDeal();
    std::string name;
    for (int i = 0; i < 8; ++i)
        name += "Абвгдежзик";
    f.Edit1.SetText(name);

    const Lines header = ReportHeaderLines(f, sched);
    EXPECT_EQ(header[0], name);
    EXPECT_EQ(header[3], "Заемщик: " + Utf8Left(name, 61));
    EXPECT_EQ(Utf8Length(header[3]), 70u);
}

// Issued on the last day of November with payments at month end and that issue allowed:
// the first period ends on the issue day, repays nothing and is numbered 0. A first
// repayment wider than its fields, and a schedule over two calendar years.
TEST_F(ReportLayoutTest, TwoYearsNumberedFromZeroWithAWideRepayment)
{
    EnterExampleDeal();
    SetOptions(DealOptions{.MonthEnd = true, .LastDayIssueAllowed = true, .WeekendCheck = true});
    f.DateTimePicker1.Date = EncodeDate(2007, 11, 30);
    f.DateTimePicker2.Date = EncodeDate(2008, 3, 31);
    f.DateTimePicker3.Date = EncodeDate(2007, 12, 31);
    SetScheduleRange(2007, 11, 30, 2008, 3, 31);
    SetPeriod(1, 11, EncodeDate(2007, 11, 30), 0, 12346278.90, 0, 0);
    SetPeriod(1, 12, EncodeDate(2007, 12, 31), 31, 12346278.90, 12345678.90, 1000);
    SetPeriod(2, 1, EncodeDate(2008, 1, 31), 31, 600, 200, 8.13);
    SetPeriod(2, 2, EncodeDate(2008, 2, 29), 29, 400, 200, 5.07);
    SetPeriod(2, 3, EncodeDate(2008, 3, 31), 31, 200, 200, 2.71);
    AddYearTotals();

    const Lines report = ComposeReport(f);
    EXPECT_EQ(
        TableOf(report),
        SplitLines("_____________________________________________________________________\n"
                   " №№    дата    дней  задолженность    сумма  начисленные  общая сумма\n"
                   " пл  платежа   кред.   по кредиту    гашения   проценты     платежа\n"
                   "_____________________________________________________________________\n"
                   "  0 30.11.2007    0   12346278.90        0.00       0.00         0.00\n"
                   "  1 31.12.2007   31   12346278.90 12345678.90    1000.00  12346678.90\n"
                   "    Итого        31               12345678.90    1000.00  12346678.90\n"
                   "  2 31.01.2008   31        600.00      200.00       8.13       208.13\n"
                   "  3 29.02.2008   29        400.00      200.00       5.07       205.07\n"
                   "  4 31.03.2008   31        200.00      200.00       2.71       202.71\n"
                   "    Итого        91                    600.00      15.91       615.91\n"
                   "_____________________________________________________________________\n"
                   "    Всего       122               12346278.90    1015.91  12347294.81\n"
                   "_____________________________________________________________________\n"));
    // The repayment of the issue day is not listed; four repayments make a full line of
    // three and a last, incomplete one.
    EXPECT_EQ(ListOf(report),
              Lines({" 31.12.2007=12345678.90; 31.01.2008=    200.00; 29.02.2008=    200.00; ",
                     " 31.03.2008=    200.00; "}));
}

TEST_F(ReportLayoutTest, SinglePeriodHasTheOneRowFormWhateverTheIssueMonth)
{
    EnterExampleDeal();
    f.Edit5.SetText("10");
    f.DateTimePicker1.Date = EncodeDate(2008, 5, 10);
    f.DateTimePicker2.Date = EncodeDate(2008, 5, 20);
    f.DateTimePicker3.Date = EncodeDate(2008, 5, 20);
    SetScheduleRange(2008, 5, 10, 2008, 5, 20);
    SetPeriod(1, 1, EncodeDate(2008, 5, 20), 10, 1000, 1000, 4.37);
    AddYearTotals();

    const Lines report = ComposeReport(f);
    EXPECT_EQ(
        Slice(report, " пл  платежа   кред.   по кредиту    гашения   проценты     платежа", 7),
        SplitLines(" пл  платежа   кред.   по кредиту    гашения   проценты     платежа\n"
                   "_____________________________________________________________________\n"
                   "  1 20.05.2008   10       1000.00     1000.00       4.37      1004.37\n"
                   "    Итого        10                   1000.00       4.37      1004.37\n"
                   "_____________________________________________________________________\n"
                   "    Всего        10                   1000.00       4.37      1004.37\n"
                   "_____________________________________________________________________\n"));
    EXPECT_EQ(ListOf(report), Lines({"20.05.2008     1000.00"}));
}

TEST_F(ReportLayoutTest, AnnuitySinglePaymentConditionsUseTheDatesAsEntered)
{
    struct Case {
        const char* name;
        bool annuity, byDays;
        TDateTime issue, ret, first;
        bool single;
    } cases[] = {
        {"annuity, return next month", true, false, EncodeDate(2008, 5, 10),
         EncodeDate(2008, 6, 10), EncodeDate(2008, 6, 10), true},
        {"annuity, December to January", true, false, EncodeDate(2007, 12, 10),
         EncodeDate(2008, 1, 10), EncodeDate(2008, 1, 10), true},
        {"annuity, return in the first repayment month", true, false, EncodeDate(2008, 5, 10),
         EncodeDate(2008, 8, 10), EncodeDate(2008, 8, 5), true},
        {"annuity from the issue month, return next month", true, true, EncodeDate(2008, 5, 10),
         EncodeDate(2008, 6, 10), EncodeDate(2008, 5, 20), false},
        {"no annuity, return next month", false, false, EncodeDate(2008, 5, 10),
         EncodeDate(2008, 6, 10), EncodeDate(2008, 6, 10), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EnterExampleDeal();
        SetOptions(
            {.PaymentDay = true, .ByDays = c.byDays, .Annuity = c.annuity, .WeekendCheck = true});
        f.DateTimePicker1.Date = c.issue;
        f.DateTimePicker2.Date = c.ret;
        f.DateTimePicker3.Date = c.first;
        calc = CalcState{};
        calc.LastSchedule.emplace();  // where `sched` stands, empty again
        const DateParts issue = DecodeDate(c.issue), ret = DecodeDate(c.ret);
        SetScheduleRange(issue.Year, issue.Month, issue.Day, ret.Year, ret.Month, ret.Day);
        SetPeriod(1, 1, c.ret, 31, 1000, 1000, 10);

        const Lines list = ListOf(ComposeReport(f));
        EXPECT_EQ(list == Lines({DateToStr(c.ret) + "     1000.00"}), c.single);
    }
}

}  // namespace
