#pragma once
#include "examples/payment_examples.h"

#include "platform/cp1251_text.h"

#include <stdexcept>
#include <string>

// An example the program would not print as it stands: refused, or changed by the window.
struct ExampleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Starts the window with its program file in workDir, enters the example as a user would,
// runs the calculate command and returns the report file's bytes (Windows-1251, CR LF).
// The report file is removed again. Throws ExampleError when a box or a beep answers the
// deal, when the window's own ticks would change what was entered, or when no report is
// written.
Cp1251Text CalculateExampleReport(const PaymentExample& example, const std::string& workDir);
