#pragma once
#include "form/t_form1.h"

// The hand-entered schedule counts as open exactly while its close button is shown.
inline bool ManualScheduleOpen(const TForm1& form) { return form.SpeedButton10.Visible; }

// Grid columns and the payment rows that the commands address (the store takes row 312).
constexpr int GridNumberColumn = 0;
constexpr int GridDateColumn = 1;
constexpr int GridAmountColumn = 2;
constexpr int GridLastPaymentRow = 312;

// The balance line under the last payment row, in the date column.
inline constexpr const char* BalancedRowText = "  Баланс";
inline constexpr const char* UnbalancedRowText = "Не баланс";
