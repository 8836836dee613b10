#pragma once
// The eight option boxes read at one moment into a value. The boxes stay the source of
// truth: read again after anything may have switched them.
#include "form/t_form1.h"

#include <string>

struct DealOptions {
    // MonthEndBox: payments and interest at the end of every month, from the first month.
    bool MonthEnd = false;
    // PaymentDayBox: payments on the day in PaymentDayField (near it, or not later than it).
    bool PaymentDay = false;
    // LastDayIssueBox: the loan may be issued on the last day of a month.
    bool LastDayIssueAllowed = false;
    // ByDaysBox: the principal is split evenly by days, not by payments; with the annuity,
    // the first payment falls in the issue month.
    bool ByDays = false;
    // InterestAtMonthEndBox: in payment-day mode the interest is paid at the end of each month.
    bool InterestAtMonthEnd = false;
    // WholeRoublesBox: the principal of each payment is rounded to whole roubles.
    bool WholeRoubles = false;
    // AnnuityBox: equal (annuity) payments.
    bool Annuity = false;
    // WeekendCheckBox: payment dates that fall on days off move to a working day.
    bool WeekendCheck = false;

    bool operator==(const DealOptions&) const = default;
};

DealOptions ReadDealOptions(const TForm1& form);

// The boxes set to these states as they are, their click handlers quiet; captions and
// exclusions are left to the caller (SyncOptionCaptions).
void SetDealOptions(TForm1& form, const DealOptions& options);

// The checked boxes by their designed number (CheckBox1 to CheckBox8, the order of the
// fields above) in ascending order ("28": payment day, weekend check), for messages.
std::string CheckedBoxNumbers(const DealOptions& options);
