#include "records/record_number_bounds.h"

#include "platform/convert_error.h"
#include "platform/number_reading.h"
#include "terms/field_bounds.h"

namespace {

struct LineBounds {
    size_t Line;
    long double Min;
    long double Max;
};

bool WithinBounds(const std::string& text, const LineBounds& bounds)
{
    try {
        const long double value = ReadDecimal(text);
        return value >= bounds.Min && value <= bounds.Max;
    } catch (const EConvertError&) {
        return true;
    }
}

}  // namespace

size_t LineBeyondFieldBounds(const std::vector<std::string>& lines)
{
    // The counts start at one, as the tick makes an empty or zero count; the decimal
    // fields hold no sign, so nothing below zero.
    const LineBounds bounds[] = {
        {3, 0, MaxLoanAmount.Value}, {4, 1, MaxDeferral},    {5, 0, MaxRatePercent.Value},
        {6, 1, MaxTermDays},         {10, 1, MaxPaymentDay}, {20, 0, MaxCommissionPercent.Value},
    };
    for (const LineBounds& b : bounds)
        if (b.Line <= lines.size() && !WithinBounds(lines[b.Line - 1], b))
            return b.Line;
    return 0;
}
