#pragma once
#include "records/record_format.h"

#include <string>
#include <vector>

// Writes the record beside its final place and renames it over the former record only
// when every line and the close succeeded, so a failed save never destroys the old one.
// Returns the step code of the first failure, or an empty text.
std::string WriteRecordFile(const std::string& path, const std::vector<RecordLine>& lines,
                            int* error = nullptr);
