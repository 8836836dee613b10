#pragma once
#include "form/t_form1.h"
#include "platform/convert_error.h"

#include <string>

// A tick that a field cannot pass: the field or grid cell whose text failed to read.
struct TickFailure {
    // The field (or cell) and its text as the tick keeps tidying it: the same key, the same
    // failure, which the user is told of once.
    std::string Key;
    // The box: the field's label on the first line, then the conversion's own message.
    std::string Message;
};

// Finds the field behind the error among those the tick reads as numbers or builds a date
// from, in the order the tick reads them; an error no field explains keeps its message as
// both key and text.
TickFailure DescribeTickFailure(TForm1& form, const EConvertError& error);
