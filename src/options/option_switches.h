#pragma once
// The captions of the eight option boxes and the state changes that the click handlers,
// the caption sync and the initial conditions are built from. The click handlers and the
// sync call these with the option guard cleared, so the boxes switched stay quiet.
#include "form/t_form1.h"

namespace OptionCaption {
// Month-end mode: the click handlers write it without the comma, the sync and the initial
// conditions with it.
inline constexpr const char* MonthEndClicked = "Уплата % в конце месяца начиная с первого месяца";
inline constexpr const char* MonthEndSynced = "Уплата % в конце месяца, начиная с первого месяца";
// Payment-day mode: the payment day field and its spinner sit in the twelve blanks.
inline constexpr const char* PayDayNear = "День платежей в районе            числа месяца";
inline constexpr const char* PayDayNotLater = "День платежей не позже            числа месяца";
inline constexpr const char* LastDayIssueAllowed =
    "Выдача кредита в последний день месяца разрешена";
inline constexpr const char* LastDayIssueForbidden =
    "Выдача кредита в последний день месяца запрещена";
inline constexpr const char* AnnuityFirstInIssueMonth = "Первый платеж в месяце выдачи кредита";
inline constexpr const char* AnnuityFirstInSecondMonth =
    "1-ый платеж во 2-м месяце после выдачи кредита";
inline constexpr const char* PrincipalByDays = "Расчет гашения кредита равномерно по дням";
inline constexpr const char* PrincipalByMonths = "Расчет гашения кредита равномерно по месяцам";
inline constexpr const char* InterestAtMonthEnd =
    "Проценты платятся в конце месяца, начиная с первого";
inline constexpr const char* InterestOnPayDay = "Проценты платятся в день платежа на день платежа";
inline constexpr const char* PrincipalRounded = "Сумма платежа основной задолженности округляется";
inline constexpr const char* PrincipalNotRounded =
    "Сумма платежа основной задолженности не округляется";
inline constexpr const char* AnnuityOn = "Включен аннуитетный расчет платежей";
// Switched off by its own box (and by the rounding box and the sync's first step) ...
inline constexpr const char* AnnuityCalcOff = "Аннуитетный расчет платежей выключен";
// ... and when month-end mode or month-end interest pushes it off.
inline constexpr const char* AnnuityPaymentOff = "Аннуитетный платеж выключен";
inline constexpr const char* WeekendCheckOn = "Проверка выходных дней включена";
inline constexpr const char* WeekendCheckOff = "Проверка выходных дней  выключена";
}  // namespace OptionCaption

// The payment-day box's caption as the weekend check words it.
const char* WeekendWording(const TForm1& form);

// Month-end mode on (its box checked, with the given spelling) or off (unchecked, no
// caption).
void SetMonthEndMode(TForm1& form, bool on, const char* onCaption = OptionCaption::MonthEndClicked);

// Payment-day mode on or off: its box with its weekend wording or no caption, and the
// payment day field with its spinner shown or hidden.
void SetPayDayMode(TForm1& form, bool on);

// Interest at month end off, its caption gone (month-end mode has no such choice).
void DropMonthEndInterest(TForm1& form);

void SetAnnuityOff(TForm1& form, const char* caption);

// Principal shared out per payment again: the by-days box off with its even-by-month
// caption.
void ResetPrincipalSplit(TForm1& form);

// The annuity left for month-end mode with whole-rouble principal.
void LeaveAnnuity(TForm1& form);

// With month-end mode checked: the boxes it excludes go off, and its box takes the given
// spelling.
void EnterMonthEndMode(TForm1& form, const char* caption);
// With month-end mode unchecked: payment-day mode with interest on the payment day.
void EnterPayDayMode(TForm1& form);
// With month-end interest checked: payment-day mode with interest at month end, no annuity.
void EnterMonthEndInterest(TForm1& form);

// Captions set from the box's own state (the by-days box's from the annuity's too).
void CaptionLastDayIssue(TForm1& form);
void CaptionPrincipalSplit(TForm1& form);
void CaptionRounding(TForm1& form);
// The weekend check's caption, and the payment-day box's wording outside month-end mode.
void CaptionWeekendCheck(TForm1& form);
