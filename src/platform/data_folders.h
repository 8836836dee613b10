#pragma once
// Where the program keeps the files it writes. A copy that can write into its own folder
// (the build tree, a portable copy) keeps records in zaem/ and the report beside the
// program file; an installed one, whose folder takes no new file, keeps them in the user's
// data folder, $XDG_DATA_HOME/zorvenka.
#include <cstddef>
#include <string>

struct DataFolders {
    // Each with its trailing slash.
    std::string Records;    // the records, "…/zaem/"
    std::string Report;     // the folder of the report
    std::string Documents;  // the folder of the payment-examples document
    bool BesideProgram = true;
    size_t NameMax = 255;  // the longest file name, in bytes, of the records folder
};

// The records folder's name, beside the program or in the user's data folder.
inline constexpr const char* RecordsFolderName = "zaem";

// The user's data folder from the environment's values (either may be null): XDG_DATA_HOME
// when it is an absolute path, else HOME/.local/share. With a trailing slash; empty when
// neither is usable.
std::string UserDataHome(const char* xdgDataHome, const char* home);

// Whether a program in `programDir` keeps its files there: the folder takes new files and
// is no installed program's (one with its data in ../share/zorvenka and no records folder
// beside it), or does not exist at all (nothing to move away from).
bool KeepsFilesBesideProgram(const std::string& programDir);

// The folders for a program in `programDir` (trailing slash), given whether it keeps its
// files there and the user's data folder. The examples document is taken beside the program
// when it lies there, else from the installed data folder relative to the program's.
DataFolders ChooseDataFolders(const std::string& programDir, bool besideProgram,
                              const std::string& dataHome);

// The most bytes a file name may have in `folder`, asked of the folder or, while it does
// not exist yet, of its nearest existing parent; 255 when none answers.
size_t FileNameLimit(const std::string& folder);

// Creates `folder` and whatever of its parents is missing, readable by the user alone as
// data folders are; true when it is there afterwards.
bool MakeDataFolder(const std::string& folder);
// Makes one of `folders` ready before its first use: in the user's data folder it is
// created when missing; beside the program nothing is created, as the program never did.
void PrepareDataFolder(const DataFolders& folders, const std::string& folder);
