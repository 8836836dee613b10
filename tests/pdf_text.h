#pragma once
// What a PDF says, read by poppler's pdftotext, for checks that the lines made it in.
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// The text of the PDF, laid out as on its pages, or of its page `page` (from 1) alone;
// empty when pdftotext fails.
inline std::string PdfText(const std::filesystem::path& pdf, int page = 0)
{
    const std::string pages =
        page > 0 ? "-f " + std::to_string(page) + " -l " + std::to_string(page) + " " : "";
    const std::string command =
        "pdftotext -layout " + pages + "'" + pdf.string() + "' - 2>/dev/null";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got = 0;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, got);
        if (pclose(pipe) != 0)
            text.clear();
    }
    return text;
}

// Words separated by one blank: a PDF keeps the words of a line, not the count of blanks.
inline std::string Squeezed(const std::string& text)
{
    std::istringstream words(text);
    std::string word;
    std::string squeezed;
    while (words >> word)
        squeezed += (squeezed.empty() ? "" : " ") + word;
    return squeezed;
}

// The report's lines that the PDF's text does not hold, each squeezed.
inline std::vector<std::string> LinesMissingFromPdf(const std::vector<std::string>& lines,
                                                    const std::filesystem::path& pdf)
{
    std::vector<std::string> missing;
    std::istringstream pdfLines(PdfText(pdf));
    std::string all;
    for (std::string line; std::getline(pdfLines, line);)
        all += Squeezed(line) + "\n";
    for (const std::string& line : lines) {
        const std::string wanted = Squeezed(line);
        if (!wanted.empty() && all.find(wanted) == std::string::npos)
            missing.push_back(wanted);
    }
    return missing;
}
