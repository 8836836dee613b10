#pragma once
// A borrower's name is the record's file name, so it can be no longer than the file system
// of the records folder allows (255 bytes on most; a Russian letter takes two in UTF-8).
#include "form/t_form1.h"

#include <cstddef>
#include <string>

// The record's file name of `borrower` fits within `limit` bytes.
bool FitsRecordFileName(const std::string& borrower, size_t limit);
// The longest start of `borrower`, cut between characters, whose record name fits.
std::string FittingRecordName(const std::string& borrower, size_t limit);

// Error box text of a name too long for a file of the records folder.
std::string NameTooLongMessage(size_t limit);

// Beeps and shows the message when the form's borrower (with `addition` typed after it)
// is too long for a record file name in the records folder; true when it fits.
bool CheckRecordNameLength(TForm1& form, const std::string& addition = {});
// The tick's side of it: a pasted or loaded name too long is cut to fit, with the message.
void CutRecordNameToFit(TForm1& form);
