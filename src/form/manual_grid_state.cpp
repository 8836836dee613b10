#include "form/manual_grid_state.h"

#include "form/named_fields.h"

#include <algorithm>
#include <string>

bool IsManualGridOpen(const TForm1& form) { return form.SpeedButton10.Visible; }

namespace {

void SetGridShown(TForm1& form, bool shown)
{
    ManualGrid(form).Visible = shown;
    form.SpeedButton3.Visible = shown;
    form.SpeedButton12.Visible = shown;
    form.SpeedButton10.Visible = shown;
    form.SpeedButton9.Visible = !shown;
}

}  // namespace

void OpenManualGrid(TForm1& form, const char* amountHeader)
{
    AnnuityBox(form).SetChecked(false);
    SetGridShown(form, true);
    ManualGrid(form).SetCell(0, 0, ManualNumberHeader);
    ManualGrid(form).SetCell(1, 0, ManualDateHeader);
    ManualGrid(form).SetCell(2, 0, amountHeader);
}

void CloseManualGrid(TForm1& form) { SetGridShown(form, false); }

void HideManualArrows(TForm1& form)
{
    for (TImage* arrow : {&form.Image1, &form.Image3, &form.Image4, &form.Image5})
        arrow->Visible = false;
}

namespace {

// Where emptying rows can stop: past the last manual row, or where the never filled rows
// begin.
int ClearEnd(const TStringGrid& grid) { return std::min(ManualLastRow + 1, grid.FilledRowsEnd()); }

const std::string EmptyCell;

}  // namespace

void ClearManualAmounts(TForm1& form)
{
    TStringGrid& grid = ManualGrid(form);
    for (int row = ManualFirstRow, end = ClearEnd(grid); row < end; ++row)
        grid.SetCell(2, row, EmptyCell);
}

void ClearManualRows(TForm1& form, int firstRow)
{
    TStringGrid& grid = ManualGrid(form);
    for (int row = firstRow, end = ClearEnd(grid); row < end; ++row)
        for (int column = 0; column < grid.ColCount(); ++column)
            grid.SetCell(column, row, EmptyCell);
}
