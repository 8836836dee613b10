// The window driven by any sequence of what a user can do to it: keys typed through the
// fields' filters, pastes that bypass them, ticks, the option boxes, the spinners, the date
// pickers and the hand-entered grid's commands and cells. Nothing may crash, and after a
// tick that passes, every field holds what its cleaning keeps: no control character, only
// digits and the comma in the amount and the rate, digits in the term and the deferral,
// each within its bounds.
#include "app/main_form.h"
#include "platform/convert_error.h"
#include "platform/number_reading.h"
#include "platform/scripted_host.h"
#include "platform/utf8.h"
#include "terms/field_bounds.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A broken promise names its line, so that a finding says which field broke it.
void Require(bool holds, unsigned line = __builtin_LINE())
{
    if (holds)
        return;
    std::fprintf(stderr, "form_input_fuzz.cpp:%u: the settled form breaks its promise\n", line);
    std::abort();
}

// The characters a byte stands for: the keys of a Russian keyboard and what pastes bring
// besides (other scripts' digits, signs, blanks, control characters).
char32_t CharacterOf(uint8_t byte)
{
    static constexpr std::array<char32_t, 16> others = {
        U'\0', U'\t', U'\r', U'\n', U'\u00A0', U'\u0663', U'\u20AC', U'\u263A',
        U'Ё',  U'ё',  U'-',  U'e',  U'.',      U',',      U'\u202F', U'\u2212'};
    if (byte < 0x60)
        return byte < 0x20 ? others[byte & 0x0F] : char32_t{byte};
    if (byte < 0xA0)
        return U'А' + (byte - 0x60);  // А..я
    return U'0' + (byte % 10);
}

struct Input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool More() const { return at < size; }
    uint8_t Next() { return at < size ? data[at++] : 0; }
};

class Session {
public:
    Session() { Tick(); }

    // A step as the window takes it: a field that cannot be read, met by a command's own
    // tick, is told in a box, after which the form works again.
    void Step(Input& in)
    {
        try {
            Act(in);
        } catch (const EConvertError&) {
            f.Calc.EventsEnabled = 1;
        }
    }

    void Act(Input& in)
    {
        switch (in.Next() % 10) {
        case 0:
            Type(EditOf(in.Next()), CharacterOf(in.Next()));
            break;
        case 1:
            Paste(EditOf(in.Next()), in);
            break;
        case 2:
            Tick();
            break;
        case 3:
            BoxOf(in.Next()).Click();
            break;
        case 4:
            UpDownOf(in.Next()).ClickArrow((in.Next() & 1) != 0);
            break;
        case 5:
            PickerOf(in.Next()).UserSetDate(
                EncodeDate(2000 + in.Next() % 40, 1 + in.Next() % 12, 1 + in.Next() % 28));
            break;
        case 6:
            GridCommand(in.Next());
            break;
        case 7:
            GridCell(in);
            break;
        default:
            host.Clock += 100 * (in.Next() % 8);
            Tick();
            break;
        }
    }

    // What the window shows after the user stopped: the cleaning has settled every field.
    void Settle()
    {
        host.Clock += 10000;
        for (int i = 0; i < 3; ++i)
            if (!Tick())
                return;
        // A field that cannot be read stops the cleaning where it stands, told once and
        // then quietly on every tick, till the user mends it.
        if (!f.Calc.ReportedTickFailure.empty())
            return;
        for (const TEdit* edit :
             {&f.Edit1, &f.Edit2, &f.Edit3, &f.Edit4, &f.Edit5, &f.Edit6, &f.Edit7, &f.Edit8})
            for (const char c : edit->Text())
                Require(static_cast<unsigned char>(c) >= 0x20);
        for (const TEdit* edit : {&f.Edit2, &f.Edit4})
            for (const char c : edit->Text())
                Require((c >= '0' && c <= '9') || c == ',');
        for (const TEdit* edit : {&f.Edit3, &f.Edit5})
            for (const char c : edit->Text())
                Require(c >= '0' && c <= '9');
        Require(ReadInteger(f.Edit5.Text()) <= MaxTermDays);
        Require(ReadInteger(f.Edit3.Text()) <= MaxDeferral);
        try {
            Require(ReadDecimal(f.Edit2.Text()) <= MaxLoanAmount.Value);
            Require(ReadDecimal(f.Edit4.Text()) <= MaxRatePercent.Value);
        } catch (const EConvertError&) {
            // "1,,5" is kept as typed and refused by the tick with its box: not this check's.
        }
    }

private:
    // A tick as the window runs it: a field that cannot be read is told in a box, after
    // which the form works again.
    bool Tick()
    {
        try {
            f.Timer1.Tick();
            return true;
        } catch (const EConvertError&) {
            f.Calc.EventsEnabled = 1;
            return false;
        }
    }

    TEdit& EditOf(uint8_t byte)
    {
        const std::array<TEdit*, 7> edits = {&f.Edit1, &f.Edit2, &f.Edit3, &f.Edit4,
                                             &f.Edit5, &f.Edit6, &f.Edit7};
        return *edits[byte % edits.size()];
    }
    TCheckBox& BoxOf(uint8_t byte)
    {
        const std::array<TCheckBox*, 8> boxes = {&f.CheckBox1, &f.CheckBox2, &f.CheckBox3,
                                                 &f.CheckBox4, &f.CheckBox5, &f.CheckBox6,
                                                 &f.CheckBox7, &f.CheckBox8};
        return *boxes[byte % boxes.size()];
    }
    TUpDown& UpDownOf(uint8_t byte)
    {
        const std::array<TUpDown*, 5> arrows = {&f.UpDown1, &f.UpDown2, &f.UpDown3, &f.UpDown4,
                                                &f.UpDown5};
        return *arrows[byte % arrows.size()];
    }
    TDateTimePicker& PickerOf(uint8_t byte)
    {
        const std::array<TDateTimePicker*, 3> pickers = {&f.DateTimePicker1, &f.DateTimePicker2,
                                                         &f.DateTimePicker3};
        return *pickers[byte % pickers.size()];
    }

    // A key as the view takes it: the filter may refuse it (0) or change it; Backspace
    // takes the last character away.
    void Type(TEdit& edit, char32_t key)
    {
        if (edit.ReadOnly)
            return;
        const char32_t passed = edit.KeyPress(key);
        std::u32string text = Utf8ToCodePoints(edit.Text());
        if (passed == U'\b') {
            if (!text.empty())
                text.pop_back();
        } else if (passed >= 0x20) {
            text += passed;
        } else {
            return;
        }
        edit.UserEdit(CodePointsToUtf8(text), host.Clock);
        host.Clock += 250;
    }

    void Paste(TEdit& edit, Input& in)
    {
        std::u32string text;
        for (int n = in.Next() % 12; n > 0 && in.More(); --n)
            text += CharacterOf(in.Next());
        edit.UserEdit(CodePointsToUtf8(text), host.Clock);
    }

    void GridCommand(uint8_t byte)
    {
        switch (byte % 5) {
        case 0:
            f.SpeedButton9.Click();
            break;
        case 1:
            f.SpeedButton10.Click();
            break;
        case 2:
            f.SpeedButton12.Click();
            break;
        case 3:
            f.Image4.Click();
            break;
        default:
            f.Image5.Click();
            break;
        }
    }

    // A key typed into a cell of the grid's amounts, through the grid's filter.
    void GridCell(Input& in)
    {
        TStringGrid& grid = f.StringGrid1;
        if (!grid.Visible || grid.ColCount() < 2)
            return;
        const int col = 1 + in.Next() % (grid.ColCount() - 1);
        const int row = 1 + in.Next() % 24;
        const char32_t passed = grid.KeyPress(CharacterOf(in.Next()));
        if (passed < 0x20)
            return;
        grid.UserEditCell(col, row, grid.Cell(col, row) + CodePointToUtf8(passed), host.Clock);
    }

    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    TForm1& f = *form;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Session session;
    Input in{data, size};
    for (int steps = 0; in.More() && steps < 200; ++steps)
        session.Step(in);
    session.Settle();
    return 0;
}
