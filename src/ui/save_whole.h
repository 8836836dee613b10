#pragma once
#include <QString>
#include <string>

// Writes the whole file or nothing (see AtomicFile). Returns the system's reason of a
// failure, empty on success.
QString SaveWhole(const QString& path, const std::string& bytes);
