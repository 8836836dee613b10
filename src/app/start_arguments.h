#pragma once
// The window program's command line: nothing, or one record to open at start (a file
// manager passes the record the user opened).
#include "form/t_form1.h"

#include <optional>
#include <string>
#include <vector>

inline constexpr const char* StartUsage =
    "Usage: zorvenka [--] [RECORD.kvt]\n"
    "\n"
    "Opens the window; with a record, loads it as the open button does.\n"
    "\n"
    "  --          what follows is the record, even when its name starts with -\n"
    "  -h, --help  this text\n";

struct StartArguments {
    enum class Action { Run, ShowUsage, Refuse };
    Action What = Action::Run;
    std::optional<std::string> Record;  // as given, relative to the working folder
    std::string Refusal;                // why the command line is refused
};

// `args` without the program's name.
StartArguments ReadStartArguments(const std::vector<std::string>& args);

// Loads the record the command line named, if any, with the open button's checks and boxes.
void OpenStartRecord(TForm1& form, const StartArguments& start);
