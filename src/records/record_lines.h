#pragma once
#include "form/manual_grid_state.h"

#include <cstddef>
#include <string>
#include <vector>

// The largest record the save command writes: 23 lines and one per manual row, none longer
// than the borrower's name, which as a file name has at most 255 bytes, and CR LF.
inline constexpr size_t MaxRecordLineBytes = 255 + 2;
inline constexpr size_t MaxRecordBytes = (23 + ManualLastRow) * MaxRecordLineBytes;
// What is read at all: more than four times that, as room for records edited by hand.
// Anything larger is no record and is refused before it is read whole.
inline constexpr size_t RecordReadLimit = 512 * 1024;
static_assert(RecordReadLimit >= 4 * MaxRecordBytes);

// A record file's lines as Windows-1251 bytes, without their line ends.
struct RecordLines {
    std::vector<std::string> Lines;
    std::string FailedStep;        // "1" open (also: not a regular file), "KK" read, "33" close
    bool TooLarge = false;         // larger than RecordReadLimit; no lines are given
    bool LastLineUnended = false;  // the bytes end inside a line, not after a line feed
    int Error = 0;                 // the system's error number of the failed step, when known
};

// Reads the whole file at once so that checking and loading see the same bytes. Only a
// regular file is read; a FIFO or a device is refused at the open, without waiting.
RecordLines ReadRecordLines(const std::string& path);
