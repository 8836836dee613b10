#pragma once
// The record file: a marker line, the deal's fields, two check sums; Windows-1251, CR LF.
#include "form/manual_grid_state.h"
#include "form/t_form1.h"
#include "platform/cp1251_text.h"

#include <optional>
#include <string>
#include <vector>

inline const std::string RecordMarker{"\x03\x09\x04\x07\x00\x02\x01\x08", 8};

// Sum of the Windows-1251 byte values of a text, in decimal.
std::string CheckSumText(std::string_view cp1251Bytes);

// <borrower>.kvt in the records folder (zaem/ beside the program, or the user's own).
std::string RecordPath(const TForm1& form);

// A borrower name that would leave the record folder or is no file name at all.
bool IsUnsafeRecordName(const std::string& borrower);

// Rows among 1..312 whose number column is not empty.
uint16_t CountManualRows(const TForm1& form);

// One line of a record as the save command writes it, under its step code. Bytes is empty
// when the text holds a character that Windows-1251 cannot (the write of that line fails).
struct RecordLine {
    std::string StepCode;
    std::optional<Cp1251Text> Bytes;
};

// The record of the form's current input, line by line, check sums included.
std::vector<RecordLine> BuildRecord(TForm1& form);
