// The deal's fees and caps in the report window: the summary's lines, shown only for a deal
// that has fees or a market value, and the fees' column of the CSV.
#include "app/form_settle.h"
#include "app/main_form.h"
#include "core/deal_checks.h"
#include "cost/charges_summary.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "schedule/calculate_command.h"
#include "schedule/report_writer.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"
#include "ui/cost_text.h"
#include "ui/deal_cost_attach.h"
#include "ui/deal_summary_panel.h"
#include "ui/report_viewer.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The window after start-up (1 000 000 at 18 % for 365 days from 14.05.2008) with 1 % of
// commission, checked and ready to calculate.
struct DealChargesTest : ::testing::Test {
    // Members are made in the order they are declared: the application comes before everything
    // else, and the host before the form that is created with it. They go in reverse, so the host
    // outlives the form.
    QApplication& app = TestApp();
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    TDateTime issue = 0;

    // Brings the form to the state in which a schedule can be computed: start-up tick, commission
    // typed in, form settled, derived values filled, deal checked. The check is an EXPECT because
    // a fatal ASSERT cannot be used in a constructor.
    DealChargesTest()
    {
        form->Timer1.Tick();
        form->Edit7.SetText("1");
        SettleForm(*form);
        FillUnstoredValues(*form);
        EXPECT_TRUE(CheckDealWithMessages(*form));
        form->Calc.EventsEnabled = 1;
        // Read only after the form has settled; the tests date their fees from it.
        issue = form->DateTimePicker1.Date;
    }
    // The charges go into the form before the schedule is computed and stay there until the next
    // call, so a test that needs the plain deal must ask for Summary({}) explicitly.
    DealSummary Summary(const DealCharges& charges)
    {
        form->Calc.Charges = charges;
        return SummarizeDeal(*form, ComputeSchedule(*form));
    }
    // Dated on the issue day itself, the earliest day a fee may have: the test of a refused fee
    // moves it one day back.
    DealFee OneOff(double amount, FeePayee payee, bool inFullCost) const
    {
        return {FeeSchedule::OneOff, issue, amount, payee, inFullCost, ""};
    }
};

QString Shown(const QWidget& panel, const char* name)
{
    const auto* label = panel.findChild<QLabel*>(name);
    return label ? label->text() : "<none>";
}

QStringList Alerts(const QWidget& panel)
{
    QStringList texts;
    // The alerts share one object name, so they are collected as a list; the cap test relies on
    // their order matching that of CapWarnings.
    for (const QLabel* alert : panel.findChildren<QLabel*>("SummaryAlert"))
        texts << alert->text();
    return texts;
}

// The caption beside a figure's value in the panel's grid.
QString CaptionOf(const QWidget& panel, const char* name)
{
    // The cast is unchecked: the widget passed must be a DealSummaryPanel. A line is a caption, a
    // blank and the value, so cutting the value's length and one more leaves the caption with its
    // colon. The first line ending in that value wins.
    for (const QString& line : static_cast<const DealSummaryPanel&>(panel).Lines())
        if (line.endsWith(" " + Shown(panel, name)))
            return line.left(line.size() - Shown(panel, name).size() - 1);
    return "<none>";
}

TEST_F(DealChargesTest, WithoutFeesOrAMarketValueThePanelIsAsItWas)
{
    const DealSummary plain = Summary({});
    DealSummaryPanel fresh;
    fresh.Show(plain);
    EXPECT_EQ(fresh.Lines().size(), 9);
    EXPECT_EQ(CaptionOf(fresh, "SummaryFullCost"), "ПСК:");

    // One that has shown a deal with fees and a passed cap shows the plain one as a fresh one.
    DealSummaryPanel used;
    // With a market value of 10 % the cap is 13,333 %, well under the deal's 20 % or so, so this
    // panel holds an alert as well as the extra figures.
    used.Show(Summary({{OneOff(10000, FeePayee::Lender, true)}, 10.0L}));
    EXPECT_GT(used.Lines().size(), 9);
    used.Show(plain);
    EXPECT_EQ(used.Lines(), fresh.Lines());
    EXPECT_TRUE(Alerts(used).isEmpty());
    // No events are handled after the second Show, and findChild sees hidden labels too, so the
    // old labels must have left the panel by the time Show returns.
    for (const char* name : {"SummaryFullCostWithFees", "SummaryFees", "SummaryCap"})
        EXPECT_EQ(Shown(used, name), "<none>") << name;
    EXPECT_EQ(used.sizeHint(), fresh.sizeHint()) << "no room kept for the lines gone";
}

TEST_F(DealChargesTest, FeesShowTheFullCostWithThemBesideThePlainOne)
{
    // Taken first, because the next Summary call replaces the charges in the form.
    const DealSummary plain = Summary({});
    // 10 000 counted, paid to the lender; 5 000 to an insurer, left out of the full cost.
    const DealSummary s =
        Summary({{OneOff(10000, FeePayee::Lender, true), OneOff(5000, FeePayee::ThirdParty, false)},
                 std::nullopt});
    DealSummaryPanel panel;
    panel.Show(s);
    // The total is 10 000 + 5 000; only the first fee is counted in the full cost.
    EXPECT_EQ(Shown(panel, "SummaryFees"), "15\u00A0000,00 руб., в ПСК 10\u00A0000,00 руб.");
    EXPECT_EQ(CaptionOf(panel, "SummaryFullCost"), "ПСК без платежей:");
    EXPECT_EQ(Shown(panel, "SummaryFullCost"),
              FullCostText(plain.FullCostPercent, plain.FullCostAmount));
    // Stops the test before the optionals are dereferenced below.
    ASSERT_TRUE(s.Charges.Fees && s.Charges.Fees->FullCostPercent && plain.FullCostPercent);
    EXPECT_GT(*s.Charges.Fees->FullCostPercent, *plain.FullCostPercent);
    // In roubles the counted fees come on top of the interest and the commission.
    EXPECT_EQ(Shown(panel, "SummaryFullCostWithFees"),
              FullCostText(s.Charges.Fees->FullCostPercent, plain.FullCostAmount + 10000));
    EXPECT_EQ(CaptionOf(panel, "SummaryFullCostWithFees"), "ПСК с платежами:");
    EXPECT_EQ(Shown(panel, "SummaryCap"), "<none>") << "no market value, no cap";
    EXPECT_TRUE(Alerts(panel).isEmpty());
    // The nine lines of a plain deal, plus the fees and the full cost with them.
    EXPECT_EQ(panel.Lines().size(), 11) << "printed with the rest";
}

// The cap is the market value plus a third, but at most 292 %: 30 gives 40, 10 gives 13,333, and
// 250 would give 333,333 and is held at 292. The charges have a limit of their own, 130 % of the
// amount, here 1 300 000. Each limit passed adds one alert.
TEST_F(DealChargesTest, AMarketValueShowsTheCapAndEachCapPassedInRed)
{
    const struct Case {
        const char* Name;
        DealCharges Charges;
        QString Market, Cap;
        int Alerts;
    } cases[] = {
        // The deal's 18 % and 1 % of commission come to about 20 % a year.
        {"within its caps", {{}, 30.0L}, "30,000 % годовых", "40,000 % годовых", 0},
        {"the market value's third passed", {{}, 10.0L}, "10,000 % годовых", "13,333 % годовых", 1},
        {"the top of 292 %", {{}, 250.0L}, "250,000 % годовых", "292,000 % годовых", 0},
        // 1 250 000 to the lender passes 130 % of the 1 000 000 lent, though the full cost
        // leaves it out.
        {"both caps passed",
         {{OneOff(1250000, FeePayee::Lender, false)}, 10.0L},
         "10,000 % годовых",
         "13,333 % годовых",
         2},
    };
    for (const Case& c : cases) {
        const DealSummary s = Summary(c.Charges);
        DealSummaryPanel panel;
        panel.Show(s);
        EXPECT_EQ(Shown(panel, "SummaryCap"), c.Cap) << c.Name;
        EXPECT_EQ(Shown(panel, "SummaryMarket"), c.Market) << c.Name;
        ASSERT_TRUE(s.Charges.Cap && s.Charges.Cap->Margin) << c.Name;
        // Both sides are booleans, so the wording is checked in both directions: it must appear
        // when the margin is negative and be absent otherwise.
        EXPECT_EQ(Shown(panel, "SummaryCapMargin").startsWith("нет, ПСК выше на "),
                  *s.Charges.Cap->Margin < 0)
            << c.Name;
        // Returned 365 days after its issue, the deal is one of a year at most.
        EXPECT_TRUE(Shown(panel, "SummaryChargesLimit").endsWith(" из 1\u00A0300\u00A0000,00 руб."))
            << c.Name << ": " << Shown(panel, "SummaryChargesLimit").toStdString();
        EXPECT_EQ(CaptionOf(panel, "SummaryChargesLimit"), "Начисления (до 130 % суммы):");
        const QStringList alerts = Alerts(panel);
        // Fatal, because the loop below indexes the alerts by the expected count.
        ASSERT_EQ(alerts.size(), c.Alerts) << c.Name;
        const std::vector<std::string> warnings = CapWarnings(s);
        for (int i = 0; i < c.Alerts; ++i) {
            EXPECT_EQ(alerts[i], "Внимание: " + QString::fromStdString(warnings[size_t(i)]));
            const QLabel* alert = panel.findChildren<QLabel*>("SummaryAlert")[i];
            const QColor color = alert->palette().color(QPalette::WindowText);
            // Tests for a clearly red shade rather than an exact one: (192, 0, 0) passes, while
            // (200, 60, 60) fails, as 200 is less than 240.
            EXPECT_GT(color.red(), 2 * (color.green() + color.blue())) << "red, as warnings are";
            EXPECT_TRUE(panel.Lines().contains(alerts[i])) << "printed with the rest";
        }
    }
}

TEST_F(DealChargesTest, AFeeTheDealCannotHaveIsSaidAndLeftOut)
{
    DealFee early = OneOff(1000, FeePayee::Lender, true);
    // One day is 1 in a TDateTime, so the fee falls on 13.05.2008, the day before the issue.
    early.Date = issue - 1;
    DealSummaryPanel panel;
    panel.Show(Summary({{early}, std::nullopt}));
    EXPECT_EQ(Alerts(panel), QStringList{"Платежи по договору не учтены: Платеж «разовый» "
                                         "13.05.2008: дата раньше даты выдачи кредита 14.05.2008"});
    // The refused fee leaves no trace among the figures: the full cost keeps the caption it has in
    // a deal without fees.
    EXPECT_EQ(Shown(panel, "SummaryFees"), "<none>");
    EXPECT_EQ(CaptionOf(panel, "SummaryFullCost"), "ПСК:");
}

// Splits at each ';' without regard to quotes. Every line must end in CR LF: getline takes the LF
// and pop_back the CR. An empty field at the very end of a line is not returned, so the column
// counts below need a filled last column.
std::vector<std::vector<std::string>> CsvFields(const std::string& bytes)
{
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(bytes.substr(3));  // after the byte-order mark
    for (std::string line; std::getline(in, line);) {
        line.pop_back();  // '\r'
        std::vector<std::string> fields;
        std::istringstream fieldsIn(line);
        for (std::string field; std::getline(fieldsIn, field, ';');)
            fields.push_back(field);
        lines.push_back(fields);
    }
    return lines;
}

TEST_F(DealChargesTest, TheCsvHasTheFeesOfEachRowOnlyWhenTheDealHasFees)
{
    TempFolder folder;
    QWidget owner;
    ReportViewer viewer(owner, host);
    // The cost parts are attached when the viewer makes its window, so the hook must be set before
    // the first ShowReportFile.
    viewer.OnReportWindowMade = [this](ReportWindow& window) { AttachDealCost(window, *form); };
    // Takes the whole path for one set of charges: schedule, report file, report window, CSV. All
    // calls share the viewer and the file names, so each one overwrites the files of the last.
    const auto csvOf = [&](const DealCharges& charges) {
        form->Calc.Charges = charges;
        EXPECT_TRUE(CheckAndComputeSchedule(*form, ReadDealTerms(*form)));
        const fs::path report = folder.Path() / "Trenvik.txt";
        WriteBytes(report, ComposeReportBytes(*form).Bytes());
        EXPECT_TRUE(viewer.ShowReportFile(report.string()));
        const fs::path csv = folder.Path() / "table.csv";
        // Answers in place of a file dialog, which would wait for a user. The path is captured by
        // value because the function stays in the window after csvOf has returned.
        viewer.Reports().AskSavePath = [csv](const QString&, const QString&, const QStringList&) {
            return std::optional<ReportWindow::SaveChoice>(
                {QString::fromStdString(csv.string()), 0});
        };
        // Drops earlier messages, so the check after saving sees only those the save itself
        // raised.
        host.Boxes.clear();
        viewer.Reports().SaveAsCsv();
        EXPECT_TRUE(host.Boxes.empty());
        return CsvFields(ReadBytes(csv));
    };

    const auto plain = csvOf({});
    // A header and at least two payments, so that both the first period and a later one are
    // compared below.
    ASSERT_GT(plain.size(), 2u);
    for (const auto& line : plain)
        EXPECT_EQ(line.size(), 7u);

    // 100 with each payment from the issue on, and 500 once on the issue day: the first
    // period takes both.
    const DealFee monthly{FeeSchedule::Monthly, issue, 100, FeePayee::ThirdParty, true, ""};
    const auto withFees = csvOf({{monthly, OneOff(500, FeePayee::Lender, true)}, 20.0L});
    // Fatal, because the loop indexes the plain table by the same line numbers.
    ASSERT_EQ(withFees.size(), plain.size());
    EXPECT_EQ(withFees[0].back(), "Платежи по договору");
    for (size_t line = 1; line < withFees.size(); ++line) {
        ASSERT_EQ(withFees[line].size(), 8u) << line;
        // Everything but the last field must equal the plain table's line.
        EXPECT_EQ(std::vector<std::string>(withFees[line].begin(), withFees[line].end() - 1),
                  plain[line])
            << "the table's own columns as they were";
        // The first period takes 100 + 500, each later one only its 100.
        EXPECT_EQ(withFees[line].back(), line == 1 ? "600,00" : "100,00") << line;
    }

    // A market value alone brings no fees' column.
    EXPECT_EQ(csvOf({{}, 20.0L}), plain);
}

}  // namespace
