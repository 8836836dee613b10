/*
 * Runs the report and examples windows through their named actions and checks what comes out: the
 * text on screen, the CSV, PDF and text files, and the copy handed to the desktop. The fixture
 * writes the example report into a temporary folder; a test that needs other content changes
 * `lines` and writes the file again before Shown() loads it. The save and print dialogs are
 * replaced by the AskSavePath and AskPrinter callbacks, which have to be set before the action is
 * triggered. Message boxes, beeps and opened documents are read back from the scripted host.
 */
#include "../pdf_text.h"
#include "../report_fixture.h"
#include "examples/examples_document.h"
#include "examples/payment_examples.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "report/report_table.h"
#include "schedule/report_file.h"
#include "shell/help_command.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"
#include "ui/find_bar.h"
#include "ui/readable_copy.h"
#include "ui/report_hand_over.h"
#include "ui/report_viewer.h"

#include <QAction>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reads with getline, so a separator at the very end adds no empty part: "a;b;" gives two parts,
// "a;;b" gives three, and an empty text gives none.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

// The order of the members matters: the application must exist before the first QWidget, `folder`
// before `report`, and `owner` and `host` before the viewer built on them. Destruction runs the
// other way, so the viewer goes first.
struct ReportWindowTest : ::testing::Test {
    QApplication& app = TestApp();
    TempFolder folder;
    ScriptedHost host;
    QWidget owner;
    ReportViewer viewer{owner, host};
    fs::path report = folder.Path() / "Trenvik.txt";
    std::vector<std::string> lines = ExampleReportLines();

    ReportWindowTest() { WriteBytes(report, ReportFixture::ReportBytes(lines)); }

    // Loads the file anew at each call, so a test can rewrite the report and call this again. A
    // failed load is recorded but does not stop the test.
    ReportWindow& Shown()
    {
        EXPECT_TRUE(viewer.ShowReportFile(report.string()));
        return viewer.Reports();
    }

    // Every save of the window goes to `path` with the filter `filter`.
    void SaveTo(ReportWindow& window, const fs::path& path, int filter = 0)
    {
        // The path and filter are captured by value because the callback runs later, when SaveTo
        // has already returned.
        window.AskSavePath = [path, filter](const QString&, const QString&, const QStringList&) {
            return std::optional<ReportWindow::SaveChoice>(
                {QString::fromStdString(path.string()), filter});
        };
    }

    static void Trigger(ReportWindow& window, const char* action)
    {
        // Actions are found by object name. The ASSERT leaves only this helper, so after a wrong
        // name the test itself runs on and its later checks fail too.
        auto* found = window.findChild<QAction*>(action);
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }
};

TEST_F(ReportWindowTest, ShowsTheReportDecodedInOneReusedWindow)
{
    ReportWindow& window = Shown();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Отчет: Иванов Иван Иванович");
    // Equal counts also mean that the shown text has no newline after its last line, since that
    // would add an empty entry to the split.
    const QStringList shown = window.Text().toPlainText().split('\n');
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(lines.size()));
    EXPECT_EQ(shown[0], "Иванов Иван Иванович");
    EXPECT_EQ(shown[3], "Заемщик: Иванов Иван Иванович");
    EXPECT_TRUE(window.Text().isReadOnly());
    EXPECT_EQ(window.Tabs().currentWidget(), &window.Text());

    // The same path is written with a new first line: the equal address shows that the window is
    // reused, the changed text that the file is read again.
    lines[0] = "Петров";
    WriteBytes(report, ReportFixture::ReportBytes(lines));
    EXPECT_EQ(&Shown(), &window);
    EXPECT_EQ(window.Text().toPlainText().split('\n')[0], "Петров");

    EXPECT_FALSE(viewer.ShowReportFile((folder.Path() / "missing.txt").string()));
}

TEST_F(ReportWindowTest, TheTableLinesUpInTheChosenFont)
{
    ReportWindow& window = Shown();
    // QFontInfo describes the font the system really picked, which can differ from the one asked
    // for, so the check is made on that and not on the request.
    const QFont font = window.Text().font();
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    // Every character the report uses, Cyrillic and rules included, is one column wide.
    const QFontMetricsF metrics(font);
    const qreal column = metrics.horizontalAdvance(QChar('0'));
    for (const QChar ch : window.Text().toPlainText()) {
        if (ch != '\n') {
            EXPECT_EQ(metrics.horizontalAdvance(ch), column) << QString(ch).toStdString();
        }
    }
}

TEST_F(ReportWindowTest, CsvRowsAreTheReportsTableRows)
{
    ReportWindow& window = Shown();
    const fs::path csv = folder.Path() / "table.csv";
    SaveTo(window, csv);
    Trigger(window, "CsvAction");
    EXPECT_TRUE(host.Boxes.empty());

    // The file must begin with the three bytes of the UTF-8 byte order mark. The ASSERT comes
    // before substr(3), which would throw on a shorter file.
    std::string bytes = ReadBytes(csv);
    ASSERT_EQ(bytes.rfind("\xEF\xBB\xBF", 0), 0u);
    std::vector<std::string> csvLines = Split(bytes.substr(3), '\n');
    csvLines.erase(csvLines.begin());  // the head
    const std::vector<ReportTableRow> rows = ReportTableRows(lines);
    ASSERT_EQ(csvLines.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // The last character before the newline is cut off first, otherwise it would stick to the
        // seventh field and spoil the comparison.
        const auto fields = Split(csvLines[i].substr(0, csvLines[i].size() - 1), ';');
        // The CSV writes amounts with a decimal comma while the table rows hold a point, so
        // "1234,56" is turned into "1234.56" before comparing.
        auto point = [](std::string amount) {
            std::replace(amount.begin(), amount.end(), ',', '.');
            return amount;
        };
        // Has to stop the test here, as fields[6] is read next. A row whose last field is empty
        // would also end here, because Split drops it and returns six.
        ASSERT_EQ(fields.size(), 7u) << csvLines[i];
        EXPECT_EQ((ReportTableRow{fields[0], fields[1], fields[2], point(fields[3]),
                                  point(fields[4]), point(fields[5]), point(fields[6])}),
                  rows[i]);
    }
}

TEST_F(ReportWindowTest, PdfHoldsEveryLineUnderAPageHeading)
{
    ReportWindow& window = Shown();
    const fs::path pdf = folder.Path() / "report";  // the extension is added
    SaveTo(window, pdf);
    Trigger(window, "PdfAction");
    EXPECT_TRUE(host.Boxes.empty());
    const fs::path written = folder.Path() / "report.pdf";
    ASSERT_TRUE(fs::exists(written));
    // Comparing with an empty list, not just asking whether the result is empty, makes a failure
    // print the lines that were not found.
    EXPECT_EQ(LinesMissingFromPdf(lines, written), std::vector<std::string>{});
    const std::string text = PdfText(written);
    EXPECT_NE(text.find("Страница 1 из 1"), std::string::npos);
    EXPECT_NE(Squeezed(text).find("Иванов Иван Иванович Данные на дату: 14.05.2008г."),
              std::string::npos);
}

TEST_F(ReportWindowTest, EveryPageOfALongTableBeginsWithTheColumnHeads)
{
    // The example's second row, over and over: the table runs over several pages.
    const auto row =
        std::find(lines.begin(), lines.end(), ReportFixture::SplitLines(ExampleTable)[5]);
    // Guards the dereference below. The row is then copied, and 150 copies go in before the
    // original, giving 151 equal rows in a run.
    ASSERT_NE(row, lines.end());
    const std::string repeated = *row;
    lines.insert(row, 150, repeated);
    WriteBytes(report, ReportFixture::ReportBytes(lines));
    ReportWindow& window = Shown();
    const fs::path pdf = folder.Path() / "long.pdf";
    SaveTo(window, pdf);
    Trigger(window, "PdfAction");

    const std::string headTop = Squeezed(ReportFixture::SplitLines(ExampleTable)[1]);
    const std::string headBottom = Squeezed(ReportFixture::SplitLines(ExampleTable)[2]);
    int pagesWithRows = 0;
    // Goes on until a page yields no text, which is how the end of the document is recognised; the
    // number of pages need not be known beforehand.
    for (int page = 1;; ++page) {
        const std::string text = Squeezed(PdfText(pdf, page));
        if (text.empty())
            break;
        // The date of the repeated row marks the first table row on the page. Pages without it are
        // passed over, since they need no column heads.
        const size_t firstRow = text.find("15.03.2007");
        if (firstRow == std::string::npos)
            continue;
        ++pagesWithRows;
        // A head that is not on the page gives npos, the largest size_t, and so fails the "less
        // than" check it stands on the left of. No separate check for presence is needed.
        const size_t top = text.find(headTop);
        EXPECT_LT(top, text.find(headBottom)) << "page " << page;
        EXPECT_LT(text.find(headBottom), firstRow) << "page " << page;
    }
    // Without this the loop could pass having checked no page at all, or just the one where the
    // table starts.
    EXPECT_GE(pagesWithRows, 3);
}

TEST_F(ReportWindowTest, PagesAddedByOtherPanelsArePrintedAfterTheText)
{
    ReportWindow& window = Shown();
    // The callback draws on a page of its own after the report. The example report alone takes one
    // page, so the footer must now count two.
    window.AddPrintPage([](QPainter& painter, const QRectF& body) {
        painter.drawText(body, Qt::AlignLeft | Qt::AlignTop, "Итоги сделки");
    });
    const fs::path pdf = folder.Path() / "with-extra.pdf";
    SaveTo(window, pdf);
    Trigger(window, "PdfAction");
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Итоги сделки"), std::string::npos);
    EXPECT_NE(text.find("Страница 2 из 2"), std::string::npos);
}

TEST_F(ReportWindowTest, PrintAndSavesSuggestAFileNameWithoutAColon)
{
    // Two quotation marks and a colon go into the name, and each comes back as an underscore:
    // 12:30 becomes 12_30. The brackets, spaces and points stay.
    lines[0] = "Петров П.П. (ООО \"Ромашка\") 12:30";
    WriteBytes(report, ReportFixture::ReportBytes(lines));
    ReportWindow& window = Shown();
    QString printName = "not asked";
    // Returns false once the name is noted, so no printer is needed. The starting value "not
    // asked" would show up in the failure if the callback were never called.
    window.AskPrinter = [&](QPrinter& printer) {
        printName = printer.docName();
        return false;
    };
    QString savePath;
    window.AskSavePath = [&](const QString&, const QString& suggested, const QStringList&) {
        savePath = suggested;
        return std::optional<ReportWindow::SaveChoice>();
    };
    Trigger(window, "PrintAction");
    Trigger(window, "PdfAction");
    EXPECT_EQ(printName, "Петров П.П. (ООО _Ромашка_) 12_30.pdf");
    EXPECT_EQ(QFileInfo(savePath).fileName(), "Петров П.П. (ООО _Ромашка_) 12_30.pdf");
    // Backing out of either dialog is no error, so no box may appear.
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(ReportWindowTest, TextIsSavedInUtf8OrAsTheReportFileHoldsIt)
{
    ReportWindow& window = Shown();
    const fs::path utf8 = folder.Path() / "utf8.txt";
    SaveTo(window, utf8, 0);
    Trigger(window, "TextAction");
    // With filter 0 every line ends in a newline, the last one included, unlike the text in the
    // window.
    std::string expected;
    for (const std::string& line : lines)
        expected += line + "\n";
    EXPECT_EQ(ReadBytes(utf8), expected);

    const fs::path original = folder.Path() / "original.txt";
    SaveTo(window, original, 1);
    Trigger(window, "TextAction");
    // With filter 1 the saved file must match the report file byte for byte, so it is compared
    // with the file and not with `lines`.
    EXPECT_EQ(ReadBytes(original), ReadBytes(report));
}

TEST_F(ReportWindowTest, AFailedSaveShowsABoxAndLeavesNothing)
{
    ReportWindow& window = Shown();
    // A folder standing where the file should go: nothing can replace it.
    const fs::path taken = folder.Path() / "taken.pdf";
    fs::create_directory(taken);
    // An entry inside keeps the folder from being removed by a plain delete, which an empty folder
    // would allow.
    fs::create_directory(taken / "inside");
    SaveTo(window, taken);
    Trigger(window, "PdfAction");
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Error);
    // Compares just the beginning, up to the path; what follows it is left open.
    EXPECT_EQ(host.Boxes[0].Text.rfind("Не удалось сохранить файл:\r\n" + taken.string(), 0), 0u)
        << host.Boxes[0].Text;
    EXPECT_EQ(host.Beeps, 1);
    // Counts whatever is in the folder besides the report and the blocking folder, so a
    // half-written or temporary file left by the failed save is noticed.
    size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        entries += entry.path() != report && entry.path() != taken;
    EXPECT_EQ(entries, 0u);
}

TEST_F(ReportWindowTest, ASaveIntoAReadOnlyFolderLeavesNothing)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not bind the superuser";
    ReportWindow& window = Shown();
    const fs::path locked = folder.Path() / "locked";
    fs::create_directory(locked);
    // Read and execute without write: the folder can be entered and listed, but no file can be
    // created in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    SaveTo(window, locked / "table.csv");
    Trigger(window, "CsvAction");
    // The rights are given back before the checks, so that anything left inside can still be
    // deleted.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(host.Boxes.size(), 1u);
    EXPECT_TRUE(fs::is_empty(locked));
}

TEST_F(ReportWindowTest, FindSelectsMatchesRoundTheTextAndZoomChangesTheSize)
{
    ReportWindow& window = Shown();
    Trigger(window, "FindAction");
    EXPECT_TRUE(window.Find().isVisible());
    window.Find().Field().setText("15.03.2007");
    EXPECT_TRUE(window.Find().Find(false));
    EXPECT_EQ(window.Text().textCursor().selectedText(), "15.03.2007");
    // The selected text is the same for each match, so the cursor position is what tells one match
    // from another.
    const int firstMatch = window.Text().textCursor().position();
    EXPECT_TRUE(window.Find().Find(false));  // the next one, in the repayment list
    EXPECT_GT(window.Text().textCursor().position(), firstMatch);
    EXPECT_TRUE(window.Find().Find(false));  // round to the first again
    EXPECT_EQ(window.Text().textCursor().position(), firstMatch);
    window.Find().Field().setText("нет такого");
    EXPECT_FALSE(window.Find().Find(false));

    const qreal size = window.Text().font().pointSizeF();
    Trigger(window, "ZoomInAction");
    EXPECT_GT(window.Text().font().pointSizeF(), size);
    Trigger(window, "ZoomResetAction");
    // Reset must give back exactly the size from before the zoom, not one merely close to it.
    EXPECT_EQ(window.Text().font().pointSizeF(), size);
}

// The user's cache folder moved into the test's folder while it lives.
struct CacheHomeIn {
    // Initialised before the constructor body runs, so it holds the value from before the change.
    QByteArray before = qgetenv("XDG_CACHE_HOME");
    explicit CacheHomeIn(const fs::path& folder) { qputenv("XDG_CACHE_HOME", folder.c_str()); }
    ~CacheHomeIn()
    {
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing. Telling them apart restores an unset variable as unset.
        before.isNull() ? qunsetenv("XDG_CACHE_HOME") : qputenv("XDG_CACHE_HOME", before);
    }
};

TEST_F(ReportWindowTest, TheDesktopGetsAReadableCopyAndAFailureNamesIt)
{
    // Must be in place before ReadableCopyPath() and the action, both of which are expected to
    // follow the variable, and stay alive until the last check.
    const CacheHomeIn cache(folder.Path() / "cache");
    ReportWindow& window = Shown();
    const std::string copy = ReadableCopyPath();
    // Stops the test before anything is written if the copy would land outside the test's own
    // folder.
    ASSERT_EQ(copy.rfind((folder.Path() / "cache").string() + "/", 0), 0u) << copy;
    Trigger(window, "ExternalAction");
    ASSERT_EQ(host.OpenedDocuments, std::vector<std::string>{copy});
    std::string expected;
    for (const std::string& line : lines)
        expected += line + "\n";
    EXPECT_EQ(ReadBytes(copy), expected);
    // The mask keeps just the read, write and execute bits; what remains must be 0600, so other
    // users cannot read the copy.
    EXPECT_EQ(fs::status(copy).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(host.Boxes.empty());

    // The copy can still be written, but opening it now fails: the box must name the copy's path,
    // not that of the report.
    host.OpenDocumentSucceeds = false;
    Trigger(window, "ExternalAction");
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Text, NoAssociatedProgramMessage + copy + "\r\n");
    EXPECT_EQ(host.Beeps, 1);
}

TEST_F(ReportWindowTest, ACopyThatCannotBeWrittenIsSaidAndNothingHandedOver)
{
    // A plain file stands where the cache folder should be, so no folder can be made beneath it
    // and writing the copy fails.
    WriteBytes(folder.Path() / "not-a-folder", "");
    const CacheHomeIn cache(folder.Path() / "not-a-folder");
    ReportWindow& window = Shown();
    Trigger(window, "ExternalAction");
    // The copy is written before the desktop is asked to open it, and a failed write has to end
    // the action there.
    EXPECT_TRUE(host.OpenedDocuments.empty());
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Text, CopyNotWrittenMessage(ReadableCopyPath()));
    EXPECT_EQ(host.Beeps, 1);
}

TEST_F(ReportWindowTest, ExamplesShowEveryExampleAndOfferTheDocument)
{
    // The test puts no file at this path, and ShowExamples must succeed all the same: the text
    // comes from the examples in the program, the path is just kept for the external action.
    const std::string document = folder.Dir() + HelpDocumentName;
    ASSERT_TRUE(viewer.ShowExamples(document));
    ReportWindow& window = viewer.Examples();
    EXPECT_NE(&window, &viewer.Reports());
    const QString text = window.Text().toPlainText();
    EXPECT_TRUE(text.startsWith(ExamplesDocumentTitle));
    for (const PaymentExample& example : PaymentExamples())
        EXPECT_TRUE(text.contains(QString::fromStdString(example.Title))) << example.Title;
    // The phrase must occur once for each example, which catches an example that is listed by
    // title but has lost its report, or one shown twice.
    EXPECT_EQ(text.count("Данные проверены"), static_cast<qsizetype>(PaymentExamples().size()));
    EXPECT_FALSE(window.findChild<QAction*>("CsvAction")->isEnabled());

    host.OpenDocumentSucceeds = false;
    Trigger(window, "ExternalAction");
    // Here the document itself is opened, not a readable copy as for a report.
    EXPECT_EQ(host.OpenedDocuments, std::vector<std::string>{document});
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Text, NoAssociatedProgramMessage + document + "\r\n");
}

}  // namespace
