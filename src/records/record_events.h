#pragma once
// The deal's events as the record commands keep them: in their own file beside the record
// (events/events_file.h), so that the record file stays as every copy of the program reads it.
#include "form/t_form1.h"

#include <optional>
#include <string>

// What the events file of a record held before a save, to be put back when the record
// itself cannot be written: the two files change together or not at all.
class FormerEventsFile {
public:
    explicit FormerEventsFile(std::string eventsPath);
    // Puts the former bytes back, or removes the file that was not there.
    void Restore() const;

private:
    std::string path_;
    std::optional<std::string> bytes_;
};

// Writes the form's events beside the record at `recordPath` (no events: no file). On a
// failure shows the file error, as a failed record write does, and returns false.
bool SaveRecordEvents(TForm1& form, const std::string& recordPath);

// The form takes the events kept beside the record at `recordPath`. A damaged events file
// is said in an information box and the record stays open without events.
void OpenRecordEvents(TForm1& form, const std::string& recordPath);

// Removes the events file of the deleted record; a failure shows the file error.
void DeleteRecordEvents(TForm1& form, const std::string& recordPath);
