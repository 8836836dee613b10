#include "core/amount_normalisation.h"

#include "core/char_classes.h"
#include "platform/utf8.h"

std::string NormaliseAmountOnce(const std::string& text)
{
    std::u32string s = Utf8ToCodePoints(text);
    for (char32_t& ch : s)
        ch = PointAsComma(ch);
    std::u32string field = s;
    if (s.size() > 1 && s[0] == U'0' && s[1] != U',')
        field.erase(0, 1);
    if (!s.empty() && s[0] == U',' && s.size() > 3) {
        field = field.substr(0, 3);
    } else if (const auto comma = s.rfind(U',');
               comma != std::u32string::npos && s.size() - comma - 1 > 2) {
        field = field.substr(0, comma + 3);  // up to the comma and two digits, from 1: pos + 2
    }
    return CodePointsToUtf8(field);
}
