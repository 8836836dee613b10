#pragma once
#include <string>

// Writes all of `bytes` to an open descriptor, across short writes and interruptions;
// false at the first failure.
bool WriteAllBytes(int fd, const std::string& bytes);
