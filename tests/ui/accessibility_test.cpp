/*
 * Checks what assistive technology is told about the main window. A form model is built on a
 * scripted host, shown through a real Qt window, and each test then asks Qt's accessibility
 * interface for names, descriptions and roles. The expected texts come from the model's captions
 * and hints or are written out in the test. Where a test changes the model, RenderAll has to run
 * before the widgets are queried, because the accessible texts are read from the widgets.
 */
#include "app/main_form.h"
#include "platform/accessible_text.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Members are built in the order written, and that order matters: Qt needs the application before
// a widget exists, the form and the driver take the host, and the window takes both. Destruction
// runs backwards, so the window goes before the form and driver it was given.
struct AccessibilityTest : ::testing::Test {
    QApplication& app = TestApp();
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    ModelDriver driver{host};
    MainWindow window{*form, driver};

    // The link between model and window is the name: a control's Name is the object name of its
    // widget. The result is null when no widget carries that name.
    QWidget* Widget(const TControl& control)
    {
        return window.findChild<QWidget*>(ToQt(control.Name));
    }
};

// Picks the control types whose name and description the first test demands. A pointer
// dynamic_cast gives null for a type that does not match, so a control of none of these types,
// such as a label, is passed over.
bool Speaks(const TControl& control)
{
    return dynamic_cast<const TEdit*>(&control) || dynamic_cast<const TDateTimePicker*>(&control) ||
           dynamic_cast<const TCheckBox*>(&control) || dynamic_cast<const TUpDown*>(&control) ||
           dynamic_cast<const TSpeedButton*>(&control) ||
           dynamic_cast<const TStringGrid*>(&control);
}

TEST_F(AccessibilityTest, EveryFieldAndButtonHasARussianNameAndDescription)
{
    // Ё and ё lie outside the А-я range in Unicode, so the pattern lists them separately.
    const QRegularExpression cyrillic("[А-Яа-яЁё]");
    int checked = 0;
    for (TControl* control : form->Controls()) {
        if (!Speaks(*control))
            continue;
        // Qt returns a null interface for a null object, so a control without a widget stops the
        // test at the next line with its name in the message.
        QAccessibleInterface* speaker = QAccessible::queryAccessibleInterface(Widget(*control));
        ASSERT_NE(speaker, nullptr) << control->Name;
        const QString name = speaker->text(QAccessible::Name);
        const QString description = speaker->text(QAccessible::Description);
        EXPECT_TRUE(name.contains(cyrillic)) << control->Name << ": " << name.toStdString();
        EXPECT_TRUE(description.contains(cyrillic))
            << control->Name << ": " << description.toStdString();
        // The pattern above accepts any text with one Cyrillic letter; these two comparisons tie
        // the spoken words to what the platform functions derive from the same control.
        EXPECT_EQ(name, ToQt(AccessibleNameOf(*control))) << control->Name;
        EXPECT_EQ(description, ToQt(AccessibleDescriptionOf(*control))) << control->Name;
        ++checked;
    }
    EXPECT_GT(checked, 30);  // the loop above did see the window's controls
}

TEST_F(AccessibilityTest, LabelsAreTheBuddiesAndTheNamesOfTheirFields)
{
    // Labels and fields are not numbered alike (Label4 goes with Edit2, Label7 with Edit5), so
    // each pair is spelled out.
    const std::pair<TLabel*, TControl*> pairs[] = {
        {&form->Label1, &form->Edit1},           {&form->Label4, &form->Edit2},
        {&form->Label2, &form->DateTimePicker1}, {&form->Label7, &form->Edit5},
        {&form->Label3, &form->DateTimePicker2}, {&form->Label8, &form->DateTimePicker3},
        {&form->Label6, &form->Edit4},           {&form->Label5, &form->Edit3},
        {&form->Label9, &form->Edit7},           {&form->Label10, &form->Edit8},
    };
    for (const auto& [label, field] : pairs) {
        // The cast is unchecked and relies on each of these labels being shown by a QLabel.
        EXPECT_EQ(static_cast<QLabel*>(Widget(*label))->buddy(), Widget(*field)) << label->Name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Widget(*field))->text(QAccessible::Name),
                  ToQt(label->Caption).simplified())
            << field->Name;
    }
}

TEST_F(AccessibilityTest, NamesFollowWhatTheControlsShow)
{
    // The caption has a double space inside and the hint has spaces at both ends; the expected
    // names below have single spaces and none at the ends.
    form->CheckBox7.Caption = "Аннуитетный расчет платежей  включен";
    form->SpeedButton4.Hint = " Сохранить запись Иванов ";
    driver.RenderAll();
    auto name = [&](const TControl& c) {
        return QAccessible::queryAccessibleInterface(Widget(c))->text(QAccessible::Name);
    };
    EXPECT_EQ(name(form->CheckBox7), "Аннуитетный расчет платежей включен");
    EXPECT_EQ(name(form->SpeedButton4), "Сохранить запись Иванов");
    // The description is built from the tidied hint with the keyboard shortcut added after a
    // comma.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Widget(form->SpeedButton4))
                  ->text(QAccessible::Description),
              "Сохранить запись Иванов, клавиша Ctrl+S");
}

}  // namespace

namespace {

TEST_F(AccessibilityTest, TheWindowIsAFrameAndEveryArrowSaysWhatItDoesToWhichField)
{
    driver.RenderAll();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), ToQt(form->Caption));

    // A spinner is one control in the model but two arrow widgets in the window, named after it:
    // UpDown2 gives UpDown2Up and UpDown2Down. The first must be called "Увеличить: Срок кредита в
    // днях", so that an arrow makes sense without its field.
    const std::pair<TUpDown*, const char*> spinners[] = {
        {&form->UpDown2, "Срок кредита в днях"},
        {&form->UpDown4, "Номер 1-го платежа по возврату основного долга"},
    };
    for (const auto& [spinner, field] : spinners)
        for (const auto& [suffix, verb] :
             {std::pair{"Up", "Увеличить: "}, {"Down", "Уменьшить: "}}) {
            auto* arrow = window.findChild<QWidget*>(ToQt(spinner->Name) + suffix);
            ASSERT_NE(arrow, nullptr) << spinner->Name << suffix;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(arrow)->text(QAccessible::Name),
                      verb + QString(field));
        }
}

// A mode switched off blanks its box's caption; the box still says which mode it is.
TEST_F(AccessibilityTest, ABoxWithoutCaptionSaysItsMode)
{
    // Renders before each reading, so a caption set just above is already in the widget when its
    // name is asked for.
    const auto name = [&](const TControl& c) {
        driver.RenderAll();
        return QAccessible::queryAccessibleInterface(Widget(c))->text(QAccessible::Name);
    };
    form->CheckBox2.Caption = "";
    EXPECT_EQ(name(form->CheckBox2), "Платежи в заданный день месяца");
    // Once a caption is back it replaces the fixed mode name, with its long run of spaces reduced
    // to one.
    form->CheckBox2.Caption = "День платежей в районе            числа месяца";
    EXPECT_EQ(name(form->CheckBox2), "День платежей в районе числа месяца");
}

}  // namespace
