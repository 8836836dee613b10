#pragma once
#include "form/t_form1.h"
#include "terms/deal_terms.h"

// The terms check of the tick. A refusal is reported (beep and box) once for each input
// the user gives: while the dates and fields it names stay as they were, the check runs
// quietly on every tick. False ends the tick; the check has set EventsEnabled again and
// the indicator shows not ready.
bool CheckTermsOnTick(TForm1& form, const DealTerms& terms);

// Image2 shows whether the data are ready: terms valid, a borrower named and the
// hand-entered schedule balanced. When ready, its click runs the calculation.
void ShowReadiness(TForm1& form, bool ready);
bool DataReady(TForm1& form);

inline constexpr const char* ReadyHint = " Данные готовы к расчету и печати ";
inline constexpr const char* NotReadyHint = " Исходные данные не корректны ";
