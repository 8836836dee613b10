#include "supervision/form_snapshot.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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
// Returns the text's end in `out`, which has room for any whole day's text; the rare
// fraction comes back in `other` instead.
char* WriteDate(char* out, double date, std::string& other)
{
    if (date == std::trunc(date) && std::fabs(date) < 1e15 && !std::signbit(date)) {
        out = std::to_chars(out, out + 16, static_cast<int64_t>(date)).ptr;
        std::memcpy(out, ".000000", 7);
        return out + 7;
    }
    other = std::to_string(date);
    return out;
}

constexpr size_t DateRoom = 16 + 7;

}  // namespace

std::string ControlsSnapshot(TForm1& form)
{
    const std::vector<TControl*> controls = form.Controls();
    const std::vector<Kind>& kinds = KindsOf(controls);
    // Measured first and written in place: settling a form takes a snapshot on every tick.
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
    std::string s(room, '\0');
    char* out = s.data();
    for (size_t i = 0; i < controls.size(); ++i) {
        TControl* c = controls[i];
        *out++ = c->Visible ? '1' : '0';
        switch (kinds[i]) {
        case Kind::Edit: {
            const std::string& text = static_cast<TEdit*>(c)->Text();
            std::memcpy(out, text.data(), text.size());
            out += text.size();
            break;
        }
        case Kind::CheckBox:
            *out++ = static_cast<TCheckBox*>(c)->Checked() ? '1' : '0';
            break;
        case Kind::Picker: {
            std::string other;
            out = WriteDate(out, static_cast<TDateTimePicker*>(c)->Date, other);
            if (!other.empty()) {
                const size_t at = static_cast<size_t>(out - s.data());
                s.insert(at, other);
                out = s.data() + at + other.size();
            }
            break;
        }
        case Kind::Other:
            break;
        }
        *out++ = '\x1f';
    }
    s.resize(static_cast<size_t>(out - s.data()));
    return s;
}

std::string FormSnapshot(TForm1& form)
{
    std::string s = ControlsSnapshot(form);
    for (int row = 0; row < TStringGrid::StoreRows; ++row)
        for (int col = 0; col < form.StringGrid1.ColCount(); ++col)
            s += form.StringGrid1.Cell(col, row) + '\x1f';
    return s;
}
