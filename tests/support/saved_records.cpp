#include "support/saved_records.h"

#include "app/form_settle.h"
#include "app/main_form.h"
#include "core/deal_checks.h"
#include "core/loan_terms.h"
#include "platform/scripted_host.h"
#include "records/record_format.h"
#include "records/record_writer.h"
#include "support/generated_deals.h"

namespace fs = std::filesystem;

std::vector<std::string> SaveGeneratedRecords(const fs::path& base, unsigned seed, int count,
                                              int perFolder)
{
    ScriptedHost host;
    DealGenerator generator(seed);
    std::vector<std::string> records;
    while (static_cast<int>(records.size()) < count) {
        const fs::path program =
            base / ("p" + std::to_string(static_cast<int>(records.size()) / perFolder));
        fs::create_directories(program / "zaem");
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
