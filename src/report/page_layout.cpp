#include "report/page_layout.h"

#include "platform/cp1251.h"
#include "platform/utf8.h"
#include "report/blanks.h"
#include "schedule/report_columns.h"
#include "schedule/report_fields.h"
#include "schedule/report_table_lines.h"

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

// The column heads of a table begin at `at`: its two head lines and the rule below them.
// Returns how many lines they take, 0 when no table begins there.
size_t TableHeadAt(const std::vector<std::string>& lines, size_t at)
{
    static const std::string top = WithoutTrailingBlanks(Cp1251ToUtf8(TableHeadTop.Text()));
    static const std::string bottom = WithoutTrailingBlanks(Cp1251ToUtf8(TableHeadBottom.Text()));
    static const std::string rule = ReportRule();
    const bool head = at + 2 < lines.size() && WithoutTrailingBlanks(lines[at]) == top &&
                      WithoutTrailingBlanks(lines[at + 1]) == bottom && lines[at + 2] == rule;
    return head ? 3 : 0;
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
    const auto width = static_cast<size_t>(std::max(1, columns));
    // The heads of the last table begun, and whether the lines are among its rows.
    std::vector<std::string> heads;
    size_t rowsFrom = 0;
    bool inTable = false;
    std::vector<std::vector<std::string>> pages(1);
    auto newPage = [&] {
        pages.emplace_back();
        if (inTable && heads.size() < perPage)
            pages.back() = heads;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        if (const size_t count = TableHeadAt(lines, i)) {
            inTable = false;
            heads.clear();
            for (size_t h = i; h < i + count; ++h)
                for (std::string& piece : Pieces(lines[h], width))
                    heads.push_back(std::move(piece));
            rowsFrom = i + count;
            // Heads at a page's foot with no row below them move to the next page.
            const size_t withRow = heads.size() + 1;
            if (!pages.back().empty() && pages.back().size() + withRow > perPage &&
                withRow <= perPage)
                newPage();
        }
        if (i == rowsFrom && !heads.empty())
            inTable = true;
        if (lines[i].find_first_not_of(' ') == std::string::npos)
            inTable = false;
        const bool forced = std::find(pageStarts.begin(), pageStarts.end(), i) != pageStarts.end();
        if (forced && !pages.back().empty())
            newPage();
        for (std::string& piece : Pieces(lines[i], width)) {
            if (pages.back().size() == perPage)
                newPage();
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
