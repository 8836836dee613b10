#pragma once
#include "form/t_form1.h"

#include <array>
#include <string>

// The document of worked payment examples, beside the program or in its installed data.
inline constexpr const char* HelpDocumentName = "Примеры платежей.doc";
inline constexpr const char* NoAssociatedProgramMessage =
    "У Вас нет программы связанной с выбранным файлом:\r\n";

// The short help's six paragraphs, in order.
const std::array<std::string, 6>& HelpTextPieces();
// The whole help text: the pieces joined, with no line break at its end.
std::string HelpText();
// The help text the program shows: an installed program, which keeps its files in the
// user's data folder, names that folder after the paragraph on records.
std::string HelpText(const DataFolders& folders);

// The short help: the text with Yes and No; Yes shows the payment examples.
void SpeedButton2Click(TForm1& form);

// The examples document could not be opened: the beep and the box.
void ShowNoAssociatedProgram(Host& host, const std::string& document);
