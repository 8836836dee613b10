#include "records/record_format.h"

#include "form/named_fields.h"
#include "options/deal_options.h"
#include "platform/cp1251.h"
#include "platform/date_value.h"
#include "platform/utf8.h"

#include <charconv>
#include <cstdint>

std::string CheckSumText(std::string_view cp1251Bytes)
{
    // A whole number, exact in 64 bits and in a double alike: written as the "%.0f" of the
    // double sum would write it.
    uint64_t sum = 0;
    for (char c : cp1251Bytes)
        sum += static_cast<unsigned char>(c);
    char buf[24];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, sum).ptr);
}

std::string RecordPath(const TForm1& form)
{
    return form.Calc.Folders.Records + BorrowerField(form).Text() + ".kvt";
}

bool IsUnsafeRecordName(const std::string& borrower)
{
    if (borrower.empty() || borrower == "." || borrower == "..")
        return true;
    for (char32_t ch : Utf8ToCodePoints(borrower))
        if (ch == U'/' || ch < 32 || ch == 127)
            return true;
    return false;
}

uint16_t CountManualRows(const TForm1& form)
{
    uint16_t n = 0;
    for (int row = 1; row <= ManualLastRow; ++row)
        if (!ManualGrid(form).Cell(0, row).empty())
            ++n;
    return n;
}

namespace {

std::string Flag(bool on) { return on ? "1" : "0"; }

// Collects the lines and the running check text of the sums.
class RecordBuilder {
public:
    void Add(const std::string& step, const std::string& utf8, bool summed = true)
    {
        auto bytes = EncodeCp1251(utf8);
        if (summed && bytes)
            checkText_ += *bytes;
        lines_.push_back({step, std::move(bytes)});
    }
    void AddMarker() { lines_.push_back({"KK", EncodeCp1251(RecordMarker)}); }
    // The check sum of what was summed since the last sum.
    std::string TakeSum()
    {
        std::string sum = CheckSumText(checkText_.Bytes());
        checkText_ = {};
        return sum;
    }
    std::vector<RecordLine> Lines() && { return std::move(lines_); }

private:
    std::vector<RecordLine> lines_;
    Cp1251Text checkText_;
};

}  // namespace

std::vector<RecordLine> BuildRecord(TForm1& form)
{
    RecordBuilder b;
    b.AddMarker();
    b.Add("2", BorrowerField(form).Text());
    b.Add("3", AmountField(form).Text());
    b.Add("4", DeferralField(form).Text());
    b.Add("5", RateField(form).Text());
    b.Add("6", TermField(form).Text());
    b.Add("7", DateToStr(IssueDatePicker(form).Date));
    b.Add("8", DateToStr(ReturnDatePicker(form).Date));
    b.Add("9", DateToStr(FirstRepaymentPicker(form).Date));
    b.Add("10", PaymentDayField(form).Text());
    const DealOptions options = ReadDealOptions(form);
    b.Add("11", Flag(options.MonthEnd));
    b.Add("12", Flag(options.PaymentDay));
    b.Add("13", Flag(options.ByDays));
    b.Add("14", Flag(options.InterestAtMonthEnd));
    b.Add("15", Flag(options.WholeRoubles));
    b.Add("16", Flag(options.Annuity));
    // The first sum's text opens the text of the second sum.
    b.Add("17", b.TakeSum());
    b.Add("18", Flag(options.WeekendCheck));
    b.Add("19", Flag(options.LastDayIssueAllowed));
    b.Add("20", CommissionPercentField(form).Text());
    const bool manual = IsManualGridOpen(form);
    b.Add("21", Flag(manual));
    if (manual) {
        form.Calc.ManualRowCount = CountManualRows(form);
        b.Add("22", std::to_string(form.Calc.ManualRowCount));
        for (int row = 1; row <= form.Calc.ManualRowCount; ++row)
            b.Add("22", ManualGrid(form).Cell(2, row));
    }
    b.Add("24", "S" + b.TakeSum(), false);
    return std::move(b).Lines();
}
