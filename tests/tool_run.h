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

// Validates the tool's JSON against the schema; Out holds the figures it printed,
// "principal interest paid rows mode", or the validator's complaint.
inline ToolRun CheckJson(const std::filesystem::path& json)
{
    return RunCommand(std::string("python3 '") + SourceDir() +
                      "/tests/tools/check_report_json.py' '" + SourceDir() +
                      "/docs/report.schema.json' '" + json.string() + "' 2>&1");
}
