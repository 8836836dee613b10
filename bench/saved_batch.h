#pragma once
// The report tool benchmarks' scratch folders and the records they report on.
#include "support/saved_records.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// Records saved into folders of this many, as the window saves one record at a time and
// lists its folder on every save.
inline constexpr int RecordsPerFolder = 100;

// Where scratch folders go: tmpfs where there is one and it is asked for.
inline std::filesystem::path ScratchBase(bool tmpfs)
{
    return tmpfs && std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                        : std::filesystem::temp_directory_path();
}

// The records of `count` generated deals that the window accepts, saved into `folder`.
inline std::vector<std::string> SaveBatch(const TempFolder& folder, int count)
{
    return SaveGeneratedRecords(folder.Path(), 515, count, RecordsPerFolder);
}

// The first message that is not the open command's note of success.
inline std::string FirstProblem(const std::string& messages)
{
    std::istringstream in(messages);
    for (std::string line; std::getline(in, line);)
        if (line.find("извлечена") == std::string::npos)
            return line;
    return "";
}
