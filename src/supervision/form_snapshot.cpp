#include "supervision/form_snapshot.h"

std::string ControlsSnapshot(TForm1& form)
{
    std::string s;
    for (TControl* c : form.Controls()) {
        s += c->Visible ? '1' : '0';
        if (auto* e = dynamic_cast<TEdit*>(c))
            s += e->Text();
        else if (auto* b = dynamic_cast<TCheckBox*>(c))
            s += b->Checked() ? '1' : '0';
        else if (auto* p = dynamic_cast<TDateTimePicker*>(c))
            s += std::to_string(p->Date);
        s += '\x1f';
    }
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
