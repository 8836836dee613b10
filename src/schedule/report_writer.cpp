#include "schedule/report_writer.h"

#include "core/payment_numbering.h"
#include "core/schedule_walk.h"
#include "core/single_payment.h"
#include "platform/cp1251_lines.h"
#include "platform/cp1251_literal.h"
#include "schedule/report_bytes.h"
#include "schedule/report_columns.h"
#include "schedule/report_fields.h"
#include "schedule/report_header.h"
#include "schedule/report_line.h"
#include "schedule/report_rows.h"
#include "schedule/report_table_lines.h"

#include <algorithm>
#include <string_view>

// Every line goes into the file's bytes as it is made: labels ready in the code page,
// numbers and dates straight from their digits.
namespace {

constexpr Cp1251Literal ListHead{
    "\r\nДата и сумма гашения кредита.\r\n"
    "(Скопируйте в буфер обмена и вставьте в распоряжении о выдаче кредита)\r\n\r\n"};
constexpr Cp1251Literal Signature{"\r\n\r\n            Данные проверены  _________________\r\n"};

void PutMoneyColumns(ReportLine& line, const CalculatedSchedule& s, int row, int month)
{
    PutMoneyColumns(line, s.Balance[row][month], s.Principal[row][month], s.Interest[row][month],
                    s.Total[row][month]);
}

// Both passes over the periods: the full table with its totals, then the list of
// repayments.
class ReportBody {
public:
    ReportBody(const CalculatedSchedule& schedule, const DealTerms& terms, ReportBytes& out)
        : schedule_(schedule), terms_(terms), out_(out)
    {
    }

    void Pass(bool fullTable)
    {
        fullTable_ = fullTable;
        if (fullTable) {
            AppendTableHead(out_);
        } else {
            out_ += ListHead;
        }

        rowNumber_ = 1 - PaymentNumberOffset(terms_);
        listEntry_ = 1;
        totals_ = {};

        if (IsSinglePaymentDeal(terms_))
            SinglePeriod();
        else
            RowsByYear();

        if (fullTable) {
            out_ += ReportRuleLine();
            AppendSumLine(out_, GrandTotalLabel, totals_.Days, totals_.Principal,
                          totals_.Interest, totals_.Payment);
            out_ += ReportRuleLine();
        } else if (listEntry_ != 1) {
            out_ += ReportLineEnd;
        }
        out_ += "\r\n\r\n";
    }

private:
    bool FullTable() const { return fullTable_; }

    void AddToTotals(int row, int column)
    {
        totals_.Payment += schedule_.Total[row][column];
        totals_.Days += schedule_.Days[row][column];
        totals_.Principal += schedule_.Principal[row][column];
        totals_.Interest += schedule_.Interest[row][column];
    }

    void YearLine(int row, int column)
    {
        AppendSumLine(out_, YearTotalLabel, schedule_.Days[row][column],
                      schedule_.Principal[row][column], schedule_.Interest[row][column],
                      schedule_.Total[row][column]);
    }

    // The only period sits in the first cell, whatever the issue month; its days are the
    // term as typed.
    void SinglePeriod()
    {
        ReportLine line;
        line.Text(ReportLineEnd);
        if (!FullTable()) {
            line.Fixed(schedule_.Principal[1][1], 12, 2);
            line.Date(schedule_.Dates[1][1]);
            out_ += line;
            return;
        }
        PutMoneyColumns(line, schedule_, 1, 1);
        // The term as typed may be longer than a period's days: it takes their gap too.
        line.Fixed(terms_.TermDays.Value(), ColumnSpan(ReportField::Days), 0);
        PutDateAndNumber(line, schedule_.Dates[1][1], 1);
        out_ += line;
        AddToTotals(1, 1);
        YearLine(1, 1);
    }

    void RowsByYear()
    {
        const bool skipIssueMonth = ReportSkipsIssueMonth(terms_);
        int yearRow = 0;
        ForEachScheduleMonth(schedule_.Span, terms_.Dates, [&](const SchedulePeriod& p) {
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
            AppendTableRow(out_, {rowNumber_, schedule_.Dates[row][month], schedule_.Days[row][month],
                                  schedule_.Balance[row][month], schedule_.Principal[row][month],
                                  schedule_.Interest[row][month], schedule_.Total[row][month]});
            ++rowNumber_;
            return;
        }
        // Three dates and amounts a line, the line opened by a blank.
        const double principal = schedule_.Principal[row][month];
        if (principal == 0)
            return;
        ReportLine entry;
        entry.Text("; ");
        entry.Fixed(principal, 10, 2);
        entry.Text("=");
        entry.Date(schedule_.Dates[row][month]);
        if (listEntry_ == 1)
            entry.Text(" ");
        out_ += entry;
        if (++listEntry_ > 3) {
            out_ += ReportLineEnd;
            listEntry_ = 1;
        }
    }

    // The grand total of the full table, added in the order of its lines.
    struct Totals {
        double Payment = 0, Days = 0, Principal = 0, Interest = 0;
    };

    const CalculatedSchedule& schedule_;
    const DealTerms& terms_;
    ReportBytes& out_;
    bool fullTable_ = true;
    Totals totals_;
    int rowNumber_ = 1;
    int listEntry_ = 1;
};

// Bytes enough for the report after its header: a table row and a list entry a period, a
// year line a year, the rules and the closing lines.
size_t BodySizeEstimate(const ScheduleSpan& span)
{
    const int months = std::clamp(
        (span.ReturnYear - span.FirstYear) * 12 + span.ReturnMonth - span.FirstMonth + 1, 1,
        ScheduleYears * 12);
    return 2048 + static_cast<size_t>(months) * 128;
}

constexpr size_t HeaderSizeEstimate = 2048;

void Compose(const TForm1& form, const DealTerms& terms, const CalculatedSchedule& schedule,
             std::string& out)
{
    AppendReportHeader(form, terms, schedule, out);
    ReportBytes bytes(out, BodySizeEstimate(schedule.Span));
    ReportBody body(schedule, terms, bytes);
    body.Pass(true);
    body.Pass(false);
    bytes += Signature;
}

}  // namespace

std::vector<std::string> ComposeReport(const TForm1& form)
{
    return Cp1251Lines(ComposeReportBytes(form));
}

Cp1251Text ComposeReportBytes(const TForm1& form, const DealTerms& terms,
                              const CalculatedSchedule& schedule)
{
    std::string bytes;
    bytes.reserve(HeaderSizeEstimate);
    Compose(form, terms, schedule, bytes);
    return Cp1251Text::FromCodePageBytes(std::move(bytes));
}

Cp1251Text ComposeReportBytes(const TForm1& form)
{
    return ComposeReportBytes(form, ReadDealTerms(form, ManualAmountsReading::Skip),
                              form.Calc.LastSchedule.value());
}
