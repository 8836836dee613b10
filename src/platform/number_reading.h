#pragma once
#include <cstdint>
#include <string>

// Integer reading of a field: leading blanks, an optional sign, then the decimal digits
// up to the first other character; 0 when there is no digit. Saturates instead of wrapping.
int64_t ReadInteger(const std::string& text);

// Decimal reading with the comma as separator (blanks around, optional sign, optional
// exponent). An empty text, a second comma or any stray character throws EConvertError
// naming the text.
long double ReadDecimal(const std::string& text);
