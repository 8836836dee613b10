#include "option_test_support.h"

#include "core/initial_conditions.h"
#include "form/manual_grid_state.h"
#include "options/options.h"

TCheckBox& Box(TForm1& form, int number)
{
    TCheckBox* boxes[] = {nullptr,         &form.CheckBox1, &form.CheckBox2, &form.CheckBox3,
                          &form.CheckBox4, &form.CheckBox5, &form.CheckBox6, &form.CheckBox7,
                          &form.CheckBox8};
    return *boxes[number];
}

std::string CheckedBoxes(TForm1& form)
{
    std::string checked;
    for (int n = 1; n <= 8; ++n)
        if (Box(form, n).Checked())
            checked += static_cast<char>('0' + n);
    return checked;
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

void LoadOptions(TForm1& form, const std::string& checked, bool manual)
{
    CalcState& calc = form.Calc;
    calc.EventsEnabled = 0;
    calc.OptionSyncEnabled = 0;
    for (int n = 1; n <= 8; ++n)
        Box(form, n).SetChecked(checked.find(static_cast<char>('0' + n)) != std::string::npos);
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
