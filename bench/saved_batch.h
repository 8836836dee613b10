#pragma once
// Records of random consistent deals in every mode, saved as the window saves them, for
// the benchmarks of the report tool.
#include "app/form_settle.h"
#include "app/main_form.h"
#include "core/deal_checks.h"
#include "core/loan_terms.h"
#include "platform/scripted_host.h"
#include "records/record_format.h"
#include "records/record_writer.h"
#include "support/generated_deals.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

// Records saved into folders of this many, as the window saves one record at a time and
// lists its folder on every save.
inline constexpr int RecordsPerFolder = 100;

// Where scratch folders go: tmpfs where there is one and it is asked for.
inline std::filesystem::path ScratchBase(bool tmpfs)
{
    return tmpfs && std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                        : std::filesystem::temp_directory_path();
}

// Saves the records of generated deals that the window accepts, `count` of them.
inline std::vector<std::string> SaveBatch(const TempFolder& folder, int count)
{
    ScriptedHost host;
    DealGenerator generator(515);
    std::vector<std::string> records;
    while (static_cast<int>(records.size()) < count) {
        const std::filesystem::path program =
            folder.Path() / ("p" + std::to_string(records.size() / RecordsPerFolder));
        std::filesystem::create_directories(program / "zaem");
        host.ProgramFilePath = (program / "zorvenka").string();
        auto form = CreateMainForm(host);
        TForm1& f = *form;
        Deal deal = generator.Next().deal;
        f.Edit1.SetText("Заемщик " + std::to_string(records.size()));
        TypeDeal(f, deal);
        // Saved as the window would show it after its ticks, so that the tool, which lets
        // the form settle again, finds it as saved.
        f.Calc.FirstTickDone = 1;
        f.Calc.EventsEnabled = 1;
        SettleForm(f);
        if (deal.HandEntered) {
            if (!CheckLoanTerms(f, 0))
                continue;
            const std::vector<std::string> grid = BalancedGridFor(f, deal);
            for (size_t row = 0; row < grid.size(); ++row)
                f.StringGrid1.SetCell(2, static_cast<int>(row) + 1, grid[row]);
            f.Calc.EventsEnabled = 1;
            SettleForm(f);
        }
        host.Boxes.clear();
        if (!CheckDealWithMessages(f) || !host.Boxes.empty())
            continue;
        const std::string path = RecordPath(f);
        if (!WriteRecordFile(path, BuildRecord(f)).empty())
            continue;
        records.push_back(path);
    }
    return records;
}

// The first message that is not the open command's note of success.
inline std::string FirstProblem(const std::string& messages)
{
    std::istringstream in(messages);
    for (std::string line; std::getline(in, line);)
        if (line.find("извлечена") == std::string::npos)
            return line;
    return "";
}
