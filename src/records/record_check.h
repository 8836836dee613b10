#pragma once
#include "form/t_form1.h"
#include "records/record_lines.h"

#include <string>
#include <vector>

struct RecordCheckResult {
    bool Valid = false;
    std::string LastLineRead;  // Windows-1251 bytes
    std::string CheckText;     // Windows-1251 bytes
};

// Whether the lines make a valid record: marker, real dates from 01.01.1945 on, both check
// sums, a manual row count of 0..312, no control character after the marker, and as many
// lines as the record's form holds: 17 to 21 without the closing sum, 22 with it, or 23
// and the count when line 21 opens the manual schedule; nothing after the closing sum.
RecordCheckResult CheckRecordLines(const std::vector<std::string>& lines);

// The same for a record file as read; a file too large or cut inside a line is invalid.
RecordCheckResult CheckRecordRead(const RecordLines& read);

// A record file as the commands address it: read by its full path, named in messages by
// the name the user knows it by.
struct RecordFileRef {
    std::string FullPath;
    std::string ShownName;
};

// What a record's numbers may be: anything, for a window whose tick holds its fields to
// their bounds; or within those bounds already, for a calculation of the record as it is.
enum class RecordNumbers { Any, WithinFieldBounds };

// Checks the record file; shows the invalid-record or the file-error message itself.
// On success `lines` holds the file's lines.
bool CheckRecordFile(TForm1& form, const RecordFileRef& file, std::vector<std::string>& lines,
                     RecordNumbers numbers = RecordNumbers::Any);
