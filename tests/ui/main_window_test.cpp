/*
 * Checks that the form model and its Qt widgets stay in step in both directions. Changes a test
 * makes to the form reach the widgets at RenderAll, while input sent to a widget runs the form's
 * handlers and shows their result without a render call from the test. On that path lie the key
 * filters, spinners, date pickers, pictures, timer and mouse moves, as well as errors thrown by
 * handlers, which end up as boxes recorded by the scripted host.
 */
#include "app/main_form.h"
#include "platform/convert_error.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The window is built but not shown. Tests that need focus or real visibility call ShowCentred
// themselves.
struct MainWindowTest : ::testing::Test {
    QApplication& app = TestApp();
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    ModelDriver driver{host};
    MainWindow window{*form, driver};

    // The class is part of the search, so a widget with the right name but another type also
    // counts as missing. The failure is recorded with its name and null is still returned.
    template <typename W>
    W* Find(const char* name)
    {
        auto* widget = window.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_F(MainWindowTest, EveryControlIsBuiltAtItsPlace)
{
    EXPECT_EQ(window.windowTitle(), QString::fromStdString(form->Caption));
    EXPECT_EQ(window.size(), QSize(668, 657));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    for (TControl* control : form->Controls()) {
        // Looked up as a plain QWidget so that one loop serves controls of different classes.
        auto* widget = window.findChild<QWidget*>(QString::fromStdString(control->Name));
        ASSERT_NE(widget, nullptr) << control->Name;
        // Widget geometry is relative to the parent, so for a control on a panel Left and Top
        // count from the panel's corner.
        EXPECT_EQ(widget->geometry(),
                  QRect(control->Left, control->Top, control->Width, control->Height))
            << control->Name;
        // isVisible() would be false for every widget while the window is not shown; isHidden()
        // tells whether the widget itself was hidden.
        EXPECT_EQ(widget->isHidden(), !control->Visible) << control->Name;
        if (!control->Hint.empty()) {  // a button's key may follow the hint
            EXPECT_TRUE(widget->toolTip().startsWith(QString::fromStdString(control->Hint)))
                << control->Name;
        }
        // A control without a panel must sit directly on the surface, which bears the name Form1.
        const TControl* panel = form->ParentOf(*control);
        EXPECT_EQ(widget->parentWidget()->objectName().toStdString(),
                  panel ? panel->Name : std::string("Form1"))
            << control->Name;
    }
    auto* grid = Find<QTableWidget>("StringGrid1");
    EXPECT_EQ(grid->columnCount(), 3);
    // The model's row 0 is the header in Qt, so widget rows 0 to 310 stand for model rows 1 to
    // 311.
    EXPECT_EQ(grid->rowCount(), 311);
    EXPECT_EQ(grid->columnWidth(1), 69);
    auto* picker = Find<QDateEdit>("DateTimePicker1");
    EXPECT_EQ(picker->displayFormat(), "dd.MM.yyyy");
    EXPECT_TRUE(picker->calendarPopup());
    EXPECT_EQ(picker->minimumDate(), QDate(1945, 1, 1));
    EXPECT_EQ(picker->date(), QDate(2006, 11, 15));
    EXPECT_EQ(Find<QLabel>("Label1")->font().family(), "Liberation Serif");
    EXPECT_EQ(Find<QLabel>("Label12")->font().family(), "DejaVu Sans");
    EXPECT_EQ(Find<QToolButton>("SpeedButton1")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Find<QLabel>("Label1")->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(window.Surface().cursor().shape(), Qt::ForbiddenCursor);
}

TEST_F(MainWindowTest, ChangesInTheFormReachTheirWidgetsAfterRender)
{
    form->Edit1.SetText("Иванов");
    form->CheckBox1.SetChecked(true);
    form->Label12.Caption = "среда";
    form->DateTimePicker2.Date = EncodeDate(2007, 1, 9);
    form->SpeedButton4.Visible = true;
    form->SpeedButton4.Hint = " Сохранить запись Иванов ";
    form->Image2.Cursor = TCursor::Hand;
    form->StringGrid1.Visible = true;
    // Row 0 of the model lands in the horizontal header, not in a cell.
    form->StringGrid1.SetCell(1, 0, "Дата плат.");
    // The model takes column then row, Qt row then column, and Qt's row is one less: cell (2, 311)
    // is read back below as item(310, 2).
    form->StringGrid1.SetCell(2, 311, "5,5");
    form->Edit8.SetText("1000");
    EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "");  // nothing moves before the render

    driver.RenderAll();
    EXPECT_EQ(Find<QLineEdit>("Edit1")->text(), "Иванов");
    EXPECT_TRUE(Find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(Find<QLabel>("Label12")->text(), "среда");
    EXPECT_EQ(Find<QDateEdit>("DateTimePicker2")->date(), QDate(2007, 1, 9));
    EXPECT_FALSE(Find<QToolButton>("SpeedButton4")->isHidden());
    // The key is appended in brackets right after the hint. The only space between them is the one
    // the hint ends with.
    EXPECT_EQ(Find<QToolButton>("SpeedButton4")->toolTip(), " Сохранить запись Иванов (Ctrl+S)");
    EXPECT_EQ(Find<QWidget>("Image2")->cursor().shape(), Qt::PointingHandCursor);
    auto* grid = Find<QTableWidget>("StringGrid1");
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Дата плат.");
    EXPECT_EQ(grid->item(310, 2)->text(), "5,5");
    EXPECT_EQ(Find<QLineEdit>("Edit8")->text(), "1000");
}

TEST_F(MainWindowTest, RenderKeepsTheCaretWhereTheTextIsUnchanged)
{
    auto* edit = Find<QLineEdit>("Edit1");
    form->Edit1.SetText("Петров");
    driver.RenderAll();
    edit->setCursorPosition(2);
    // Setting a line edit's text moves its caret to the end, here 6. Staying at 2 shows that a
    // render leaves an unchanged text alone.
    driver.RenderAll();
    EXPECT_EQ(edit->cursorPosition(), 2);
}

TEST_F(MainWindowTest, TypedKeysPassTheFormsFilterIntoTheField)
{
    std::u32string seen;
    // The filter gets the character by reference before the field does; setting it to 0 drops the
    // key.
    form->Edit2.OnKeyPress = [&](char32_t& key) {
        seen.push_back(key);
        if (key == U'x')
            key = 0;
    };
    int changes = 0;
    form->Edit2.OnChange = [&] { ++changes; };
    auto* edit = Find<QLineEdit>("Edit2");
    QTest::keyClicks(edit, "1x2");
    // keyClicks turns characters into key codes, which does not work for Cyrillic, so this letter
    // is sent as text with an unknown key.
    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString("ж"), Qt::NoModifier);
    EXPECT_EQ(form->Edit2.Text(), "12ж");
    EXPECT_EQ(edit->text(), "12ж");
    // One change each for 1, 2 and ж; the dropped x raises none.
    EXPECT_EQ(changes, 3);
    // Backspace passes the filter too, as '\b', and then removes the ж, which leaves "12".
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(form->Edit2.Text(), "12");
    EXPECT_EQ(seen, U"1x2ж\b");  // the arrow key types nothing
}

TEST_F(MainWindowTest, FilterCanReplaceTheTypedCharacter)
{
    form->Edit2.OnKeyPress = [](char32_t& key) {
        if (key == U'.')
            key = U',';
    };
    // The replacement is what gets stored: the point arrives as a comma and the field holds "1,5".
    QTest::keyClicks(Find<QLineEdit>("Edit2"), "1.5");
    EXPECT_EQ(form->Edit2.Text(), "1,5");
}

TEST_F(MainWindowTest, GridTypingGoesThroughItsFilterWithTheCurrentCell)
{
    // Each entry holds the column, row and character the filter saw, which proves that Col and Row
    // were already set when it ran.
    std::vector<std::tuple<int, int, char32_t>> seen;
    form->StringGrid1.OnKeyPress = [&](char32_t& key) {
        seen.emplace_back(form->StringGrid1.Col, form->StringGrid1.Row, key);
        if (key == U'a')
            key = 0;
    };
    form->StringGrid1.Visible = true;
    window.ShowCentred();
    auto* grid = Find<QTableWidget>("StringGrid1");
    grid->setFocus();

    grid->setCurrentCell(2, 0);  // model row 3, column 0: no editor
    // Column 0 cannot be edited, yet the filter still sees the key: it is the first entry in
    // `seen`, while the cell stays empty.
    QTest::keyClick(grid, '7');
    EXPECT_EQ(form->StringGrid1.Cell(0, 3), "");

    grid->setCurrentCell(4, 2);  // model row 5, the amount column
    // Making the cell current is enough to open its editor; no key or edit call comes before this.
    auto* editor = grid->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "7a,5");
    // Read while the editor is still open, so each accepted character is stored as it is typed. Of
    // "7a,5" the filter drops the a.
    EXPECT_EQ(form->StringGrid1.Cell(2, 5), "7,5");
    EXPECT_EQ(seen, (std::vector<std::tuple<int, int, char32_t>>{
                        {0, 3, U'7'}, {2, 5, U'7'}, {2, 5, U'a'}, {2, 5, U','}, {2, 5, U'5'}}));

    // A command that rewrites the cell under the open editor shows in the editor too.
    form->StringGrid1.SetCell(2, 5, "");
    driver.RenderAll();
    EXPECT_EQ(editor->text(), "");
    // The editor and the item beneath it hold their texts separately, so both are checked.
    EXPECT_EQ(grid->item(4, 2)->text(), "");
}

TEST_F(MainWindowTest, CheckBoxClickReachesTheModelAndItsAnswerIsShown)
{
    int clicks = 0;
    form->CheckBox6.OnClick = [&] { ++clicks; };
    auto* box = Find<QCheckBox>("CheckBox6");
    // The click toggles the widget first; the model must have the new state and run its handler
    // once.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(form->CheckBox6.Checked());
    EXPECT_EQ(clicks, 1);

    // A handler that puts the box back: the widget follows the model, not the click.
    form->CheckBox4.OnClick = [&] { form->CheckBox4.SetChecked(false); };
    auto* refused = Find<QCheckBox>("CheckBox4");
    QTest::mouseClick(refused, Qt::LeftButton);
    EXPECT_FALSE(form->CheckBox4.Checked());
    // Qt has already ticked the box when the handler runs, so the widget has to be set back
    // afterwards. No render is called here to do it.
    EXPECT_FALSE(refused->isChecked());
}

TEST_F(MainWindowTest, SpinnerArrowsAndArrowKeysStepTheEdit)
{
    auto* up = Find<QToolButton>("UpDown2Up");
    QTest::mouseClick(up, Qt::LeftButton);
    // The field starts at 300: one click up gives 301, and the two Down keys sent to the edit
    // itself give 299.
    EXPECT_EQ(form->Edit5.Text(), "301");
    EXPECT_EQ(form->Calc.TermChanged, 1);
    EXPECT_EQ(Find<QLineEdit>("Edit5")->text(), "301");
    QTest::keyClick(Find<QLineEdit>("Edit5"), Qt::Key_Down);
    QTest::keyClick(Find<QLineEdit>("Edit5"), Qt::Key_Down);
    EXPECT_EQ(form->Edit5.Text(), "299");

    // Cleared so that the 1 checked below can only come from the click that follows.
    form->Calc.FirstPaymentChanged = 0;
    QTest::mouseClick(Find<QToolButton>("UpDown1Down"), Qt::LeftButton);
    EXPECT_EQ(form->Edit6.Text(), "9");
    EXPECT_EQ(form->Calc.FirstPaymentChanged, 1);
}

TEST_F(MainWindowTest, PickerActivityReachesTheModel)
{
    std::vector<TDateTimePicker::Activity> seen;
    form->DateTimePicker3.OnActivity = [&](TDateTimePicker::Activity a) { seen.push_back(a); };
    auto* picker = Find<QDateEdit>("DateTimePicker3");
    picker->setDate(QDate(2007, 3, 1));  // as the user's pick arrives
    EXPECT_EQ(DateToStr(form->DateTimePicker3.Date), "01.03.2007");
    // back() on an empty vector is undefined, so the test stops here if nothing was reported.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), TDateTimePicker::Activity::Change);

    seen.clear();
    QTest::keyClick(picker, Qt::Key_Up);
    // Only KeyDown has a fixed place, at the front. Change and KeyUp must occur, in whichever
    // order.
    EXPECT_EQ(seen.front(), TDateTimePicker::Activity::KeyDown);
    EXPECT_NE(std::find(seen.begin(), seen.end(), TDateTimePicker::Activity::KeyUp), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), TDateTimePicker::Activity::Change), seen.end());
    // Compared with the widget's own date, so the test need not know whether Up moved the day,
    // month or year.
    EXPECT_EQ(form->DateTimePicker3.Date, FromQDate(picker->date()));
}

TEST_F(MainWindowTest, PickerFocusRaisesEnterAndExitOnce)
{
    std::vector<TDateTimePicker::Activity> seen;
    form->DateTimePicker1.OnActivity = [&](TDateTimePicker::Activity a) { seen.push_back(a); };
    window.ShowCentred();
    window.activateWindow();
    // Focus events need an active window; without one neither activity would be reported.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Find<QDateEdit>("DateTimePicker1")->setFocus(Qt::TabFocusReason);
    Find<QLineEdit>("Edit1")->setFocus(Qt::TabFocusReason);
    // The list is compared as a whole, so a second Enter or Exit fails the test.
    EXPECT_EQ(seen,
              (std::vector{TDateTimePicker::Activity::Enter, TDateTimePicker::Activity::Exit}));
}

TEST_F(MainWindowTest, AnEscapingErrorShowsOneBoxAndTheFormKeepsWorking)
{
    // Starts as true so that the check below also fails if no box ever opens.
    bool tickEnabledDuringBox = true;
    // Runs while the scripted box is open and notes whether the form's events were still off at
    // that time.
    host.WhileBoxOpen = [&] { tickEnabledDuringBox = form->Calc.EventsEnabled != 0; };
    form->SpeedButton6.OnClick = [&] {
        // The throw leaves EventsEnabled at 0. It must stay 0 while the box is open and be 1
        // afterwards, although the handler never sets it back.
        form->Calc.EventsEnabled = 0;
        throw EConvertError("\"1,,5\" не является правильным числом");
    };
    QTest::mouseClick(Find<QToolButton>("SpeedButton6"), Qt::LeftButton);
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Error);
    EXPECT_EQ(host.Boxes[0].Buttons, MsgButtons::Ok);
    EXPECT_EQ(host.Boxes[0].Text, "\"1,,5\" не является правильным числом");
    EXPECT_FALSE(tickEnabledDuringBox);
    EXPECT_EQ(form->Calc.EventsEnabled, 1);

    // The second error differs in both type and route: a standard exception, thrown from a timer
    // tick instead of a click.
    form->Timer1.OnTimer = [] { throw std::out_of_range("grid cell out of range"); };
    form->Timer1.Interval = 10;
    driver.RenderAll();
    // The timer goes on firing and may add more boxes, so the wait is for at least two. Box 0 is
    // still the one from the click.
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.Boxes.size() >= 2; }, 5000));
    EXPECT_EQ(host.Boxes[1].Text, "grid cell out of range");
}

TEST_F(MainWindowTest, TimerTicksIntoTheModelAtItsInterval)
{
    int ticks = 0;
    form->Timer1.OnTimer = [&] { ++ticks; };
    auto* timer = window.findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->isActive());
    // Two ticks show that the timer repeats; the 5000 ms are only an upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 5000));
    form->Timer1.Enabled = false;
    // Switching the timer off in the model stops the Qt timer only with this render.
    driver.RenderAll();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(MainWindowTest, MouseMovesReachTheControlUnderThePointer)
{
    std::vector<std::string> moves;
    form->OnMouseMove = [&] { moves.push_back("Form1"); };
    form->Label13.OnMouseMove = [&] { moves.push_back("Label13"); };
    form->Panel2.OnMouseMove = [&] { moves.push_back("Panel2"); };
    // The handler swaps two pictures in the model. The last two checks need the widgets to follow
    // with no render called by the test.
    form->Image1.OnMouseMove = [&] {
        moves.push_back("Image1");
        form->Image1.Visible = false;
        form->Image4.Visible = true;
    };
    MoveOver(Find<QWidget>("Label13"), QPoint(3, 3));
    MoveOver(&window.Surface(), QPoint(660, 300));
    MoveOver(Find<QWidget>("Panel2"), QPoint(437, 232));
    // The move must not be passed on to the form's or the panel's handler either, so it leaves no
    // entry in `moves`.
    MoveOver(Find<QWidget>("CheckBox7"), QPoint(5, 5));  // no handler of its own
    MoveOver(Find<QWidget>("Image1"), QPoint(4, 8));
    EXPECT_EQ(moves, (std::vector<std::string>{"Label13", "Form1", "Panel2", "Image1"}));
    EXPECT_TRUE(Find<QWidget>("Image1")->isHidden());
    EXPECT_FALSE(Find<QWidget>("Image4")->isHidden());
}

TEST_F(MainWindowTest, PictureClickRunsTheModelsClickOnlyWhenEnabled)
{
    int clicks = 0;
    form->Image2.OnClick = [&] { ++clicks; };
    auto* picture = Find<QWidget>("Image2");
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 0);  // disabled by design until the data are ready
    form->Image2.Enabled = true;
    // The widget learns that the picture is enabled only here; before that the same click at the
    // same point is ignored.
    driver.RenderAll();
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
}

TEST_F(MainWindowTest, ClosingTheModelsWindowClosesTheWindow)
{
    window.ShowCentred();
    EXPECT_TRUE(form->Visible);
    // The form closes itself from inside a click handler, and the window must be gone once the
    // click returns.
    form->SpeedButton5.OnClick = [&] { form->Close(); };
    QTest::mouseClick(Find<QToolButton>("SpeedButton5"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
