#include "platform/cp1251.h"

#include "platform/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

std::optional<Cp1251Text> EncodeCp1251(const std::string& utf8)
{
    auto bytes = Utf8ToCp1251(utf8);
    if (!bytes)
        return std::nullopt;
    return Cp1251Text(std::move(*bytes));
}

void AppendCp1251(Cp1251Text& out, std::string_view utf8) { AppendCp1251(out.bytes_, utf8); }

std::string Cp1251ToUtf8(Cp1251View bytes) { return Cp1251ToUtf8(bytes.Bytes()); }

void AppendCp1251(std::string& out, std::string_view utf8)
{
    // No character takes fewer bytes in UTF-8 than in the code page: room for all of it,
    // then the bytes go in straight, cut back to what was written.
    const size_t start = out.size();
    out.resize(start + utf8.size());
    char* to = out.data() + start;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            *to++ = static_cast<char>(b);
            ++i;
            continue;
        }
        // А..п (D0 90..BF) and р..я (D1 80..8F), most of any Russian text, in one step.
        if (i + 1 < utf8.size()) {
            const auto c = static_cast<unsigned char>(utf8[i + 1]);
            if ((b == 0xD0 && c >= 0x90 && c <= 0xBF) || (b == 0xD1 && c >= 0x80 && c <= 0x8F)) {
                *to++ = static_cast<char>(b == 0xD0 ? c + 0x30 : c + 0x70);
                i += 2;
                continue;
            }
        }
        const Utf8Char ch = Utf8CharAt(utf8, i);
        const int code = Cp1251Code(ch.Code);
        if (code >= 0)
            *to++ = static_cast<char>(code);
        i += ch.Length;
    }
    out.resize(static_cast<size_t>(to - out.data()));
}

std::string Cp1251ToUtf8(std::string_view bytes)
{
    // A record's lines are mostly digits and dates, the same bytes in either encoding.
    if (IsAscii(bytes))
        return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
            continue;
        }
        // Every character of the upper half takes two or three bytes.
        const char32_t ch = Cp1251UpperHalf[b - 0x80] != 0 ? Cp1251UpperHalf[b - 0x80] : 0xFFFD;
        if (ch < 0x800) {
            out += static_cast<char>(0xC0 | (ch >> 6));
        } else {
            out += static_cast<char>(0xE0 | (ch >> 12));
            out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        }
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return out;
}
