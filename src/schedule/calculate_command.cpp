#include "schedule/calculate_command.h"

#include "core/deal_checks.h"

#include "core/calendar.h"
#include "core/command_guard.h"
#include "core/loan_dates.h"
#include "core/loan_terms.h"
#include "core/manual_balance.h"
#include "core/payment_dates.h"
#include "core/schedule_walk.h"
#include "schedule/accept_payments.h"
#include "schedule/interest_totals.h"
#include "schedule/principal_split.h"
#include "schedule/report_file.h"

namespace {

// The calculation into a fresh schedule.
void FillSchedule(CalcState& calc, const DealTerms& terms, CalculatedSchedule& s)
{
    StartSchedule(calc, terms, s);
    if (terms.ManualGridOpen) {
        // The grid's rows follow the dates as entered; the tables keep their one row base.
        DecodeLoanDates(calc, terms.Dates);
        FillMonthDays(calc, calc.IssueYear);
        ReadManualSchedule(calc, terms, s);
    } else {
        ComputeRepayments(calc, terms, s);
    }
    if (!terms.Options.Annuity) {
        RollBalances(calc, terms, s);
        ComputeInterest(calc, terms, s);
    }
    ComputeYearTotals(s);
    s.Span = SpanOf(calc);
}

}  // namespace

CalculatedSchedule ComputeSchedule(CalcState& calc, const DealTerms& terms)
{
    CalculatedSchedule s;
    FillSchedule(calc, terms, s);
    return s;
}

const CalculatedSchedule& ComputeSchedule(TForm1& form)
{
    // Built where it is kept: the schedule is some 16 KB.
    FillSchedule(form.Calc, ReadDealTerms(form), form.Calc.LastSchedule.emplace());
    return *form.Calc.LastSchedule;
}

const CalculatedSchedule* CheckAndComputeSchedule(TForm1& form, const DealTerms& terms)
{
    CalcState& calc = form.Calc;
    calc.LastSchedule.reset();
    if (!CheckDealWithMessages(form, terms))
        return nullptr;
    FillSchedule(calc, terms, calc.LastSchedule.emplace());
    return &*calc.LastSchedule;
}

namespace {

void Calculate(TForm1& form)
{
    CalcState& calc = form.Calc;
    const DealTerms terms = ReadDealTerms(form);
    const CalculatedSchedule* schedule = CheckAndComputeSchedule(form, terms);
    if (!schedule)
        return;
    if (PrepareReportFile(form) && WriteReportFile(form, terms, *schedule))
        OpenReport(form);
    calc.EventsEnabled = 1;
}

}  // namespace

void SpeedButton6Click(TForm1& form)
{
    RunGuardedCommand(form, [&form] { Calculate(form); });
}

void BindScheduleCommands(TForm1& form)
{
    form.SpeedButton6.OnClick = [&form] { SpeedButton6Click(form); };
    form.Image2.OnClick = [&form] { SpeedButton6Click(form); };
    form.SpeedButton3.OnClick = [&form] { SpeedButton3Click(form); };
}
