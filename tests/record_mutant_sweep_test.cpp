// Every single-byte damage of one saved record (a bit flipped, a byte deleted, a byte made
// NUL, the file cut) through the report tool's road: a damaged record is refused, or gives
// the very report of the undamaged one, or is byte for byte a valid short record.
#include "cli/record_report.h"
#include "option_test_support.h"
#include "records/record_commands.h"
#include "support/generated_deals.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Mutant {
    std::string What;
    std::string Bytes;
};

std::vector<Mutant> SingleByteMutants(const std::string& record)
{
    std::vector<Mutant> mutants;
    for (size_t at = 0; at < record.size(); ++at) {
        const std::string where = " at byte " + std::to_string(at);
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = record;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            mutants.push_back({"bit " + std::to_string(bit) + " flipped" + where, flipped});
        }
        mutants.push_back({"deleted" + where, std::string(record).erase(at, 1)});
        if (record[at] != '\0') {
            std::string nul = record;
            nul[at] = '\0';
            mutants.push_back({"NUL" + where, nul});
        }
        mutants.push_back({"cut" + where, record.substr(0, at)});
    }
    return mutants;
}

// Whether the bytes are the record's first 17 to 21 lines: a short record, which loads
// with the defaults of what it lacks, and which no check can tell from a cut one.
bool IsShortRecordOf(const std::string& record, const std::string& bytes)
{
    size_t end = 0;
    for (int line = 1; line <= 21 && end != std::string::npos; ++line) {
        end = record.find('\n', end);
        if (end != std::string::npos && line >= 17 && bytes == record.substr(0, end + 1))
            return true;
        end = end == std::string::npos ? end : end + 1;
    }
    return false;
}

struct RecordMutantSweepTest : ::testing::Test {
    TempProgramDir dir;
    ScriptedHost host = [this] {
        ScriptedHost h;
        h.ProgramFilePath = dir.ProgramFile();
        return h;
    }();
    RecordReportOptions options{.Today = EncodeDate(2008, 5, 14), .AsIs = false, .Calendar = nullptr};

    // A deal with every stored option set away from its default and a commission, so that
    // a lost line shows in the report.
    std::string SavedRecord()
    {
        auto form = CreateMainForm(host);
        Deal deal;
        deal.Borrower = "Иванов";
        deal.Amount = "12000,5";
        deal.Rate = "18";
        deal.Commission = "5";
        deal.PayDay = "20";
        deal.Issue = EncodeDate(2007, 12, 20);
        deal.Return = EncodeDate(2008, 6, 18);
        deal.FirstPayment = EncodeDate(2008, 1, 21);
        deal.Term = "181";
        TypeDeal(*form, deal);
        LoadOptions(*form, DealOptions{.PaymentDay = true, .LastDayIssueAllowed = true}, false);
        SpeedButton4Click(*form);
        return ReadBytes(dir.Records() / "Иванов.kvt");
    }

    std::optional<std::string> ReportOf(const std::string& bytes)
    {
        const fs::path file = dir.Path() / "mutant.kvt";
        WriteBytes(file, bytes);
        std::ostringstream messages;
        const auto report = ReportOfRecord(file.string(), options, messages);
        if (!report)
            return std::nullopt;
        return report->Bytes();
    }
};

TEST_F(RecordMutantSweepTest, NoDamageChangesTheReport)
{
    const std::string record = SavedRecord();
    ASSERT_FALSE(record.empty());
    const auto original = ReportOf(record);
    ASSERT_TRUE(original);
    size_t accepted = 0;
    size_t changed = 0;
    size_t shortRecords = 0;
    const auto mutants = SingleByteMutants(record);
    for (const Mutant& mutant : mutants) {
        const auto report = ReportOf(mutant.Bytes);
        if (!report)
            continue;
        ++accepted;
        if (*report == *original)
            continue;
        ++changed;
        if (IsShortRecordOf(record, mutant.Bytes))
            ++shortRecords;
        else
            ADD_FAILURE() << mutant.What << " is accepted and changes the report";
    }
    std::cout << mutants.size() << " mutants, " << accepted << " accepted, " << changed
              << " of them change the report, " << shortRecords
              << " of those a short record as the program reads it\n";
}

}  // namespace
