#include "events/event_schedule.h"

#include "core/calendar.h"
#include "core/money.h"
#include "core/quick_kopecks.h"
#include "core/single_payment.h"
#include "core/whole_kopecks.h"
#include "core/whole_power.h"
#include "events/event_interest.h"
#include "platform/number_format.h"
#include "schedule/report_rows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

namespace {

// The whole kopecks of an amount the walk made itself (Round2, KopeckSum, KopeckDifference,
// whole roubles): such an amount is u / 100.0 to the bit, which a product by 100 finds
// again within a quarter, so no check is needed (core/whole_kopecks.h). The worked-out
// rows add and take away in these units, one division a figure.
double UnitsOf(double wholeKopecks)
{
    constexpr double shift = 0x1.8p52;
    return std::copysign((wholeKopecks * 100.0 + shift) - shift, wholeKopecks);
}

// What a period needs of the calendar, found with one split of its payment's date.
struct PeriodCalendar {
    TDateTime Start = 0;     // where the period's interest starts
    uint16_t YearDays = 0;   // of the year its interest is counted over
    TDateTime MonthEnd = 0;  // of the payment's month
    bool ReturnMonth = false;
};

// A calendar month: its first and last days, and the days of its year.
struct MonthSpan {
    TDateTime Start = 0, End = -1;
    int Year = 0, Month = 0;
    uint16_t YearDays = 0;
};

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
        SetRate(terms.Rate.Value());
        SetPayment(schedule.AnnuityPayment);
        SetShare(schedule.PrincipalPerPayment);
        SetDayShare(schedule.PrincipalPerDay);
        firstRepayment_ = rows_.size();
        for (size_t k = 0; k < rows_.size(); ++k)
            if (rows_[k].Principal != 0) {
                firstRepayment_ = k;
                break;
            }
        // The payments and days that repay, up to each row: a new spread counts them
        // over the rows left without walking them again.
        repayingBefore_.reserve(rows_.size() + 1);
        repayingDaysBefore_.reserve(rows_.size() + 1);
        repayingBefore_.push_back(0);
        repayingDaysBefore_.push_back(0);
        for (size_t k = 0; k < rows_.size(); ++k) {
            const bool repays = k >= firstRepayment_;
            repayingBefore_.push_back(repayingBefore_.back() + (repays ? 1 : 0));
            repayingDaysBefore_.push_back(repayingDaysBefore_.back() +
                                          (repays ? rows_[k].Days : 0));
        }
        lastRow_ = rows_.empty() ? 0 : rows_.size() - 1;
        endRow_ = lastRow_;
        issue_ = DecodeDate(terms.Dates.Issue);
        return_ = DecodeDate(terms.Dates.Return);
        out_.Events = events;
        out_.Rows.reserve(rows_.size() + events.size());
        stretches_.reserve(events.size() + 1);
    }

    EventScheduleOutcome Run()
    {
        for (size_t k = 0; k < rows_.size() && !ended_ && refusal_.empty(); ++k)
            Row(k);
        if (refusal_.empty() && next_ < events_.size() && late_ == EventsAfterRepayment::Refused)
            refusal_ =
                "Событие " + DateToStr(events_[next_].Date) + ": кредит к этой дате уже погашен";
        if (!refusal_.empty())
            return {std::nullopt, refusal_};
        AddUpTotals();
        return {std::move(out_), {}};
    }

private:
    // The columns' totals as the chains of KopeckSum have them: whole kopecks added as
    // doubles while every amount is one, the chains themselves otherwise.
    void AddUpTotals()
    {
        if (whole_ && WithinWholeKopeckLimit(principalUnits_) &&
            WithinWholeKopeckLimit(interestUnits_) && WithinWholeKopeckLimit(paidUnits_)) {
            out_.TotalPrincipal = WholeKopeckValue(principalUnits_);
            out_.TotalInterest = WholeKopeckValue(interestUnits_);
            out_.TotalPaid = WholeKopeckValue(paidUnits_);
            return;
        }
        out_.TotalPrincipal = out_.TotalInterest = out_.TotalPaid = 0;
        for (const EventRow& row : out_.Rows) {
            out_.TotalPrincipal = KopeckSum(out_.TotalPrincipal, row.Principal);
            out_.TotalInterest = KopeckSum(out_.TotalInterest, row.Interest);
            out_.TotalPaid = KopeckSum(out_.TotalPaid, row.Total);
        }
    }

    // The annuity counts a month as a twelfth of the year: its periods need only their start.
    PeriodCalendar CalendarOf(size_t k)
    {
        const TDateTime date = rows_[k].Date;
        PeriodCalendar c;
        if (!monthEndInterest_) {
            c.Start = k == 0 ? terms_.Dates.Issue : rows_[k - 1].Date;
            if (!annuity_)
                c.YearDays = single_ ? (IsLeapYear(issue_.Year) ? 366 : 365) : YearDaysOf(date);
            return c;
        }
        const MonthSpan& m = MonthOf(date);
        c.YearDays = m.YearDays;
        c.MonthEnd = m.End;
        c.ReturnMonth = m.Year == return_.Year && m.Month == return_.Month;
        c.Start = std::max(terms_.Dates.Issue, m.Start - 1);
        return c;
    }

    // The calendar month a payment falls on. The payments go on in date order, a month or
    // so apart, so the month found last is moved on a month at a time to the next; a date
    // before it, far after it or within a day is split afresh.
    const MonthSpan& MonthOf(TDateTime date)
    {
        // Whole days only (the cast is within range there, and no library call).
        if (!(date >= month_.Start && date - month_.Start <= 400) ||
            date != static_cast<double>(static_cast<int64_t>(date))) {
            const DateParts d = DecodeDate(date);
            month_.Year = d.Year;
            month_.Month = d.Month;
            month_.Start = date - (d.Day - 1);
            month_.End = month_.Start + DaysInMonth(d.Year, d.Month) - 1;
            month_.YearDays = IsLeapYear(d.Year) ? 366 : 365;
        }
        while (date > month_.End) {
            if (++month_.Month > 12) {
                month_.Month = 1;
                ++month_.Year;
                month_.YearDays = IsLeapYear(month_.Year) ? 366 : 365;
            }
            month_.Start = month_.End + 1;
            month_.End = month_.Start + DaysInMonth(month_.Year, month_.Month) - 1;
        }
        return month_;
    }

    // The days of the year `date` falls in; the payments go on in date order, so the year
    // last found mostly holds the next one too.
    uint16_t YearDaysOf(TDateTime date)
    {
        if (date < yearStart_ || date >= nextYearStart_) {
            const int year = DecodeDate(date).Year;
            yearStart_ = EncodeDate(year, 1, 1);
            nextYearStart_ = EncodeDate(year + 1, 1, 1);
            yearDays_ = IsLeapYear(year) ? 366 : 365;
        }
        return yearDays_;
    }

    // Days the period's interest is counted over, from its start.
    long double WindowDays(size_t k, TDateTime start) const
    {
        // The report's own days: a single payment's are the term as typed.
        if (!monthEndInterest_)
            return rows_[k].Days;
        return rows_[k].Date - start;
    }

    double InterestOf(size_t k, const std::vector<InterestStretch>& stretches,
                      const PeriodCalendar& calendar) const
    {
        if (annuity_)
            return InterestByMonths(stretches, rows_[k].Date - calendar.Start);
        return InterestByDays(stretches, calendar.YearDays);
    }

    bool Repays(size_t k) const { return k >= firstRepayment_; }

    void SetShare(double share)
    {
        share_ = share;
        shareWhole_ = WholeKopecksOf(share, shareUnits_);
    }

    void SetDayShare(double share)
    {
        dayShare_ = share;
        dayShareWhole_ = WholeKopecksOf(share, dayShareUnits_);
    }

    // Round2(days * dayShare_). A share of whole kopecks u gives days * u kopecks: the
    // extended product by 100 is off that whole number by less than a quarter within the
    // limit, so its rounding finds it (core/whole_kopecks.h).
    double DaysShare(int days) const
    {
        const double units = days * dayShareUnits_;
        if (dayShareWhole_ && WithinWholeKopeckLimit(units))
            return WholeKopeckValue(units);
        return Round2(static_cast<long double>(days) * dayShare_);
    }

    void SetPayment(double payment)
    {
        payment_ = payment;
        paymentLessInterest_ = KopeckMinuend(payment);
    }

    void SetRate(long double rate)
    {
        rate_ = rate;
        plainRate_ = static_cast<double>(rate);
        monthlyRate_ = MonthlyRateOf(rate);
    }

    // The principal the row's rule asks for, before the debt caps it.
    double PlannedPrincipal(size_t k, double interest) const
    {
        if (!Repays(k))
            return 0;
        if (k == endRow_)
            return balance_;
        double principal = 0;
        if (annuity_)
            principal = std::max(0.0, paymentLessInterest_.Less(UnitsOf(interest)));
        else if (terms_.Options.ByDays)
            principal = DaysShare(rows_[k].Days);
        else
            principal = share_;
        return wholeRoubles_ ? static_cast<double>(Round(principal)) : principal;
    }

    // PlannedPrincipal of a period counted by days in whole kopecks, where its share is
    // whole kopecks.
    bool PlannedPrincipalUnits(size_t k, double balanceUnits, double& units) const
    {
        units = 0;
        if (!Repays(k))
            return true;
        if (k == endRow_) {
            units = balanceUnits;
            return true;
        }
        if (terms_.Options.ByDays) {
            units = rows_[k].Days * dayShareUnits_;
            if (!dayShareWhole_ || !WithinWholeKopeckLimit(units))
                return false;
        } else if (shareWhole_) {
            units = shareUnits_;
        } else {
            return false;
        }
        if (wholeRoubles_)
            units = static_cast<double>(Round(WholeKopeckValue(units))) * 100;
        return true;
    }

    // The row the schedule ends with when it runs on from row `from` without further events:
    // where the payments as they stand repay the debt, or the deal's last row. Worked out
    // from the payment's own arithmetic, not row by row: it only says which payment is the
    // last, and that one takes what is left whatever the kopecks.
    size_t ProjectedEnd(size_t from) const
    {
        const size_t first = std::max(from, firstRepayment_);
        if (first > lastRow_)
            return lastRow_;
        const long double debt = balance_;
        long double payments = 0;
        if (annuity_) {
            const long double monthly = monthlyRate_;
            const long double interest = debt * monthly;
            if (payment_ <= interest)
                return lastRow_;  // the payment never gets past the interest
            payments = monthly == 0
                           ? debt / payment_
                           : std::log(payment_ / (payment_ - interest)) / std::log1p(monthly);
        } else if (terms_.Options.ByDays) {
            long double repaid = 0;
            size_t j = first;
            for (; j < lastRow_ &&
                   repaid + rows_[j].Days * static_cast<long double>(dayShare_) < debt;
                 ++j)
                repaid += rows_[j].Days * static_cast<long double>(dayShare_);
            return j;
        } else {
            if (share_ <= 0)
                return lastRow_;
            payments = debt / share_;
        }
        const long double rows = std::ceil(payments - 1e-9L);
        if (!(rows < static_cast<long double>(lastRow_ - first + 1)))
            return lastRow_;
        return first + static_cast<size_t>(std::max(rows, 1.0L)) - 1;
    }

    // The payment or the share that spreads the debt over the payments from row `from` to
    // the schedule's end.
    void ResolveEnd(size_t from)
    {
        if (!projectFrom_)
            return;
        endRow_ = ProjectedEnd(std::max(*projectFrom_, from));
        projectFrom_.reset();
    }

    void Respread(size_t from)
    {
        ResolveEnd(from);
        const size_t end = std::min(endRow_ + 1, rows_.size());
        if (from >= end)
            return;
        const size_t payments = repayingBefore_[end] - repayingBefore_[from];
        const auto days =
            static_cast<long double>(repayingDaysBefore_[end] - repayingDaysBefore_[from]);
        if (payments == 0)
            return;
        if (annuity_) {
            const double monthly = monthlyRate_;
            const long double discount = 1 / (1 + static_cast<long double>(monthly));
            const double factor = WholePowerAsDouble(discount, static_cast<uint32_t>(payments));
            SetPayment(factor == 1.0
                           ? static_cast<double>(balance_ / static_cast<long double>(payments))
                           : static_cast<double>(balance_ * static_cast<long double>(monthly) /
                                                 (1.0L - factor)));
            return;
        }
        SetShare(Round2(balance_ / static_cast<long double>(payments)));
        SetDayShare(days == 0 ? share_ : Round2(balance_ / days));
    }

    // A row whose figures are checked for whole kopecks as they are added up.
    void Emit(const EventRow& row)
    {
        double p = 0, i = 0, t = 0;
        whole_ = whole_ && WholeKopecksOf(row.Principal, p) && WholeKopecksOf(row.Interest, i) &&
                 WholeKopecksOf(row.Total, t);
        EmitWhole(row, p, i, t);
    }

    // A row the walk worked out, with the whole kopecks of its figures.
    void EmitWhole(const EventRow& row, double principal, double interest, double total)
    {
        out_.Rows.push_back(row);
        principalUnits_ += principal;
        interestUnits_ += interest;
        paidUnits_ += total;
        if (row.Event < 0)
            ++out_.RegularPayments;
    }

    // A regular payment the walk worked out, with the whole kopecks of its figures, written
    // in its place: a row put together beside it and copied stalls on reading it back.
    void EmitPayment(const PaymentRow& plain, double principal, double interest, double total,
                     double principalUnits, double interestUnits, double totalUnits)
    {
        EventRow& row = out_.Rows.emplace_back();
        row.Number = plain.Number;
        row.Date = plain.Date;
        row.Days = plain.Days;
        row.Balance = balance_;
        row.Principal = principal;
        row.Interest = interest;
        row.Total = total;
        principalUnits_ += principalUnits;
        interestUnits_ += interestUnits;
        paidUnits_ += totalUnits;
        ++out_.RegularPayments;
    }

    void EventRowOf(size_t e, double principal, double interest)
    {
        EventRow row;
        row.Date = events_[e].Date;
        row.Balance = balance_;
        row.Principal = principal;
        row.Interest = interest;
        row.Total = QuickKopeckSum(principal, interest);
        row.Event = static_cast<int>(e);
        Emit(row);
        balance_ = QuickKopeckDifference(balance_, principal);
    }

    // An event at the end of a stretch of the period of row k, or before or after that
    // period (`stretches` empty then: nothing of it is left to count); `from` is the first
    // row whose payment follows the event.
    void Apply(size_t e, size_t k, size_t from, const std::vector<InterestStretch>& stretches,
               const PeriodCalendar& calendar)
    {
        const DealEvent& event = events_[e];
        // The end a shorter term made is the one this event starts from.
        ResolveEnd(from);
        switch (event.Kind) {
        case EventKind::PartialRepayment: {
            const double amount = Round2(event.Amount);
            if (amount > balance_) {
                refusal_ = "Событие " + DateToStr(event.Date) + ": сумма досрочного погашения " +
                           FormatGeneral(amount) + " больше остатка долга " +
                           FormatGeneral(balance_);
                return;
            }
            EventRowOf(e, amount, 0);
            if (event.Choice == RepaymentChoice::LowerPayment)
                respreadFrom_ = true;
            else
                projectFrom_ = from;
            break;
        }
        case EventKind::FullRepayment: {
            const double interest = stretches.empty() ? 0 : InterestOf(k, stretches, calendar);
            EventRowOf(e, balance_, interest);
            ended_ = true;
            break;
        }
        case EventKind::RateChange:
            SetRate(event.Rate);
            if (annuity_)
                respreadAfter_ = true;
            break;
        }
    }

    void Row(size_t k)
    {
        const PaymentRow& plain = rows_[k];
        const bool untouched =
            !changed_ && (next_ == events_.size() || events_[next_].Date >= plain.Date);
        if (untouched) {
            EventRow row{plain.Number,    plain.Date,     plain.Days,  plain.Balance,
                         plain.Principal, plain.Interest, plain.Total, -1};
            Emit(row);
            balance_ = QuickKopeckDifference(plain.Balance, plain.Principal);
        } else {
            ChangedRow(k);
        }
        // What falls on the payment's own day follows the payment.
        while (!ended_ && refusal_.empty() && next_ < events_.size() &&
               events_[next_].Date == plain.Date) {
            changed_ = true;
            Apply(next_++, k, k + 1, {}, PeriodCalendar{});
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
        const PeriodCalendar calendar = CalendarOf(k);
        const TDateTime start = calendar.Start;
        // Changes before the period's window count from its start.
        while (refusal_.empty() && !ended_ && next_ < events_.size() &&
               events_[next_].Date <= start) {
            Apply(next_++, k, k, {}, calendar);
            // Repaid before the period starts: it bears nothing.
            if (balance_ == 0)
                ended_ = true;
        }
        if (ended_ || !refusal_.empty())
            return;
        stretches_.clear();
        TDateTime at = start;
        while (next_ < events_.size() && events_[next_].Date < plain.Date) {
            const TDateTime date = events_[next_].Date;
            stretches_.push_back({date - at, balance_, rate_, monthlyRate_});
            at = date;
            Apply(next_++, k, k, stretches_, calendar);
            if (ended_ || !refusal_.empty())
                return;
        }
        if (respreadFrom_) {
            respreadFrom_ = false;
            Respread(k);
        }
        if (stretches_.empty() &&
            (annuity_ ? AnnuityRowInUnits(k) : DaysRowInUnits(k, calendar, WindowDays(k, start))))
            return;
        const InterestStretch last{WindowDays(k, start) - (at - start), balance_, rate_,
                                   monthlyRate_};
        double interest = 0;
        if (!stretches_.empty()) {
            stretches_.push_back(last);
            interest = InterestOf(k, stretches_, calendar);
        } else {
            interest = annuity_ ? MonthInterestOf(last) : DaysInterestOf(last, calendar.YearDays);
        }
        const double principal = std::min(PlannedPrincipal(k, interest), balance_);
        if (monthEndInterest_ && !calendar.ReturnMonth) {
            const long double restDays = calendar.MonthEnd - plain.Date;
            const long double rest = rate_ *
                                     ((static_cast<long double>(balance_) - principal) * restDays) /
                                     100 / calendar.YearDays;
            interest = KopeckSum(rest, interest);
        }
        // The balance and the interest are whole kopecks the walk made (rounded or taken
        // from such); the principal may be the deal's own share, so it is checked.
        double principalUnits = 0;
        const double interestUnits = UnitsOf(interest);
        const double balanceUnits = UnitsOf(balance_);
        if (WholeKopecksOf(principal, principalUnits) && WithinWholeKopeckLimit(interestUnits) &&
            WithinWholeKopeckLimit(balanceUnits) &&
            WithinWholeKopeckLimit(principalUnits + interestUnits)) {
            const double total = principalUnits + interestUnits;
            EmitPayment(plain, principal, interest, WholeKopeckValue(total), principalUnits,
                        interestUnits, total);
            balance_ = WholeKopeckValue(balanceUnits - principalUnits);
        } else {
            Emit({plain.Number, plain.Date, plain.Days, balance_, principal, interest,
                  QuickKopeckSum(principal, interest), -1});
            balance_ = QuickKopeckDifference(balance_, principal);
        }
        // A repayment of the whole debt inside the period leaves this payment its interest.
        if (balance_ == 0)
            ended_ = true;
    }

    // The whole kopecks of balance_, kept from the row that made it while it stands: a
    // predicted branch then gives them without waiting for the division that made the
    // debt, so one row's debt leads to the next in a subtraction.
    double BalanceUnits() const
    {
        if (std::bit_cast<uint64_t>(balance_) == std::bit_cast<uint64_t>(unitsBalance_)) [[likely]]
            return balanceUnits_;
        return UnitsOf(balance_);
    }

    void SetBalanceUnits(double units)
    {
        balanceUnits_ = units;
        unitsBalance_ = balance_;
    }

    // An annuity period with no change inside, in the whole kopecks the rules above give
    // it, so that the chain from one row's debt to the next holds one product and one
    // division and no extended rounding instruction; false, with nothing done, where the
    // doubles cannot vouch for every kopeck.
    bool AnnuityRowInUnits(size_t k)
    {
        const PaymentRow& plain = rows_[k];
        const double balanceUnits = BalanceUnits();
        // The extended product, estimated in doubles within two roundings.
        double interestUnits = 0;
        if (!KopecksOfEstimate(balance_ * monthlyRate_ * 100, interestUnits) ||
            !WithinWholeKopeckLimit(balanceUnits))
            return false;
        double principalUnits = 0;
        if (Repays(k) && k == endRow_) {
            principalUnits = balanceUnits;
        } else if (Repays(k)) {
            if (!paymentLessInterest_.LessUnits(interestUnits, principalUnits))
                return false;
            principalUnits = std::min(std::max(0.0, principalUnits), balanceUnits);
        }
        const double total = principalUnits + interestUnits;
        if (!WithinWholeKopeckLimit(total))
            return false;
        EmitPayment(plain, WholeKopeckValue(principalUnits), WholeKopeckValue(interestUnits),
                    WholeKopeckValue(total), principalUnits, interestUnits, total);
        balance_ = WholeKopeckValue(balanceUnits - principalUnits);
        SetBalanceUnits(balanceUnits - principalUnits);
        if (balance_ == 0)
            ended_ = true;
        return true;
    }

    // A period counted by days with no change inside, the same way: the interest, the
    // rest of the month's and their sum in whole kopecks.
    bool DaysRowInUnits(size_t k, const PeriodCalendar& calendar, long double windowDays)
    {
        const PaymentRow& plain = rows_[k];
        // Estimates of the extended interest in doubles, within 2^-50 of it: five roundings.
        const double perYearDay = ReciprocalOfYearDays(calendar.YearDays);
        double interestUnits = 0;
        if (!KopecksOfEstimate(plainRate_ * (static_cast<double>(windowDays) * balance_) *
                                   perYearDay,
                               interestUnits))
            return false;
        const double balanceUnits = BalanceUnits();
        double principalUnits = 0;
        if (!WithinWholeKopeckLimit(interestUnits) || !WithinWholeKopeckLimit(balanceUnits) ||
            !PlannedPrincipalUnits(k, balanceUnits, principalUnits))
            return false;
        principalUnits = std::min(principalUnits, balanceUnits);
        const auto [principal, balanceAfter] =
            WholeKopeckValues(principalUnits, balanceUnits - principalUnits);
        if (monthEndInterest_ && !calendar.ReturnMonth) {
            const double restDays = calendar.MonthEnd - plain.Date;
            const double rest = plainRate_ * ((balance_ - principal) * restDays) * perYearDay;
            if (!KopeckSumOfEstimate(rest, interestUnits, interestUnits))
                return false;
        }
        const double total = principalUnits + interestUnits;
        if (!WithinWholeKopeckLimit(total))
            return false;
        const auto [interest, paid] = WholeKopeckValues(interestUnits, total);
        EmitPayment(plain, principal, interest, paid, principalUnits, interestUnits, total);
        balance_ = balanceAfter;
        SetBalanceUnits(balanceUnits - principalUnits);
        if (balance_ == 0)
            ended_ = true;
        return true;
    }

    const DealTerms& terms_;
    EventsAfterRepayment late_;
    const std::vector<DealEvent>& events_;
    std::vector<PaymentRow> rows_;
    bool single_, annuity_, monthEndInterest_, wholeRoubles_;

    double balance_ = 0;
    double balanceUnits_ = 0, unitsBalance_ = -1;  // BalanceUnits()'s memory
    long double rate_ = 0;
    double plainRate_ = 0;    // rate_ as a double, for estimates
    double monthlyRate_ = 0;  // MonthlyRateOf(rate_), found once a rate
    double payment_ = 0, share_ = 0, dayShare_ = 0;
    double shareUnits_ = 0;  // of share_, when it is whole kopecks
    bool shareWhole_ = false;
    KopeckMinuend paymentLessInterest_;  // of payment_
    double dayShareUnits_ = 0;           // of dayShare_, when it is whole kopecks
    bool dayShareWhole_ = false;
    size_t firstRepayment_ = 0, lastRow_ = 0;
    // The row the schedule ends with, as it stood when last worked out; a shorter term
    // asks for it again from row projectFrom_ before the next event. Until then the debt's
    // own end comes first: a stale end is never earlier.
    size_t endRow_ = 0;
    std::optional<size_t> projectFrom_;
    std::vector<InterestStretch> stretches_;  // of the period being worked out
    std::vector<size_t> repayingBefore_;
    std::vector<int64_t> repayingDaysBefore_;
    // The columns' totals in whole kopecks, while every figure added is one.
    double principalUnits_ = 0, interestUnits_ = 0, paidUnits_ = 0;
    bool whole_ = true;
    TDateTime yearStart_ = 0, nextYearStart_ = 0;  // the year YearDaysOf found last
    MonthSpan month_;                              // the month MonthOf found last
    uint16_t yearDays_ = 0;
    DateParts issue_, return_;
    size_t next_ = 0;             // the first event not yet taken
    bool changed_ = false;        // an event has been taken: the rows from here are worked out
    bool respreadFrom_ = false;   // a lower payment asked for from the coming row on
    bool respreadAfter_ = false;  // a new annuity payment asked for after the current row
    bool ended_ = false;          // the debt is repaid
    std::string refusal_;
    EventSchedule out_;
};

}  // namespace

EventScheduleOutcome ScheduleAfterEvents(const DealTerms& terms, const CalculatedSchedule& schedule,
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
