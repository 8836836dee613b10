#pragma once
#include <string>

// The whole of a file as it is on disk; empty when it cannot be opened.
std::string ReadWholeFile(const std::string& path);
