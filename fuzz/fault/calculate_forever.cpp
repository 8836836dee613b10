// zorvenka-calculate-forever FOLDER RECORD: loads the record into a window model whose
// program folder is FOLDER and runs the calculate command over and over, so that the
// report file there is rewritten until the process is killed. For the kill-loop script.
#include "app/form_settle.h"
#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "records/record_load.h"
#include "schedule/calculate_command.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER RECORD\n", argv[0]);
        return 2;
    }
    ScriptedHost host;
    host.ProgramFilePath = (std::filesystem::path(argv[1]) / "zorvenka").string();
    host.TodayValue = EncodeDate(2008, 5, 14);
    auto form = CreateMainForm(host);
    form->Calc.FirstTickDone = 1;
    const std::filesystem::path record(argv[2]);
    if (!LoadRecordFile(*form, {record.string(), record.filename().string()}))
        return 1;
    SettleForm(*form);
    FillUnstoredValues(*form);
    for (;;) {
        host.Boxes.clear();
        host.OpenedDocuments.clear();
        SpeedButton6Click(*form);
        if (!host.Boxes.empty()) {
            std::fprintf(stderr, "the calculation stopped with a message\n");
            return 1;
        }
    }
}
