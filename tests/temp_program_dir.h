#pragma once
// A fresh program folder for each test, with the record folder beside the "program".
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class TempProgramDir {
public:
    TempProgramDir()
    {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("zorvenka-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_ / "zaem");
    }
    ~TempProgramDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempProgramDir(const TempProgramDir&) = delete;
    TempProgramDir& operator=(const TempProgramDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string ProgramFile() const { return (path_ / "zorvenka").string(); }
    std::filesystem::path Records() const { return path_ / "zaem"; }

    static std::string ReadBytes(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes)
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

private:
    std::filesystem::path path_;
};
