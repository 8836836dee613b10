#pragma once
// How a report is laid out on printed pages, in characters and lines; the painter turns
// them into sizes. Shared by the window's print and PDF and the report tool's PDF.
#include <string>
#include <vector>

// The line at the top of every page.
struct PageHeading {
    std::string Left;   // the borrower, or the document's title
    std::string Right;  // the report's date line
};

// The report's own heading: its first line (the borrower) and its date line.
PageHeading ReportPageHeading(const std::vector<std::string>& lines);

// How many character columns a page must hold: the table's width, or a longer line's up
// to `maxColumns`; trailing blanks do not count.
int PrintColumns(const std::vector<std::string>& lines, int maxColumns);

// The lines in pages of at most `linesPerPage`. A line longer than `columns` characters
// goes on in the next line. A page also begins at every index of `pageStarts`. A page that
// begins inside a table (its rows run from its column heads to the next empty line) begins
// with those heads again, when the page has room for a row below them.
std::vector<std::vector<std::string>> Paginate(const std::vector<std::string>& lines, int columns,
                                               int linesPerPage,
                                               const std::vector<size_t>& pageStarts = {});

// Text split into lines of at most `columns` characters at blanks (a longer word stands
// alone); used for prose printed beside the reports.
std::vector<std::string> WrapWords(const std::string& text, int columns);

// "Страница 2 из 5".
std::string PageNumberText(int page, int pageCount);
