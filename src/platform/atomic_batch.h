#pragma once
#include <map>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// Many files, each written as AtomicFile writes one (whole or not at all), with the work
// that concerns their folders done once per folder instead of once per file: the folder is
// opened and listed once for the temporaries that ended writers left, its files are made
// and renamed through that opening, and it is synced once, by Finish.
class AtomicFileBatch {
public:
    AtomicFileBatch(const AtomicFileBatch&) = delete;
    AtomicFileBatch& operator=(const AtomicFileBatch&) = delete;
    AtomicFileBatch();
    // A batch dropped without Finish still syncs its folders.
    ~AtomicFileBatch();

    // The whole of `bytes` as the file at `path`; false when it could not replace the path.
    bool Write(const std::string& path, std::string_view bytes);
    // Syncs every folder a file was written into since the last Finish; false when one
    // could not be synced (its files are in place, but may not survive a crash).
    bool Finish();

private:
    struct Folder {
        int Fd = -1;                           // -1 until the folder could be opened
        std::vector<std::string> HiddenNames;  // the listing's candidates for leftovers
        bool Written = false;
    };
    Folder& Listed(const std::string& folder);

    std::map<std::string, Folder> folders_;
    pid_t writer_;
};
