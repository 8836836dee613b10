#pragma once
// Whole files for the tests: what a file holds, and a file made to hold given bytes.
#include "platform/file_read.h"

#include <filesystem>
#include <string>

inline std::string ReadBytes(const std::filesystem::path& file)
{
    return ReadWholeFile(file.string());
}

// Replaces the file's contents; the tests check what they read back, not this write.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);
