#include "platform/rounding.h"

#include <cfenv>
#include <cmath>

int64_t Round(long double x)
{
    // nearbyintl follows the current rounding mode, which the program never changes
    // from round-to-nearest-even.
    return static_cast<int64_t>(std::nearbyintl(x));
}

double Round2(long double x)
{
    return static_cast<double>(static_cast<long double>(Round(x * 100.0L)) / 100.0L);
}
