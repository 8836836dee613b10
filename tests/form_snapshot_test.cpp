#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "supervision/form_snapshot.h"

#include <gtest/gtest.h>

#include <functional>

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

}  // namespace
