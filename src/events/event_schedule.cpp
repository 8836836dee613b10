#include "events/event_schedule.h"

#include "core/calendar.h"
#include "core/money.h"
#include "core/single_payment.h"
#include "events/event_interest.h"
#include "platform/number_format.h"
#include "schedule/report_rows.h"

#include <algorithm>

namespace {

TDateTime MonthEnd(TDateTime date)
{
    const DateParts d = DecodeDate(date);
    const auto year = static_cast<uint16_t>(d.Year);
    return EncodeDate(d.Year, d.Month, MonthLengths(year)[static_cast<size_t>(d.Month)]);
}

// The mode's rules for a period that events touch, and the state they change.
//  - A repayment or a rate takes effect from the day after its date; the interest of the
//    period that holds it is counted on the debt and the rate before and after that day.
//  - A period starts where the deal's schedule starts it: at the payment before (or the
//    issue), and with interest at the month end at the start of the payment's month; the
//    interest of the rest of a month is charged with that month's payment, on the debt
//    the payment leaves, so a change after the payment counts from the next month on.
//  - «уменьшить платеж» spreads the debt left over the periods left, from the first
//    payment after the repayment on: the annuity payment is found again, or the even
//    share (a payment's or a day's). «сократить срок» keeps them and the schedule ends
//    when the debt does, the last payment taking what is left.
//  - A new rate finds the annuity payment again from the period after the one that holds
//    it, over the periods the schedule then still runs.
class EventWalk {
public:
    EventWalk(const DealTerms& terms, const CalculatedSchedule& schedule,
              const std::vector<DealEvent>& events, EventsAfterRepayment late)
        : terms_(terms),
          late_(late),
          events_(events),
          rows_(ReportPaymentRows(schedule, terms)),
          single_(IsSinglePaymentDeal(terms)),
          annuity_(terms.Options.Annuity && !single_),
          monthEndInterest_(terms.Options.InterestAtMonthEnd && !single_ && !annuity_),
          wholeRoubles_(terms.Options.WholeRoubles && !terms.Options.Annuity)
    {
        balance_ = Round2(terms.Amount.Value());
        rate_ = terms.Rate.Value();
        payment_ = schedule.AnnuityPayment;
        share_ = schedule.PrincipalPerPayment;
        dayShare_ = schedule.PrincipalPerDay;
        firstRepayment_ = rows_.size();
        for (size_t k = 0; k < rows_.size(); ++k)
            if (rows_[k].Principal != 0) {
                firstRepayment_ = k;
                break;
            }
        lastRow_ = rows_.empty() ? 0 : rows_.size() - 1;
        endRow_ = lastRow_;
        out_.Events = events;
    }

    EventScheduleOutcome Run()
    {
        for (size_t k = 0; k < rows_.size() && !ended_ && refusal_.empty(); ++k)
            Row(k);
        if (refusal_.empty() && next_ < events_.size() && late_ == EventsAfterRepayment::Refused)
            refusal_ = "Событие " + DateToStr(events_[next_].Date) +
                       ": кредит к этой дате уже погашен";
        if (!refusal_.empty())
            return {std::nullopt, refusal_};
        for (const EventRow& row : out_.Rows) {
            out_.TotalPrincipal = KopeckSum(out_.TotalPrincipal, row.Principal);
            out_.TotalInterest = KopeckSum(out_.TotalInterest, row.Interest);
            out_.TotalPaid = KopeckSum(out_.TotalPaid, row.Total);
            if (row.Event < 0)
                ++out_.RegularPayments;
        }
        return {std::move(out_), {}};
    }

private:
    TDateTime WindowStart(size_t k) const
    {
        const TDateTime before = k == 0 ? terms_.Dates.Issue : rows_[k - 1].Date;
        if (!monthEndInterest_)
            return before;
        const DateParts d = DecodeDate(rows_[k].Date);
        return std::max(terms_.Dates.Issue, EncodeDate(d.Year, d.Month, 1) - 1);
    }

    uint16_t YearDays(size_t k) const
    {
        const int year = DecodeDate(single_ ? terms_.Dates.Issue : rows_[k].Date).Year;
        return IsLeapYear(year) ? 366 : 365;
    }

    // Days the period's interest is counted over, from its window's start.
    long double WindowDays(size_t k, TDateTime start) const
    {
        // The report's own days: a single payment's are the term as typed.
        if (!monthEndInterest_)
            return rows_[k].Days;
        return rows_[k].Date - start;
    }

    double InterestOf(size_t k, const std::vector<InterestStretch>& stretches,
                      TDateTime start) const
    {
        if (annuity_)
            return InterestByMonths(stretches, rows_[k].Date - start);
        return InterestByDays(stretches, YearDays(k));
    }

    bool Repays(size_t k) const { return k >= firstRepayment_; }

    // The principal the row's rule asks for, before the debt caps it.
    double PlannedPrincipal(size_t k, double interest) const
    {
        if (!Repays(k))
            return 0;
        if (k == endRow_)
            return balance_;
        double principal = 0;
        if (annuity_)
            principal = std::max(0.0, KopeckDifference(payment_, interest));
        else if (terms_.Options.ByDays)
            principal = Round2(static_cast<long double>(rows_[k].Days) * dayShare_);
        else
            principal = share_;
        return wholeRoubles_ ? static_cast<double>(Round(principal)) : principal;
    }

    // The principal the rules would ask of row k, without events, on the debt `balance`.
    double UntouchedPrincipal(size_t k, double balance) const
    {
        if (annuity_) {
            const double interest =
                Round2(balance * static_cast<long double>(MonthlyRateOf(rate_)));
            return std::max(0.0, KopeckDifference(payment_, interest));
        }
        if (terms_.Options.ByDays)
            return Round2(static_cast<long double>(rows_[k].Days) * dayShare_);
        return share_;
    }

    // The row the schedule ends with when it runs on from row `from` without further events:
    // where the payments as they stand repay the debt, or the deal's last row.
    size_t ProjectedEnd(size_t from) const
    {
        double balance = balance_;
        for (size_t j = from; j < lastRow_; ++j) {
            if (!Repays(j))
                continue;
            balance = KopeckDifference(balance, std::min(UntouchedPrincipal(j, balance), balance));
            if (balance == 0)
                return j;
        }
        return lastRow_;
    }

    // The payment or the share that spreads the debt over the payments from row `from` to
    // the schedule's end.
    void Respread(size_t from)
    {
        size_t payments = 0;
        long double days = 0;
        for (size_t j = from; j <= endRow_ && j < rows_.size(); ++j)
            if (Repays(j)) {
                ++payments;
                days += rows_[j].Days;
            }
        if (payments == 0)
            return;
        if (annuity_) {
            const double monthly = MonthlyRateOf(rate_);
            const long double discount = 1 / (1 + static_cast<long double>(monthly));
            double factor = 1.0;
            for (size_t i = 0; i < payments; ++i)
                factor = static_cast<double>(factor * discount);
            payment_ = factor == 1.0
                           ? static_cast<double>(balance_ / static_cast<long double>(payments))
                           : static_cast<double>(balance_ * static_cast<long double>(monthly) /
                                                 (1.0L - factor));
            return;
        }
        share_ = Round2(balance_ / static_cast<long double>(payments));
        dayShare_ = days == 0 ? share_ : Round2(balance_ / days);
    }

    void Emit(EventRow row) { out_.Rows.push_back(row); }

    void EventRowOf(size_t e, double principal, double interest)
    {
        EventRow row;
        row.Date = events_[e].Date;
        row.Balance = balance_;
        row.Principal = principal;
        row.Interest = interest;
        row.Total = KopeckSum(principal, interest);
        row.Event = static_cast<int>(e);
        Emit(row);
        balance_ = KopeckDifference(balance_, principal);
    }

    // An event at the end of a stretch of the period of row k, or before or after that
    // period (`stretches` empty then: nothing of it is left to count); `from` is the first
    // row whose payment follows the event.
    void Apply(size_t e, size_t k, size_t from, std::vector<InterestStretch>& stretches,
               TDateTime start)
    {
        const DealEvent& event = events_[e];
        switch (event.Kind) {
        case EventKind::PartialRepayment: {
            const double amount = Round2(event.Amount);
            if (amount > balance_) {
                refusal_ = "Событие " + DateToStr(event.Date) +
                           ": сумма досрочного погашения " + FormatGeneral(amount) +
                           " больше остатка долга " + FormatGeneral(balance_);
                return;
            }
            EventRowOf(e, amount, 0);
            if (event.Choice == RepaymentChoice::LowerPayment)
                respreadFrom_ = true;
            else
                endRow_ = ProjectedEnd(from);
            break;
        }
        case EventKind::FullRepayment: {
            const double interest = stretches.empty() ? 0 : InterestOf(k, stretches, start);
            EventRowOf(e, balance_, interest);
            ended_ = true;
            break;
        }
        case EventKind::RateChange:
            rate_ = event.Rate;
            if (annuity_)
                respreadAfter_ = true;
            break;
        }
    }

    void Row(size_t k)
    {
        const PaymentRow& plain = rows_[k];
        const bool untouched = !changed_ && (next_ == events_.size() || events_[next_].Date >= plain.Date);
        if (untouched) {
            EventRow row{plain.Number, plain.Date, plain.Days, plain.Balance, plain.Principal,
                         plain.Interest, plain.Total, -1};
            Emit(row);
            balance_ = KopeckDifference(plain.Balance, plain.Principal);
        } else {
            ChangedRow(k);
        }
        // What falls on the payment's own day follows the payment.
        while (!ended_ && refusal_.empty() && next_ < events_.size() &&
               events_[next_].Date == plain.Date) {
            std::vector<InterestStretch> none;
            changed_ = true;
            Apply(next_++, k, k + 1, none, plain.Date);
            if (balance_ == 0)
                ended_ = true;
        }
        if (respreadAfter_ && !ended_) {
            respreadAfter_ = false;
            Respread(k + 1);
        }
    }

    void ChangedRow(size_t k)
    {
        changed_ = true;
        const PaymentRow& plain = rows_[k];
        const TDateTime start = WindowStart(k);
        // Changes before the period's window count from its start.
        while (refusal_.empty() && !ended_ && next_ < events_.size() && events_[next_].Date <= start) {
            std::vector<InterestStretch> none;
            Apply(next_++, k, k, none, start);
            // Repaid before the period starts: it bears nothing.
            if (balance_ == 0)
                ended_ = true;
        }
        if (ended_ || !refusal_.empty())
            return;
        std::vector<InterestStretch> stretches;
        TDateTime at = start;
        while (next_ < events_.size() && events_[next_].Date < plain.Date) {
            const TDateTime date = events_[next_].Date;
            stretches.push_back({date - at, balance_, rate_});
            at = date;
            Apply(next_++, k, k, stretches, start);
            if (ended_ || !refusal_.empty())
                return;
        }
        if (respreadFrom_) {
            respreadFrom_ = false;
            Respread(k);
        }
        stretches.push_back({WindowDays(k, start) - (at - start), balance_, rate_});
        double interest = InterestOf(k, stretches, start);
        const double principal = std::min(PlannedPrincipal(k, interest), balance_);
        if (monthEndInterest_ && !InReturnMonth(plain.Date)) {
            const long double restDays = MonthEnd(plain.Date) - plain.Date;
            const long double rest =
                rate_ * ((static_cast<long double>(balance_) - principal) * restDays) / 100 / YearDays(k);
            interest = KopeckSum(rest, interest);
        }
        EventRow row{plain.Number, plain.Date, plain.Days, balance_, principal, interest,
                     KopeckSum(principal, interest), -1};
        Emit(row);
        balance_ = KopeckDifference(balance_, principal);
        // A repayment of the whole debt inside the period leaves this payment its interest.
        if (balance_ == 0)
            ended_ = true;
    }

    bool InReturnMonth(TDateTime date) const
    {
        const DateParts d = DecodeDate(date), r = DecodeDate(terms_.Dates.Return);
        return d.Year == r.Year && d.Month == r.Month;
    }

    const DealTerms& terms_;
    EventsAfterRepayment late_;
    const std::vector<DealEvent>& events_;
    std::vector<PaymentRow> rows_;
    bool single_, annuity_, monthEndInterest_, wholeRoubles_;

    double balance_ = 0;
    long double rate_ = 0;
    double payment_ = 0, share_ = 0, dayShare_ = 0;
    size_t firstRepayment_ = 0, lastRow_ = 0;
    size_t endRow_ = 0;           // the row the schedule now ends with
    size_t next_ = 0;             // the first event not yet taken
    bool changed_ = false;        // an event has been taken: the rows from here are worked out
    bool respreadFrom_ = false;   // a lower payment asked for from the coming row on
    bool respreadAfter_ = false;  // a new annuity payment asked for after the current row
    bool ended_ = false;          // the debt is repaid
    std::string refusal_;
    EventSchedule out_;
};

}  // namespace

EventScheduleOutcome ScheduleAfterEvents(const DealTerms& terms,
                                         const CalculatedSchedule& schedule,
                                         const std::vector<DealEvent>& events,
                                         EventsAfterRepayment late)
{
    if (terms.ManualGridOpen)
        return {std::nullopt, "Досрочные погашения и изменения ставки считаются только для "
                              "графика, который рассчитывает программа"};
    const std::vector<DealEvent> ordered = InDateOrder(events);
    for (const DealEvent& event : ordered)
        if (auto refusal = EventRefusal(event, terms.Dates.Issue, terms.Dates.Return))
            return {std::nullopt, *refusal};
    return EventWalk(terms, schedule, ordered, late).Run();
}

PayoffOutcome PayoffOn(TDateTime date, const DealTerms& terms, const CalculatedSchedule& schedule,
                       const std::vector<DealEvent>& events)
{
    std::vector<DealEvent> withPayoff = events;
    DealEvent payoff;
    payoff.Date = date;
    payoff.Kind = EventKind::FullRepayment;
    withPayoff.push_back(payoff);
    const EventScheduleOutcome outcome = ScheduleAfterEvents(terms, schedule, withPayoff);
    if (!outcome.Schedule)
        return {std::nullopt, outcome.Refusal};
    for (const EventRow& row : outcome.Schedule->Rows)
        if (row.Event >= 0 && outcome.Schedule->Events[static_cast<size_t>(row.Event)] == payoff &&
            row.Date == date)
            return {Payoff{row.Principal, row.Interest, row.Total}, {}};
    return {std::nullopt, "Кредит погашен до " + DateToStr(date)};
}
