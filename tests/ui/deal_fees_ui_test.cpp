// The deal's fees in the window: their dialog driven by keys, its refusals, the market value
// it remembers, Ctrl+G from the main window beside the report window's own Ctrl+G.
#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "support/temp_folder.h"
#include "ui/deal_fees_command.h"
#include "ui/deal_fees_dialog.h"
#include "ui/filtered_line_edit.h"
#include "ui/market_percent_memory.h"
#include "ui/report_viewer.h"
#include "ui/report_window.h"
#include "widget_lookup.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QShortcut>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const TDateTime Issue = EncodeDate(2024, 3, 15);
// One day short of a year after the issue, so stepping the issue date's year up gives 15.03.2025,
// a day past the return.
const TDateTime Return = EncodeDate(2025, 3, 14);

// Text typed key by key, letters QTest's own typing has no key for among them.
void Type(QWidget& widget, const QString& text)
{
    for (const QChar ch : text) {
        // The line edit takes the character from the event's text, so an unknown key code is
        // enough. sendEvent delivers at once: the text is in the field when the loop ends, with no
        // event loop needed.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(&widget, &press);
    }
}

// Acts on the fee editor once it is open, from inside its modal loop.
void InEditor(std::function<void(QDialog&)> act)
{
    WhenBoxOpens([act](QDialog& editor) {
        if (editor.objectName() == "FeeEditDialog")
            act(editor);
    });
}

// The user's settings in a folder of the test's own, gone with it.
struct OwnSettings {
    TempFolder folder;
    OwnSettings()
    {
        // The path applies to QSettings objects made after this call, so it has to run before the
        // code under test opens its settings; the command fixture below therefore declares it
        // ahead of the form.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(folder.Path().string()));
    }
};

struct DealFeesDialogTest : ::testing::Test {
    QApplication& app = TestApp();
    ScriptedHost host;

    std::vector<std::string> Column(DealFeesDialog& dialog, int column)
    {
        return ColumnTexts(dialog.Table(), column);
    }
};

TEST_F(DealFeesDialogTest, AddsEditsAndRemovesFeesByKeys)
{
    DealFeesDialog dialog(host, {}, Issue, Return, "", nullptr);
    QTableWidget& table = dialog.Table();

    // Insert: a yearly insurance from the issue day; a minus cannot be typed, a point is
    // the comma; Enter in the reason is OK.
    InEditor([](QDialog& editor) {
        // One step down from the one-off kind. The date field's spoken name follows the kind and
        // now speaks of the first payment.
        Key(Child<QComboBox>(editor, "FeeKind"), Qt::Key_Down);
        EXPECT_EQ(Child<QDateEdit>(editor, "FeeDate").accessibleName(), "Дата первого платежа");
        auto& amount = Child<QLineEdit>(editor, "FeeAmount");
        // Minus and x are dropped and the point becomes a comma, so -1500.5x leaves 1500,5.
        QTest::keyClicks(&amount, "-1500.5x");
        EXPECT_EQ(amount.text(), "1500,5");
        EXPECT_TRUE(Child<QCheckBox>(editor, "FeeInFullCost").isChecked());
        auto& reason = Child<QLineEdit>(editor, "FeeReason");
        Type(reason, "страхование жизни");
        Key(reason, Qt::Key_Return);
    });
    Key(table, Qt::Key_Insert);
    ASSERT_EQ(dialog.Charges().Fees.size(), 1u);
    // The whole fee is compared, which also checks what was left untouched: the issue day as date,
    // a third party as payee and a place in the full cost.
    EXPECT_EQ(dialog.Charges().Fees[0], (DealFee{FeeSchedule::Yearly, Issue, 1500.5L,
                                                 FeePayee::ThirdParty, true, "страхование жизни"}));

    // Insert: a per cent of the debt to the lender a month on, left out of the full cost.
    InEditor([](QDialog& editor) {
        auto& kind = Child<QComboBox>(editor, "FeeKind");
        // End picks the last kind in the list, the per cent of the debt, and the amount field is
        // then named as a percentage.
        Key(kind, Qt::Key_End);
        auto& amount = Child<QLineEdit>(editor, "FeeAmount");
        EXPECT_EQ(amount.accessibleName(), "Процент от остатка долга");
        auto& date = Child<QDateEdit>(editor, "FeeDate");
        date.setCurrentSection(QDateTimeEdit::MonthSection);
        Key(date, Qt::Key_Up);
        QTest::keyClicks(&amount, "0,5");
        Key(Child<QComboBox>(editor, "FeePayee"), Qt::Key_Up);
        Key(Child<QCheckBox>(editor, "FeeInFullCost"), Qt::Key_Space);
        Key(amount, Qt::Key_Return);
    });
    Key(table, Qt::Key_Insert);
    ASSERT_EQ(dialog.Charges().Fees.size(), 2u);
    EXPECT_EQ(dialog.Charges().Fees[1],
              (DealFee{FeeSchedule::BalancePercent, EncodeDate(2024, 4, 15), 0.5L, FeePayee::Lender,
                       false, ""}));
    EXPECT_EQ(table.currentRow(), 1) << "the new fee is selected";
    EXPECT_EQ(Column(dialog, 0), (std::vector<std::string>{"ежегодный", "% от остатка долга"}));
    EXPECT_EQ(Column(dialog, 1), (std::vector<std::string>{"15.03.2024", "15.04.2024"}));
    // Money is shown with a no-break space between thousands and with two decimals, while the
    // percentage stays as typed. The editor reopened below shows the plain 1500,5 again.
    EXPECT_EQ(Column(dialog, 2),
              (std::vector<std::string>{"1\u00A0500,50 руб.", "0,5 % от остатка"}));
    EXPECT_EQ(Column(dialog, 3), (std::vector<std::string>{"третьему лицу", "кредитору"}));
    EXPECT_EQ(Column(dialog, 4), (std::vector<std::string>{"да", "нет"}));

    // F2 on the first: the amount shown as typed, then another; the fees keep their order.
    Key(table, Qt::Key_Up);
    InEditor([](QDialog& editor) {
        auto& amount = Child<QLineEdit>(editor, "FeeAmount");
        EXPECT_EQ(amount.text(), "1500,5");
        EXPECT_EQ(Child<QLineEdit>(editor, "FeeReason").text(), "страхование жизни");
        amount.selectAll();
        QTest::keyClicks(&amount, "2000");
        Key(amount, Qt::Key_Return);
    });
    Key(table, Qt::Key_F2);
    ASSERT_EQ(dialog.Charges().Fees.size(), 2u);
    EXPECT_EQ(dialog.Charges().Fees[0].Amount, 2000);
    EXPECT_EQ(dialog.Charges().Fees[1].Schedule, FeeSchedule::BalancePercent);

    // Enter edits as F2 does; Escape in the editor changes nothing.
    InEditor([](QDialog& editor) {
        // Had the editor been accepted, the typed 9 would have changed the amount, so the 2000
        // checked after Enter shows that the edit was dropped.
        QTest::keyClicks(&Child<QLineEdit>(editor, "FeeAmount"), "9");
        editor.reject();
    });
    Key(table, Qt::Key_Return);
    EXPECT_EQ(dialog.Charges().Fees[0].Amount, 2000);

    // Delete on the second: the per cent goes.
    Key(table, Qt::Key_Down);
    Key(table, Qt::Key_Delete);
    ASSERT_EQ(dialog.Charges().Fees.size(), 1u);
    EXPECT_EQ(dialog.Charges().Fees[0].Schedule, FeeSchedule::Yearly);
    EXPECT_EQ(table.rowCount(), 1);
    // The deleted row was the last, so the current row moves up to the one that is left and the
    // keys still have a fee to act on.
    EXPECT_EQ(table.currentRow(), 0);
}

TEST_F(DealFeesDialogTest, AFeeTheDealCannotHaveIsRefusedWithItsReasonAndChangesNothing)
{
    // One fee is already there, so a lost fee as well as an added one would show in the
    // comparison.
    const DealCharges before{{{FeeSchedule::OneOff, Issue, 3000, FeePayee::Lender, true, ""}},
                             std::nullopt};
    const struct Case {
        const char* Name;
        // Fills the editor for its case; the loop then presses Enter in the amount field, so no
        // case has to confirm by itself.
        std::function<void(QDialog&)> Type;
        std::string Refusal;
    } cases[] = {
        {"a negative amount, as pasted",
         [](QDialog& editor) { Child<QLineEdit>(editor, "FeeAmount").setText("-100"); },
         "Платеж «разовый» 15.03.2024: сумма не может быть отрицательной"},
        {"a day before the issue",
         [](QDialog& editor) {
             // A valid amount is typed so that the date is the one thing wrong: a day step down
             // turns 15.03.2024 into 14.03.2024.
             QTest::keyClicks(&Child<QLineEdit>(editor, "FeeAmount"), "100");
             auto& date = Child<QDateEdit>(editor, "FeeDate");
             date.setCurrentSection(QDateTimeEdit::DaySection);
             Key(date, Qt::Key_Down);
         },
         "Платеж «разовый» 14.03.2024: дата раньше даты выдачи кредита 15.03.2024"},
        {"a year after the issue, past the return",
         [](QDialog& editor) {
             QTest::keyClicks(&Child<QLineEdit>(editor, "FeeAmount"), "100");
             auto& date = Child<QDateEdit>(editor, "FeeDate");
             date.setCurrentSection(QDateTimeEdit::YearSection);
             Key(date, Qt::Key_Up);
         },
         "Платеж «разовый» 15.03.2025: дата позже даты возврата кредита 14.03.2025"},
        {"a per cent of the debt over 100",
         [](QDialog& editor) {
             // The limit of 100 belongs to the percentage kind, so that kind is picked before
             // 100,5 is typed.
             Key(Child<QComboBox>(editor, "FeeKind"), Qt::Key_End);
             QTest::keyClicks(&Child<QLineEdit>(editor, "FeeAmount"), "100,5");
         },
         "Платеж «% от остатка долга» 15.03.2024: процент от остатка долга не может быть "
         "больше 100"},
        {"no amount", [](QDialog&) {}, "Введите сумму платежа."},
    };
    for (const Case& c : cases) {
        DealFeesDialog dialog(host, before, Issue, Return, "", nullptr);
        // The host is shared by the cases, so old boxes are cleared to make the count of exactly
        // one belong to this case.
        host.Boxes.clear();
        bool stayedOpen = false;
        InEditor([&](QDialog& editor) {
            c.Type(editor);
            Key(Child<QWidget>(editor, "FeeAmount"), Qt::Key_Return);
            stayedOpen = editor.isVisible();
            editor.reject();
        });
        Key(dialog.Table(), Qt::Key_Insert);
        EXPECT_TRUE(stayedOpen) << c.Name;
        ASSERT_EQ(host.Boxes.size(), 1u) << c.Name;
        EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Error) << c.Name;
        EXPECT_EQ(host.Boxes[0].Text, c.Refusal) << c.Name;
        EXPECT_EQ(dialog.Charges(), before) << c.Name;
    }
}

TEST_F(DealFeesDialogTest, TheMarketValueIsReadOnOkAndARefusalKeepsTheDialogOpen)
{
    const struct Case {
        const char* Typed;
        // The loop takes a case as refused when its Refusal text is filled in. The empty entry has
        // none, so there an absent value means that the dialog accepts and the deal's 20 is
        // removed.
        std::optional<long double> Accepted;  // none: refused
        std::string Refusal;
    } cases[] = {
        {"16,5", 16.5L, ""},
        {"", std::nullopt, ""},
        {"0", std::nullopt,
         "Среднерыночное значение ПСК должно быть больше 0 и меньше 1000 % годовых."},
        {"1000", std::nullopt,
         "Среднерыночное значение ПСК должно быть больше 0 и меньше 1000 % годовых."},
        {"12,3456", std::nullopt, "Не больше 3 знаков после запятой: '12,3456'."},
    };
    // The starting 20 differs from every typed value, so a kept old value and a taken new one can
    // be told apart.
    const DealCharges before{{}, 20.0L};
    for (const Case& c : cases) {
        DealFeesDialog dialog(host, before, Issue, Return, "", nullptr);
        // Shown without a modal loop, so the test can press Enter and look at the dialog straight
        // afterwards: still visible means refused.
        dialog.show();
        host.Boxes.clear();
        FilteredLineEdit& market = dialog.MarketField();
        EXPECT_EQ(market.text(), "20") << "the deal's own value";
        market.clear();
        QTest::keyClicks(&market, c.Typed);
        Key(market, Qt::Key_Return);
        const bool refused = !c.Refusal.empty();
        EXPECT_EQ(dialog.isVisible(), refused) << c.Typed;
        // Rejected is zero, the result a dialog has before it is finished, so a refusal leaves it
        // at that although the dialog is still open.
        EXPECT_EQ(dialog.result(), refused ? QDialog::Rejected : QDialog::Accepted) << c.Typed;
        if (refused) {
            ASSERT_EQ(host.Boxes.size(), 1u) << c.Typed;
            EXPECT_EQ(host.Boxes[0].Text, c.Refusal);
            EXPECT_EQ(dialog.Charges(), before) << c.Typed;
        } else {
            EXPECT_TRUE(host.Boxes.empty()) << c.Typed;
            EXPECT_EQ(dialog.Charges().MarketPercent, c.Accepted) << c.Typed;
        }
    }
}

TEST_F(DealFeesDialogTest, EveryControlIsATabStopWithASpokenName)
{
    const DealFee fee{FeeSchedule::OneOff, Issue, 100, FeePayee::Lender, true, ""};
    DealFeesDialog dialog(host, {{fee}, std::nullopt}, Issue, Return, "", nullptr);
    bool editorSeen = false;
    InEditor([&](QDialog& editor) {
        editorSeen = true;
        for (const char* name :
             {"FeeKind", "FeeDate", "FeeAmount", "FeePayee", "FeeInFullCost", "FeeReason"}) {
            auto& field = Child<QWidget>(editor, name);
            EXPECT_TRUE(field.focusPolicy() & Qt::TabFocus) << name;
            EXPECT_TRUE(field.isEnabled()) << name;
            EXPECT_FALSE(field.accessibleName().isEmpty()) << name;
        }
        editor.reject();
    });
    Key(dialog.Table(), Qt::Key_Insert);
    EXPECT_TRUE(editorSeen);
    for (const char* name : {"FeesTable", "MarketFullCost"})
        EXPECT_FALSE(Child<QWidget>(dialog, name).accessibleName().isEmpty()) << name;
    for (const char* name :
         {"FeesTable", "AddFeeButton", "EditFeeButton", "RemoveFeeButton", "MarketFullCost"})
        EXPECT_TRUE(Child<QWidget>(dialog, name).focusPolicy() & Qt::TabFocus) << name;
}

// The window after start-up, its fees edited through the command as Ctrl+G runs it, in
// settings of the test's own.
struct DealFeesCommandTest : ::testing::Test {
    QApplication& app = TestApp();
    OwnSettings settings;
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);

    DealFeesCommandTest() { form->Timer1.Tick(); }

    // Runs the command; `act` works the dialog, which is accepted unless it closed.
    QString Edit(const std::function<void(DealFeesDialog&)>& act)
    {
        QString shown;
        WhenBoxOpens([&](QDialog& box) {
            // An unchecked cast: it relies on the fees dialog being the box that EditDealFees
            // opens.
            auto& dialog = static_cast<DealFeesDialog&>(box);
            shown = dialog.MarketField().text();
            act(dialog);
            // An act that rejected the dialog has already closed it; accepting it then would turn
            // a cancel into an OK.
            if (dialog.isVisible())
                dialog.accept();
        });
        // Returns once the dialog is closed, so shown is filled by then and the locals captured by
        // reference still exist while the handler runs.
        EditDealFees(*form, host, nullptr);
        return shown;
    }
    static void TypeMarket(DealFeesDialog& dialog, const char* text)
    {
        dialog.MarketField().clear();
        QTest::keyClicks(&dialog.MarketField(), text);
    }
};

TEST_F(DealFeesCommandTest, AnAcceptedMarketValueIsOfferedToTheNextDealWithoutOne)
{
    // The returned text is what was offered at opening, before act ran, so the first call gives an
    // empty field although 21,4 is accepted in it.
    EXPECT_EQ(Edit([](DealFeesDialog& d) { TypeMarket(d, "21,4"); }), "") << "none kept yet";
    EXPECT_EQ(form->Calc.Charges.MarketPercent, 21.4L);
    EXPECT_EQ(RememberedMarketPercent(), "21,4");

    // The deal keeps its own value; a new value accepted is the one remembered.
    EXPECT_EQ(Edit([](DealFeesDialog& d) { TypeMarket(d, "18"); }), "21,4");
    EXPECT_EQ(RememberedMarketPercent(), "18");

    // A deal without one is offered it, and OK as offered gives the deal that value.
    form->Calc.Charges = {};
    // The empty act leaves the field alone and Edit accepts, so the 18 must come from the memory.
    EXPECT_EQ(Edit([](DealFeesDialog&) {}), "18");
    EXPECT_EQ(form->Calc.Charges.MarketPercent, 18.0L);

    // Cleared, the deal has none and the memory is kept; cancelled, nothing is kept.
    Edit([](DealFeesDialog& d) { d.MarketField().clear(); });
    EXPECT_EQ(form->Calc.Charges.MarketPercent, std::nullopt);
    // The deal holds no value at this point and the memory holds 18, so a cancelled 30 that was
    // kept would show in either.
    Edit([](DealFeesDialog& d) {
        TypeMarket(d, "30");
        d.reject();
    });
    EXPECT_EQ(form->Calc.Charges.MarketPercent, std::nullopt);
    EXPECT_EQ(RememberedMarketPercent(), "18");

    // What the settings hold is offered only when it is a market value.
    QSettings("zorvenka", "zorvenka").setValue("fees/market_full_cost_percent", "0");
    EXPECT_EQ(Edit([](DealFeesDialog& d) { d.reject(); }), "");
}

TEST_F(DealFeesCommandTest, OkKeepsTheFeesAndCancelDropsThem)
{
    const auto addFee = [](DealFeesDialog& dialog) {
        InEditor([](QDialog& editor) {
            auto& amount = Child<QLineEdit>(editor, "FeeAmount");
            QTest::keyClicks(&amount, "1000");
            Key(amount, Qt::Key_Return);
        });
        Key(dialog.Table(), Qt::Key_Insert);
    };
    Edit([&](DealFeesDialog& d) {
        // The fee is first added to the dialog and then dropped with it: the form's charges change
        // on OK and not on the edit itself.
        addFee(d);
        d.reject();
    });
    EXPECT_TRUE(form->Calc.Charges.Empty());
    Edit(addFee);
    ASSERT_EQ(form->Calc.Charges.Fees.size(), 1u);
    EXPECT_EQ(form->Calc.Charges.Fees[0].Amount, 1000);
    EXPECT_EQ(form->Calc.Charges.Fees[0].Date, form->DateTimePicker1.Date) << "on the issue day";
    EXPECT_EQ(form->Calc.Charges.MarketPercent, std::nullopt);
}

// Ctrl+G is the fees' key in the main window; the report window keeps it for Find next.
TEST(DealFeesKeyTest, CtrlGOpensTheDialogInTheMainWindowAndFindsNextInTheReportWindow)
{
    TestApp();
    OwnSettings settings;
    ScriptedHost host;
    auto form = CreateMainForm(host);
    // The waits below run the event loop, in which the start-up timer could otherwise fire in the
    // middle of the test.
    form->Timer1.Enabled = false;
    ModelDriver driver(host);
    MainWindow window(*form, driver);
    BindDealFeesCommand(*form, window, driver, host);
    window.ShowCentred();
    window.activateWindow();
    // A window's shortcut answers while that window is active, so keys sent earlier could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    int opened = 0;
    const auto countDialogs = [&] {
        WhenBoxOpens([&](QDialog& dialog) {
            // Adds one when it is the fees dialog; another box is not counted but is closed too,
            // so that its modal loop ends.
            opened += dialog.objectName() == "DealFeesDialog";
            dialog.reject();
        });
    };
    // From a text field, which would otherwise take the key.
    window.findChild<QWidget*>("Edit2")->setFocus();
    countDialogs();
    QTest::keySequence(QApplication::focusWidget(), DealFeesKey);
    // The dialog may open after the key call has returned, so the test waits up to two seconds for
    // the count.
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened == 1; }, 2000));

    ReportViewer viewer(window, host);
    ReportWindow& reports = viewer.Reports();
    reports.Show({});
    ASSERT_TRUE(QTest::qWaitForWindowActive(&reports));
    auto* findNext = reports.findChild<QAction*>("FindNextAction");
    ASSERT_TRUE(findNext->shortcuts().contains(DealFeesKey));
    int foundNext = 0;
    QObject::connect(findNext, &QAction::triggered, [&] { ++foundNext; });
    // Set again to catch a fees dialog that opens by mistake; opened must stay at 1.
    countDialogs();
    QTest::keySequence(QApplication::focusWidget(), DealFeesKey);
    EXPECT_TRUE(QTest::qWaitFor([&] { return foundNext == 1; }, 2000));
    // Leaves time for a late dialog to open, since the count could otherwise be read too early.
    QTest::qWait(50);
    EXPECT_EQ(opened, 1);
    reports.close();
}

}  // namespace
