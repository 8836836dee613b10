#include "core/record_name_limit.h"

#include "form/named_fields.h"

namespace {

constexpr const char* RecordExtension = ".kvt";

}  // namespace

bool FitsRecordFileName(const std::string& borrower, size_t limit)
{
    return borrower.size() + std::char_traits<char>::length(RecordExtension) <= limit;
}

std::string FittingRecordName(const std::string& borrower, size_t limit)
{
    const size_t extension = std::char_traits<char>::length(RecordExtension);
    if (FitsRecordFileName(borrower, limit))
        return borrower;
    size_t end = limit > extension ? limit - extension : 0;
    while (end > 0 && (static_cast<unsigned char>(borrower[end]) & 0xC0) == 0x80)
        --end;
    return borrower.substr(0, end);
}

std::string NameTooLongMessage(size_t limit)
{
    const size_t extension = std::char_traits<char>::length(RecordExtension);
    const size_t room = limit > extension ? limit - extension : 0;
    return "Имя заемщика слишком длинное для имени файла записи!\r\n"
           "Допустимо не более " +
           std::to_string(room / 2) + " русских букв (" + std::to_string(room) + " латинских).\r\n";
}

bool CheckRecordNameLength(TForm1& form, const std::string& addition)
{
    const size_t limit = form.Calc.Folders.NameMax;
    if (FitsRecordFileName(BorrowerField(form).Text() + addition, limit))
        return true;
    form.host.Beep();
    form.host.MessageBox(MsgKind::Error, MsgButtons::Ok, NameTooLongMessage(limit));
    return false;
}

void CutRecordNameToFit(TForm1& form)
{
    if (CheckRecordNameLength(form))
        return;
    BorrowerField(form).SetText(
        FittingRecordName(BorrowerField(form).Text(), form.Calc.Folders.NameMax));
}
