#include "supervision/field_cleaning.h"

#include "core/amount_normalisation.h"
#include "core/char_classes.h"
#include "core/commission.h"
#include "core/record_name_limit.h"
#include "options/deal_options.h"
#include "platform/number_reading.h"
#include "platform/utf8.h"
#include "supervision/date_corrections.h"
#include "supervision/input_filters.h"
#include "terms/deal_terms.h"
#include "terms/field_bounds.h"

#include <algorithm>
#include <string>

namespace {

// The arrow beside the dates shows the grid's state, unless the mouse is on it.
void SyncArrowsWithGrid(TForm1& form, const DealOptions& options)
{
    if (options.Annuity) {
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

// Rebuilds the field from what keep makes of each character: the character to keep, or 0.
// Runs for six fields on every tick: characters are visited in place, and an ASCII one
// is appended as its byte.
template <typename Keep>
void KeepOnly(CalcState& calc, TEdit& edit, Keep keep)
{
    // Mostly the field holds ASCII characters that are all kept as they are: the rebuilt
    // text would be the text itself.
    const std::string& text = edit.Text();
    if (std::all_of(text.begin(), text.end(), [&](char c) {
            const auto ch = static_cast<unsigned char>(c);
            return ch < 0x80 && keep(char32_t{ch}) == char32_t{ch};
        })) {
        calc.LineText = text;
        return;
    }
    calc.LineText.clear();
    ForEachCodePoint(edit.Text(), [&](char32_t ch) {
        if (const char32_t kept = keep(ch)) {
            if (kept < 0x80)
                calc.LineText += static_cast<char>(kept);
            else
                calc.LineText += CodePointToUtf8(kept);
        }
    });
    edit.SetText(calc.LineText);
}

template <bool (*Test)(char32_t)>
char32_t KeepIf(char32_t ch)
{
    return Test(ch) ? ch : 0;
}

void CleanCharacters(TForm1& form)
{
    CalcState& c = form.Calc;
    KeepOnly(c, form.Edit1, KeepIf<IsNameChar>);
    KeepOnly(c, form.Edit2, DecimalChar);
    KeepOnly(c, form.Edit3, KeepIf<IsDigit>);
    KeepOnly(c, form.Edit4, DecimalChar);
    KeepOnly(c, form.Edit5, KeepIf<IsDigit>);
    // The commission keeps what it holds, but a pasted point is the comma there too.
    KeepOnly(c, form.Edit7, PointAsComma);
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

void CapDecimal(TForm1& form, TEdit& edit, const DecimalCap& max)
{
    if (ReadDecimal(edit.Text()) > max.Value) {
        form.host.Beep();
        edit.SetText(max.Text);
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

}  // namespace

void CleanFields(TForm1& form)
{
    const DealOptions options = ReadDealOptions(form);
    DefaultIfEmpty(form.Edit7, "0");
    SyncArrowsWithGrid(form, options);
    CleanCharacters(form);
    CutRecordNameToFit(form);

    AtLeastOne(form.Edit6);
    CapInteger(form, form.Edit6, MaxPaymentDay);
    CapDecimal(form, form.Edit7, MaxCommissionPercent);
    DefaultIfEmpty(form.Edit2, "0");
    CapDecimal(form, form.Edit2, MaxLoanAmount);
    UpdateCommissionAmount(form.Edit8, ReadCommissionTerms(form));

    AtLeastOne(form.Edit3);
    DefaultIfEmpty(form.Edit4, "0");
    CapDecimal(form, form.Edit4, MaxRatePercent);
    CapInteger(form, form.Edit3, MaxDeferral);
    AtLeastOne(form.Edit5);
    CapInteger(form, form.Edit5, MaxTermDays);

    ShowRecordButtons(form);
    NormaliseAmount(form);
    ShowSaveAndCalculate(form);
}
