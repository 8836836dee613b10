#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

TempFolder::TempFolder(const std::filesystem::path& base)
{
    std::string pattern = (base / "zorvenka-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TempProgramDir::TempProgramDir(const std::filesystem::path& base) : TempFolder(base)
{
    std::filesystem::create_directory(Records());
}
