// An events file's bytes read as the record's events, then worked into a saved deal: the
// schedule after them, its summary and full cost, the payoff on a date, the report and the
// JSON, the deal under every mode, and the fees and caps kept with them. None may crash,
// and what they give must hold together: the schedule repays the amount, the fees of the
// rows are all the fees.
#include "app/form_settle.h"
#include "app/main_form.h"
#include "cost/deal_json.h"
#include "cost/event_report.h"
#include "cost/mode_comparison.h"
#include "events/events_file.h"
#include "platform/convert_error.h"
#include "platform/scripted_host.h"
#include "schedule/calculate_command.h"
#include "support/generated_deals.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// A deal in each mode the events take, chosen by the input's first byte.
Deal DealFor(uint8_t choice)
{
    Deal d;
    d.Amount = "120000";
    d.Rate = "12";
    d.PayDay = "15";
    d.Mode = PayMode::PaymentDay;
    d.Issue = EncodeDate(2007, 1, 15);
    d.Return = EncodeDate(2008, 1, 15);
    d.FirstPayment = EncodeDate(2007, 2, 15);
    d.Annuity = (choice & 1) != 0;
    d.ByDays = !d.Annuity && (choice & 2) != 0;
    d.InterestAtMonthEnd = !d.Annuity && (choice & 4) != 0;
    d.WholeRoubles = !d.Annuity && (choice & 8) != 0;
    d.WeekendCheck = (choice & 16) != 0;
    return d;
}

// The fees add up, row by row, to their total, and no cap is above the top one.
void CheckCharges(const DealSummary& s)
{
    CapWarnings(s);
    if (s.Charges.Fees) {
        const FeesSummary& f = *s.Charges.Fees;
        Require(f.Total >= f.Counted && f.Counted >= 0 && f.Total >= f.ToLender);
        long double byRows = 0;
        for (const double fees : f.ByRow)
            byRows += fees;
        Require(s.Rows.empty() || std::fabs(byRows - f.Total) < 0.005L * (1 + f.Flows.size()));
    }
    if (s.Charges.Cap)
        Require(s.Charges.Cap->CapPercent <= TopFullCostPercent);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    // Sealed as the program seals them, so that the event lines themselves are reached.
    if ((data[1] & 1) != 0)
        bytes = SealedEventsFile(bytes);
    const EventsReading reading = ParseEventsFile(bytes);
    if (reading.Events.empty() && reading.Charges.Empty())
        return 0;

    ScriptedHost host;
    host.TodayValue = EncodeDate(2008, 5, 14);
    auto form = CreateMainForm(host);
    TypeDeal(*form, DealFor(data[0]));
    form->Calc.Charges = reading.Charges;
    try {
        const DealTerms terms = ReadDealTerms(*form);
        const CalculatedSchedule* schedule = CheckAndComputeSchedule(*form, terms);
        if (!schedule)
            return 0;
        const EventsResult result = WorkOutEvents(*form, terms, *schedule, reading.Events);
        if (result.Outcome) {
            const EventsOutcome& o = *result.Outcome;
            // Every rouble lent is repaid, once, whatever the events.
            Require(std::fabs(o.Schedule.TotalPrincipal - 120000) < 0.005);
            ComposeEventReport(*form, terms, *schedule, o);
            DealJson("fuzz", std::nullopt, o.Plain, &o, reading.Charges.Fees);
            CheckCharges(o.Plain);
        }
        if (!reading.Events.empty()) {
            const PayoffOutcome payoff =
                PayoffOn(reading.Events.front().Date, terms, *schedule, reading.Events);
            if (payoff.Amount)
                Require(payoff.Amount->Total >= payoff.Amount->Balance);
        }
        // The deal under every mode the form allows: each repays what was lent, and the
        // payments are the principal and the interest.
        for (const ModeOutcome& mode : CompareModes(*form))
            if (mode.Summary) {
                const DealSummary& m = *mode.Summary;
                Require(std::fabs(m.TotalPrincipal - 120000) < 0.005);
                Require(std::fabs(m.TotalPaid - m.TotalPrincipal - m.TotalInterest) < 0.005);
            }
    } catch (const EConvertError&) {
    }
    return 0;
}
