#include "platform/cp1251_lines.h"

#include "platform/cp1251.h"
#include "platform/text_lines.h"

std::vector<std::string> Cp1251Lines(const std::string& bytes)
{
    return SplitLines(Cp1251ToUtf8(bytes));
}
