#pragma once
// Runs the report tool built beside the tests, as a user runs it from a shell.
#include "support/test_paths.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

struct ToolRun {
    int Status = -1;
    std::string Out;
};

// Runs a shell command; its standard output and exit status.
inline ToolRun RunCommand(const std::string& command)
{
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.Out.append(buffer, got);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The tool with `arguments` (already quoted for the shell); its error stream goes to
// `errors`.
inline ToolRun RunTool(const std::string& arguments, const std::filesystem::path& errors)
{
    return RunCommand(std::string("'") + BuildBinDir() + "/zorvenka-report' " + arguments + " 2>'" +
                      errors.string() + "'");
}

inline std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }
