#pragma once
#include <stdexcept>
#include <string>

// The one error of every failed conversion (a number or date that cannot be read).
// Commands and the tick catch it at their top and show its message in one box.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
