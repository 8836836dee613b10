#include "records/record_load.h"

#include "form/manual_grid_state.h"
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
    TStringGrid& grid = form.StringGrid1;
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
    form.Edit1.SetText(record.Text(2));
    form.Edit2.SetText(record.Text(3));
    form.Edit3.SetText(record.Text(4));
    form.Edit4.SetText(record.Text(5));
    form.Edit5.SetText(record.Text(6));
    form.DateTimePicker1.Date = StrToDate(record.Text(7));
    form.DateTimePicker2.Date = StrToDate(record.Text(8));
    form.DateTimePicker3.Date = StrToDate(record.Text(9));
    form.Edit6.SetText(record.Text(10));
    form.CheckBox1.SetChecked(record.Flag(11));
    form.CheckBox2.SetChecked(record.Flag(12));
    form.CheckBox4.SetChecked(record.Flag(13));
    form.CheckBox5.SetChecked(record.Flag(14));
    form.CheckBox6.SetChecked(record.Flag(15));
    form.CheckBox7.SetChecked(record.Flag(16));
    form.CheckBox8.SetChecked(true);
    if (record.Has(18) && record.Text(18) == "0")
        form.CheckBox8.SetChecked(false);
    form.CheckBox3.SetChecked(false);
    if (record.Has(19))
        form.CheckBox3.SetChecked(record.Flag(19));
    if (record.Has(20))
        form.Edit7.SetText(record.Text(20));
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
                         "Запись ~" + form.Edit1.Text() + "~ извлечена !");
    calc.OptionSyncEnabled = 1;
    return true;
}
