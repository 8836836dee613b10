#include "supervision/field_cleaning.h"

#include "core/amount_normalisation.h"
#include "core/char_classes.h"
#include "core/commission.h"
#include "platform/number_reading.h"
#include "platform/utf8.h"
#include "supervision/date_corrections.h"
#include "supervision/input_filters.h"

#include <string>

namespace {

constexpr int64_t MaxPaymentDay = 31;
constexpr long double MaxCommissionPercent = 10;
constexpr int64_t MaxDeferral = 316;

// The arrow beside the dates shows the grid's state, unless the mouse is on it.
void SyncArrowsWithGrid(TForm1& form)
{
    if (form.CheckBox7.Checked()) {
        form.Image1.Visible = false;
    } else if (!form.StringGrid1.Visible) {
        if (!form.Image4.Visible)
            form.Image1.Visible = true;
        form.Image3.Visible = false;
    } else {
        if (!form.Image5.Visible)
            form.Image3.Visible = true;
        form.Image1.Visible = false;
    }
}

template <typename Keep>
void KeepOnly(CalcState& calc, TEdit& edit, Keep keep)
{
    calc.LineText.clear();
    for (const char32_t ch : Utf8ToCodePoints(edit.Text()))
        if (keep(ch))
            calc.LineText += CodePointToUtf8(ch);
    edit.SetText(calc.LineText);
}

void CleanCharacters(TForm1& form)
{
    CalcState& c = form.Calc;
    KeepOnly(c, form.Edit1, IsNameChar);
    KeepOnly(c, form.Edit2, IsDigitOrComma);
    KeepOnly(c, form.Edit3, IsDigit);
    KeepOnly(c, form.Edit4, IsDigitOrComma);
    KeepOnly(c, form.Edit5, IsDigit);
}

void DefaultIfEmpty(TEdit& edit, const char* text)
{
    if (edit.Text().empty())
        edit.SetText(text);
}

// Empty or a bare "0": the count starts at one.
void AtLeastOne(TEdit& edit)
{
    if (edit.Text().empty() || edit.Text() == "0")
        edit.SetText("1");
}

void CapInteger(TForm1& form, TEdit& edit, int64_t max)
{
    if (ReadInteger(edit.Text()) > max) {
        form.host.Beep();
        edit.SetText(std::to_string(max));
    }
}

void CapCommissionPercent(TForm1& form)
{
    if (ReadDecimal(form.Edit7.Text()) > MaxCommissionPercent) {
        form.host.Beep();
        form.Edit7.SetText("10");
    }
}

void NormaliseAmount(TForm1& form)
{
    form.Calc.LineText = form.Edit2.Text();
    form.Edit2.SetText(NormaliseAmountOnce(form.Calc.LineText));
}

void ShowRecordButtons(TForm1& form)
{
    const std::string& name = form.Edit1.Text();
    form.SpeedButton8.Visible = !name.empty();
    if (!name.empty())
        form.SpeedButton8.Hint = DeleteRecordHint + name + " ";
}

void ShowSaveAndCalculate(TForm1& form)
{
    const std::string& name = form.Edit1.Text();
    const bool input = !name.empty() && !form.Edit2.Text().empty();
    if (input) {
        if (!form.SpeedButton9.Visible && !form.SpeedButton10.Visible)
            form.SpeedButton9.Visible = true;
        form.SpeedButton4.Hint = SaveRecordHint + name + " ";
    }
    form.SpeedButton4.Visible = input;
    form.SpeedButton6.Visible = input;
}

} // namespace

void CleanFields(TForm1& form)
{
    DefaultIfEmpty(form.Edit7, "0");
    SyncArrowsWithGrid(form);
    CleanCharacters(form);

    AtLeastOne(form.Edit6);
    CapInteger(form, form.Edit6, MaxPaymentDay);
    CapCommissionPercent(form);
    DefaultIfEmpty(form.Edit2, "0");
    UpdateCommissionAmount(form);

    AtLeastOne(form.Edit3);
    DefaultIfEmpty(form.Edit4, "0");
    CapInteger(form, form.Edit3, MaxDeferral);
    AtLeastOne(form.Edit5);
    CapInteger(form, form.Edit5, MaxTermDays);

    ShowRecordButtons(form);
    NormaliseAmount(form);
    ShowSaveAndCalculate(form);
}
