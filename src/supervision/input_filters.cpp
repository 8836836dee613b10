#include "supervision/input_filters.h"

#include "core/char_classes.h"
#include "core/record_name_limit.h"
#include "form/named_fields.h"
#include "platform/cp1251.h"
#include "platform/utf8.h"
#include "supervision/term_in_months.h"

namespace {

const char* const NameCharRefusedHead = "Этот знак <";
const char* const NameCharRefusedTail = "> не принимается в имени заемщика!";
const char* const NameCharRefusedSignature = "                        Разработчик программы";

void KeepDigitOrComma(char32_t& key) { key = DecimalKey(key); }

void KeepDigit(char32_t& key)
{
    if (!IsControlKey(key) && !IsDigit(key))
        key = 0;
}

}  // namespace

bool IsNameChar(char32_t ch) { return !IsForbiddenNameChar(ch) && IsCp1251Char(ch); }

std::string RefusedNameCharMessage(char32_t ch)
{
    return NameCharRefusedHead + CodePointToUtf8(ch) + NameCharRefusedTail + "\r\n" +
           NameCharRefusedSignature + "\r\n";
}

void Edit1KeyPress(TForm1& form, char32_t& key)
{
    if (IsNameChar(key)) {
        // A letter more would make the record's file name too long.
        if (!IsControlKey(key) && !CheckRecordNameLength(form, CodePointToUtf8(key)))
            key = 0;
        return;
    }
    form.host.Beep();
    form.host.MessageBox(MsgKind::Error, MsgButtons::Ok, RefusedNameCharMessage(key));
    key = 0;
}

void Edit2KeyPress(TForm1&, char32_t& key) { KeepDigitOrComma(key); }
void Edit4KeyPress(TForm1&, char32_t& key) { KeepDigitOrComma(key); }
void Edit7KeyPress(TForm1&, char32_t& key) { KeepDigitOrComma(key); }
void Edit3KeyPress(TForm1&, char32_t& key) { KeepDigit(key); }
void Edit5KeyPress(TForm1& form, char32_t& key)
{
    TermMonthsKey(form, key);
    KeepDigit(key);
}
void Edit6KeyPress(TForm1&, char32_t& key) { KeepDigit(key); }

void BindInputFilters(TForm1& form)
{
    const std::pair<TEdit*, void (*)(TForm1&, char32_t&)> filters[] = {
        {&BorrowerField(form), Edit1KeyPress},
        {&AmountField(form), Edit2KeyPress},
        {&DeferralField(form), Edit3KeyPress},
        {&RateField(form), Edit4KeyPress},
        {&TermField(form), Edit5KeyPress},
        {&PaymentDayField(form), Edit6KeyPress},
        {&CommissionPercentField(form), Edit7KeyPress},
    };
    for (const auto& entry : filters)
        entry.first->OnKeyPress = [&form, filter = entry.second](char32_t& key) {
            filter(form, key);
        };
}
