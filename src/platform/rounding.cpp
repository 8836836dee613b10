#include "platform/rounding.h"

int64_t Round(long double x)
{
    // llrintl follows the current rounding mode, which the program never changes from
    // round-to-nearest-even. nearbyintl gives the same results but saves and restores the
    // floating-point environment on every call, a hundred times slower.
    return static_cast<int64_t>(std::llrintl(x));
}
