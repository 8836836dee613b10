#pragma once
#include "platform/number_reading.h"

#include <string>

// A number field's text as the deal was read, and the number in it, read from that text
// the first time it is wanted, as the field always was (ReadDecimal): a field the
// calculation never reaches may hold anything, a refusal that came before the number
// still comes first, and the text is read once however often the number is used.
class FieldNumber {
public:
    FieldNumber() = default;
    explicit FieldNumber(const std::string& text) : text_(text) {}

    const std::string& Text() const { return text_; }

    // Throws EConvertError for a text that is no number.
    long double Value() const
    {
        if (!read_) {
            value_ = ReadDecimal(text_);
            read_ = true;
        }
        return value_;
    }

private:
    std::string text_;
    mutable long double value_ = 0;
    mutable bool read_ = false;
};
