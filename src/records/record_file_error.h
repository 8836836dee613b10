#pragma once
#include "form/t_form1.h"

#include <string>

inline constexpr const char* ReadingOperation = "   При чтении файла";
inline constexpr const char* WritingOperation = "   При записи файла";
inline constexpr const char* DeletingOperation = "   При удалении файла";

// The one message of every failed record file step: beep, then an error box naming the
// operation, the path and the step code, with the cause's line when `error` tells one.
void ShowFileError(TForm1& form, const std::string& operation, const std::string& path,
                   const std::string& stepCode, int error = 0);
