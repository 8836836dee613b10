#include "schedule/calculate_command.h"

#include "core/deal_checks.h"

#include "core/calendar.h"
#include "core/command_guard.h"
#include "core/loan_dates.h"
#include "core/loan_terms.h"
#include "core/manual_balance.h"
#include "core/payment_dates.h"
#include "schedule/accept_payments.h"
#include "schedule/interest_totals.h"
#include "schedule/principal_split.h"
#include "schedule/report_file.h"

void ComputeSchedule(CalcState& calc, const DealTerms& terms)
{
    CountPeriodDays(calc, terms);
    if (terms.ManualGridOpen) {
        // The grid's rows follow the dates as entered; the tables keep their one row base.
        DecodeLoanDates(calc, terms.Dates);
        FillMonthDays(calc, calc.IssueYear);
        ReadManualSchedule(calc, terms);
    } else {
        ComputeRepayments(calc, terms);
    }
    if (!terms.Options.Annuity) {
        RollBalances(calc, terms);
        ComputeInterest(calc, terms);
    }
    ComputeYearTotals(calc);
}

void ComputeSchedule(TForm1& form) { ComputeSchedule(form.Calc, ReadDealTerms(form)); }

bool CheckAndComputeSchedule(TForm1& form, const DealTerms& terms)
{
    if (!CheckDealWithMessages(form, terms))
        return false;
    ComputeSchedule(form.Calc, terms);
    return true;
}

namespace {

void Calculate(TForm1& form)
{
    CalcState& calc = form.Calc;
    const DealTerms terms = ReadDealTerms(form);
    if (!CheckAndComputeSchedule(form, terms))
        return;
    if (PrepareReportFile(form) && WriteReportFile(form, terms))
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
