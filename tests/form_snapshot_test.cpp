#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "supervision/form_snapshot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(ControlsSnapshot, EveryKindOfInputMovesItAndNothingElseDoes)
{
    ScriptedHost host;
    auto first = CreateMainForm(host);
    auto second = CreateMainForm(host);
    const std::string fresh = ControlsSnapshot(*first);
    EXPECT_EQ(ControlsSnapshot(*second), fresh);
    EXPECT_EQ(ControlsSnapshot(*first), fresh);

    const std::pair<const char*, std::function<void(TForm1&)>> changes[] = {
        {"edit", [](TForm1& f) { f.Edit2.SetText(f.Edit2.Text() + "1"); }},
        {"box", [](TForm1& f) { f.CheckBox6.SetChecked(!f.CheckBox6.Checked()); }},
        {"picker", [](TForm1& f) { f.DateTimePicker2.Date += 1; }},
        {"visibility", [](TForm1& f) { f.Label9.Visible = !f.Label9.Visible; }},
    };
    for (const auto& [what, change] : changes) {
        auto form = CreateMainForm(host);
        change(*form);
        EXPECT_NE(ControlsSnapshot(*form), fresh) << what;
    }
}

TEST(ControlsSnapshot, APickersDateReadsAsTheLibrarysFixedText)
{
    ScriptedHost host;
    auto form = CreateMainForm(host);
    for (double date :
         {0.0, -0.0, 39036.0, -693593.0, 2958465.0, 39036.5, 1e-7, -1e-7, 1e15, 4e15}) {
        form->DateTimePicker3.Date = date;
        const std::string entry = std::string("\x1f") +
                                  (form->DateTimePicker3.Visible ? '1' : '0') +
                                  std::to_string(date) + '\x1f';
        EXPECT_NE(ControlsSnapshot(*form).find(entry), std::string::npos) << date;
    }
}

// The snapshot written in place reads as the plain concatenation: per control its
// visibility, then an edit's text, a box's state or a picker's "%f" date, and a separator.
TEST(ControlsSnapshot, ReadsAsEachControlsTextInTurn)
{
    auto plain = [](TForm1& f) {
        std::string s;
        for (TControl* c : f.Controls()) {
            s += c->Visible ? '1' : '0';
            if (auto* edit = dynamic_cast<TEdit*>(c))
                s += edit->Text();
            else if (auto* box = dynamic_cast<TCheckBox*>(c))
                s += box->Checked() ? '1' : '0';
            else if (auto* picker = dynamic_cast<TDateTimePicker*>(c))
                s += std::to_string(picker->Date);
            s += '\x1f';
        }
        return s;
    };
    struct Case {
        double issue, ret;
        std::string name;
    };
    const Case cases[] = {
        {39036.0, 39400.0, "Иванов Иван"},
        {39036.25, 39400.0, ""},  // a fraction before other controls
        {-0.0, 1e15, std::string(300, 'x')},
        {-693593.0, 2958465.5, "a"},
    };
    ScriptedHost host;
    for (const Case& c : cases) {
        auto form = CreateMainForm(host);
        form->DateTimePicker1.Date = c.issue;
        form->DateTimePicker2.Date = c.ret;
        form->Edit1.SetText(c.name);
        form->CheckBox2.SetChecked(true);
        form->Label9.Visible = false;
        EXPECT_EQ(ControlsSnapshot(*form), plain(*form)) << c.issue << " " << c.ret;
    }
}

}  // namespace
