#include "cost/event_report.h"

#include "platform/cp1251.h"
#include "platform/utf8.h"
#include "schedule/report_header.h"
#include "schedule/report_table_lines.h"

#include <cstdio>

namespace {

std::string Fixed(long double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
    return text;
}

std::string Percent(const std::optional<long double>& value)
{
    return value ? Fixed(*value, 3) + " %" : "нет";
}

std::string EventLine(const DealEvent& e)
{
    std::string line = " " + DateToStr(e.Date) + "  " + EventKindName(e.Kind);
    if (e.Kind == EventKind::PartialRepayment)
        line += ": " + Fixed(e.Amount, 2) + " руб., " + RepaymentChoiceName(e.Choice);
    else if (e.Kind == EventKind::RateChange)
        line += ": " + Fixed(e.Rate, 2) + " % годовых";
    return line;
}

// A label padded to a column of its own, then the values.
std::string Pair(const std::string& label, const std::string& value)
{
    std::string line = label;
    for (size_t width = Utf8Length(label); width < 34; ++width)
        line += ' ';
    return line + value;
}

std::string Column(const std::string& value)
{
    std::string cell = value;
    for (size_t width = Utf8Length(value); width < 18; ++width)
        cell += ' ';
    return cell;
}

std::vector<std::string> SavingLines(const EventsOutcome& o)
{
    std::vector<std::string> lines{
        Pair("Проценты по графику без событий:", Fixed(o.Plain.TotalInterest, 2) + " руб."),
        Pair("Проценты после событий:", Fixed(o.Summary.TotalInterest, 2) + " руб."),
        Pair("Экономия на процентах:", Fixed(o.Summary.InterestSaved, 2) + " руб."),
        Pair("Платежей по графику меньше на:", std::to_string(o.Summary.PaymentsSaved)),
        Pair("Последний платеж:", DateToStr(o.Summary.LastPayment)),
        Pair("ПСК без событий:", Percent(o.Plain.FullCostPercent)),
        Pair("ПСК после событий:", Percent(o.Summary.FullCostPercent)),
    };
    if (o.ShorterTerm && o.LowerPayment) {
        const EventSummary& a = *o.ShorterTerm;
        const EventSummary& b = *o.LowerPayment;
        lines.push_back("");
        lines.push_back(
            Pair("Досрочные погашения:", Column("сократить срок") + "уменьшить платеж"));
        lines.push_back(
            Pair("  проценты", Column(Fixed(a.TotalInterest, 2)) + Fixed(b.TotalInterest, 2)));
        lines.push_back(Pair("  экономия на процентах",
                             Column(Fixed(a.InterestSaved, 2)) + Fixed(b.InterestSaved, 2)));
        lines.push_back(Pair("  последний платеж",
                             Column(DateToStr(a.LastPayment)) + DateToStr(b.LastPayment)));
        lines.push_back(
            Pair("  ПСК", Column(Percent(a.FullCostPercent)) + Percent(b.FullCostPercent)));
    }
    return lines;
}

void AppendLines(std::string& out, const std::vector<std::string>& utf8Lines)
{
    for (const std::string& line : utf8Lines) {
        // Every word here is the program's own and in the code page.
        out += Utf8ToCp1251(line).value_or(std::string());
        out += ReportLineEnd;
    }
}

}  // namespace

Cp1251Text ComposeEventReport(const TForm1& form, const DealTerms& terms,
                              const CalculatedSchedule& schedule, const EventsOutcome& outcome)
{
    std::string out;
    AppendReportHeader(form, terms, schedule, out);
    std::vector<std::string> head{"", "График после досрочных погашений и изменений ставки", ""};
    for (const DealEvent& e : outcome.Schedule.Events)
        head.push_back(EventLine(e));
    head.push_back("");
    AppendLines(out, head);
    {
        ReportBytes bytes(out, 256 + outcome.Schedule.Rows.size() * 80);
        AppendTableHead(bytes);
        for (const EventRow& r : outcome.Schedule.Rows)
            AppendTableRow(bytes,
                           {r.Number, r.Date, r.Days, r.Balance, r.Principal, r.Interest, r.Total});
        bytes += ReportRuleLine();
        int days = 0;
        for (const EventRow& r : outcome.Schedule.Rows)
            days += r.Days;
        AppendSumLine(bytes, GrandTotalLabel, days, outcome.Schedule.TotalPrincipal,
                      outcome.Schedule.TotalInterest, outcome.Schedule.TotalPaid);
        bytes += ReportRuleLine();
        bytes += "\r\n\r\n";
    }
    AppendLines(out, SavingLines(outcome));
    return Cp1251Text::FromCodePageBytes(std::move(out));
}
