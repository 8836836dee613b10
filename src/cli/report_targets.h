#pragma once
// Where the tool's reports go, and whether writing them there is safe.
#include <string>
#include <vector>

// The output that names standard output.
inline constexpr const char* StandardOutputName = "-";

// The file each record's report goes to: `output` itself for one record (none without it,
// or with "-": standard output), `output`/name + extension for several.
std::vector<std::string> ReportTargets(const std::vector<std::string>& records,
                                       const std::string& output, const std::string& extension);

// Why writing the report of records[i] to targets[i] would lose data, or an empty text:
// a target that is one of the records (the same file by device and inode, whatever path
// names it), a target that exists but is no regular file (a device, a FIFO, a folder), or
// two records whose reports would go to the same file.
std::string OutputConflict(const std::vector<std::string>& records,
                           const std::vector<std::string>& targets);

// Why `output` cannot take the reports of several records, or an empty text: it exists and
// is no folder.
std::string OutputFolderProblem(const std::string& output);
