#include "core/amount_normalisation.h"

#include "core/char_classes.h"
#include "platform/utf8.h"

#include <algorithm>

namespace {

// One tidying over characters of either width: bytes when the text is plain ASCII (every
// typed amount), code points otherwise, so that both take exactly the same steps.
template <typename Text>
Text Tidy(Text s)
{
    using Ch = typename Text::value_type;
    constexpr Ch Zero = '0', Comma = ',';
    for (Ch& ch : s)
        ch = static_cast<Ch>(PointAsComma(static_cast<char32_t>(ch)));
    Text field = s;
    if (s.size() > 1 && s[0] == Zero && s[1] != Comma)
        field.erase(0, 1);
    if (!s.empty() && s[0] == Comma && s.size() > 3) {
        field = field.substr(0, 3);
    } else if (const auto comma = s.rfind(Comma); comma != Text::npos && s.size() - comma - 1 > 2) {
        field = field.substr(0, comma + 3);  // up to the comma and two digits, from 1: pos + 2
    }
    return field;
}

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::string NormaliseAmountOnce(const std::string& text)
{
    if (IsAscii(text))
        return Tidy(text);
    return CodePointsToUtf8(Tidy(Utf8ToCodePoints(text)));
}
