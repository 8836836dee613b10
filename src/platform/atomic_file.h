#pragma once
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/types.h>

// A file that appears at its path whole or not at all. The bytes go to a temporary file in
// the same folder, which is synced and then renamed over the path; the folder is synced
// after the rename. Until then the path keeps what it held before, and the temporary file
// is removed on failure, on Discard and when the object goes away.
//
// The new file keeps the mode of the file it replaces, and its owner and group where the
// process may set them; a file new at its path gets the mode given (the umask applies).
// A device, a FIFO or a socket at the path fails Open (EEXIST): only files are replaced.
//
// Temporary names are hidden and do not end in the target's extension (".name.ext.~PID-N"),
// so listings of the folder by extension never show them. Open removes the temporaries of
// the same path that a writer no longer running has left behind.
class AtomicFile {
public:
    explicit AtomicFile(std::string path);
    // For a writer of many files (AtomicFileBatch): `folderFd` holds the path's folder open,
    // so that no call walks the folder's path again, and `writer` is this process's number,
    // read once.
    AtomicFile(std::string path, int folderFd, pid_t writer);
    ~AtomicFile() { Discard(); }
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // The mode of a file new at its path (0666 unless set), before the umask.
    void SetNewFileMode(mode_t mode) { newFileMode_ = mode; }

    bool Open();
    // Open without looking for leftovers: for a writer that has looked once for the whole
    // folder (AtomicFileBatch).
    bool OpenWithoutCleanup();
    // Writes all of `bytes`, across short writes; false at a failure or when not open.
    bool Write(std::string_view bytes);
    // Syncs, closes and renames over the path, then syncs the folder. False on any failure;
    // InPlace() tells whether the new file has replaced the path all the same (the folder
    // sync after the rename failed).
    bool Commit();
    // For a writer that syncs many files at once and renames them itself (AtomicFileBatch):
    // closes the temporary, synced first when `sync`, and hands it over, no longer this
    // object's to remove. Its path as TemporaryPath() gave it, or empty on a failure (the
    // temporary is then removed).
    std::string HandOver(bool sync);
    bool InPlace() const { return inPlace_; }
    // The system's error number of the last failure, 0 when none is known.
    int Error() const { return error_; }
    // Closes and removes the temporary file; what the path holds is left as it is.
    void Discard();

    const std::string& Path() const { return path_; }
    // The temporary file while one is open, else empty.
    const std::string& TemporaryPath() const { return tempPath_; }

private:
    // Names as the *at calls take them: relative to folderFd_, or whole paths.
    const char* At(const std::string& path) const { return path.c_str() + atOffset_; }

    std::string path_;
    std::string tempPath_;
    int folderFd_ = AT_FDCWD;
    size_t atOffset_ = 0;
    pid_t writer_;
    mode_t newFileMode_ = 0666;
    int fd_ = -1;
    bool inPlace_ = false;
    int error_ = 0;
};

// The whole of `bytes` as the file at `path`, as AtomicFile writes it.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// What every temporary name of `path` starts with: the folder, a dot, the file name (cut
// at a character boundary when long, so that the temporary name still fits), ".~".
std::string TemporaryPrefix(const std::string& path);

// Whether `name` (a file name in the folder of `path`) is a temporary of `path` that a
// writer no longer running left behind.
bool IsLeftoverOf(const std::string& path, const std::string& name);

// Syncs a folder ("" is the current one); one that cannot be synced (some file systems do
// not support it) is no failure.
bool SyncFolder(const std::string& folder);
