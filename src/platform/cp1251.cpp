#include "platform/cp1251.h"

#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Code points of the bytes 0x80..0xFF; 0 marks the one unassigned byte (0x98).
constexpr std::array<char32_t, 128> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

}  // namespace

// Eight bytes at a time: the report's lines are long runs of digits and blanks.
bool IsAscii(std::string_view text)
{
    size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & 0x8080808080808080ull)
            return false;
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                       [](char c) { return (c & 0x80) == 0; });
}

int Cp1251Code(char32_t ch)
{
    if (ch < 0x80)
        return static_cast<int>(ch);
    if (ch >= 0x410 && ch <= 0x44F)  // А..я, the common case
        return static_cast<int>(ch - 0x410 + 0xC0);
    for (size_t i = 0; i < UpperHalf.size(); ++i)
        if (UpperHalf[i] != 0 && UpperHalf[i] == ch)
            return static_cast<int>(0x80 + i);
    return -1;
}

bool IsCp1251Char(char32_t ch) { return Cp1251Code(ch) >= 0; }

std::optional<std::string> Utf8ToCp1251(const std::string& utf8)
{
    std::string out;
    for (char32_t ch : Utf8ToCodePoints(utf8)) {
        const int code = Cp1251Code(ch);
        if (code < 0)
            return std::nullopt;
        out += static_cast<char>(code);
    }
    return out;
}

void AppendCp1251(std::string& out, std::string_view utf8)
{
    // Report lines are mostly digits and blanks, a label at most in Russian: runs of plain
    // ASCII go over as they are, the rest character by character. No UTF-8 sequence holds
    // an ASCII byte, so the runs split none.
    const auto ascii = [](char c) { return (c & 0x80) == 0; };
    auto at = utf8.begin();
    while (at != utf8.end()) {
        const auto other = std::find_if_not(at, utf8.end(), ascii);
        out.append(at, other);
        at = std::find_if(other, utf8.end(), ascii);
        ForEachCodePoint(std::string_view(other, at), [&out](char32_t ch) {
            const int code = Cp1251Code(ch);
            if (code >= 0)
                out += static_cast<char>(code);
        });
    }
}

std::string Cp1251ToUtf8(const std::string& bytes)
{
    // A record's lines are mostly digits and dates, the same bytes in either encoding.
    if (IsAscii(bytes))
        return bytes;
    std::u32string chars;
    chars.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            chars.push_back(b);
        else
            chars.push_back(UpperHalf[b - 0x80] != 0 ? UpperHalf[b - 0x80] : char32_t{0xFFFD});
    }
    return CodePointsToUtf8(chars);
}
