#include "records/record_changes.h"

#include "records/record_commands.h"
#include "records/record_format.h"

RecordState CurrentRecordState(TForm1& form)
{
    // Building the record counts the hand-entered rows into the form; a look must not.
    const uint16_t rows = form.Calc.ManualRowCount;
    RecordState state;
    for (const RecordLine& line : BuildRecord(form)) {
        // A line Windows-1251 cannot hold still differs from any other text: keep a mark.
        state.Lines += line.Bytes ? line.Bytes->Bytes() : "\x01" + line.StepCode;
        state.Lines += '\n';
    }
    form.Calc.ManualRowCount = rows;
    state.Events = form.Calc.DealEvents;
    state.Charges = form.Calc.Charges;
    return state;
}

void KeepRecordState(TForm1& form, const std::string& path)
{
    form.Calc.KeptRecord = CurrentRecordState(form);
    form.Calc.KeptRecordPath = path;
}

bool RecordChanged(TForm1& form) { return CurrentRecordState(form) != form.Calc.KeptRecord; }

bool SaveRecordChangesFirst(TForm1& form)
{
    if (!RecordChanged(form))
        return true;
    switch (form.host.MessageBox(MsgKind::Confirmation, MsgButtons::YesNoCancel,
                                 AskSaveRecordChanges)) {
    case MsgResult::Yes:
        // Saving into the file the edits came from was just asked for: no second question.
        SaveRecord(form, RecordPath(form) == form.Calc.KeptRecordPath ? OverwriteQuestion::Skipped
                                                                      : OverwriteQuestion::Asked);
        return !RecordChanged(form);
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}
