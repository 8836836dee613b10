#pragma once
// The deal as the window holds it, read at one moment into a value: what the calculation,
// the report and the checks work from. The fields stay the source of truth: read again
// after anything may have changed them. Numbers are read as the fields always were, where
// they are used (FieldNumber).
#include "form/t_form1.h"
#include "options/deal_options.h"
#include "terms/deal_dates.h"
#include "terms/field_number.h"

#include <string>
#include <vector>

class ProductionCalendar;

struct DealTerms {
    // BorrowerField as typed: the borrower, who names the record file.
    std::string Borrower;
    // AmountField: the loan amount in roubles, decimal comma.
    FieldNumber Amount;
    // The three date pickers (DealDates).
    DealDates Dates;
    // TermField: the term in days, read as a decimal as every calculation reads it.
    FieldNumber TermDays;
    // RateField: the rate, per cent a year.
    FieldNumber Rate;
    // DeferralField as typed: the number of the first payment that repays principal. The
    // dates already carry it (FirstRepaymentPicker); only the report and the messages quote it.
    std::string DeferralText;
    // CommissionPercentField: the commission, per cent of the amount.
    FieldNumber CommissionPercent;
    // PaymentDayField: the payment day of the month, used in payment-day mode.
    FieldNumber PaymentDay;
    // The eight option boxes (DealOptions).
    DealOptions Options;
    // Whether the hand-entered schedule is open (SpeedButton10 visible), and then the
    // amounts typed in ManualGrid's amount column from row 1 on, up to the last row that
    // ever held a text. Its numbers and dates are the program's own, mirrored from the
    // computed dates.
    bool ManualGridOpen = false;
    std::vector<FieldNumber> ManualAmounts;
    // The production calendar the weekend check takes its working days from; null while
    // the calendar is off (the plain week).
    const ProductionCalendar* Calendar = nullptr;

    // The amount of grid row `row` (from 1); an empty text for a row past those read.
    const FieldNumber& ManualAmount(int row) const
    {
        // One a thread: reading its number writes the number into it.
        static thread_local const FieldNumber none;
        const auto index = static_cast<size_t>(row - 1);
        return row >= 1 && index < ManualAmounts.size() ? ManualAmounts[index] : none;
    }
};

// The loan amount and the commission per cent alone (AmountField, CommissionPercentField), as
// ReadDealTerms reads them: the tick works out the commission field while it is still tidying the
// other fields.
struct CommissionTerms {
    FieldNumber Amount;
    FieldNumber Percent;
};

CommissionTerms ReadCommissionTerms(const TForm1& form);

// Whether ReadDealTerms reads the hand-entered amounts: the tick's stages rewrite the grid
// and read its cells themselves.
enum class ManualAmountsReading { Read, Skip };

DealTerms ReadDealTerms(const TForm1& form, ManualAmountsReading rows = ManualAmountsReading::Read);
