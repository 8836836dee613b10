#include "report/page_layout.h"

#include "platform/utf8.h"
#include "report/blanks.h"
#include "schedule/report_columns.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr const char* DateLineMark = "Данные на дату:";

// A line cut into pieces of `columns` characters; an empty line stays one line.
std::vector<std::string> Pieces(const std::string& line, size_t columns)
{
    std::u32string rest = Utf8ToCodePoints(WithoutTrailingBlanks(line));
    std::vector<std::string> pieces;
    do {
        pieces.push_back(CodePointsToUtf8(rest.substr(0, columns)));
        rest.erase(0, std::min(columns, rest.size()));
    } while (!rest.empty());
    return pieces;
}

}  // namespace

PageHeading ReportPageHeading(const std::vector<std::string>& lines)
{
    PageHeading heading;
    if (!lines.empty())
        heading.Left = WithoutBlanksAround(lines[0]);
    if (lines.size() > 1 && lines[1].find(DateLineMark) != std::string::npos)
        heading.Right = WithoutBlanksAround(lines[1]);
    return heading;
}

int PrintColumns(const std::vector<std::string>& lines, int maxColumns)
{
    auto widest = static_cast<size_t>(ReportTableWidth);
    for (const std::string& line : lines)
        widest = std::max(widest, Utf8Length(WithoutTrailingBlanks(line)));
    return static_cast<int>(std::min(widest, static_cast<size_t>(maxColumns)));
}

std::vector<std::vector<std::string>> Paginate(const std::vector<std::string>& lines, int columns,
                                               int linesPerPage,
                                               const std::vector<size_t>& pageStarts)
{
    const size_t perPage = static_cast<size_t>(std::max(1, linesPerPage));
    std::vector<std::vector<std::string>> pages(1);
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool forced = std::find(pageStarts.begin(), pageStarts.end(), i) != pageStarts.end();
        if (forced && !pages.back().empty())
            pages.emplace_back();
        for (std::string& piece : Pieces(lines[i], static_cast<size_t>(std::max(1, columns)))) {
            if (pages.back().size() == perPage)
                pages.emplace_back();
            pages.back().push_back(std::move(piece));
        }
    }
    return pages;
}

std::vector<std::string> WrapWords(const std::string& text, int columns)
{
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word;
    std::string line;
    const size_t limit = static_cast<size_t>(std::max(1, columns));
    while (words >> word) {
        if (!line.empty() && Utf8Length(line) + 1 + Utf8Length(word) > limit) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

std::string PageNumberText(int page, int pageCount)
{
    return "Страница " + std::to_string(page) + " из " + std::to_string(pageCount);
}
