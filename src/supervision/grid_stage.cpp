#include "supervision/grid_stage.h"

#include "core/calendar.h"
#include "core/loan_dates.h"
#include "core/manual_balance.h"
#include "core/single_payment.h"
#include "form/manual_grid_state.h"
#include "form/named_fields.h"
#include "manual/manual_schedule_mirror.h"
#include "supervision/readiness.h"

namespace {

using Memo = CalcState::GridMirrorMemo;

uint8_t BoxBits(const TForm1& form)
{
    const TCheckBox* boxes[] = {
        &MonthEndBox(form), &PaymentDayBox(form),         &LastDayIssueBox(form),
        &ByDaysBox(form),   &InterestAtMonthEndBox(form), &WholeRoublesBox(form),
        &AnnuityBox(form),  &WeekendCheckBox(form)};
    uint8_t bits = 0;
    for (int i = 0; i < 8; ++i)
        if (boxes[i]->Checked())
            bits = static_cast<uint8_t>(bits | (1u << i));
    return bits;
}

std::array<TDateTime, 3> PickerDates(const DealDates& dates)
{
    return {dates.Issue, dates.Return, dates.FirstRepayment};
}

bool SameInput(const Memo& memo, const TForm1& form, const DealTerms& terms)
{
    return memo.Valid && terms.ManualGridOpen &&
           memo.CellRevision == ManualGrid(form).CellRevision() &&
           memo.Named == !terms.Borrower.empty() && memo.Amount == terms.Amount.Text() &&
           memo.Boxes == BoxBits(form) && memo.PickerDates == PickerDates(terms.Dates) &&
           memo.Dates == form.Calc.SchedDate;
}

// The mirror decodes the pickers' dates afresh and fills the month table for the issue
// year; of the state the terms check left it changes nothing else but its sum and the
// memos. These are what a second terms check of the same input would put back.
struct CheckedTerms {
    std::array<uint16_t, 9> Dates{};
    std::array<uint16_t, 13> MonthDays{};
};

CheckedTerms TakeCheckedTerms(const CalcState& c)
{
    return {{c.IssueYear, c.IssueMonth, c.IssueDay, c.ReturnYear, c.ReturnMonth, c.ReturnDay,
             c.FirstPaymentYear, c.FirstPaymentMonth, c.FirstPaymentDay},
            c.MonthDays};
}

void PutBackCheckedTerms(TForm1& form, const DealTerms& terms, const CheckedTerms& checked)
{
    CalcState& c = form.Calc;
    uint16_t* const dates[] = {&c.IssueYear,        &c.IssueMonth,        &c.IssueDay,
                               &c.ReturnYear,       &c.ReturnMonth,       &c.ReturnDay,
                               &c.FirstPaymentYear, &c.FirstPaymentMonth, &c.FirstPaymentDay};
    for (size_t i = 0; i < checked.Dates.size(); ++i)
        *dates[i] = checked.Dates[i];
    // The check of a single payment leaves the month table as it finds it.
    if (!IsSinglePaymentDeal(terms))
        c.MonthDays = checked.MonthDays;
    c.EventsEnabled = 0;
}

}  // namespace

void MirrorAndShowReadiness(TForm1& form, const DealTerms& terms)
{
    CalcState& calc = form.Calc;
    const CheckedTerms checked = TakeCheckedTerms(calc);
    if (SameInput(calc.MirrorMemo, form, terms)) {
        // What the mirror does before it looks at the grid.
        DecodeLoanDates(calc, terms.Dates);
        FillMonthDays(calc, calc.IssueYear);
        PutBackCheckedTerms(form, terms, checked);
        const Memo& memo = calc.MirrorMemo;
        calc.ManualRepaidSum = memo.Named ? memo.SumAfterBalanceCheck : memo.SumAfterMirror;
        // A refusing balance check sets EventsEnabled again; nothing else does here.
        calc.EventsEnabled = memo.Named && !memo.Ready ? 1 : 0;
        ShowReadiness(form, memo.Ready);
        return;
    }
    const uint64_t revisionBefore = ManualGrid(form).CellRevision();
    const ScheduleTable<TDateTime> dates = calc.SchedDate;
    MirrorManualSchedule(form, terms);
    const double sumAfterMirror = calc.ManualRepaidSum;
    PutBackCheckedTerms(form, terms, checked);
    const bool ready = !terms.Borrower.empty() && CheckManualBalance(form, terms, 0);
    ShowReadiness(form, ready);

    Memo& memo = calc.MirrorMemo;
    memo.Valid = terms.ManualGridOpen && ManualGrid(form).CellRevision() == revisionBefore;
    if (!memo.Valid)
        return;
    memo.Dates = dates;
    memo.PickerDates = PickerDates(terms.Dates);
    memo.Boxes = BoxBits(form);
    memo.Named = !terms.Borrower.empty();
    memo.Amount = terms.Amount.Text();
    memo.CellRevision = revisionBefore;
    memo.SumAfterMirror = sumAfterMirror;
    memo.SumAfterBalanceCheck = calc.ManualRepaidSum;
    memo.Ready = ready;
}
