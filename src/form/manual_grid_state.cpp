#include "form/manual_grid_state.h"

bool IsManualGridOpen(const TForm1& form) { return form.SpeedButton10.Visible; }

namespace {

void SetGridShown(TForm1& form, bool shown)
{
    form.StringGrid1.Visible = shown;
    form.SpeedButton3.Visible = shown;
    form.SpeedButton12.Visible = shown;
    form.SpeedButton10.Visible = shown;
    form.SpeedButton9.Visible = !shown;
}

}  // namespace

void OpenManualGrid(TForm1& form, const char* amountHeader)
{
    form.CheckBox7.SetChecked(false);
    SetGridShown(form, true);
    form.StringGrid1.SetCell(0, 0, ManualNumberHeader);
    form.StringGrid1.SetCell(1, 0, ManualDateHeader);
    form.StringGrid1.SetCell(2, 0, amountHeader);
}

void CloseManualGrid(TForm1& form) { SetGridShown(form, false); }

void HideManualArrows(TForm1& form)
{
    for (TImage* arrow : {&form.Image1, &form.Image3, &form.Image4, &form.Image5})
        arrow->Visible = false;
}

void ClearManualAmounts(TForm1& form)
{
    for (int row = ManualFirstRow; row <= ManualLastRow; ++row)
        form.StringGrid1.SetCell(2, row, "");
}

void ClearManualRows(TForm1& form, int firstRow)
{
    for (int row = firstRow; row <= ManualLastRow; ++row)
        for (int column = 0; column < form.StringGrid1.ColCount(); ++column)
            form.StringGrid1.SetCell(column, row, "");
}
