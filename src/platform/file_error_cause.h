#pragma once
#include <string>

// One plain line on what the system's error number `error` means for the file at `path`
// (no folder, no permission, a read-only disk, a name too long, a full disk, a folder or a
// device where a file belongs), or empty when the number tells nothing the user can act on.
std::string FileErrorCause(int error, const std::string& path);
