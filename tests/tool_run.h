#pragma once
// Runs the report tool built beside the tests, as a user runs it from a shell.
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

struct ToolRun {
    int Status = -1;
    std::string Out;
};

// The tool with `arguments` (already quoted for the shell); its error stream goes to
// `errors`, its standard output is returned with the exit status.
inline ToolRun RunTool(const std::string& arguments, const std::filesystem::path& errors)
{
    const std::string command = std::string("'") + ZORVENKA_BIN_DIR + "/zorvenka-report' " +
                                arguments + " 2>'" + errors.string() + "'";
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

inline std::string Quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }
