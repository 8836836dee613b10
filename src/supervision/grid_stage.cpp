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

// The step's input as the form and the passed terms hold it now.
ManualStepInput StepInput(const TForm1& form, const DealTerms& terms)
{
    const DealDates& d = terms.Dates;
    return {ManualGrid(form).CellRevision(),
            form.Calc.SchedDate,
            {d.Issue, d.Return, d.FirstRepayment},
            BoxBits(form),
            !terms.Borrower.empty(),
            terms.Amount.Text()};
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
    ManualStepInput input = StepInput(form, terms);
    if (const auto kept = terms.ManualGridOpen ? calc.ManualMemo.Outcome(input) : std::nullopt) {
        // What the mirror does before it looks at the grid.
        DecodeLoanDates(calc, terms.Dates);
        FillMonthDays(calc, calc.IssueYear);
        PutBackCheckedTerms(form, terms, checked);
        calc.ManualRepaidSum = input.Named ? kept->SumAfterBalanceCheck : kept->SumAfterMirror;
        // A refusing balance check sets EventsEnabled again; nothing else does here.
        calc.EventsEnabled = input.Named && !kept->Ready ? 1 : 0;
        ShowReadiness(form, kept->Ready);
        return;
    }
    MirrorManualSchedule(form, terms);
    ManualStepOutcome outcome;
    outcome.SumAfterMirror = calc.ManualRepaidSum;
    PutBackCheckedTerms(form, terms, checked);
    outcome.Ready = input.Named && CheckManualBalance(form, terms, 0);
    outcome.SumAfterBalanceCheck = calc.ManualRepaidSum;
    ShowReadiness(form, outcome.Ready);

    if (terms.ManualGridOpen && ManualGrid(form).CellRevision() == input.CellRevision)
        calc.ManualMemo.KeepOutcome(std::move(input), outcome);
    else
        calc.ManualMemo.ForgetOutcome();
}
