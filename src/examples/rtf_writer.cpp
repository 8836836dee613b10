#include "examples/rtf_writer.h"

#include "platform/cp1251.h"

#include <stdexcept>

namespace {

// A4 with 2 cm on the left and 1.5 cm elsewhere, in twips; the report's 72 columns fit
// at 9 points.
const char* const DocumentHead =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049\n"
    "{\\fonttbl"
    "{\\f0\\froman\\fcharset204\\fprq2 Times New Roman{\\*\\falt Liberation Serif};}"
    "{\\f1\\fmodern\\fcharset204\\fprq1 Courier New{\\*\\falt Liberation Mono};}}\n"
    "\\paperw11906\\paperh16838\\margl1134\\margr851\\margt851\\margb851\n";

std::string Cp1251(const std::string& utf8)
{
    auto bytes = Utf8ToCp1251(utf8);
    if (!bytes)
        throw std::invalid_argument("not a Windows-1251 text: " + utf8);
    return *bytes;
}

}  // namespace

std::string RtfEscape(std::string_view cp1251Text)
{
    static const char* const hex = "0123456789abcdef";
    std::string out;
    for (const char c : cp1251Text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte > 0x7E) {
            out += "\\'";
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

RtfWriter::RtfWriter() : out_(DocumentHead) {}

void RtfWriter::Title(const std::string& text)
{
    out_ += "\\pard\\plain\\qc\\sa360\\f0\\fs32\\b " + RtfEscape(Cp1251(text)) + "\\par\n";
}

void RtfWriter::Heading(const std::string& text)
{
    out_ +=
        "\\pard\\plain\\keepn\\sb240\\sa120\\f0\\fs28\\b " + RtfEscape(Cp1251(text)) + "\\par\n";
}

void RtfWriter::Paragraph(const std::string& text)
{
    out_ += "\\pard\\plain\\qj\\sa120\\f0\\fs24 " + RtfEscape(Cp1251(text)) + "\\par\n";
}

void RtfWriter::FixedPitchLines(Cp1251View text)
{
    const std::string_view cp1251Text = text.Bytes();
    out_ += "\\pard\\plain\\sb120\\f1\\fs18\n";
    size_t start = 0;
    for (size_t end; (end = cp1251Text.find("\r\n", start)) != std::string_view::npos;
         start = end + 2)
        out_ += RtfEscape(cp1251Text.substr(start, end - start)) + "\\par\\sb0\n";
    if (start < cp1251Text.size())
        out_ += RtfEscape(cp1251Text.substr(start)) + "\\par\n";
}

void RtfWriter::PageBreak() { out_ += "\\page\n"; }

std::string RtfWriter::Finish() { return out_ + "}\n"; }
