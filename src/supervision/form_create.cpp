#include "supervision/form_create.h"

#include "form/named_fields.h"

std::string ProgramFolderOf(const std::string& programFile)
{
    const auto slash = programFile.find_last_of('/');
    std::string dir = slash == std::string::npos ? std::string() : programFile.substr(0, slash);
    while (!dir.empty() && dir.back() == '/')
        dir.pop_back();
    return dir + "/";
}

void FormCreate(TForm1& form)
{
    CalcState& calc = form.Calc;
    calc.ProgramDir = ProgramFolderOf(form.host.ProgramFile());
    calc.Folders = form.host.DataFoldersOf(calc.ProgramDir);
    calc.IssueDateChanged = 0;
    calc.ReturnDateChanged = 0;
    calc.FirstPaymentChanged = 0;
    calc.FirstTickDone = 0;
    calc.EventsEnabled = 1;
    calc.OptionSyncEnabled = 1;
    form.Timer1.Enabled = true;
    WeekendCheckBox(form).SetChecked(true);
    WeekendCheckBox(form).Caption = "Проверка выходных дней включена";
}
