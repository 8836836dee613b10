#include "core/commission.h"

#include "platform/number_format.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Kopecks as the general format writes their rouble value: a comma before the last two
// digits, trailing zeros dropped, "0," below a rouble, whole roubles without a comma. The
// same for up to 15 digits: the double nearest to k / 100 lies far closer to it than half a
// unit of the 15th digit.
std::string KopecksText(int64_t kopecks)
{
    const bool negative = kopecks < 0;
    const uint64_t magnitude =
        negative ? uint64_t{0} - static_cast<uint64_t>(kopecks) : static_cast<uint64_t>(kopecks);
    const uint64_t roubles = magnitude / 100, rest = magnitude % 100;
    char buf[32];
    char* end = buf;
    if (negative)
        *end++ = '-';
    end = std::to_chars(end, buf + sizeof buf, roubles).ptr;
    if (rest != 0) {
        *end++ = ',';
        *end++ = static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0)
            *end++ = static_cast<char>('0' + rest % 10);
    }
    return std::string(buf, end);
}

}  // namespace

std::optional<std::string> CommissionTextInKopecks(long double amount, long double percent)
{
    const long double kopecks = amount * percent / 100 * 100;
    constexpr long double MaxKopecks = 1e14L;  // 15 digits with room to spare
    if (!std::isfinite(kopecks) || std::fabs(kopecks) >= MaxKopecks)
        return std::nullopt;
    // The round trip through 15 significant digits moves the value by at most 5e-15 of it
    // and the reading back and scaling by far less; further than that (and a margin) from
    // half a kopeck, both round to the same kopeck.
    const long double nearest = std::rintl(kopecks);
    const long double fromHalf = 0.5L - std::fabs(kopecks - nearest);
    if (fromHalf <= std::fabs(kopecks) * 1e-14L + 1e-6L)
        return std::nullopt;
    return KopecksText(static_cast<int64_t>(nearest));
}

std::string CommissionAmountText(const CommissionTerms& terms)
{
    const long double amount = terms.Amount.Value();
    const long double percent = terms.Percent.Value();
    if (auto text = CommissionTextInKopecks(amount, percent))
        return std::move(*text);
    return FormatGeneral(Round2(ReadDecimal(FormatGeneral(amount * percent / 100))));
}

void UpdateCommissionAmount(TEdit& commissionField, const CommissionTerms& terms)
{
    commissionField.SetText(CommissionAmountText(terms));
}
