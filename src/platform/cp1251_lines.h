#pragma once
#include "platform/cp1251_text.h"

#include <string>
#include <vector>

// The lines of a Windows-1251 text (CR LF) as UTF-8 without their line ends. A lone LF
// also ends a line, so a text that passed through a Unix editor still reads.
std::vector<std::string> Cp1251Lines(Cp1251View bytes);
// The same on untyped bytes.
std::vector<std::string> Cp1251Lines(std::string_view bytes);
