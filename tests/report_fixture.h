#pragma once
// A form with a finished calculation filled in by hand, for the report tests.
#include "app/main_form.h"
#include "core/schedule_walk.h"
#include "option_test_support.h"
#include "platform/cp1251.h"
#include "platform/rounding.h"
#include "platform/scripted_host.h"
#include "support/generated_deals.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct ReportFixture : ::testing::Test {
    TempFolder folder;
    ScriptedHost host;
    std::unique_ptr<TForm1> form;
    TForm1& f;
    CalcState& calc;
    // The window's last calculation, filled in by hand.
    CalculatedSchedule& sched;

    ReportFixture()
        : form(MakeForm(host, folder)),
          f(*form),
          calc(form->Calc),
          sched(form->Calc.LastSchedule.emplace())
    {
    }

    static std::unique_ptr<TForm1> MakeForm(ScriptedHost& host, const TempFolder& folder)
    {
        host.ProgramFilePath = folder.ProgramFile();
        return CreateMainForm(host);
    }

    // The deal of the report example: 300 issued on 15.01.2007 at 16 %, payments on the
    // 15th with the weekend check, interest on the payment day, three periods of 100.
    void EnterExampleDeal()
    {
        Deal deal;
        deal.Borrower = "Иванов Иван Иванович";
        deal.Amount = "300";
        deal.Deferral = "1";
        deal.Rate = "16";
        deal.Term = "91";
        deal.PayDay = "15";
        deal.Commission = "1";
        deal.CommissionAmount = "3";
        deal.Issue = EncodeDate(2007, 1, 15);
        deal.Return = EncodeDate(2007, 4, 16);
        deal.FirstPayment = EncodeDate(2007, 2, 15);
        TypeDeal(f, deal);
        SetOptions(DealOptions{.PaymentDay = true, .WeekendCheck = true});
    }

    // The option boxes as a record loads them, captions synced.
    void SetOptions(const DealOptions& options, bool manual = false)
    {
        LoadOptions(f, options, manual);
    }

    // The example's finished calculation: rows keyed from February 2007, the first
    // schedule month.
    void FillExampleTables()
    {
        SetScheduleRange(2007, 2, 15, 2007, 4, 16);
        SetPeriod(1, 2, EncodeDate(2007, 2, 15), 31, 300, 100, 4.08);
        SetPeriod(1, 3, EncodeDate(2007, 3, 15), 28, 200, 100, 2.45);
        SetPeriod(1, 4, EncodeDate(2007, 4, 16), 32, 100, 100, 1.40);
        AddYearTotals();
        sched.PrincipalPerPayment = 100;
    }

    void SetScheduleRange(int issueYear, int issueMonth, int issueDay, int returnYear,
                          int returnMonth, int returnDay)
    {
        calc.IssueYear = static_cast<uint16_t>(issueYear);
        calc.IssueMonth = static_cast<uint16_t>(issueMonth);
        calc.IssueDay = static_cast<uint16_t>(issueDay);
        calc.ReturnYear = static_cast<uint16_t>(returnYear);
        calc.ReturnMonth = static_cast<uint16_t>(returnMonth);
        calc.ReturnDay = static_cast<uint16_t>(returnDay);
        sched.Span = SpanOf(calc);
    }

    void SetPeriod(int row, int month, TDateTime date, int days, double balance, double principal,
                   double interest)
    {
        sched.Dates[row][month] = date;
        sched.Days[row][month] = static_cast<uint16_t>(days);
        sched.Balance[row][month] = balance;
        sched.Principal[row][month] = principal;
        sched.Interest[row][month] = interest;
        sched.Total[row][month] = Round2Sum(principal, interest);
    }

    // The thirteenth column of every row, as the year totals leave it.
    void AddYearTotals()
    {
        for (int row = 1; row <= ScheduleYears; ++row)
            for (int month = 1; month <= 12; ++month) {
                sched.Days[row][TotalColumn] += sched.Days[row][month];
                sched.Principal[row][TotalColumn] = Round2Sum(
                    sched.Principal[row][TotalColumn], sched.Principal[row][month]);
                sched.Interest[row][TotalColumn] =
                    Round2Sum(sched.Interest[row][TotalColumn], sched.Interest[row][month]);
                sched.Total[row][TotalColumn] = Round2Sum(sched.Principal[row][TotalColumn],
                                                              sched.Interest[row][TotalColumn]);
            }
    }

    static double Round2Sum(double a, double b)
    {
        return static_cast<double>(
            Round(static_cast<long double>(a) * 100 + static_cast<long double>(b) * 100) / 100.0L);
    }

    // Lines of a multi-line text; the text's own last line end closes the last line.
    static std::vector<std::string> SplitLines(const std::string& text)
    {
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    // The bytes of a report made of these lines: Windows-1251, CR LF after every line.
    static std::string ReportBytes(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const auto& line : lines)
            text += line + "\r\n";
        return Utf8ToCp1251(text).value();
    }
};

// The report example's lines from the header's closing rule to the table's closing rule.
inline const char* const ExampleTable =
    "_____________________________________________________________________\n"
    " №№    дата    дней  задолженность    сумма  начисленные  общая сумма\n"
    " пл  платежа   кред.   по кредиту    гашения   проценты     платежа\n"
    "_____________________________________________________________________\n"
    "  1 15.02.2007   31        300.00      100.00       4.08       104.08\n"
    "  2 15.03.2007   28        200.00      100.00       2.45       102.45\n"
    "  3 16.04.2007   32        100.00      100.00       1.40       101.40\n"
    "    Итого        91                    300.00       7.93       307.93\n"
    "_____________________________________________________________________\n"
    "    Всего        91                    300.00       7.93       307.93\n"
    "_____________________________________________________________________\n";

inline const char* const ExampleList =
    " 15.02.2007=    100.00; 15.03.2007=    100.00; 16.04.2007=    100.00; \n";

// The whole report of the example deal, printed on 14.05.2008.
inline std::vector<std::string> ExampleReportLines()
{
    std::vector<std::string> lines =
        ReportFixture::SplitLines("Иванов Иван Иванович\n"
                                  "                      Данные на дату: 14.05.2008г.\n"
                                  "\n"
                                  "Заемщик: Иванов Иван Иванович\n"
                                  "Сумма кредита:         300 руб.\n"
                                  "Дата выдачи: 15.01.2007г.  Дата возврата: 16.04.2007г.\n"
                                  "Номер 1-го платежа по возврату основного долга: 1 платеж\n"
                                  "Дата 1-го платежа по возврату основного долга: 15.02.2007г.\n"
                                  "Основной долг выплачивается ежемесячно равными долями\n"
                                  "Срок кредита:91 дн.\n"
                                  "Сумма возвращаемого кредита в месяц:    100.00 руб.\n"
                                  "Проценты (годовых): 16%\n"
                                  "Проценты платятся в день платежа на день платежа\n"
                                  "Проверка выходных дней включена\n"
                                  "Выдача кредита в последний день месяца запрещена\n"
                                  "Сумма платежа основной задолженности не округляется\n"
                                  "Процент комиссии за кредитную сделку 1 %\n"
                                  "Сумма комиссии за кредитную сделку 3 руб.\n"
                                  "\n");
    std::string rest = ExampleTable;
    rest += "\n\n\nДата и сумма гашения кредита.\n"
            "(Скопируйте в буфер обмена и вставьте в распоряжении о выдаче кредита)\n\n";
    rest += ExampleList;
    rest += "\n\n\n\n            Данные проверены  _________________\n";
    for (const auto& line : ReportFixture::SplitLines(rest))
        lines.push_back(line);
    return lines;
}
