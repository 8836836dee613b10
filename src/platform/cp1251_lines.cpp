#include "platform/cp1251_lines.h"

#include "platform/cp1251.h"
#include "platform/text_lines.h"

std::vector<std::string> Cp1251Lines(Cp1251View bytes) { return Cp1251Lines(bytes.Bytes()); }

std::vector<std::string> Cp1251Lines(std::string_view bytes)
{
    return SplitLines(Cp1251ToUtf8(bytes));
}
