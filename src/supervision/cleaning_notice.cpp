/*
 * Collects fields whose text the cleaning altered, then reports them together in one notice. Note
 * and NoteDropped must get the old text before the field is overwritten, and Tell comes last, when
 * the fields hold their final text. The entries point at the edits, so these must outlive the
 * notice.
 */
#include "supervision/cleaning_notice.h"

#include "form/named_fields.h"

#include <algorithm>

namespace {

// The field as its label names it; the payment day's label is the option box's caption.
const char* FieldTitle(const TForm1& form, const TEdit& edit)
{
    // Fields are told apart by address, so the edit must be the form's own object and not a copy.
    if (&edit == &BorrowerField(form))
        return "Заемщик";
    if (&edit == &AmountField(form))
        return "Сумма кредита в рублях";
    if (&edit == &DeferralField(form))
        return "Номер 1-го платежа по возврату основного долга";
    if (&edit == &RateField(form))
        return "Ставка по кредиту (%годовых)";
    if (&edit == &TermField(form))
        return "Срок кредита в днях";
    if (&edit == &PaymentDayField(form))
        return "День платежа";
    if (&edit == &CommissionPercentField(form))
        return "% комиссии за сделку";
    return "Поле";
}

// Control characters as their pictures (U+2400 on): the line must show them, not end at them.
std::string Shown(const std::string& text)
{
    std::string shown;
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            shown += "\xE2\x90";
            // A tab, 0x09, gives the third byte 0x89, so the three bytes E2 90 89 spell U+2409.
            shown += static_cast<char>(0x80 + byte);
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

void CleaningNotice::Note(const TEdit& edit, const std::string& before)
{
    if (std::none_of(changes_.begin(), changes_.end(),
                     [&](const Change& c) { return c.Edit == &edit; }))
        changes_.push_back({&edit, before});
}

void CleaningNotice::NoteDropped(const TEdit& edit, const std::string& before)
{
    dropped_ = true;
    Note(edit, before);
}

void CleaningNotice::Tell(TForm1& form) const
{
    std::string line;
    for (const Change& c : changes_) {
        // Later steps can bring a field back to its first text; it is then left out, and if that
        // empties the line there is no beep either.
        if (c.Edit->Text() == c.Before)
            continue;
        if (!line.empty())
            line += "; ";
        line += std::string(FieldTitle(form, *c.Edit)) + ": «" + Shown(c.Before) + "» → «" +
                Shown(c.Edit->Text()) + "»";
    }
    if (line.empty())
        return;
    if (dropped_)
        form.host.Beep();
    form.host.ShowNotice(CleaningNoticeHead + line);
}
