#include "cost/mode_comparison.h"

#include "app/form_settle.h"
#include "app/main_form.h"
#include "form/manual_grid_state.h"
#include "form/named_fields.h"
#include "options/deal_options.h"
#include "options/options.h"
#include "platform/convert_error.h"
#include "platform/scripted_host.h"
#include "schedule/calculate_command.h"
#include "terms/deal_terms.h"

namespace {

// The input the user typed and chose, as a record keeps it; the grid stays closed, since
// every mode compared is one the program shares out itself.
void CopyInput(const TForm1& from, TForm1& to)
{
    CalcState& calc = to.Calc;
    // A program setting, not the deal's input: every mode pays on the user's working days.
    calc.Calendar = from.Calc.Calendar;
    calc.FirstTickDone = 1;
    calc.EventsEnabled = 0;
    calc.OptionSyncEnabled = 0;
    for (auto [source, target] : {std::pair{&BorrowerField(from), &BorrowerField(to)},
                                  {&AmountField(from), &AmountField(to)},
                                  {&DeferralField(from), &DeferralField(to)},
                                  {&RateField(from), &RateField(to)},
                                  {&TermField(from), &TermField(to)},
                                  {&PaymentDayField(from), &PaymentDayField(to)},
                                  {&CommissionPercentField(from), &CommissionPercentField(to)},
                                  {&CommissionAmountField(from), &CommissionAmountField(to)}})
        target->SetText(source->Text());
    IssueDatePicker(to).Date = IssueDatePicker(from).Date;
    ReturnDatePicker(to).Date = ReturnDatePicker(from).Date;
    FirstRepaymentPicker(to).Date = FirstRepaymentPicker(from).Date;
    SetDealOptions(to, ReadDealOptions(from));
    CloseManualGrid(to);
    SyncOptionCaptions(to);
    calc.ClearChangeFlags();
    calc.EventsEnabled = 1;
    calc.OptionSyncEnabled = 1;
}

// Switches the mode as the user's clicks would, each box's handler running; the rounding
// of the principal is put back as the user had it, since it is no part of the mode.
void SwitchMode(TForm1& form, CalculationMode mode)
{
    const bool wholeRoubles = ReadDealOptions(form).WholeRoubles;
    if (mode == CalculationMode::Annuity) {
        AnnuityBox(form).SetChecked(true);
        return;
    }
    AnnuityBox(form).SetChecked(false);
    if (mode == CalculationMode::MonthEndPayments) {
        MonthEndBox(form).SetChecked(true);
    } else {
        const bool byDays = mode == CalculationMode::EvenByDaysInterestOnPaymentDay ||
                            mode == CalculationMode::EvenByDaysInterestAtMonthEnd;
        const bool monthEndInterest = mode == CalculationMode::EvenByPaymentsInterestAtMonthEnd ||
                                      mode == CalculationMode::EvenByDaysInterestAtMonthEnd;
        PaymentDayBox(form).SetChecked(true);
        InterestAtMonthEndBox(form).SetChecked(monthEndInterest);
        ByDaysBox(form).SetChecked(byDays);
    }
    WholeRoublesBox(form).SetChecked(wholeRoubles);
}

ModeOutcome Calculate(const TForm1& user, CalculationMode mode)
{
    ModeOutcome outcome;
    outcome.Mode = mode;
    ScriptedHost host;
    host.TodayValue = user.host.Today();
    host.ProgramFilePath = user.host.ProgramFile();
    const auto form = CreateMainForm(host);
    try {
        CopyInput(user, *form);
        SwitchMode(*form, mode);
        SettleForm(*form);
        FillUnstoredValues(*form);
        if (const CalculatedSchedule* schedule =
                CheckAndComputeSchedule(*form, ReadDealTerms(*form)))
            outcome.Summary = SummarizeDeal(*form, *schedule);
    } catch (const EConvertError& error) {
        outcome.Refusal = error.what();
    }
    if (!outcome.Summary && outcome.Refusal.empty() && !host.Boxes.empty())
        outcome.Refusal = host.Boxes.back().Text;
    return outcome;
}

}  // namespace

const char* CalculationModeName(CalculationMode mode)
{
    switch (mode) {
    case CalculationMode::Annuity:
        return "Аннуитет";
    case CalculationMode::EvenByPaymentsInterestOnPaymentDay:
        return "Равными долями по платежам, % в день платежа";
    case CalculationMode::EvenByPaymentsInterestAtMonthEnd:
        return "Равными долями по платежам, % в конце месяца";
    case CalculationMode::EvenByDaysInterestOnPaymentDay:
        return "Равномерно по дням, % в день платежа";
    case CalculationMode::EvenByDaysInterestAtMonthEnd:
        return "Равномерно по дням, % в конце месяца";
    case CalculationMode::MonthEndPayments:
        return "Платежи и % в конце месяца";
    }
    return "";
}

std::optional<CalculationMode> CurrentCalculationMode(const TForm1& form)
{
    if (IsManualGridOpen(form))
        return std::nullopt;
    const DealOptions options = ReadDealOptions(form);
    if (options.Annuity)
        return CalculationMode::Annuity;
    if (options.MonthEnd)
        return CalculationMode::MonthEndPayments;
    if (options.ByDays)
        return options.InterestAtMonthEnd ? CalculationMode::EvenByDaysInterestAtMonthEnd
                                          : CalculationMode::EvenByDaysInterestOnPaymentDay;
    return options.InterestAtMonthEnd ? CalculationMode::EvenByPaymentsInterestAtMonthEnd
                                      : CalculationMode::EvenByPaymentsInterestOnPaymentDay;
}

std::vector<ModeOutcome> CompareModes(const TForm1& form)
{
    const auto current = CurrentCalculationMode(form);
    std::vector<ModeOutcome> outcomes;
    for (CalculationMode mode : AllCalculationModes) {
        outcomes.push_back(Calculate(form, mode));
        outcomes.back().Current = current == mode;
    }
    return outcomes;
}
