#pragma once
// A small rich-text document that every word processor opens, also under a .doc name.
// The text is Windows-1251, written as 7-bit escapes, so the file is plain ASCII.
#include "platform/cp1251_text.h"

#include <string>

class RtfWriter {
public:
    RtfWriter();

    // Texts in UTF-8; a character Windows-1251 cannot hold throws std::invalid_argument.
    void Title(const std::string& text);
    void Heading(const std::string& text);
    void Paragraph(const std::string& text);
    // Lines of Windows-1251 text ended by CR LF, as a report file holds them, set in a
    // fixed-pitch font line for line, blanks kept.
    void FixedPitchLines(Cp1251View text);
    void PageBreak();

    // The document, closed.
    std::string Finish();

private:
    std::string out_;
};

// Windows-1251 text as RTF text: the bytes above 0x7F and control bytes as \'xx escapes,
// backslash and braces escaped.
std::string RtfEscape(std::string_view cp1251Text);
