// The commission amount is worked out in kopecks where that cannot round differently from
// the window's way: the product in the general format, read back and rounded to kopecks.
#include "app/main_form.h"
#include "core/commission.h"
#include "platform/convert_error.h"
#include "platform/number_format.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"
#include "platform/scripted_host.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>

namespace {

std::string RoundTrip(long double amount, long double percent)
{
    return FormatGeneral(Round2(ReadDecimal(FormatGeneral(amount * percent / 100))));
}

// Compares the kopeck path with the round trip; returns whether the kopeck path answered.
bool Agrees(const std::string& amount, const std::string& percent)
{
    const long double a = ReadDecimal(amount), p = ReadDecimal(percent);
    const auto quick = CommissionTextInKopecks(a, p);
    if (quick) {
        EXPECT_EQ(*quick, RoundTrip(a, p)) << amount << " x " << percent << " %";
    }
    return quick.has_value();
}

// A decimal text with `decimals` digits after the comma.
std::string Decimal(uint64_t units, int decimals)
{
    std::string digits = std::to_string(units);
    if (decimals == 0)
        return digits;
    if (digits.size() <= static_cast<size_t>(decimals))
        digits.insert(0, static_cast<size_t>(decimals) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(decimals), ",");
    return digits;
}

TEST(Commission, FieldShowsTheAmountRoundedToKopecks)
{
    struct Case {
        const char* amount;
        const char* percent;
        const char* shown;
    };
    const Case cases[] = {
        {"100000", "1,5", "1500"},
        {"12000,5", "1,5", "180,01"},  // 180,0075
        {"12000", "0,25", "30"},
        {"1000", "0,001", "0,01"},
        {"1000", "0,0004", "0"},                    // 0,004 rounds to nothing
        {"333,33", "3", "10"},                      // 9,9999
        {"999999999999,99", "10", "100000000000"},  // 99999999999,999
        {"1", "0", "0"},
        {"0", "7", "0"},
        {"-1234,56", "1,5", "-18,52"},  // 18,5184
        {"10", "0,05", "0"},            // half a kopeck, to the even neighbour
        {"30", "0,05", "0,02"},         // one and a half kopecks
    };
    ScriptedHost host;
    auto form = CreateMainForm(host);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " x " + c.percent + " %");
        form->Edit2.SetText(c.amount);
        form->Edit7.SetText(c.percent);
        UpdateCommissionAmount(form->Edit8, ReadCommissionTerms(*form));
        EXPECT_EQ(form->Edit8.Text(), RoundTrip(ReadDecimal(c.amount), ReadDecimal(c.percent)));
        EXPECT_EQ(form->Edit8.Text(), c.shown);
    }
    form->Edit2.SetText("12 000");
    EXPECT_THROW(UpdateCommissionAmount(form->Edit8, ReadCommissionTerms(*form)), EConvertError);
}

// Amounts of whole roubles and of kopecks up to the largest loan, per cents with up to four
// decimals up to the largest commission.
TEST(Commission, KopeckPathAgreesWithTheRoundTripOnASweep)
{
    std::mt19937_64 random(20261216);
    int answered = 0, tried = 0;
    for (int n = 0; n < 200000; ++n) {
        const int amountDecimals = static_cast<int>(random() % 3);
        uint64_t amountLimit = n % 4 == 0 ? 1000000000000ull : 1000000ull;  // roubles
        for (int d = 0; d < amountDecimals; ++d)
            amountLimit *= 10;
        const int percentDecimals = static_cast<int>(random() % 5);
        uint64_t percentLimit = 10;
        for (int d = 0; d < percentDecimals; ++d)
            percentLimit *= 10;
        answered += Agrees(Decimal(random() % amountLimit, amountDecimals),
                           Decimal(random() % (percentLimit + 1), percentDecimals));
        ++tried;
    }
    // Only values within a hair of half a kopeck, or with too many digits, go the long way.
    EXPECT_GT(answered, tried * 9 / 10);
}

// Products at and next to half a kopeck, where the rounding of the round trip decides.
TEST(Commission, KopeckPathAgreesNextToHalfAKopeck)
{
    const char* percents[] = {"0,005", "0,015", "0,025", "0,05",  "0,15",   "0,35",  "0,5",
                              "1,5",   "2,5",   "0,125", "0,375", "0,0005", "9,9995"};
    for (uint64_t roubles = 1; roubles <= 3000; ++roubles)
        for (const char* percent : percents)
            for (int decimals : {0, 2})
                Agrees(Decimal(roubles * (decimals == 0 ? 1 : 101), decimals), percent);
    // The first digits beyond the fifteenth: no kopeck path.
    EXPECT_FALSE(CommissionTextInKopecks(1e15L, 10));
    EXPECT_FALSE(CommissionTextInKopecks(std::numeric_limits<long double>::infinity(), 1));
}

}  // namespace
