#pragma once
// Where the build put the programs and where the sources and test data lie. Kept in one
// file so that the build folder's name reaches only it and compiled tests stay shareable
// between build folders.
#include <string>

const std::string& BuildBinDir();
const std::string& SourceDir();
const std::string& TestDataDir();
