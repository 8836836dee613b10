#include "schedule/report_writer.h"

#include "core/payment_numbering.h"
#include "core/schedule_walk.h"
#include "core/single_payment.h"
#include "platform/number_reading.h"
#include "schedule/report_fields.h"
#include "schedule/report_header.h"
#include "schedule/report_rows.h"

#include "platform/cp1251.h"

#include <string_view>

namespace {

// Where the composed lines go: a list of UTF-8 lines, or the file's bytes. A line is put
// together in place, between Open and Close.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    // The text the next line is appended to, as UTF-8.
    virtual std::string& Open() = 0;
    virtual void Close() = 0;

    void Line(std::string_view utf8)
    {
        Open().append(utf8);
        Close();
    }
};

class LineListSink : public ReportSink {
public:
    std::string& Open() override { return Lines.emplace_back(); }
    void Close() override {}
    std::vector<std::string> Lines;
};

class FileBytesSink : public ReportSink {
public:
    // The longest report, 300 periods, takes some 30 kB.
    FileBytesSink() { Bytes.reserve(32 * 1024); }
    std::string& Open() override
    {
        lineStart_ = Bytes.size();
        return Bytes;
    }
    void Close() override
    {
        // Most lines are digits and blanks, the same bytes in either encoding.
        const std::string_view line = std::string_view(Bytes).substr(lineStart_);
        if (!IsAscii(line)) {
            const std::string utf8(line);
            Bytes.resize(lineStart_);
            AppendCp1251(Bytes, utf8);
        }
        Bytes += "\r\n";
    }
    std::string Bytes;

private:
    size_t lineStart_ = 0;
};

void AppendSumLine(std::string& line, const char* label, double days, double principal,
                   double interest, double payment)
{
    line += label;
    AppendFixedField(line, days, 9, 0);
    line.append(14, ' ');
    AppendFixedField(line, principal, 12, 2);
    AppendFixedField(line, interest, 11, 2);
    AppendFixedField(line, payment, 13, 2);
}

void AppendMoneyColumns(std::string& line, const CalcState& calc, int row, int month)
{
    AppendFixedField(line, calc.SchedBalance[row][month], 14, 2);
    AppendFixedField(line, calc.SchedPrincipal[row][month], 12, 2);
    AppendFixedField(line, calc.SchedInterest[row][month], 11, 2);
    AppendFixedField(line, calc.SchedTotal[row][month], 13, 2);
}

class ReportBody {
public:
    ReportBody(TForm1& form, ReportSink& sink) : form_(form), calc_(form.Calc), sink_(sink) {}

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

        if (fullTable) {
            sink_.Line(ReportRule());
            AppendSumLine(sink_.Open(), "    Всего ", calc_.ReportTotalDays,
                          calc_.ReportTotalPrincipal, calc_.ReportTotalInterest,
                          calc_.ReportTotalPayment);
            sink_.Close();
            sink_.Line(ReportRule());
        } else if (listEntry_ != 1) {
            sink_.Line(calc_.PendingListLine);
        }
        Add({"", ""});
    }

private:
    bool FullTable() const { return calc_.FullTablePass != 0; }

    void Add(std::initializer_list<std::string_view> lines)
    {
        for (std::string_view line : lines)
            sink_.Line(line);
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
        AppendSumLine(sink_.Open(), "    Итого ", calc_.SchedDays[row][column],
                      calc_.SchedPrincipal[row][column], calc_.SchedInterest[row][column],
                      calc_.SchedTotal[row][column]);
        sink_.Close();
    }

    // The only period sits in the first cell, whatever the issue month; its days are the
    // term as typed.
    void SinglePeriod()
    {
        std::string& line = sink_.Open();
        if (FullTable())
            line += "  1 ";
        AppendShortDate(line, calc_.SchedDate[1][1]);
        if (!FullTable()) {
            AppendFixedField(line, calc_.SchedPrincipal[1][1], 12, 2);
            sink_.Close();
            return;
        }
        AppendFixedField(line, ReadDecimal(form_.Edit5.Text()), 5, 0);
        AppendMoneyColumns(line, calc_, 1, 1);
        sink_.Close();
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
        if (FullTable()) {
            std::string& line = sink_.Open();
            AppendWholeField(line, rowNumber_, 3);
            line += ' ';
            AppendShortDate(line, calc_.SchedDate[row][month]);
            line += ' ';
            AppendWholeField(line, calc_.SchedDays[row][month], 4);
            AppendMoneyColumns(line, calc_, row, month);
            sink_.Close();
            ++rowNumber_;
            return;
        }
        const double principal = calc_.SchedPrincipal[row][month];
        if (principal == 0)
            return;
        std::string& pending = calc_.PendingListLine;
        if (listEntry_ == 1)
            pending = " ";
        AppendShortDate(pending, calc_.SchedDate[row][month]);
        pending += '=';
        AppendFixedField(pending, principal, 10, 2);
        pending += "; ";
        if (++listEntry_ > 3) {
            sink_.Line(pending);
            calc_.PendingListLine.clear();
            listEntry_ = 1;
        }
    }

    TForm1& form_;
    CalcState& calc_;
    ReportSink& sink_;
    int rowNumber_ = 1;
    int listEntry_ = 1;
};

void Compose(TForm1& form, ReportSink& sink)
{
    for (const std::string& line : ReportHeaderLines(form))
        sink.Line(line);
    ReportBody body(form, sink);
    body.Pass(true);
    body.Pass(false);
    for (std::string_view line : {"", "", "            Данные проверены  _________________"})
        sink.Line(line);
}

}  // namespace

std::vector<std::string> ComposeReport(TForm1& form)
{
    LineListSink sink;
    Compose(form, sink);
    return std::move(sink.Lines);
}

std::string ComposeReportBytes(TForm1& form)
{
    FileBytesSink sink;
    Compose(form, sink);
    return std::move(sink.Bytes);
}
