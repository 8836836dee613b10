#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// Many files, each of which appears at its path whole or not at all, as AtomicFile writes
// one, for the cost of a few syncs instead of one a file: Write puts every file's bytes in
// a temporary beside its path; Finish syncs the file systems they are on at once, then
// renames each temporary over its path and syncs each folder once. A kill or a crash before
// Finish is through leaves each path with its former file (or none) and the temporaries,
// which the next write of the same path removes.
//
// Each folder is opened and listed once, for the temporaries that ended writers left. A new
// file keeps the former file's mode and owner; a path that is no regular file is refused,
// at Write and again just before the rename. On a file system whose sync of the whole
// cannot be trusted to reach every file's data (one over a network or in user space), each
// file is synced on its own as AtomicFile does.
class AtomicFileBatch {
public:
    AtomicFileBatch(const AtomicFileBatch&) = delete;
    AtomicFileBatch& operator=(const AtomicFileBatch&) = delete;
    AtomicFileBatch();
    // A batch dropped before Finish leaves every path it had not finished as it was.
    ~AtomicFileBatch();

    // The whole of `bytes` as the file at `path` once Finish is through; false when its
    // temporary could not be written (the path keeps its former file).
    bool Write(const std::string& path, std::string_view bytes);
    // The system's error number of the last Write that failed, 0 when none is known.
    int LastError() const { return lastError_; }

    struct Outcome {
        // The paths written since the last Finish that kept their former file, or stayed
        // absent: the sync or the rename failed. In the order of the writes.
        std::vector<std::string> Unwritten;
        // False when a folder could not be synced after the renames: its files are in
        // place, but may not survive a crash.
        bool FoldersSynced = true;
        bool Whole() const { return Unwritten.empty() && FoldersSynced; }
    };
    // Puts every file written since the last Finish in place.
    Outcome Finish();

private:
    struct Folder {
        int Fd = -1;                           // -1 until the folder could be opened
        std::vector<std::string> HiddenNames;  // the listing's candidates for leftovers
        dev_t Device = 0;
        bool SyncedWhole = false;  // its files are synced with their whole file system
        bool Written = false;      // a file was renamed into it since the last sync
    };
    // A file waiting for its rename.
    struct Pending {
        Folder* Into;
        std::string Path;
        std::string Temporary;
        size_t NameStart;  // where the names start that the *at calls take
    };
    Folder& Listed(const std::string& folder);
    bool Opened(const std::string& path, Folder& folder);
    std::set<dev_t> SyncFileSystems() const;
    static bool Replaced(const Pending& file);

    std::map<std::string, Folder> folders_;
    std::vector<Pending> pending_;
    pid_t writer_;
    int lastError_ = 0;
};
