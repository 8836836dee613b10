#pragma once
// The open and closed states of the hand-entered schedule, shared by every command that
// switches them. The grid counts as open exactly while SpeedButton10 is visible. The arrow
// pictures are left to the callers: each command shows a different one.
#include "form/t_form1.h"

inline constexpr const char* ManualNumberHeader = " №";
inline constexpr const char* ManualDateHeader = "Дата плат.";
// The amount column's header when a command or an arrow opens the grid ...
inline constexpr const char* ManualAmountHeader = " Сумма платежа";
// ... and when loading a record opens it.
inline constexpr const char* ManualAmountHeaderLoaded = " Сумма плат.";

// First and last amount rows addressed by the commands (twelve months of 26 years).
inline constexpr int ManualFirstRow = 1;
inline constexpr int ManualLastRow = 312;

bool IsManualGridOpen(const TForm1& form);

// Unchecks the annuity (its click handler runs when the guard allows), shows the grid and
// its two buttons, swaps SpeedButton9 for SpeedButton10 and writes the header row.
void OpenManualGrid(TForm1& form, const char* amountHeader);

// Hides the grid, its two buttons and SpeedButton10 and shows SpeedButton9. The cells stay.
void CloseManualGrid(TForm1& form);

// Hides all four arrow pictures (the annuity has no hand-entered schedule).
void HideManualArrows(TForm1& form);

// Empties the amount column of rows 1 to 312; numbers and dates stay.
void ClearManualAmounts(TForm1& form);

// Empties all three columns of the rows from `firstRow` to 312.
void ClearManualRows(TForm1& form, int firstRow);
