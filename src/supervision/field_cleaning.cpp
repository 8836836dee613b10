#include "supervision/field_cleaning.h"

#include "core/amount_normalisation.h"
#include "core/char_classes.h"
#include "core/commission.h"
#include "core/record_name_limit.h"
#include "form/named_fields.h"
#include "options/deal_options.h"
#include "platform/number_reading.h"
#include "platform/utf8.h"
#include "supervision/cleaning_notice.h"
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
    } else if (!ManualGrid(form).Visible) {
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
// Blanks are dropped without a word: they come with every pasted figure.
bool IsBlank(char32_t ch)
{
    return ch == U' ' || ch == U'\t' || ch == U'\u00A0' || ch == U'\u202F';
}

template <typename Keep>
void KeepOnly(CalcState& calc, CleaningNotice& notice, TEdit& edit, Keep keep)
{
    // Mostly the field holds ASCII characters that are all kept as they are: the rebuilt
    // text would be the text itself.
    const std::string& text = edit.Text();
    if (std::all_of(text.begin(), text.end(), [&](char c) {
            const auto ch = static_cast<unsigned char>(c);
            // A NUL is refused as 0 too: it must take the slow path to go.
            return ch != 0 && ch < 0x80 && keep(char32_t{ch}) == char32_t{ch};
        })) {
        calc.LineText = text;
        return;
    }
    calc.LineText.clear();
    bool dropped = false;
    ForEachCodePoint(edit.Text(), [&](char32_t ch) {
        if (const char32_t kept = keep(ch)) {
            if (kept < 0x80)
                calc.LineText += static_cast<char>(kept);
            else
                calc.LineText += CodePointToUtf8(kept);
        } else {
            dropped = dropped || !IsBlank(ch);
        }
    });
    if (dropped)
        notice.NoteDropped(edit, edit.Text());
    edit.SetText(calc.LineText);
}

template <bool (*Test)(char32_t)>
char32_t KeepIf(char32_t ch)
{
    return Test(ch) ? ch : 0;
}

// A control character has no place in a name that becomes a file name and a box's text:
// a NUL would cut the box short.
bool IsCleanNameChar(char32_t ch) { return !IsControlKey(ch) && IsNameChar(ch); }

void CleanCharacters(TForm1& form, CleaningNotice& notice)
{
    CalcState& c = form.Calc;
    KeepOnly(c, notice, BorrowerField(form), KeepIf<IsCleanNameChar>);
    KeepOnly(c, notice, AmountField(form), DecimalChar);
    KeepOnly(c, notice, DeferralField(form), KeepIf<IsDigit>);
    KeepOnly(c, notice, RateField(form), DecimalChar);
    KeepOnly(c, notice, TermField(form), KeepIf<IsDigit>);
    // The commission keeps what it holds, but a pasted point is the comma there too.
    KeepOnly(c, notice, CommissionPercentField(form),
             [](char32_t ch) { return IsControlKey(ch) ? char32_t{0} : PointAsComma(ch); });
    // The payment day keeps what its key filter let by, but no control character.
    KeepOnly(c, notice, PaymentDayField(form),
             [](char32_t ch) { return IsControlKey(ch) ? char32_t{0} : ch; });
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

void CapInteger(TForm1& form, CleaningNotice& notice, TEdit& edit, int64_t max)
{
    if (ReadInteger(edit.Text()) > max) {
        form.host.Beep();
        notice.Note(edit, edit.Text());
        edit.SetText(std::to_string(max));
    }
}

void CapDecimal(TForm1& form, CleaningNotice& notice, TEdit& edit, const DecimalCap& max)
{
    if (ReadDecimal(edit.Text()) > max.Value) {
        form.host.Beep();
        notice.Note(edit, edit.Text());
        edit.SetText(max.Text);
    }
}

void NormaliseAmount(TForm1& form)
{
    form.Calc.LineText = AmountField(form).Text();
    AmountField(form).SetText(NormaliseAmountOnce(form.Calc.LineText));
}

void ShowRecordButtons(TForm1& form)
{
    const std::string& name = BorrowerField(form).Text();
    form.SpeedButton8.Visible = !name.empty();
    if (!name.empty())
        form.SpeedButton8.Hint = DeleteRecordHint + name + " ";
}

void ShowSaveAndCalculate(TForm1& form)
{
    const std::string& name = BorrowerField(form).Text();
    const bool input = !name.empty() && !AmountField(form).Text().empty();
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
    DefaultIfEmpty(CommissionPercentField(form), "0");
    SyncArrowsWithGrid(form, options);
    CleaningNotice notice;
    CleanCharacters(form, notice);
    CutRecordNameToFit(form);

    AtLeastOne(PaymentDayField(form));
    CapInteger(form, notice, PaymentDayField(form), MaxPaymentDay);
    CapDecimal(form, notice, CommissionPercentField(form), MaxCommissionPercent);
    DefaultIfEmpty(AmountField(form), "0");
    CapDecimal(form, notice, AmountField(form), MaxLoanAmount);
    UpdateCommissionAmount(CommissionAmountField(form), ReadCommissionTerms(form));

    AtLeastOne(DeferralField(form));
    DefaultIfEmpty(RateField(form), "0");
    CapDecimal(form, notice, RateField(form), MaxRatePercent);
    CapInteger(form, notice, DeferralField(form), MaxDeferral);
    AtLeastOne(TermField(form));
    CapInteger(form, notice, TermField(form), MaxTermDays);

    ShowRecordButtons(form);
    NormaliseAmount(form);
    ShowSaveAndCalculate(form);
    notice.Tell(form);
}
