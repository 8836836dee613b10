#include "support/test_paths.h"

const std::string& BuildBinDir()
{
    static const std::string dir = ZORVENKA_BIN_DIR;
    return dir;
}

const std::string& SourceDir()
{
    static const std::string dir = ZORVENKA_SOURCE_DIR;
    return dir;
}

const std::string& TestDataDir()
{
    static const std::string dir = ZORVENKA_SOURCE_DIR "/tests/data";
    return dir;
}
