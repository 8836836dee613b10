#include "schedule/report_writer.h"

#include "core/payment_numbering.h"
#include "core/schedule_walk.h"
#include "core/single_payment.h"
#include "platform/number_reading.h"
#include "schedule/report_fields.h"
#include "schedule/report_file.h"
#include "schedule/report_header.h"
#include "schedule/report_rows.h"

namespace {

std::string SumLine(const char* label, long double days, long double principal,
                    long double interest, long double payment)
{
    return label + FixedField(days, 9, 0) + std::string(14, ' ') + FixedField(principal, 12, 2) +
        FixedField(interest, 11, 2) + FixedField(payment, 13, 2);
}

std::string MoneyColumns(const CalcState& calc, int row, int month)
{
    return FixedField(calc.SchedBalance[row][month], 14, 2) +
        FixedField(calc.SchedPrincipal[row][month], 12, 2) +
        FixedField(calc.SchedInterest[row][month], 11, 2) +
        FixedField(calc.SchedTotal[row][month], 13, 2);
}

class ReportBody {
public:
    ReportBody(TForm1& form, std::vector<std::string>& lines)
        : form_(form), calc_(form.Calc), lines_(lines)
    {
    }

    void Pass(bool fullTable)
    {
        calc_.FullTablePass = fullTable ? 1 : 0;
        if (fullTable)
            Add({" №№    дата    дней  задолженность    сумма  начисленные  общая сумма",
                 " пл  платежа   кред.   по кредиту    гашения   проценты     платежа",
                 ReportRule()});
        else
            Add({"", "Дата и сумма гашения кредита.",
                 "(Скопируйте в буфер обмена и вставьте в распоряжении о выдаче кредита)", ""});

        rowNumber_ = 1 - PaymentNumberOffset(form_);
        listEntry_ = 1;
        calc_.ReportTotalPayment = calc_.ReportTotalDays = 0;
        calc_.ReportTotalPrincipal = calc_.ReportTotalInterest = 0;

        if (IsSinglePaymentDeal(form_))
            SinglePeriod();
        else
            RowsByYear();

        if (fullTable)
            Add({ReportRule(),
                 SumLine("    Всего ", calc_.ReportTotalDays, calc_.ReportTotalPrincipal,
                         calc_.ReportTotalInterest, calc_.ReportTotalPayment),
                 ReportRule()});
        else if (listEntry_ != 1)
            lines_.push_back(calc_.PendingListLine);
        Add({"", ""});
    }

private:
    bool FullTable() const { return calc_.FullTablePass != 0; }

    void Add(std::initializer_list<std::string> lines)
    {
        lines_.insert(lines_.end(), lines);
    }

    void AddToTotals(int row, int column)
    {
        calc_.ReportTotalPayment += calc_.SchedTotal[row][column];
        calc_.ReportTotalDays += calc_.SchedDays[row][column];
        calc_.ReportTotalPrincipal += calc_.SchedPrincipal[row][column];
        calc_.ReportTotalInterest += calc_.SchedInterest[row][column];
    }

    void YearLine(int row, int column)
    {
        lines_.push_back(SumLine("    Итого ", calc_.SchedDays[row][column],
                                 calc_.SchedPrincipal[row][column],
                                 calc_.SchedInterest[row][column], calc_.SchedTotal[row][column]));
    }

    // The only period sits in the first cell, whatever the issue month; its days are the
    // term as typed.
    void SinglePeriod()
    {
        const std::string date = DateToStr(calc_.SchedDate[1][1]);
        if (!FullTable()) {
            lines_.push_back(date + FixedField(calc_.SchedPrincipal[1][1], 12, 2));
            return;
        }
        lines_.push_back("  1 " + date + FixedField(ReadDecimal(form_.Edit5.Text()), 5, 0) +
                         MoneyColumns(calc_, 1, 1));
        AddToTotals(1, 1);
        YearLine(1, 1);
    }

    void RowsByYear()
    {
        const bool skipIssueMonth = ReportSkipsIssueMonth(form_);
        int yearRow = 0;
        ForEachScheduleMonth(form_, [&](const SchedulePeriod& p) {
            if (skipIssueMonth && p.First)
                return;
            if (p.Row != yearRow) {
                CloseYear(yearRow);
                yearRow = p.Row;
            }
            Period(p.Row, p.Column);
        });
        CloseYear(yearRow);
    }

    // A year without a period row (the skipped issue month its only month) gets no year
    // line either.
    void CloseYear(int row)
    {
        if (row == 0 || !FullTable())
            return;
        AddToTotals(row, TotalColumn);
        YearLine(row, TotalColumn);
    }

    void Period(int row, int month)
    {
        const std::string date = DateToStr(calc_.SchedDate[row][month]);
        if (FullTable()) {
            lines_.push_back(FixedField(rowNumber_, 3, 0) + " " + date + " " +
                             FixedField(calc_.SchedDays[row][month], 4, 0) +
                             MoneyColumns(calc_, row, month));
            ++rowNumber_;
            return;
        }
        const double principal = calc_.SchedPrincipal[row][month];
        if (principal == 0)
            return;
        const std::string entry = date + "=" + FixedField(principal, 10, 2) + "; ";
        calc_.PendingListLine = listEntry_ == 1 ? " " + entry : calc_.PendingListLine + entry;
        if (++listEntry_ > 3) {
            lines_.push_back(calc_.PendingListLine);
            calc_.PendingListLine.clear();
            listEntry_ = 1;
        }
    }

    TForm1& form_;
    CalcState& calc_;
    std::vector<std::string>& lines_;
    int rowNumber_ = 1;
    int listEntry_ = 1;
};

} // namespace

std::vector<std::string> ComposeReport(TForm1& form)
{
    std::vector<std::string> lines = ReportHeaderLines(form);
    ReportBody body(form, lines);
    body.Pass(true);
    body.Pass(false);
    lines.insert(lines.end(), {"", "", "            Данные проверены  _________________"});
    return lines;
}

bool WriteReport(TForm1& form, ReportFile& file)
{
    for (const std::string& line : ComposeReport(form))
        if (!file.WriteLine(line))
            return false;
    return true;
}
