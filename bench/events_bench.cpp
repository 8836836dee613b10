// The longest deal calculated and then worked through its events: twelve of them (partial
// repayments both ways, rate changes, one a year from 2001), against the same deal
// with none. The aim: the events take the calculation under twice its time.
#include "longest_deal.h"

#include "core/loan_terms.h"
#include "events/event_schedule.h"
#include "schedule/calculate_command.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

std::vector<DealEvent> TwelveEvents()
{
    std::vector<DealEvent> events;
    for (int i = 0; i < 12; ++i) {
        DealEvent e;
        e.Date = EncodeDate(2001 + i, 3 + i % 7, 5 + i);
        if (i % 3 == 2) {
            e.Kind = EventKind::RateChange;
            e.Rate = 12 + i;
        } else {
            e.Kind = EventKind::PartialRepayment;
            e.Amount = 10000 + 1000 * i;
            e.Choice = i % 2 ? RepaymentChoice::LowerPayment : RepaymentChoice::ShorterTerm;
        }
        events.push_back(e);
    }
    return events;
}

void Run(benchmark::State& state, bool annuity, const std::vector<DealEvent>& events)
{
    ScriptedHost host;
    auto form = LongestDeal(host, annuity);
    TForm1& f = *form;
    size_t rows = 0;
    for (auto _ : state) {
        const DealTerms terms = ReadDealTerms(f);
        if (!CheckLoanTerms(f.Calc, f.host, terms, 1))
            break;
        const CalculatedSchedule schedule = ComputeSchedule(f.Calc, terms);
        if (events.empty()) {
            benchmark::DoNotOptimize(schedule.Total);
            continue;
        }
        const EventScheduleOutcome after = ScheduleAfterEvents(terms, schedule, events);
        if (!after.Schedule) {
            state.SkipWithError(after.Refusal.c_str());
            break;
        }
        rows = after.Schedule->Rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

// The aim's own figure: the deal with and without its events run turn about, so that a
// busy machine slows both alike, and the ratio of their summed times.
void RunTurnAbout(benchmark::State& state, bool annuity)
{
    ScriptedHost host;
    auto form = LongestDeal(host, annuity);
    TForm1& f = *form;
    const std::vector<DealEvent> events = TwelveEvents();
    using Clock = std::chrono::steady_clock;
    Clock::duration plain{}, withEvents{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const DealTerms terms = ReadDealTerms(f);
        if (!CheckLoanTerms(f.Calc, f.host, terms, 1))
            break;
        const CalculatedSchedule schedule = ComputeSchedule(f.Calc, terms);
        benchmark::DoNotOptimize(schedule.Total);
        const auto middle = Clock::now();
        const DealTerms again = ReadDealTerms(f);
        if (!CheckLoanTerms(f.Calc, f.host, again, 1))
            break;
        const CalculatedSchedule recomputed = ComputeSchedule(f.Calc, again);
        const EventScheduleOutcome after = ScheduleAfterEvents(again, recomputed, events);
        benchmark::DoNotOptimize(after.Schedule);
        const auto end = Clock::now();
        plain += middle - start;
        withEvents += end - middle;
    }
    state.counters["ratio"] = plain.count() == 0 ? 0.0
                                                 : static_cast<double>(withEvents.count()) /
                                                       static_cast<double>(plain.count());
}

void BM_LongestAnnuityWithoutEvents(benchmark::State& s) { Run(s, true, {}); }
void BM_LongestAnnuityWithTwelveEvents(benchmark::State& s) { Run(s, true, TwelveEvents()); }
void BM_LongestEvenSplitWithoutEvents(benchmark::State& s) { Run(s, false, {}); }
void BM_LongestEvenSplitWithTwelveEvents(benchmark::State& s) { Run(s, false, TwelveEvents()); }

void BM_LongestAnnuityEventsTurnAbout(benchmark::State& s) { RunTurnAbout(s, true); }
void BM_LongestEvenSplitEventsTurnAbout(benchmark::State& s) { RunTurnAbout(s, false); }

BENCHMARK(BM_LongestAnnuityEventsTurnAbout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongestEvenSplitEventsTurnAbout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongestAnnuityWithoutEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongestAnnuityWithTwelveEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongestEvenSplitWithoutEvents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongestEvenSplitWithTwelveEvents)->Unit(benchmark::kMicrosecond);

}  // namespace
