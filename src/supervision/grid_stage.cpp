#include "supervision/grid_stage.h"

#include "core/calendar.h"
#include "core/loan_dates.h"
#include "core/manual_balance.h"
#include "core/single_payment.h"
#include "form/manual_grid_state.h"
#include "manual/manual_schedule_mirror.h"
#include "supervision/readiness.h"

namespace {

using Memo = CalcState::GridMirrorMemo;

uint8_t BoxBits(const TForm1& form)
{
    const TCheckBox* boxes[] = {&form.CheckBox1, &form.CheckBox2, &form.CheckBox3, &form.CheckBox4,
                                &form.CheckBox5, &form.CheckBox6, &form.CheckBox7, &form.CheckBox8};
    uint8_t bits = 0;
    for (int i = 0; i < 8; ++i)
        if (boxes[i]->Checked())
            bits = static_cast<uint8_t>(bits | (1u << i));
    return bits;
}

std::array<TDateTime, 3> PickerDates(const TForm1& form)
{
    return {form.DateTimePicker1.Date, form.DateTimePicker2.Date, form.DateTimePicker3.Date};
}

bool SameInput(const Memo& memo, const TForm1& form)
{
    return memo.Valid && IsManualGridOpen(form) &&
           memo.CellRevision == form.StringGrid1.CellRevision() &&
           memo.Named == !form.Edit1.Text().empty() && memo.Amount == form.Edit2.Text() &&
           memo.Boxes == BoxBits(form) && memo.PickerDates == PickerDates(form) &&
           memo.Dates == form.Calc.SchedDate;
}

// Runs `step` with the memos taken out of the state: they belong to the form's grid as it
// is now, and no copy of the state carries them.
template <typename Step>
void WithoutMemos(CalcState& calc, Step step)
{
    Memo memo = std::move(calc.MirrorMemo);
    ManualGridMemo manual = std::move(calc.ManualMemo);
    step();
    calc.MirrorMemo = std::move(memo);
    calc.ManualMemo = std::move(manual);
}

// What a second terms check of the same input would leave, keeping what came after it.
void PutBackCheckedTerms(TForm1& form, const CalcState& checked)
{
    CalcState& calc = form.Calc;
    const double sum = calc.ManualRepaidSum;
    const auto monthDays = calc.MonthDays;
    WithoutMemos(calc, [&] { calc = checked; });
    calc.ManualRepaidSum = sum;
    // The check of a single payment leaves the month table as it finds it.
    if (IsSinglePaymentDeal(form))
        calc.MonthDays = monthDays;
    calc.EventsEnabled = 0;
}

}  // namespace

void MirrorAndShowReadiness(TForm1& form)
{
    CalcState& calc = form.Calc;
    CalcState checked;
    WithoutMemos(calc, [&] { checked = calc; });
    if (SameInput(calc.MirrorMemo, form)) {
        // What the mirror does before it looks at the grid.
        DecodeLoanDates(form);
        FillMonthDays(calc, calc.IssueYear);
        PutBackCheckedTerms(form, checked);
        const Memo& memo = calc.MirrorMemo;
        calc.ManualRepaidSum = memo.Named ? memo.SumAfterBalanceCheck : memo.SumAfterMirror;
        // A refusing balance check sets EventsEnabled again; nothing else does here.
        calc.EventsEnabled = memo.Named && !memo.Ready ? 1 : 0;
        ShowReadiness(form, memo.Ready);
        return;
    }
    const uint64_t revisionBefore = form.StringGrid1.CellRevision();
    const ScheduleTable<TDateTime> dates = calc.SchedDate;
    MirrorManualSchedule(form);
    const double sumAfterMirror = calc.ManualRepaidSum;
    PutBackCheckedTerms(form, checked);
    const bool ready = !form.Edit1.Text().empty() && CheckManualBalance(form, 0);
    ShowReadiness(form, ready);

    Memo& memo = calc.MirrorMemo;
    memo.Valid = IsManualGridOpen(form) && form.StringGrid1.CellRevision() == revisionBefore;
    if (!memo.Valid)
        return;
    memo.Dates = dates;
    memo.PickerDates = PickerDates(form);
    memo.Boxes = BoxBits(form);
    memo.Named = !form.Edit1.Text().empty();
    memo.Amount = form.Edit2.Text();
    memo.CellRevision = revisionBefore;
    memo.SumAfterMirror = sumAfterMirror;
    memo.SumAfterBalanceCheck = calc.ManualRepaidSum;
    memo.Ready = ready;
}
