#include "cost/deal_json.h"

#include "schedule/report_fields.h"

#include <cstdio>

namespace {

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else {
            out += ch;  // UTF-8 passes as it is
        }
    }
    return out + "\"";
}

std::string Decimal(long double value, int decimals)
{
    return Quoted(FixedField(value, 0, decimals));
}

std::string Money(long double value) { return Decimal(value, 2); }

std::string IsoDate(TDateTime date)
{
    const DateParts d = DecodeDate(date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    return Quoted(text);
}

template <typename T>
std::string OrNull(const std::optional<T>& value, std::string (*show)(T))
{
    return value ? show(*value) : "null";
}

// "name": value pairs, one a line at the given indent.
std::string Members(const std::vector<std::pair<const char*, std::string>>& members,
                    const std::string& indent)
{
    std::string out;
    for (size_t i = 0; i < members.size(); ++i)
        out += indent + Quoted(members[i].first) + ": " + members[i].second +
               (i + 1 < members.size() ? ",\n" : "\n");
    return out;
}

std::string YearList(const std::vector<int>& years)
{
    std::string out = "[";
    for (size_t i = 0; i < years.size(); ++i)
        out += (i ? ", " : "") + std::to_string(years[i]);
    return out + "]";
}

std::string CalendarObject(const CalendarUse& use)
{
    return "{\"years\": " + YearList(use.Years) + ", \"not_covered\": " + YearList(use.NotCovered) +
           "}";
}

std::string Row(const PaymentRow& row)
{
    return "{\"number\": " + std::to_string(row.Number) + ", \"date\": " + IsoDate(row.Date) +
           ", \"days\": " + std::to_string(row.Days) + ", \"balance\": " + Money(row.Balance) +
           ", \"principal\": " + Money(row.Principal) + ", \"interest\": " + Money(row.Interest) +
           ", \"total\": " + Money(row.Total) + "}";
}

std::string Percent3(long double v) { return Decimal(v, 3); }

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

std::string EventJson(const DealEvent& e)
{
    std::string out = "{\"date\": " + IsoDate(e.Date) + ", \"kind\": " + Quoted(KindName(e.Kind));
    if (e.Kind == EventKind::PartialRepayment)
        out += ", \"amount\": " + Money(e.Amount) + ", \"choice\": " +
               Quoted(e.Choice == RepaymentChoice::ShorterTerm ? "shorter_term" : "lower_payment");
    if (e.Kind == EventKind::RateChange)
        out += ", \"rate\": " + Decimal(e.Rate, 2);
    return out + "}";
}

std::string EventRowJson(const EventRow& row)
{
    return "{\"number\": " + std::to_string(row.Number) + ", \"date\": " + IsoDate(row.Date) +
           ", \"days\": " + std::to_string(row.Days) + ", \"balance\": " + Money(row.Balance) +
           ", \"principal\": " + Money(row.Principal) + ", \"interest\": " + Money(row.Interest) +
           ", \"total\": " + Money(row.Total) +
           ", \"event\": " + (row.Event < 0 ? std::string("null") : std::to_string(row.Event)) +
           "}";
}

std::string EventSummaryJson(const EventSummary& s, const std::string& indent)
{
    return "{\n" +
           Members({{"total_principal", Money(s.TotalPrincipal)},
                    {"total_interest", Money(s.TotalInterest)},
                    {"total_paid", Money(s.TotalPaid)},
                    {"interest_saved", Money(s.InterestSaved)},
                    {"payments_saved", std::to_string(s.PaymentsSaved)},
                    {"last_payment", IsoDate(s.LastPayment)},
                    {"full_cost_percent", OrNull<long double>(s.FullCostPercent, Percent3)}},
                   indent + "  ") +
           indent + "}";
}

template <typename T>
std::string List(const std::vector<T>& items, std::string (*show)(const T&),
                 const std::string& indent)
{
    if (items.empty())
        return "[]";
    std::string out = "[\n";
    for (size_t i = 0; i < items.size(); ++i)
        out += indent + "  " + show(items[i]) + (i + 1 < items.size() ? ",\n" : "\n");
    return out + indent + "]";
}

std::string EventsJson(const EventsOutcome& o)
{
    std::vector<std::pair<const char*, std::string>> members{
        {"list", List<DealEvent>(o.Schedule.Events, EventJson, "    ")},
        {"summary", EventSummaryJson(o.Summary, "    ")},
        {"rows", List<EventRow>(o.Schedule.Rows, EventRowJson, "    ")}};
    if (o.ShorterTerm && o.LowerPayment)
        members.push_back(
            {"compare",
             "{\n" +
                 Members({{"shorter_term", EventSummaryJson(*o.ShorterTerm, "      ")},
                          {"lower_payment", EventSummaryJson(*o.LowerPayment, "      ")}},
                         "      ") +
                 "    }"});
    return "{\n" + Members(members, "    ") + "  }";
}

}  // namespace

std::string DealJson(const std::string& borrower, const std::optional<std::string>& mode,
                     const DealSummary& s, const EventsOutcome* events)
{
    const auto percent2 = [](long double v) { return Decimal(v, 2); };
    const auto percent3 = [](long double v) { return Decimal(v, 3); };
    std::vector<std::pair<const char*, std::string>> summaryMembers{
        {"amount", Money(s.Amount)},
        {"issue_date", IsoDate(s.IssueDate)},
        {"return_date", IsoDate(s.ReturnDate)},
        {"term_days", std::to_string(s.TermDays)},
        {"mode", mode ? Quoted(*mode) : "null"},
        {"total_principal", Money(s.TotalPrincipal)},
        {"total_interest", Money(s.TotalInterest)},
        {"commission", Money(s.Commission)},
        {"total_paid", Money(s.TotalPaid)},
        {"overpayment", Money(s.Overpayment)},
        {"overpayment_percent", OrNull<long double>(s.OverpaymentPercent, +percent2)},
        {"full_cost_percent", OrNull<long double>(s.FullCostPercent, +percent3)},
        {"full_cost_amount", Money(s.FullCostAmount)},
        {"largest_payment", Money(s.LargestPayment)},
        {"smallest_payment", Money(s.SmallestPayment)},
    };
    // Only when a calendar moved the dates: a document without it stays as it was.
    if (s.Calendar)
        summaryMembers.emplace_back("calendar", CalendarObject(*s.Calendar));
    const std::string summary = Members(summaryMembers, "    ");
    std::string rows;
    for (size_t i = 0; i < s.Rows.size(); ++i)
        rows += "    " + Row(s.Rows[i]) + (i + 1 < s.Rows.size() ? ",\n" : "\n");
    std::vector<std::pair<const char*, std::string>> members{
        {"version", std::to_string(DealJsonVersion)},
        {"borrower", Quoted(borrower)},
        {"summary", "{\n" + summary + "  }"},
        {"rows", s.Rows.empty() ? "[]" : "[\n" + rows + "  ]"}};
    if (events)
        members.push_back({"events", EventsJson(*events)});
    return "{\n" + Members(members, "  ") + "}\n";
}
