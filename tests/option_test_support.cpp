#include "option_test_support.h"

#include "core/initial_conditions.h"
#include "form/manual_grid_state.h"
#include "options/options.h"

TCheckBox& Box(TForm1& form, int number)
{
    TCheckBox* boxes[] = {nullptr,         &form.CheckBox1, &form.CheckBox2,
                          &form.CheckBox3, &form.CheckBox4, &form.CheckBox5,
                          &form.CheckBox6, &form.CheckBox7, &form.CheckBox8};
    return *boxes[number];
}

std::string CheckedBoxes(TForm1& form) { return CheckedBoxNumbers(ReadDealOptions(form)); }

DealOptions BoxesChecked(const std::string& numbers)
{
    const auto has = [&numbers](char n) { return numbers.find(n) != std::string::npos; };
    return {has('1'), has('2'), has('3'), has('4'), has('5'), has('6'), has('7'), has('8')};
}

OptionView ViewOptions(TForm1& form)
{
    OptionView view;
    view.Checked = CheckedBoxes(form);
    for (int n = 1; n <= 8; ++n)
        view.Captions[static_cast<size_t>(n)] = Box(form, n).Caption;
    view.PayDayField = form.Edit6.Visible && form.UpDown1.Visible;
    return view;
}

void LoadOptions(TForm1& form, const DealOptions& options, bool manual)
{
    CalcState& calc = form.Calc;
    calc.EventsEnabled = 0;
    calc.OptionSyncEnabled = 0;
    SetDealOptions(form, options);
    CloseManualGrid(form);
    if (manual)
        OpenManualGrid(form, ManualAmountHeaderLoaded);
    SyncOptionCaptions(form);
    calc.EventsEnabled = 1;
    calc.OptionSyncEnabled = 1;
}

StartedForm::StartedForm()
{
    SpeedButton13Click(*form);
    form->Calc.FirstTickDone = 1;
}
