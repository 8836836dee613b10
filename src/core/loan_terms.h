#pragma once
#include "form/t_form1.h"
#include "terms/deal_terms.h"

#include <cstdint>

// The gate of every calculation: decodes the three loan dates, refuses a term of more
// than 25 calendar years or dates out of order (beep; a box when showMessages is 1),
// clears the tables and sets up the schedule, either the single payment or the first
// schedule month with every payment date.
// Clears EventsEnabled on entry and sets it again only when it fails; on success the
// caller sets it. Throws EConvertError for a field that cannot be read.
bool CheckLoanTerms(CalcState& calc, Host& host, const DealTerms& terms, int16_t showMessages);
// The same on the deal the window holds now.
bool CheckLoanTerms(TForm1& form, int16_t showMessages);

// The same check without beep or box, for a failure its caller has reported already.
bool CheckLoanTermsQuietly(CalcState& calc, const DealTerms& terms);

inline constexpr int MaxTermYears = 25;

inline constexpr const char* TermTooLongText =
    "Срок кредита превышает 25 лет или даты не корректны!\r\nДата выдачи = ";
inline constexpr const char* DatesOutOfOrderText =
    "Исходные данные не корректны !\r\nДата выдачи = ";
inline constexpr const char* DatesOutOfOrderSignature =
    "Нужно: дата выдачи <= дата 1-го гашения <= дата возврата, возврат позже выдачи.";
