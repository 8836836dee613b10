#include "records/record_events.h"

#include "events/events_file.h"
#include "platform/atomic_file.h"
#include "platform/file_read.h"
#include "records/record_file_error.h"

#include <cstdio>
#include <filesystem>

namespace {

// The step code of the events file in the file error's box.
constexpr const char* EventsFileStep = "1";

}  // namespace

FormerEventsFile::FormerEventsFile(std::string eventsPath) : path_(std::move(eventsPath))
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(path_, ec))
        bytes_ = ReadWholeFile(path_);
}

void FormerEventsFile::Restore() const
{
    if (bytes_)
        WriteFileAtomically(path_, *bytes_);
    else
        std::remove(path_.c_str());
}

bool SaveRecordEvents(TForm1& form, const std::string& recordPath)
{
    const std::string path = EventsPathOf(recordPath);
    int error = 0;
    if (WriteEventsFile(path, form.Calc.DealEvents, form.Calc.Charges, &error))
        return true;
    form.Calc.IoStep = EventsFileStep;
    ShowFileError(form, WritingOperation, path, form.Calc.IoStep, error);
    return false;
}

void OpenRecordEvents(TForm1& form, const std::string& recordPath)
{
    const std::string path = EventsPathOf(recordPath);
    EventsReading reading = ReadEventsFile(path);
    form.Calc.DealEvents = InDateOrder(std::move(reading.Events));
    form.Calc.Charges = std::move(reading.Charges);
    if (!reading.Damage.empty())
        form.host.MessageBox(MsgKind::Information, MsgButtons::Ok,
                             DamagedEventsMessage(path, reading.Damage));
}

void DeleteRecordEvents(TForm1& form, const std::string& recordPath)
{
    const std::string path = EventsPathOf(recordPath);
    int error = 0;
    if (!WriteEventsFile(path, {}, {}, &error))
        ShowFileError(form, DeletingOperation, path, EventsFileStep, error);
}
