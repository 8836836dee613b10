// The deal's events in the window: their dialog driven by keys, Ctrl+E from the main window,
// and the report window's tab after them, there only while the deal has events.
#include "app/form_settle.h"
#include "app/main_form.h"
#include "cost/form_event_report.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "report/report_lines.h"
#include "report/report_table.h"
#include "schedule/calculate_command.h"
#include "schedule/report_writer.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"
#include "ui/deal_cost_attach.h"
#include "ui/deal_events_command.h"
#include "ui/deal_events_dialog.h"
#include "ui/events_report_tab.h"
#include "ui/main_window.h"
#include "ui/report_viewer.h"
#include "widget_lookup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Issue is 15.03.2024 and Suggested is one month later, so one month step down from the suggested
// date lands exactly on the issue day and one step up gives 15.05.2024. The key tests below count
// on both.
const TDateTime Issue = EncodeDate(2024, 3, 15);
const TDateTime Return = EncodeDate(2025, 3, 14);
const TDateTime Suggested = EncodeDate(2024, 4, 15);

// Acts on the event editor once it is open, from inside its modal loop.
void InEditor(std::function<void(QDialog&)> act)
{
    // The action has to be set before the key that opens the editor, because that key press comes
    // back only once the modal editor has closed. A dialog with another object name is passed over
    // silently, so a test must check the outcome, or a flag set in the action, to know that it
    // ran.
    WhenBoxOpens([act](QDialog& editor) {
        if (editor.objectName() == "EventEditDialog")
            act(editor);
    });
}

struct DealEventsDialogTest : ::testing::Test {
    QApplication& app = TestApp();
    ScriptedHost host;

    std::vector<std::string> Column(DealEventsDialog& dialog, int column)
    {
        return ColumnTexts(dialog.Table(), column);
    }
};

TEST_F(DealEventsDialogTest, AddsEditsAndRemovesEventsByKeys)
{
    DealEventsDialog dialog(host, {}, Issue, Return, Suggested, nullptr);
    QTableWidget& table = dialog.Table();

    // Insert: a repayment typed with a point (the filter makes it the comma), then Enter.
    InEditor([](QDialog& editor) {
        auto& amount = Child<QLineEdit>(editor, "EventAmount");
        // The point comes out as a comma and the x is dropped, leaving 15000,5. That value has an
        // exact binary form, so the later comparison with 15000.5L needs no tolerance.
        QTest::keyClicks(&amount, "15000.5x");
        EXPECT_EQ(amount.text(), "15000,5");
        Key(amount, Qt::Key_Return);
    });
    // Returns after the editor closes, so the checks that follow see the finished list. Date, kind
    // and choice were not touched and show the editor's defaults.
    Key(table, Qt::Key_Insert);
    ASSERT_EQ(dialog.Events().size(), 1u);
    EXPECT_EQ(dialog.Events()[0].Date, Suggested);
    EXPECT_EQ(dialog.Events()[0].Kind, EventKind::PartialRepayment);
    EXPECT_EQ(dialog.Events()[0].Amount, 15000.5L);
    EXPECT_EQ(dialog.Events()[0].Choice, RepaymentChoice::ShorterTerm);

    // Insert: a rate change a month later, the month stepped and the kind picked by arrows.
    InEditor([](QDialog& editor) {
        auto& date = Child<QDateEdit>(editor, "EventDate");
        // Up steps whichever section is current; with the month chosen, 15.04.2024 becomes
        // 15.05.2024.
        date.setCurrentSection(QDateTimeEdit::MonthSection);
        Key(date, Qt::Key_Up);
        auto& kind = Child<QComboBox>(editor, "EventKind");
        // Two steps down from the default partial repayment reach the rate change. The field
        // states checked next follow the kind: amount and choice are disabled, the rate opens for
        // typing.
        Key(kind, Qt::Key_Down);
        Key(kind, Qt::Key_Down);
        EXPECT_FALSE(Child<QLineEdit>(editor, "EventAmount").isEnabled());
        EXPECT_FALSE(Child<QComboBox>(editor, "EventChoice").isEnabled());
        auto& rate = Child<QLineEdit>(editor, "EventRate");
        EXPECT_TRUE(rate.isEnabled());
        QTest::keyClicks(&rate, "11,25");
        Key(rate, Qt::Key_Return);
    });
    Key(table, Qt::Key_Insert);
    EXPECT_EQ(Column(dialog, 0), (std::vector<std::string>{"15.04.2024", "15.05.2024"}));
    EXPECT_EQ(Column(dialog, 1),
              (std::vector<std::string>{"Частичное досрочное погашение", "Изменение ставки"}));
    EXPECT_EQ(dialog.Events()[1].Rate, 11.25L);
    EXPECT_EQ(table.currentRow(), 1) << "the new event is selected";

    // F2 on the first: another amount, and the payment lowered instead.
    Key(table, Qt::Key_Up);
    InEditor([](QDialog& editor) {
        auto& amount = Child<QLineEdit>(editor, "EventAmount");
        EXPECT_EQ(amount.text(), "15000,5");
        Key(Child<QComboBox>(editor, "EventChoice"), Qt::Key_Down);
        // Without the selection the new digits would join the old 15000,5 instead of replacing it.
        amount.selectAll();
        QTest::keyClicks(&amount, "20000");
        Key(amount, Qt::Key_Return);
    });
    Key(table, Qt::Key_F2);
    ASSERT_EQ(dialog.Events().size(), 2u);
    // The edited event keeps its place at index 0 and no third one appears, so F2 replaces rather
    // than adds. The rate change has no repayment choice, hence its empty cell in column 3.
    EXPECT_EQ(dialog.Events()[0].Amount, 20000);
    EXPECT_EQ(dialog.Events()[0].Choice, RepaymentChoice::LowerPayment);
    EXPECT_EQ(Column(dialog, 3), (std::vector<std::string>{"уменьшить платеж", ""}));

    // An event on the issue day is refused with a box; the editor stays until Escape.
    InEditor([this](QDialog& editor) {
        auto& date = Child<QDateEdit>(editor, "EventDate");
        date.setCurrentSection(QDateTimeEdit::MonthSection);
        // 15.04.2024 less a month is 15.03.2024, equal to Issue. An event must fall strictly after
        // that day, so equality is enough for the refusal.
        Key(date, Qt::Key_Down);
        Key(Child<QComboBox>(editor, "EventKind"), Qt::Key_Down);
        Key(date, Qt::Key_Return);
        EXPECT_TRUE(editor.isVisible());
        ASSERT_FALSE(host.Boxes.empty());
        EXPECT_EQ(host.Boxes.back().Text,
                  "Событие 15.03.2024: дата не позже даты выдачи кредита 15.03.2024");
        Key(date, Qt::Key_Escape);
    });
    Key(table, Qt::Key_Insert);
    EXPECT_EQ(dialog.Events().size(), 2u);

    // Delete on the second: the rate change goes.
    Key(table, Qt::Key_Down);
    Key(table, Qt::Key_Delete);
    ASSERT_EQ(dialog.Events().size(), 1u);
    EXPECT_EQ(dialog.Events()[0].Kind, EventKind::PartialRepayment);
    EXPECT_EQ(table.rowCount(), 1);
}

TEST_F(DealEventsDialogTest, EveryControlIsATabStopWithASpokenName)
{
    const DealEvent repayment{Suggested, EventKind::PartialRepayment, 100, 0,
                              RepaymentChoice::ShorterTerm};
    DealEventsDialog dialog(host, {repayment}, Issue, Return, Suggested, nullptr);
    bool editorSeen = false;
    InEditor([&](QDialog& editor) {
        editorSeen = true;
        for (const char* name :
             {"EventDate", "EventKind", "EventAmount", "EventRate", "EventChoice"}) {
            auto& field = Child<QWidget>(editor, name);
            // Qt::TabFocus is one bit of the policy, so the test with & also accepts StrongFocus,
            // which contains it.
            EXPECT_TRUE(field.focusPolicy() & Qt::TabFocus) << name;
            EXPECT_FALSE(field.accessibleName().isEmpty()) << name;
        }
        editor.reject();
    });
    Key(dialog.Table(), Qt::Key_Insert);
    EXPECT_TRUE(editorSeen);
    EXPECT_TRUE(dialog.Table().focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(dialog.Table().accessibleName().isEmpty());
    for (const char* name : {"AddEventButton", "EditEventButton", "RemoveEventButton"})
        EXPECT_TRUE(Child<QWidget>(dialog, name).focusPolicy() & Qt::TabFocus) << name;
}

// The window after start-up (1 000 000 at 18 % for a year), calculated, with its report
// window as the program makes it.
struct EventsReportTest : ::testing::Test {
    QApplication& app = TestApp();
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    TempFolder folder;
    QWidget owner;
    // Built from owner and host, so it is declared after them and destroyed before them.
    ReportViewer viewer{owner, host};
    fs::path report = folder.Path() / "Trenvik.txt";

    EventsReportTest()
    {
        form->Timer1.Tick();
        SettleForm(*form);
        FillUnstoredValues(*form);
        // Set before a report is shown, so the window gets its cost and events parts when the
        // viewer makes it.
        viewer.OnReportWindowMade = [this](ReportWindow& window) {
            AttachDealCost(window, *form);
            AttachEventsReport(window, *form);
        };
    }
    ReportWindow& Calculated()
    {
        // Computes the schedule, writes the report to the file and has the viewer show that file,
        // so the deal's events must be in the form before the call. EXPECT is used because ASSERT
        // cannot leave a function that returns a value.
        EXPECT_TRUE(CheckAndComputeSchedule(*form, ReadDealTerms(*form)));
        form->Calc.EventsEnabled = 1;
        // A later call overwrites the same file. The save test compares its bytes with what the
        // window writes out.
        WriteBytes(report, ComposeReportBytes(*form).Bytes());
        EXPECT_TRUE(viewer.ShowReportFile(report.string()));
        return viewer.Reports();
    }
    QStringList TabTitles()
    {
        QStringList titles;
        for (int i = 0; i < viewer.Reports().Tabs().count(); ++i)
            titles << viewer.Reports().Tabs().tabText(i);
        return titles;
    }
    DealEvent Repayment(long double amount, RepaymentChoice choice) const
    {
        // Ten days after the date in DateTimePicker3, as a TDateTime counts in days. The 0 is the
        // rate, which a repayment does not use.
        return {form->DateTimePicker3.Date + 10, EventKind::PartialRepayment, amount, 0, choice};
    }
};

TEST_F(EventsReportTest, TheTabIsThereOnlyWhileTheDealHasEvents)
{
    // Compared as whole lists, so order counts too: the events tab must come last and these three
    // must stay as they are.
    const QStringList plain = {"Отчет", "Графики", "Режимы расчета"};
    Calculated();
    EXPECT_EQ(TabTitles(), plain);

    form->Calc.DealEvents = {Repayment(100000, RepaymentChoice::ShorterTerm)};
    ReportWindow& window = Calculated();
    EXPECT_EQ(TabTitles(), plain + QStringList{"После событий"});
    auto& tab = Child<EventsReportTab>(window, "EventsReportTab");
    // The deal as given, after its events, then each way of taking the repayments.
    ASSERT_EQ(tab.Outcomes().rowCount(), 4);
    EXPECT_EQ(tab.Outcomes().item(0, 0)->text(), "Без событий");
    // Row 0 is the deal without events and has a dash in column 2; row 1 is the deal after its
    // events and must hold something else there.
    EXPECT_EQ(tab.Outcomes().item(0, 2)->text(), "—");
    EXPECT_NE(tab.Outcomes().item(1, 2)->text(), "—");
    EXPECT_EQ(tab.Outcomes().item(2, 0)->text(), "Все погашения: сократить срок");
    EXPECT_EQ(tab.Outcomes().item(3, 0)->text(), "Все погашения: уменьшить платеж");
    const auto expected = EventReportOfForm(*form);
    ASSERT_TRUE(expected && expected->Outcome);
    const QString shown = tab.Text().toPlainText();
    EXPECT_TRUE(shown.contains("График после досрочных погашений и изменений ставки"));
    EXPECT_TRUE(shown.contains("Экономия на процентах:"));

    form->Calc.DealEvents.clear();
    Calculated();
    EXPECT_EQ(TabTitles(), plain);
    // The reference from the earlier call is still used here: the window outlives the
    // recalculation, and with the events tab gone its active report is the deal's own content.
    // Addresses are compared, so it must be the same object.
    EXPECT_EQ(&window.Active(), &window.Content());
}

TEST_F(EventsReportTest, PrintAndSavesTakeTheShownTabsReport)
{
    form->Calc.DealEvents = {Repayment(50000, RepaymentChoice::LowerPayment)};
    ReportWindow& window = Calculated();
    const auto expected = EventReportOfForm(*form);
    ASSERT_TRUE(expected && expected->Outcome);
    const auto saveTo = [&window](const fs::path& path, int filter) {
        // Replaces the file dialog with a fixed path and filter number. Both are captured by
        // value, because the function is called after saveTo has returned.
        window.AskSavePath = [path, filter](const QString&, const QString&, const QStringList&) {
            return std::optional<ReportWindow::SaveChoice>(
                {QString::fromStdString(path.string()), filter});
        };
    };

    // On the report's own tab the deal's report, with its cost pages.
    const fs::path ownText = folder.Path() / "own.txt";
    saveTo(ownText, 1);
    window.SaveAsText();
    EXPECT_EQ(ReadBytes(ownText), ReadBytes(report));
    EXPECT_EQ(window.Printed().ExtraPages.size(), 1u);

    window.Tabs().setCurrentIndex(window.Tabs().count() - 1);
    const fs::path eventsText = folder.Path() / "events.txt";
    saveTo(eventsText, 1);
    window.SaveAsText();
    EXPECT_EQ(ReadBytes(eventsText), expected->Text.Bytes());
    const PrintDocument printed = window.Printed();
    // The extra page belongs to the deal's report; printing from the events tab must not carry it
    // along.
    EXPECT_TRUE(printed.ExtraPages.empty());
    ASSERT_FALSE(printed.Lines.empty());
    EXPECT_EQ(printed.Lines, ReportLines(expected->Text));

    const fs::path csv = folder.Path() / "events.csv";
    saveTo(csv, 0);
    window.SaveAsCsv();
    const std::string table = ReadBytes(csv);
    // A table of 12 rows must give 13 line ends, the head line included. The check for more than
    // zero rows keeps an empty table from passing, and the cast avoids comparing signed with
    // unsigned.
    const size_t rows = ReportTableRows(ReportLines(expected->Text)).size();
    ASSERT_GT(rows, 0u);
    EXPECT_EQ(static_cast<size_t>(std::count(table.begin(), table.end(), '\n')), rows + 1)
        << "a head line and one line a row";

    window.Tabs().setCurrentIndex(0);
    EXPECT_EQ(&window.Active(), &window.Content());
}

TEST_F(EventsReportTest, EventsTheScheduleRefusesAreSaidInTheTab)
{
    // Five times the 1 000 000 of the loan, so the schedule refuses the repayment. The report
    // still exists but carries a Refusal text and no Outcome.
    form->Calc.DealEvents = {Repayment(5000000, RepaymentChoice::ShorterTerm)};
    ReportWindow& window = Calculated();
    const auto expected = EventReportOfForm(*form);
    ASSERT_TRUE(expected);
    ASSERT_FALSE(expected->Outcome);
    auto& refusal = Child<QLabel>(window, "EventsRefusal");
    EXPECT_TRUE(refusal.text().endsWith(QString::fromStdString(expected->Refusal)))
        << refusal.text().toStdString();
    EXPECT_FALSE(Child<EventsReportTab>(window, "EventsReportTab").Outcomes().isVisibleTo(&window));
}

TEST(DealEventsCommandTest, CtrlEOpensTheDialogAndOkKeepsItsEvents)
{
    TestApp();
    ScriptedHost host;
    auto form = CreateMainForm(host);
    form->Timer1.Tick();
    ModelDriver driver(host);
    MainWindow window(*form, driver);
    BindDealEventsCommand(*form, window, driver, host);
    auto* shortcut = window.findChild<QShortcut*>("DealEventsShortcut");
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->key(), QKeySequence("Ctrl+E"));

    bool opened = false;
    WhenBoxOpens([&](QDialog& dialog) {
        opened = dialog.objectName() == "DealEventsDialog";
        // The editor's action is set from inside the outer dialog's handler, just before Insert
        // opens the second, nested dialog.
        InEditor([](QDialog& editor) {
            auto& amount = Child<QLineEdit>(editor, "EventAmount");
            QTest::keyClicks(&amount, "1000");
            Key(amount, Qt::Key_Return);
        });
        auto& table = Child<QTableWidget>(dialog, "EventsTable");
        Key(table, Qt::Key_Insert);
        EXPECT_EQ(table.rowCount(), 1);
        dialog.accept();
    });
    // Fired as a signal, so the test needs no active window or keyboard focus; the key itself is
    // checked above.
    emit shortcut->activated();
    EXPECT_TRUE(opened);
    ASSERT_EQ(form->Calc.DealEvents.size(), 1u);
    EXPECT_EQ(form->Calc.DealEvents[0].Amount, 1000);
    // The editor's date was left alone, so it is the one the command suggested, taken from
    // DateTimePicker3.
    EXPECT_EQ(form->Calc.DealEvents[0].Date, form->DateTimePicker3.Date);
}

}  // namespace
