#include "records/record_check.h"

#include "platform/convert_error.h"
#include "platform/cp1251.h"
#include "platform/date_value.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"
#include "records/record_file_error.h"
#include "records/record_format.h"
#include "records/record_number_bounds.h"

#include <algorithm>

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

// No field of the window holds a byte below the blank or DEL; a damaged line end leaves
// one behind (a CR of a merged line, a NUL), and the check sums do not see a NUL at all.
bool HoldsControlChar(const std::string& line)
{
    return std::any_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// The closing sum, where a line of the deal is due: two lines have run into one.
bool IsClosingSum(const std::string& line) { return !line.empty() && line[0] == 'S'; }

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
    // A line after the first sum, added to the second sum's text; false when damaged.
    auto readSummed = [&] {
        const std::string& line = in.Next();
        r.CheckText += line;
        return !HoldsControlChar(line) && !IsClosingSum(line);
    };
    if (in.AtEnd())
        return done(false);
    if (in.Next() != RecordMarker)
        return done(false);
    for (int dataLine = 1; dataLine <= 15; ++dataLine) {
        if (in.AtEnd())
            return done(false);
        const std::string& line = in.Next();
        if (HoldsControlChar(line) || (dataLine >= 6 && dataLine <= 8 && !IsRecordDate(line)))
            return done(false);
        r.CheckText += line;
    }
    r.CheckText = CheckSumText(r.CheckText);
    if (in.AtEnd() || in.Next() != r.CheckText)
        return done(false);
    if (in.AtEnd())
        return done(true);
    if (!readSummed() || !readSummed())
        return done(false);
    if (in.AtEnd())
        return done(true);
    if (!readSummed() || !readSummed())
        return done(false);
    // Line 21 says whether a count and the manual rows follow; a short record holds none.
    const bool manual = in.Last() == "1";
    if (in.AtEnd())
        return done(!manual);
    if (manual) {
        const std::string& line22 = in.Next();
        if (!IsRowCount(line22))
            return done(false);
        r.CheckText += line22;
        const auto count = Round(ReadDecimal(line22));
        for (int64_t row = 0; row < count; ++row)
            if (!readSummed())
                return done(false);
    }
    r.CheckText = "S" + CheckSumText(r.CheckText);
    if (in.Next() != r.CheckText)
        return done(false);
    // Whatever follows the closing sum was never written by the program.
    if (!in.AtEnd()) {
        in.Next();
        return done(false);
    }
    return done(true);
}

RecordCheckResult CheckRecordRead(const RecordLines& read)
{
    // Too large to be a record: invalid, with nothing read to show.
    if (read.TooLarge)
        return {};
    RecordCheckResult r = CheckRecordLines(read.Lines);
    // A last line without its end is a record cut short, even where the cut falls on a
    // line a shorter record may end with.
    if (read.LastLineUnended)
        r.Valid = false;
    return r;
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

bool CheckRecordFile(TForm1& form, const RecordFileRef& file, std::vector<std::string>& lines,
                     RecordNumbers numbers)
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
    RecordCheckResult result = CheckRecordRead(read);
    if (result.Valid && numbers == RecordNumbers::WithinFieldBounds) {
        // Shown as the line the check stopped at, beside the sum it worked out.
        if (const size_t line = LineBeyondFieldBounds(read.Lines)) {
            result.Valid = false;
            result.LastLineRead = read.Lines[line - 1];
        }
    }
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
