#pragma once
// The rules every fee of a deal keeps: its words, and what it may be. A fee is typed as its
// event is: the kind chosen, the date picked, the number with the deal's decimal comma.
#include "form/deal_fee.h"

#include <optional>
#include <string>

// The words the window and the exported schedule show for a fee.
const char* FeeScheduleName(FeeSchedule schedule);
const char* FeePayeeName(FeePayee payee);

// The longest reason kept with a fee, in characters.
inline constexpr size_t MaxFeeReasonChars = 200;

// Why `fee` cannot be a fee of a deal issued on `issue` and returned on `ret`; none if it
// can. A fee falls within the deal: from its issue day to its return day.
std::optional<std::string> FeeRefusal(const DealFee& fee, TDateTime issue, TDateTime ret);

// Why a market value cannot be drawn on; none if it can (above 0, below 1000 % a year).
std::optional<std::string> MarketPercentRefusal(long double percent);

// The key filter of a fee's amount and of the market value: the one the deal's amount and
// rate fields type through (digits and the comma; a point becomes the comma).
char32_t FeeNumberKey(char32_t key);

struct FeeEntry {
    FeeSchedule Schedule = FeeSchedule::OneOff;
    TDateTime Date = 0;
    std::string AmountText;  // roubles, or per cent of the debt, as typed
    FeePayee Payee = FeePayee::ThirdParty;
    bool InFullCost = true;
    std::string Reason;
};

struct FeeEntryReading {
    std::optional<DealFee> Fee;
    std::string Refusal;  // why not, to show the user, when there is no fee
};

// The entry as a fee of the deal; roubles keep to kopecks, a per cent to three decimals.
FeeEntryReading ReadFeeEntry(const FeeEntry& entry, TDateTime issue, TDateTime ret);

// The entry that shows `fee` for editing.
FeeEntry EntryOf(const DealFee& fee);

struct MarketPercentReading {
    std::optional<long double> Percent;  // none when the field is left empty
    std::string Refusal;                 // why the text is no market value
};
// The market value as typed: empty is none; otherwise a per cent with at most three decimals.
MarketPercentReading ReadMarketPercent(const std::string& text);
