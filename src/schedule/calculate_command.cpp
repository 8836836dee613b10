#include "schedule/calculate_command.h"

#include "core/deal_checks.h"

#include "core/calendar.h"
#include "core/command_guard.h"
#include "core/loan_dates.h"
#include "core/loan_terms.h"
#include "core/manual_balance.h"
#include "core/payment_dates.h"
#include "form/manual_grid_state.h"
#include "options/deal_options.h"
#include "schedule/accept_payments.h"
#include "schedule/interest_totals.h"
#include "schedule/principal_split.h"
#include "schedule/report_file.h"

void ComputeSchedule(TForm1& form)
{
    CalcState& calc = form.Calc;
    CountPeriodDays(form);
    if (IsManualGridOpen(form)) {
        // The grid's rows follow the dates as entered; the tables keep their one row base.
        DecodeLoanDates(form);
        FillMonthDays(calc, calc.IssueYear);
        ReadManualSchedule(form);
    } else {
        ComputeRepayments(form);
    }
    if (!ReadDealOptions(form).Annuity) {
        RollBalances(form);
        ComputeInterest(form);
    }
    ComputeYearTotals(form);
}

namespace {

void Calculate(TForm1& form)
{
    CalcState& calc = form.Calc;
    if (!CheckDealWithMessages(form))
        return;
    ComputeSchedule(form);
    if (PrepareReportFile(form) && WriteReportFile(form))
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
