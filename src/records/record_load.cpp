#include "records/record_load.h"

#include "form/manual_grid_state.h"
#include "form/named_fields.h"
#include "options/options.h"
#include "platform/convert_error.h"
#include "platform/cp1251.h"
#include "platform/number_reading.h"
#include "platform/rounding.h"
#include "records/record_format.h"

namespace {

class RecordReader {
public:
    explicit RecordReader(const std::vector<std::string>& lines) : lines_(lines) {}
    bool Has(size_t lineNumber) const { return lines_.size() >= lineNumber; }
    // Line n (from 1) as program text; empty past the end.
    std::string Text(size_t lineNumber) const
    {
        return Has(lineNumber) ? Cp1251ToUtf8(lines_[lineNumber - 1]) : std::string();
    }
    bool Flag(size_t lineNumber) const { return Text(lineNumber) == "1"; }

private:
    const std::vector<std::string>& lines_;
};

void OpenGridFromRecord(TForm1& form, const RecordReader& record)
{
    TStringGrid& grid = ManualGrid(form);
    OpenManualGrid(form, ManualAmountHeaderLoaded);
    ClearManualRows(form, ManualFirstRow);
    if (!record.Has(22))
        return;
    int64_t count = 0;
    try {
        count = Round(ReadDecimal(record.Text(22)));
    } catch (const EConvertError&) {
        count = 0;  // a closing sum where the count would be: no rows
    }
    form.Calc.ManualRowCount = static_cast<uint16_t>(count);
    for (int row = 1; row <= count; ++row)
        grid.SetCell(2, row, record.Text(22 + static_cast<size_t>(row)));
}

void FillControls(TForm1& form, const RecordReader& record)
{
    BorrowerField(form).SetText(record.Text(2));
    AmountField(form).SetText(record.Text(3));
    DeferralField(form).SetText(record.Text(4));
    RateField(form).SetText(record.Text(5));
    TermField(form).SetText(record.Text(6));
    IssueDatePicker(form).Date = StrToDate(record.Text(7));
    ReturnDatePicker(form).Date = StrToDate(record.Text(8));
    FirstRepaymentPicker(form).Date = StrToDate(record.Text(9));
    PaymentDayField(form).SetText(record.Text(10));
    MonthEndBox(form).SetChecked(record.Flag(11));
    PaymentDayBox(form).SetChecked(record.Flag(12));
    ByDaysBox(form).SetChecked(record.Flag(13));
    InterestAtMonthEndBox(form).SetChecked(record.Flag(14));
    WholeRoublesBox(form).SetChecked(record.Flag(15));
    AnnuityBox(form).SetChecked(record.Flag(16));
    WeekendCheckBox(form).SetChecked(true);
    if (record.Has(18) && record.Text(18) == "0")
        WeekendCheckBox(form).SetChecked(false);
    LastDayIssueBox(form).SetChecked(false);
    if (record.Has(19))
        LastDayIssueBox(form).SetChecked(record.Flag(19));
    if (record.Has(20))
        CommissionPercentField(form).SetText(record.Text(20));
}

}  // namespace

bool LoadRecordFile(TForm1& form, const RecordFileRef& file, RecordNumbers numbers)
{
    CalcState& calc = form.Calc;
    calc.EventsEnabled = 0;
    calc.OptionSyncEnabled = 0;
    std::vector<std::string> lines;
    if (!CheckRecordFile(form, file, lines, numbers)) {
        calc.EventsEnabled = 1;
        calc.OptionSyncEnabled = 1;
        return false;
    }
    calc.EventsEnabled = 0;
    // The check has read and verified every line, so nothing below can fail half-way.
    const RecordReader record(lines);
    FillControls(form, record);
    CloseManualGrid(form);
    if (record.Flag(21))
        OpenGridFromRecord(form, record);
    calc.IoStep = "33";
    form.SpeedButton4.Visible = true;
    form.SpeedButton6.Visible = true;
    form.SpeedButton8.Visible = true;
    SyncOptionCaptions(form);
    calc.ClearChangeFlags();
    calc.EventsEnabled = 1;
    form.host.MessageBox(MsgKind::Information, MsgButtons::Ok,
                         "Запись ~" + BorrowerField(form).Text() + "~ извлечена !");
    calc.OptionSyncEnabled = 1;
    return true;
}
