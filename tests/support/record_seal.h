#pragma once
// Records taken apart into their lines and put back, for tests that damage or forge them.
#include "records/record_format.h"

#include <string>
#include <vector>

// The lines the save command would write, without their ends.
std::vector<std::string> LinesOf(const std::vector<RecordLine>& record);

// The file of these lines, each ended by CR LF as the save command ends them.
std::string RecordFileBytes(const std::vector<std::string>& lines);

// Recomputes both sums after a deliberate change, as a careful forger would: line 17 over
// lines 2 to 16, and the last line over line 17 up to the line before it.
void Reseal(std::vector<std::string>& lines);
