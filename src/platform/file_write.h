#pragma once
#include <string_view>

// Writes all of `bytes` to an open descriptor, across short writes and interruptions;
// false at the first failure.
bool WriteAllBytes(int fd, std::string_view bytes);
