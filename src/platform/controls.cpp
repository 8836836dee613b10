/*
 * Carries out the state changes of the controls and raises their events. The text, check-box and
 * date setters return early when the value is unchanged; otherwise they store first and raise the
 * event last, so a handler reads the new state. The grid raises no change event and counts
 * revisions instead.
 */
#include "platform/controls.h"

#include <algorithm>
#include <stdexcept>

#include "platform/number_reading.h"

void TEdit::SetText(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    Fire(OnChange);
}

char32_t TEdit::KeyPress(char32_t key)
{
    if (OnKeyPress)
        OnKeyPress(key);
    return key;
}

void TCheckBox::SetChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    Fire(OnClick);
}

void TUpDown::ClickArrow(bool up)
{
    // Clamped before the step as well as after: with Max 100, a typed 500 steps down to 99. The
    // 64-bit sum cannot overflow at the ends of int.
    int64_t current = Associate ? ReadInteger(Associate->Text()) : Position;
    current = std::clamp<int64_t>(current, Min, Max);
    Position = static_cast<int>(std::clamp<int64_t>(current + (up ? 1 : -1), Min, Max));
    if (Associate)
        Associate->SetText(std::to_string(Position));
    Fire(OnClick);
}

void TDateTimePicker::UserSetDate(TDateTime date)
{
    if (date < MinDate)
        date = MinDate;
    // Compared after the raise to MinDate, so an early pick while MinDate is already held raises
    // nothing.
    if (date == Date)
        return;
    Date = date;
    Raise(Activity::Change);
}

TStringGrid::TStringGrid(std::string name, int colCount, int rowCount)
    : TControl(std::move(name)),
      RowCount(rowCount),
      storeColumns_(static_cast<size_t>(colCount)),
      colWidths_(static_cast<size_t>(colCount), 64)
{
}

void TStringGrid::OutOfRange() { throw std::out_of_range("grid cell out of range"); }

void TStringGrid::SetCell(int col, int row, const std::string& text)
{
    CheckCell(col, row);
    // Emptying cells of an unwritten grid allocates nothing.
    if (cells_.empty()) {
        if (text.empty())
            return;
        cells_.resize(storeColumns_);
        stamps_.resize(storeColumns_);
    }
    std::string& cell = cells_[static_cast<size_t>(col)][static_cast<size_t>(row)];
    if (cell == text)
        return;
    cell = text;
    stamps_[static_cast<size_t>(col)][static_cast<size_t>(row)] = ++cellRevision_;
    // Never lowered when cells are emptied; text in row 4 makes it 5.
    if (row >= filledRowsEnd_ && !text.empty())
        filledRowsEnd_ = row + 1;
}

char32_t TStringGrid::KeyPress(char32_t key)
{
    if (OnKeyPress)
        OnKeyPress(key);
    return key;
}

#include "platform/host.h"

bool TOpenDialog::Execute(Host& host)
{
    const auto chosen = host.OpenFileDialog({Title, InitialDir, Filter});
    // A cancelled dialog keeps the former FileName.
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}
