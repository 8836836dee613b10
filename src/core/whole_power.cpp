#include "core/whole_power.h"

#include <cmath>

double WholePowerAsDouble(long double x, uint32_t n)
{
    long double power = 1, square = x;
    for (uint32_t rest = n; rest != 0;) {
        if (rest & 1)
            power *= square;
        rest >>= 1;
        if (rest != 0)
            square *= square;
    }
    const long double room = (2.0L * n + 64) * 0x1p-64L;
    const double nearest = static_cast<double>(power);
    if (x > 0 && std::isnormal(nearest) && static_cast<double>(power * (1 - room)) == nearest &&
        static_cast<double>(power * (1 + room)) == nearest)
        return nearest;
    return static_cast<double>(std::pow(x, static_cast<long double>(n)));
}
