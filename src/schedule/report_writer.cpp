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

#include <algorithm>
#include <string_view>

// Every line goes into the file's bytes as it is made: labels ready in the code page,
// numbers and dates straight from their digits.
namespace {

constexpr std::string_view LineEnd = "\r\n";

// The body's own words, in the code page. The heads over the columns keep to no column, but
// none is wider than the table.
constexpr Cp1251Literal TableHeadTop{
    " №№    дата    дней  задолженность    сумма  начисленные  общая сумма"};
constexpr Cp1251Literal TableHeadBottom{
    " пл  платежа   кред.   по кредиту    гашения   проценты     платежа"};
static_assert(std::max(TableHeadTop.Size, TableHeadBottom.Size) == ReportTableWidth);
constexpr Cp1251Literal ListHead{
    "\r\nДата и сумма гашения кредита.\r\n"
    "(Скопируйте в буфер обмена и вставьте в распоряжении о выдаче кредита)\r\n\r\n"};
constexpr Cp1251Literal GrandTotalLabel{"    Всего "};
constexpr Cp1251Literal YearTotalLabel{"    Итого "};
constexpr Cp1251Literal Signature{"\r\n\r\n            Данные проверены  _________________\r\n"};

// A total line's label stands over the number and the date, its days fill the rest up to
// the amounts.
constexpr size_t TotalLabelSize = GrandTotalLabel.Size;
static_assert(YearTotalLabel.Size == TotalLabelSize &&
              TotalLabelSize < static_cast<size_t>(ColumnStart(ReportField::Balance)));
constexpr int TotalDaysWidth = ColumnStart(ReportField::Balance) - static_cast<int>(TotalLabelSize);

// A field of the table put before what follows it, in its column's width.
void PutAmount(ReportLine& line, ReportField field, double value)
{
    line.Fixed(value, ColumnOf(field).Width, ColumnOf(field).Decimals);
}

void PutGap(ReportLine& line, ReportField field)
{
    if (ColumnOf(field).Gap > 0)
        line.Blanks(ColumnOf(field).Gap);
}

void AppendSumLine(ReportBytes& out, std::string_view label, double days, double principal,
                   double interest, double payment)
{
    ReportLine line;
    line.Text(LineEnd);
    PutAmount(line, ReportField::Total, payment);
    PutAmount(line, ReportField::Interest, interest);
    PutAmount(line, ReportField::Principal, principal);
    line.Blanks(ColumnSpan(ReportField::Balance));
    line.Fixed(days, TotalDaysWidth, 0);
    line.Text(label);
    out += line;
}

// Balance, principal, interest and payment, put before what follows them.
void PutMoneyColumns(ReportLine& line, const CalculatedSchedule& s, int row, int month)
{
    PutAmount(line, ReportField::Total, s.Total[row][month]);
    PutAmount(line, ReportField::Interest, s.Interest[row][month]);
    PutAmount(line, ReportField::Principal, s.Principal[row][month]);
    PutAmount(line, ReportField::Balance, s.Balance[row][month]);
}

// The date and the row's number before it.
void PutDateAndNumber(ReportLine& line, TDateTime date, int number)
{
    line.Date(date);
    PutGap(line, ReportField::Date);
    line.Whole(number, ColumnOf(ReportField::Number).Width);
    PutGap(line, ReportField::Number);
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
            out_ += TableHeadTop;
            out_ += LineEnd;
            out_ += TableHeadBottom;
            out_ += LineEnd;
            out_ += ReportRuleLine();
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
            out_ += LineEnd;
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
        line.Text(LineEnd);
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
            ReportLine line;
            line.Text(LineEnd);
            PutMoneyColumns(line, schedule_, row, month);
            line.Whole(schedule_.Days[row][month], ColumnOf(ReportField::Days).Width);
            PutGap(line, ReportField::Days);
            PutDateAndNumber(line, schedule_.Dates[row][month], rowNumber_);
            out_ += line;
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
            out_ += LineEnd;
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
