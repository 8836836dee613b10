#pragma once
#include <cstdint>

// Milliseconds of the host's steady clock.
using TMilliseconds = int64_t;
