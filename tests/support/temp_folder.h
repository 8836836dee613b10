#pragma once
// Fresh folders for tests and benchmarks, removed with everything in them.
#include <filesystem>
#include <string>

class TempFolder {
public:
    // A folder made new under `base`: mkdtemp picks a name nobody holds, so a folder left by
    // an earlier run is never reused. Throws when none can be made.
    explicit TempFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path());
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder with a trailing slash, as the program keeps its own folder.
    std::string Dir() const { return path_.string() + "/"; }
    // A program file in this folder, for ScriptedHost::ProgramFilePath.
    std::string ProgramFile() const { return Dir() + "zorvenka"; }

private:
    std::filesystem::path path_;
};

// A program folder with its record folder, as the build lays it out beside the program.
class TempProgramDir : public TempFolder {
public:
    explicit TempProgramDir(
        const std::filesystem::path& base = std::filesystem::temp_directory_path());
    std::filesystem::path Records() const { return Path() / "zaem"; }
};
