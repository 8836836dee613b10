#include "records/record_check.h"

#include "platform/convert_error.h"
#include "platform/cp1251.h"
#include "platform/date_value.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"
#include "records/record_file_error.h"
#include "records/record_format.h"

namespace {

// Reads lines in order, without copying them; past the end it yields empty lines, as a
// text file would.
class LineCursor {
public:
    explicit LineCursor(const std::vector<std::string>& lines) : lines_(lines) {}
    bool AtEnd() const { return next_ >= lines_.size(); }
    const std::string& Next()
    {
        last_ = AtEnd() ? &PastTheEnd : &lines_[next_];
        ++next_;
        return *last_;
    }
    const std::string& Last() const { return *last_; }

private:
    static inline const std::string PastTheEnd;
    const std::vector<std::string>& lines_;
    size_t next_ = 0;
    const std::string* last_ = &PastTheEnd;
};

// dd.mm.yyyy of a day the calendar has, not before the pickers' earliest date.
bool IsRecordDate(const std::string& line)
{
    if (line.size() != 10 || line[2] != '.' || line[5] != '.')
        return false;
    try {
        return StrToDate(line) >= EncodeDate(1945, 1, 1);
    } catch (const EConvertError&) {
        return false;
    }
}

bool IsRowCount(const std::string& line)
{
    try {
        const auto n = Round(ReadDecimal(line));
        return n >= 0 && n <= ManualLastRow;
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace

RecordCheckResult CheckRecordLines(const std::vector<std::string>& lines)
{
    RecordCheckResult r;
    LineCursor in(lines);
    auto done = [&](bool valid) {
        r.Valid = valid;
        r.LastLineRead = in.Last();
        return r;
    };
    if (in.AtEnd())
        return done(false);
    if (in.Next() != RecordMarker)
        return done(false);
    for (int dataLine = 1; dataLine <= 15; ++dataLine) {
        if (in.AtEnd())
            return done(false);
        const std::string& line = in.Next();
        if (dataLine >= 6 && dataLine <= 8 && !IsRecordDate(line))
            return done(false);
        r.CheckText += line;
    }
    r.CheckText = CheckSumText(r.CheckText);
    if (in.AtEnd() || in.Next() != r.CheckText)
        return done(false);
    if (in.AtEnd())
        return done(true);
    r.CheckText += in.Next();
    r.CheckText += in.Next();
    if (in.AtEnd())
        return done(true);
    r.CheckText += in.Next();
    r.CheckText += in.Next();
    if (in.AtEnd())
        return done(true);
    const std::string& line22 = in.Next();
    if (line22.empty() || line22[0] != 'S') {
        if (!IsRowCount(line22))
            return done(false);
        r.CheckText += line22;
        const auto count = Round(ReadDecimal(line22));
        for (int64_t row = 0; row < count; ++row)
            r.CheckText += in.Next();
        in.Next();
    }
    r.CheckText = "S" + CheckSumText(r.CheckText);
    return done(in.Last() == r.CheckText);
}

namespace {

void ShowInvalidRecord(TForm1& form, const std::string& shownName, const RecordCheckResult& r)
{
    form.host.MessageBox(MsgKind::Error, MsgButtons::Ok,
                         "Файл ~" + shownName + "~ не является файлом платежей или испорчен !" +
                             "\r\n" + "Возможно нет контрольной суммы:" + "\r\n" +
                             "Контрольной сумма на файле=" + Cp1251ToUtf8(r.LastLineRead) + "\r\n" +
                             "Сформированная контрольная сумма=" + Cp1251ToUtf8(r.CheckText) +
                             "\r\n");
}

}  // namespace

bool CheckRecordFile(TForm1& form, const RecordFileRef& file, std::vector<std::string>& lines)
{
    CalcState& calc = form.Calc;
    calc.EventsEnabled = 0;
    calc.IoStep = "1";
    RecordLines read = ReadRecordLines(file.FullPath);
    if (!read.FailedStep.empty()) {
        calc.IoStep = read.FailedStep;
        ShowFileError(form, ReadingOperation, file.ShownName, calc.IoStep, read.Error);
        calc.EventsEnabled = 1;
        return false;
    }
    // Too large to be a record: invalid, with nothing read to show.
    const RecordCheckResult result =
        read.TooLarge ? RecordCheckResult{} : CheckRecordLines(read.Lines);
    calc.CheckText = Cp1251ToUtf8(result.CheckText);
    calc.LineText = Cp1251ToUtf8(result.LastLineRead);
    if (!result.Valid)
        ShowInvalidRecord(form, file.ShownName, result);
    calc.IoStep = result.Valid ? "33" : "19";
    calc.EventsEnabled = 1;
    if (result.Valid)
        lines = std::move(read.Lines);
    return result.Valid;
}
