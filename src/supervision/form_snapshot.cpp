#include "supervision/form_snapshot.h"

#include "form/named_fields.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

enum class Kind : uint8_t { Other, Edit, CheckBox, Picker };

Kind KindOf(TControl* c)
{
    if (dynamic_cast<TEdit*>(c))
        return Kind::Edit;
    if (dynamic_cast<TCheckBox*>(c))
        return Kind::CheckBox;
    if (dynamic_cast<TDateTimePicker*>(c))
        return Kind::Picker;
    return Kind::Other;
}

// Every main form lists the same kinds of control in the same order, so their kinds are
// looked up once: the settling of a form takes several snapshots, the report tool settles
// thousands of forms.
const std::vector<Kind>& KindsOf(const std::vector<TControl*>& controls)
{
    static const std::vector<Kind> kinds = [&controls] {
        std::vector<Kind> found;
        for (TControl* c : controls)
            found.push_back(KindOf(c));
        return found;
    }();
    return kinds;
}

// std::to_string's "%f" text of a date, whole days written without the format engine.
void AppendDate(std::string& s, double date)
{
    if (date == std::trunc(date) && std::fabs(date) < 1e15 && !std::signbit(date)) {
        char digits[24];
        s.append(digits,
                 std::to_chars(digits, digits + sizeof digits, static_cast<int64_t>(date)).ptr);
        s += ".000000";
        return;
    }
    s += std::to_string(date);
}

// Room for a whole day's text; the rare fraction may take more.
constexpr size_t DateRoom = 16 + 7;

}  // namespace

std::string ControlsSnapshot(TForm1& form)
{
    const std::vector<TControl*> controls = form.Controls();
    const std::vector<Kind>& kinds = KindsOf(controls);
    // Measured first so that the appends never grow it: settling takes one on every tick.
    size_t room = 0;
    for (size_t i = 0; i < controls.size(); ++i) {
        room += 2;  // visibility and separator
        if (kinds[i] == Kind::Edit)
            room += static_cast<TEdit*>(controls[i])->Text().size();
        else if (kinds[i] == Kind::CheckBox)
            room += 1;
        else if (kinds[i] == Kind::Picker)
            room += DateRoom;
    }
    std::string s;
    s.reserve(room);
    for (size_t i = 0; i < controls.size(); ++i) {
        TControl* c = controls[i];
        s += c->Visible ? '1' : '0';
        switch (kinds[i]) {
        case Kind::Edit:
            s += static_cast<TEdit*>(c)->Text();
            break;
        case Kind::CheckBox:
            s += static_cast<TCheckBox*>(c)->Checked() ? '1' : '0';
            break;
        case Kind::Picker:
            AppendDate(s, static_cast<TDateTimePicker*>(c)->Date);
            break;
        case Kind::Other:
            break;
        }
        s += '\x1f';
    }
    return s;
}

std::string FormSnapshot(TForm1& form)
{
    std::string s = ControlsSnapshot(form);
    for (int row = 0; row < TStringGrid::StoreRows; ++row)
        for (int col = 0; col < ManualGrid(form).ColCount(); ++col)
            s += ManualGrid(form).Cell(col, row) + '\x1f';
    return s;
}
