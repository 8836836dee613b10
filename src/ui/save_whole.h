#pragma once
#include <QString>
#include <string>

// Writes the whole file or nothing: the bytes go to a temporary file beside the target,
// which replaces the target only once complete and is removed on failure. Returns the
// reason of a failure, empty on success.
QString SaveWhole(const QString& path, const std::string& bytes);
