#include "cost/deal_json.h"

#include "schedule/report_fields.h"

#include <cstdio>
#include <string_view>

// The document is written straight into one string, member after member: a document of a
// long deal has thousands of small values.
namespace {

void AppendQuoted(std::string& out, std::string_view text)
{
    out += '"';
    size_t plain = 0;  // where the run of characters that pass as they are begins
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        const auto byte = static_cast<unsigned char>(ch);
        if (ch != '"' && ch != '\\' && byte >= 0x20)
            continue;  // UTF-8 passes as it is
        out.append(text, plain, i - plain);
        plain = i + 1;
        if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += '\\';
            out += ch;
        }
    }
    out.append(text, plain);
    out += '"';
}

void AppendDecimal(std::string& out, long double value, int decimals)
{
    out += '"';
    AppendFixedField(out, value, 0, decimals);
    out += '"';
}

void AppendMoney(std::string& out, double value)
{
    out += '"';
    AppendFixedField(out, value, 0, 2);
    out += '"';
}

void AppendWhole(std::string& out, int64_t value) { AppendWholeField(out, value, 0); }

void AppendTwoDigits(std::string& out, int value)
{
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

void AppendIsoDate(std::string& out, TDateTime date)
{
    const DateParts d = DecodeDate(date);
    if (d.Year < 0 || d.Year > 9999 || d.Month < 0 || d.Month > 99 || d.Day < 0 || d.Day > 99) {
        char text[40];
        std::snprintf(text, sizeof text, "\"%04d-%02d-%02d\"", d.Year, d.Month, d.Day);
        out += text;
        return;
    }
    out += '"';
    AppendTwoDigits(out, d.Year / 100);
    AppendTwoDigits(out, d.Year % 100);
    out += '-';
    AppendTwoDigits(out, d.Month);
    out += '-';
    AppendTwoDigits(out, d.Day);
    out += '"';
}

// "name": value pairs of an object, one a line at the given indent; each Next() starts a
// member and leaves its value to the caller.
class Members {
public:
    Members(std::string& out, std::string_view indent) : out_(out), indent_(indent)
    {
        out_ += "{\n";
    }

    std::string& Next(std::string_view name)
    {
        if (!first_)
            out_ += ",\n";
        first_ = false;
        out_ += indent_;
        out_ += '"';
        out_ += name;
        out_ += "\": ";
        return out_;
    }

    // The object's closing brace at `closingIndent`.
    void Close(std::string_view closingIndent)
    {
        out_ += '\n';
        out_ += closingIndent;
        out_ += '}';
    }

private:
    std::string& out_;
    std::string_view indent_;
    bool first_ = true;
};

void AppendPercentOrNull(std::string& out, const std::optional<long double>& value, int decimals)
{
    if (value)
        AppendDecimal(out, *value, decimals);
    else
        out += "null";
}

void AppendYearList(std::string& out, const std::vector<int>& years)
{
    out += '[';
    for (size_t i = 0; i < years.size(); ++i) {
        if (i)
            out += ", ";
        AppendWhole(out, years[i]);
    }
    out += ']';
}

void AppendCalendar(std::string& out, const CalendarUse& use)
{
    out += "{\"years\": ";
    AppendYearList(out, use.Years);
    out += ", \"not_covered\": ";
    AppendYearList(out, use.NotCovered);
    out += '}';
}

// The members a schedule row and an events row share, without the closing brace.
template <typename Row>
void AppendRowMembers(std::string& out, const Row& row)
{
    out += "{\"number\": ";
    AppendWhole(out, row.Number);
    out += ", \"date\": ";
    AppendIsoDate(out, row.Date);
    out += ", \"days\": ";
    AppendWhole(out, row.Days);
    out += ", \"balance\": ";
    AppendMoney(out, row.Balance);
    out += ", \"principal\": ";
    AppendMoney(out, row.Principal);
    out += ", \"interest\": ";
    AppendMoney(out, row.Interest);
    out += ", \"total\": ";
    AppendMoney(out, row.Total);
}

void AppendRow(std::string& out, const PaymentRow& row)
{
    AppendRowMembers(out, row);
    out += '}';
}

void AppendEventRow(std::string& out, const EventRow& row)
{
    AppendRowMembers(out, row);
    out += ", \"event\": ";
    if (row.Event < 0)
        out += "null";
    else
        AppendWhole(out, row.Event);
    out += '}';
}

const char* KindName(EventKind kind)
{
    switch (kind) {
    case EventKind::PartialRepayment:
        return "partial_repayment";
    case EventKind::FullRepayment:
        return "full_repayment";
    case EventKind::RateChange:
        return "rate_change";
    }
    return "";
}

void AppendEvent(std::string& out, const DealEvent& e)
{
    out += "{\"date\": ";
    AppendIsoDate(out, e.Date);
    out += ", \"kind\": ";
    AppendQuoted(out, KindName(e.Kind));
    if (e.Kind == EventKind::PartialRepayment) {
        out += ", \"amount\": ";
        AppendDecimal(out, e.Amount, 2);
        out += ", \"choice\": ";
        AppendQuoted(out,
                     e.Choice == RepaymentChoice::ShorterTerm ? "shorter_term" : "lower_payment");
    }
    if (e.Kind == EventKind::RateChange) {
        out += ", \"rate\": ";
        AppendDecimal(out, e.Rate, 2);
    }
    out += '}';
}

// Items one a line, each two blanks in from the brackets at `indent`; [] when none.
// `append(out, item, index)` writes one.
template <typename T, typename Append>
void AppendIndexedList(std::string& out, const std::vector<T>& items, Append append,
                       std::string_view indent)
{
    if (items.empty()) {
        out += "[]";
        return;
    }
    out += "[\n";
    for (size_t i = 0; i < items.size(); ++i) {
        out += indent;
        out += "  ";
        append(out, items[i], i);
        out += i + 1 < items.size() ? ",\n" : "\n";
    }
    out += indent;
    out += ']';
}

template <typename T>
void AppendList(std::string& out, const std::vector<T>& items,
                void (*append)(std::string&, const T&), std::string_view indent)
{
    AppendIndexedList(
        out, items, [append](std::string& o, const T& item, size_t) { append(o, item); }, indent);
}

const char* ScheduleWord(FeeSchedule schedule)
{
    switch (schedule) {
    case FeeSchedule::OneOff:
        return "one_off";
    case FeeSchedule::Yearly:
        return "yearly";
    case FeeSchedule::Monthly:
        return "monthly";
    case FeeSchedule::BalancePercent:
        return "balance_percent";
    }
    return "";
}

void AppendFee(std::string& out, const DealFee& fee)
{
    out += "{\"schedule\": ";
    AppendQuoted(out, ScheduleWord(fee.Schedule));
    out += ", \"date\": ";
    AppendIsoDate(out, fee.Date);
    if (fee.Schedule == FeeSchedule::BalancePercent) {
        out += ", \"percent\": ";
        AppendDecimal(out, fee.Amount, 3);
    } else {
        out += ", \"amount\": ";
        AppendDecimal(out, fee.Amount, 2);
    }
    out += ", \"payee\": ";
    AppendQuoted(out, fee.Payee == FeePayee::Lender ? "lender" : "third_party");
    out += ", \"in_full_cost\": ";
    out += fee.InFullCost ? "true" : "false";
    out += ", \"reason\": ";
    AppendQuoted(out, fee.Reason);
    out += '}';
}

void AppendFees(std::string& out, const FeesSummary& f, const std::vector<DealFee>& fees)
{
    Members members(out, "      ");
    AppendList<DealFee>(members.Next("list"), fees, AppendFee, "      ");
    AppendMoney(members.Next("total"), f.Total);
    AppendMoney(members.Next("in_full_cost"), f.Counted);
    AppendMoney(members.Next("to_lender"), f.ToLender);
    AppendPercentOrNull(members.Next("full_cost_percent"), f.FullCostPercent, 3);
    AppendMoney(members.Next("full_cost_amount"), f.FullCostAmount);
    members.Close("    ");
}

void AppendBoolean(std::string& out, bool value) { out += value ? "true" : "false"; }

void AppendCap(std::string& out, const CapCheck& c)
{
    Members members(out, "      ");
    AppendDecimal(members.Next("market_percent"), c.MarketPercent, 3);
    AppendDecimal(members.Next("cap_percent"), c.CapPercent, 3);
    AppendPercentOrNull(members.Next("margin_percent"), c.Margin, 3);
    AppendBoolean(members.Next("over_cap"), c.OverCap);
    AppendBoolean(members.Next("within_year"), c.WithinYear);
    AppendMoney(members.Next("charges"), c.Charges);
    AppendMoney(members.Next("charges_limit"), c.ChargesLimit);
    AppendBoolean(members.Next("over_charges"), c.OverCharges);
    members.Close("    ");
}

void AppendEventSummary(std::string& out, const EventSummary& s, const std::string& indent)
{
    const std::string inner = indent + "  ";
    Members members(out, inner);
    AppendMoney(members.Next("total_principal"), s.TotalPrincipal);
    AppendMoney(members.Next("total_interest"), s.TotalInterest);
    AppendMoney(members.Next("total_paid"), s.TotalPaid);
    AppendMoney(members.Next("interest_saved"), s.InterestSaved);
    AppendWhole(members.Next("payments_saved"), s.PaymentsSaved);
    AppendIsoDate(members.Next("last_payment"), s.LastPayment);
    AppendPercentOrNull(members.Next("full_cost_percent"), s.FullCostPercent, 3);
    members.Close(indent);
}

void AppendEvents(std::string& out, const EventsOutcome& o)
{
    Members members(out, "    ");
    AppendList<DealEvent>(members.Next("list"), o.Schedule.Events, AppendEvent, "    ");
    AppendEventSummary(members.Next("summary"), o.Summary, "    ");
    AppendList<EventRow>(members.Next("rows"), o.Schedule.Rows, AppendEventRow, "    ");
    if (o.ShorterTerm && o.LowerPayment) {
        Members compare(members.Next("compare"), "      ");
        AppendEventSummary(compare.Next("shorter_term"), *o.ShorterTerm, "      ");
        AppendEventSummary(compare.Next("lower_payment"), *o.LowerPayment, "      ");
        compare.Close("    ");
    }
    members.Close("  ");
}

void AppendSummary(std::string& out, const std::optional<std::string>& mode, const DealSummary& s,
                   const std::vector<DealFee>& fees)
{
    Members members(out, "    ");
    AppendDecimal(members.Next("amount"), s.Amount, 2);
    AppendIsoDate(members.Next("issue_date"), s.IssueDate);
    AppendIsoDate(members.Next("return_date"), s.ReturnDate);
    AppendWhole(members.Next("term_days"), s.TermDays);
    std::string& modeValue = members.Next("mode");
    if (mode)
        AppendQuoted(modeValue, *mode);
    else
        modeValue += "null";
    AppendMoney(members.Next("total_principal"), s.TotalPrincipal);
    AppendMoney(members.Next("total_interest"), s.TotalInterest);
    AppendMoney(members.Next("commission"), s.Commission);
    AppendMoney(members.Next("total_paid"), s.TotalPaid);
    AppendMoney(members.Next("overpayment"), s.Overpayment);
    AppendPercentOrNull(members.Next("overpayment_percent"), s.OverpaymentPercent, 2);
    AppendPercentOrNull(members.Next("full_cost_percent"), s.FullCostPercent, 3);
    AppendMoney(members.Next("full_cost_amount"), s.FullCostAmount);
    AppendMoney(members.Next("largest_payment"), s.LargestPayment);
    AppendMoney(members.Next("smallest_payment"), s.SmallestPayment);
    // Only when a calendar moved the dates: a document without it stays as it was.
    if (s.Calendar)
        AppendCalendar(members.Next("calendar"), *s.Calendar);
    // Only with fees or a market value entered, likewise.
    if (s.Charges.Fees)
        AppendFees(members.Next("fees"), *s.Charges.Fees, fees);
    if (s.Charges.Cap)
        AppendCap(members.Next("cap"), *s.Charges.Cap);
    members.Close("  ");
}

}  // namespace

std::string DealJson(const std::string& borrower, const std::optional<std::string>& mode,
                     const DealSummary& s, const EventsOutcome* events,
                     const std::vector<DealFee>& fees)
{
    std::string out;
    out.reserve(1024 + s.Rows.size() * 160 + (events ? events->Schedule.Rows.size() * 180 : 0));
    Members members(out, "  ");
    AppendWhole(members.Next("version"), DealJsonVersion);
    AppendQuoted(members.Next("borrower"), borrower);
    AppendSummary(members.Next("summary"), mode, s, fees);
    if (s.Charges.Fees)
        AppendIndexedList(
            members.Next("rows"), s.Rows,
            [&byRow = s.Charges.Fees->ByRow](std::string& o, const PaymentRow& row, size_t i) {
                AppendRowMembers(o, row);
                o += ", \"fees\": ";
                AppendMoney(o, byRow[i]);
                o += '}';
            },
            "  ");
    else
        AppendList<PaymentRow>(members.Next("rows"), s.Rows, AppendRow, "  ");
    if (events)
        AppendEvents(members.Next("events"), *events);
    members.Close("");
    out += '\n';
    return out;
}
