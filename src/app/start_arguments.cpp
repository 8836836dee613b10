#include "app/start_arguments.h"

#include "records/record_commands.h"
#include "supervision/supervision_tick.h"

#include <filesystem>

namespace {

StartArguments Refused(std::string why)
{
    StartArguments start;
    start.What = StartArguments::Action::Refuse;
    start.Refusal = std::move(why);
    return start;
}

}  // namespace

StartArguments ReadStartArguments(const std::vector<std::string>& args)
{
    StartArguments start;
    bool recordOnly = false;
    for (const std::string& arg : args) {
        if (!recordOnly && arg == "--") {
            recordOnly = true;
        } else if (!recordOnly && (arg == "--help" || arg == "-h")) {
            return {StartArguments::Action::ShowUsage, std::nullopt, {}};
        } else if (!recordOnly && arg.size() > 1 && arg[0] == '-') {
            return Refused("unknown option " + arg);
        } else if (start.Record) {
            return Refused("one record at a time");
        } else if (arg.empty()) {
            return Refused("an empty record name");
        } else {
            start.Record = arg;
        }
    }
    return start;
}

void OpenStartRecord(TForm1& form, const StartArguments& start)
{
    if (!start.Record)
        return;
    // The first tick lays the initial conditions down over whatever the fields hold: it
    // goes first, so that the window keeps the record.
    if (!form.Calc.FirstTickDone)
        Timer1Timer(form);
    // The boxes name the path the user can find again, whatever the working folder.
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(*start.Record, ec);
    OpenRecordFile(form, ec ? *start.Record : full.lexically_normal().string());
}
