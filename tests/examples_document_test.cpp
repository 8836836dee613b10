/*
 * Checks the rich-text document of payment examples that the build puts beside the program. The
 * shipped bytes are compared with a freshly composed document, scanned for sound rich text, and
 * reduced to plain text in which each example's title, introduction and report are searched for in
 * order. The reports to search for come from driving the real form through a scripted host.
 * Further tests read the schedule tables to see that they bear out the introductions, that a
 * refused deal raises an error, and that the help button opens the document.
 */
#include "app/main_form.h"
#include "examples/example_report.h"
#include "examples/examples_document.h"
#include "examples/payment_examples.h"
#include "platform/cp1251.h"
#include "platform/scripted_host.h"
#include "shell/help_command.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path ShippedDocument = fs::path(BuildBinDir()) / HelpDocumentName;

// The text a reader of the document sees, in Windows-1251: escapes decoded, paragraph and
// line ends as LF, control words, the font table and other hidden groups left out.
std::string RtfPlainText(const std::string& rtf)
{
    std::string text;
    // One entry for each open group above a base entry. A new group copies its parent's state, so
    // everything nested in a hidden group is hidden too, and closing a group brings back the state
    // outside it.
    std::vector<bool> hidden{false};
    for (size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            hidden.push_back(hidden.back());
        } else if (c == '}') {
            hidden.pop_back();
        } else if (c == '\r' || c == '\n') {
            continue;
        } else if (c != '\\') {
            if (!hidden.back())
                text += c;
        } else if (const char next = rtf[++i]; next == '\\' || next == '{' || next == '}') {
            if (!hidden.back())
                text += next;
        } else if (next == '\'') {
            // An escaped byte is two hex digits: \'c8 becomes the byte 0xC8, the letter И in
            // Windows-1251.
            if (!hidden.back())
                text += static_cast<char>(std::stoi(rtf.substr(i + 1, 2), nullptr, 16));
            // Moves to the second digit, and the loop's own step then passes it. This happens in
            // hidden groups too, or the digits would be taken for text.
            i += 2;
        } else if (next == '*') {
            // The star marks a destination that a reader may ignore, so the whole group is left
            // out.
            hidden.back() = true;
        } else if (std::isalpha(static_cast<unsigned char>(next))) {
            size_t end = i;
            while (std::isalpha(static_cast<unsigned char>(rtf[end])))
                ++end;
            const std::string word = rtf.substr(i, end - i);
            // Passes over the word's numeric parameter: in \fs24 the word is "fs" and 24 does not
            // reach the text.
            while (rtf[end] == '-' || std::isdigit(static_cast<unsigned char>(rtf[end])))
                ++end;
            // Without a blank, i stays on the word's last character, because the loop's step would
            // otherwise skip the character after it.
            i = rtf[end] == ' ' ? end : end - 1;  // a blank ends the word and is not text
            // The whole word is compared, so \pard, which only resets formatting, adds no line
            // end.
            if ((word == "par" || word == "line") && !hidden.back())
                text += '\n';
            else if (word == "fonttbl" || word == "info" || word == "colortbl")
                hidden.back() = true;
        }
    }
    return text;
}

// Runs the example through the form as a user would and returns the report file's bytes. Each call
// has its own folder and form, so nothing carries over from one example to the next.
std::string FreshReport(const PaymentExample& example)
{
    TempFolder folder;
    ScriptedHost host;
    host.ProgramFilePath = folder.ProgramFile();
    // A fixed date keeps the report from changing with the day the test runs.
    host.TodayValue = ExamplesReportDate();
    auto form = CreateMainForm(host);
    // The first tick comes before the input, so whatever the form does at its start is over when
    // the example's values go in.
    form->Timer1.Tick();
    example.Enter(*form);
    form->SpeedButton6.Click();
    EXPECT_TRUE(host.Boxes.empty()) << example.Title;
    return ReadBytes(folder.Path() / "Trenvik.txt");
}

// Reports end their lines with CR LF, while RtfPlainText gives LF alone; without this no report of
// several lines would be found.
std::string WithLineFeeds(std::string text)
{
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.replace(at, 2, "\n");
    return text;
}

// RtfPlainText yields Windows-1251 bytes, so UTF-8 texts must be converted before they are
// searched for.
std::string Cp1251(const std::string& utf8) { return Utf8ToCp1251(utf8).value(); }

TEST(ExamplesDocument, ShippedBesideTheProgramAndCurrent)
{
    ASSERT_TRUE(fs::exists(ShippedDocument)) << ShippedDocument;
    TempFolder work;
    // Compared byte for byte: a change to an example, its texts or the calculation shows here
    // until the document is built again.
    EXPECT_EQ(ReadBytes(ShippedDocument), ComposeExamplesDocument(work.Dir()));
    // The reports are calculated and taken away again.
    EXPECT_TRUE(fs::is_empty(work.Path()));
}

// The word processors' first look: the rich-text signature, the Cyrillic code page, groups
// that close, and nothing but 7-bit text, so no code page can garble it.
TEST(ExamplesDocument, IsWellFormedRichText)
{
    const std::string rtf = ReadBytes(ShippedDocument);
    ASSERT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1251", 0), 0u);
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        const auto byte = static_cast<unsigned char>(rtf[i]);
        // LF is the only control byte let through, so a CR or a tab fails as well.
        ASSERT_TRUE(byte == '\n' || (byte >= 0x20 && byte < 0x7F)) << "byte " << i;
        if (rtf[i] == '\\') {
            ++i;  // an escaped brace or backslash counts as text
        } else if (rtf[i] == '{') {
            ++depth;
        } else if (rtf[i] == '}' && --depth == 0) {
            // Once the outermost group closes only a single LF may follow, so a second group at
            // the top level fails here.
            EXPECT_EQ(rtf.substr(i + 1), "\n") << "text after the document's end";
        }
        ASSERT_GE(depth, 0) << "byte " << i;
    }
    EXPECT_EQ(depth, 0);
}

// Every example's report stands in the document line for line, blanks included, after its
// title and introduction, in the order of the examples.
TEST(ExamplesDocument, HoldsEachExampleAsTheProgramReportsIt)
{
    const std::string text = RtfPlainText(ReadBytes(ShippedDocument));
    EXPECT_EQ(text.rfind(Cp1251(ExamplesDocumentTitle) + "\n", 0), 0u);
    // Carried from one search to the next, which is what checks the order. A match begins at the
    // LF before its piece, and the next search starts at that same place, so the LF ending one
    // paragraph can also open the next.
    size_t at = 0;
    for (const PaymentExample& example : PaymentExamples()) {
        std::vector<std::string> expected{example.Title};
        for (const auto& paragraph : example.Intro)
            expected.push_back(paragraph);
        for (const auto& piece : expected) {
            at = text.find("\n" + Cp1251(piece) + "\n", at);
            ASSERT_NE(at, std::string::npos) << piece;
        }
        const std::string report = FreshReport(example);
        ASSERT_FALSE(report.empty()) << example.Title;
        at = text.find("\n" + WithLineFeeds(report), at);
        ASSERT_NE(at, std::string::npos) << example.Title;
    }
}

struct TableRow {
    std::string Date;
    int Days = 0;
    double Principal = 0;
    double Total = 0;
};

// The period rows of a report's table.
std::vector<TableRow> TableRows(const std::string& report)
{
    std::vector<TableRow> rows;
    size_t start = 0;
    // Only lines ended by CR LF are looked at; a tail without one is ignored.
    for (size_t end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = report.substr(start, end - start);
        // A row is known by its date, dd.mm.yyyy from column 4, which puts the points at columns 6
        // and 9. The length test comes first and keeps these indexes and the columns cut below
        // within the line.
        if (line.size() < 69 || line[6] != '.' || line[9] != '.')
            continue;
        // The columns have fixed places. The conversions skip the blanks that pad a number on the
        // left and stop at the first character that is not part of it.
        rows.push_back({line.substr(4, 10), std::stoi(line.substr(15, 4)),
                        std::stod(line.substr(33, 12)), std::stod(line.substr(56))});
    }
    return rows;
}

bool OnWeekend(const std::string& date)
{
    using namespace std::chrono;
    // The variable day hides the chrono type of that name inside its own initializer, hence the
    // full name for the day. The date 10.05.2025, for example, gives a Saturday.
    const year_month_day day{year(std::stoi(date.substr(6))),
                             month(static_cast<unsigned>(std::stoi(date.substr(3, 2)))),
                             std::chrono::day(static_cast<unsigned>(std::stoi(date.substr(0, 2))))};
    const weekday weekDay{sys_days(day)};
    return weekDay == Saturday || weekDay == Sunday;
}

// What each introduction promises, read off the example's own table.
TEST(ExamplesDocument, SchedulesShowWhatTheirIntroductionsSay)
{
    using Rows = std::vector<TableRow>;
    // Paired by position with PaymentExamples(): moving or adding an example needs the same done
    // here.
    const std::function<void(const Rows&)> checks[] = {
        [](const Rows& rows) {  // annuity: equal payments
            // The last payment is left out of the exact comparison and may differ by up to 0.5.
            for (size_t i = 1; i + 1 < rows.size(); ++i)
                EXPECT_DOUBLE_EQ(rows[i].Total, rows[0].Total) << rows[i].Date;
            EXPECT_NEAR(rows.back().Total, rows[0].Total, 0.5);
        },
        [](const Rows& rows) {  // equal shares on the 10th
            for (const auto& row : rows) {
                EXPECT_DOUBLE_EQ(row.Principal, rows[0].Principal) << row.Date;
                EXPECT_EQ(row.Date.substr(0, 3), "10.");
            }
        },
        [](const Rows& rows) {  // shares by days: a longer period repays more
            // Compares every pair of rows but the last row, whose share need not follow its days.
            // Periods of equal length claim nothing.
            for (size_t i = 0; i + 1 < rows.size(); ++i)
                for (size_t j = 0; j + 1 < rows.size(); ++j) {
                    if (rows[i].Days > rows[j].Days) {
                        EXPECT_GT(rows[i].Principal, rows[j].Principal) << rows[i].Date;
                    }
                }
        },
        [](const Rows& rows) {  // deferral: principal from the fourth payment on 31 May
            // Guards rows[3] below. A failed ASSERT leaves only this lambda, not the test.
            ASSERT_GE(rows.size(), 4u);
            for (size_t i = 0; i < 3; ++i)
                EXPECT_EQ(rows[i].Principal, 0.0) << rows[i].Date;
            EXPECT_EQ(rows[3].Date, "31.05.2025");
            for (size_t i = 3; i < rows.size(); ++i)
                EXPECT_GT(rows[i].Principal, 0.0) << rows[i].Date;
        },
        [](const Rows& rows) {  // weekend check: the three named dates moved to Monday
            std::vector<std::string> moved;
            for (const auto& row : rows) {
                EXPECT_FALSE(OnWeekend(row.Date)) << row.Date;
                // Any date off the 10th counts as moved, so the comparison below also proves that
                // all other payments stayed on the 10th.
                if (row.Date.substr(0, 3) != "10.")
                    moved.push_back(row.Date);
            }
            EXPECT_EQ(moved, (std::vector<std::string>{"12.05.2025", "11.08.2025", "12.01.2026"}));
        },
    };
    const auto& examples = PaymentExamples();
    // Must hold before checks[i] is used; an example without a check stops the test here.
    ASSERT_EQ(examples.size(), std::size(checks));
    TempFolder work;
    for (size_t i = 0; i < examples.size(); ++i) {
        SCOPED_TRACE(examples[i].Title);
        const auto rows = TableRows(CalculateExampleReport(examples[i], work.Dir()).Bytes());
        // The example at index 3, the one with the deferral, has one payment more than the others.
        ASSERT_EQ(rows.size(), i == 3 ? 13u : 12u);
        checks[i](rows);
    }
}

TEST(ExamplesDocument, DealTheProgramRefusesStopsTheDocument)
{
    // The second date is set one day before the first, which the program does not accept as a
    // deal.
    const PaymentExample refused{"Отказ", {}, [](TForm1& form) {
                                     form.DateTimePicker2.UserSetDate(form.DateTimePicker1.Date -
                                                                      1);
                                 }};
    TempFolder work;
    try {
        CalculateExampleReport(refused, work.Dir());
        FAIL() << "a refused deal gave a report";
    } catch (const ExampleError& error) {
        // The error begins with the example's title, so a failed build of the document tells which
        // example to look at.
        EXPECT_EQ(std::string(error.what()).rfind("Отказ: ", 0), 0u) << error.what();
    }
    // A refusal must leave no report behind in the work folder.
    EXPECT_FALSE(fs::exists(work.Path() / "Trenvik.txt"));
}

// The help finds the document that the build put beside the program.
TEST(ExamplesDocument, HelpOpensTheShippedDocumentBesideTheProgram)
{
    // The document is copied to a folder of its own, so the path opened below can only have come
    // from the program path the host gives.
    TempFolder programFolder;
    fs::copy_file(ShippedDocument, programFolder.Path() / HelpDocumentName);
    ScriptedHost host;
    host.ProgramFilePath = programFolder.ProgramFile();
    auto form = CreateMainForm(host);
    // Answers the box that the help button shows; the document is opened after this Yes.
    host.Answers = {MsgResult::Yes};
    form->SpeedButton2.Click();

    ASSERT_EQ(host.OpenedDocuments.size(), 1u);
    const fs::path opened = host.OpenedDocuments[0];
    EXPECT_EQ(opened, programFolder.Path() / HelpDocumentName);
    EXPECT_EQ(ReadBytes(opened), ReadBytes(ShippedDocument));
    EXPECT_EQ(host.Boxes.size(), 1u);  // the help itself, no error
    EXPECT_EQ(host.Beeps, 0);
}

}  // namespace
