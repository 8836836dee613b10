#include "cli/report_targets.h"

#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace {

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

const char* KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    return "no regular file";
}

}  // namespace

std::vector<std::string> ReportTargets(const std::vector<std::string>& records,
                                       const std::string& output, const std::string& extension)
{
    if (output.empty() || output == StandardOutputName)
        return {};
    if (records.size() == 1)
        return {output};
    std::vector<std::string> targets;
    for (const std::string& record : records)
        targets.push_back(
            (std::filesystem::path(output) / std::filesystem::path(record).stem().concat(extension))
                .string());
    return targets;
}

std::string OutputConflict(const std::vector<std::string>& records,
                           const std::vector<std::string>& targets)
{
    std::vector<struct stat> inputs;
    for (const std::string& record : records) {
        struct stat info {};
        if (::stat(record.c_str(), &info) == 0)
            inputs.push_back(info);
    }
    std::map<std::string, const std::string*> firstRecordOf;
    for (size_t i = 0; i < targets.size() && i < records.size(); ++i) {
        struct stat target {};
        if (::stat(targets[i].c_str(), &target) == 0) {
            for (const struct stat& input : inputs)
                if (SameFile(input, target))
                    return "the output " + targets[i] + " is one of the records";
            // Only a regular file is replaced: the rename would put a file where the node was.
            if (!S_ISREG(target.st_mode))
                return "the output " + targets[i] + " is " + KindOf(target.st_mode) +
                       ", not a regular file";
        }
        const auto [first, added] = firstRecordOf.emplace(targets[i], &records[i]);
        if (!added)
            return *first->second + " and " + records[i] + " would both write " + targets[i];
    }
    return {};
}

std::string OutputFolderProblem(const std::string& output)
{
    struct stat info {};
    if (::stat(output.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return {};
    return "the output " + output + " is " +
           (S_ISREG(info.st_mode) ? "a file" : KindOf(info.st_mode)) +
           ", not a folder for several reports";
}
