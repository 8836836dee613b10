// The number, date and code-page conversions on any text: none may crash, and what one
// writes the other must read back to the same value.
#include "platform/convert_error.h"
#include "platform/cp1251.h"
#include "platform/date_value.h"
#include "platform/number_format.h"
#include "platform/number_reading.h"
#include "platform/utf8.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

void Numbers(const std::string& text)
{
    ReadInteger(text);
    long double value = 0;
    try {
        value = ReadDecimal(text);
    } catch (const EConvertError&) {
        return;
    }
    if (!std::isfinite(value))
        return;
    // The general form is read back to a value that writes the same text again.
    const std::string written = FormatGeneral(value);
    Require(FormatGeneral(ReadDecimal(written)) == written);
}

void Dates(const std::string& text)
{
    TDateTime date = 0;
    try {
        date = StrToDate(text);
    } catch (const EConvertError&) {
        return;
    }
    Require(StrToDate(DateToStr(date)) == date);
}

void CodePages(const std::string& text)
{
    // Every byte the code page assigns comes back as itself.
    const std::string utf8 = Cp1251ToUtf8(text);
    const auto back = Utf8ToCp1251(utf8);
    if (back)
        Require(*back == text);
    // A UTF-8 text the code page can hold comes back in its plain form.
    if (const auto bytes = Utf8ToCp1251(text))
        Require(Cp1251ToUtf8(*bytes) == CodePointsToUtf8(Utf8ToCodePoints(text)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Numbers(text);
    Dates(text);
    CodePages(text);
    return 0;
}
