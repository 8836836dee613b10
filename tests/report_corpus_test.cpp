// Reports of many generated deals of every mode, compared with the digests of the reports
// the program wrote before: reworking how numbers, dates and lines are put together must
// not move a single byte. With ZORVENKA_WRITE_REPORT_CORPUS set to a file, the test writes
// the digests there instead (run it before such a rework, then keep the file).
#include "schedule_fixture.h"
#include "support/test_paths.h"

#include "manual/manual_schedule_mirror.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

constexpr int GeneratedCount = 600;

uint64_t Fnv1a(const std::string& bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(uint64_t value)
{
    std::ostringstream out;
    out << std::hex << value;
    return out.str();
}

struct CorpusEntry {
    Deal deal;
    std::string text;
};

// Deals that once printed "-0.00", and the widest amounts.
std::vector<CorpusEntry> PickedDeals()
{
    std::vector<CorpusEntry> picked;
    Deal tiny;
    tiny.Amount = "1,12";
    tiny.Mode = PayMode::PaymentDay;
    tiny.Issue = Day(2000, 1, 1);
    tiny.Return = tiny.Issue + 9150;
    tiny.FirstPayment = Day(2000, 2, 10);
    tiny.WeekendCheck = true;
    picked.push_back({tiny, "1,12 over 9150 days"});
    tiny.ByDays = true;
    picked.push_back({tiny, "1,12 over 9150 days by days"});
    tiny.ByDays = false;
    tiny.InterestAtMonthEnd = true;
    tiny.Rate = "60";
    picked.push_back({tiny, "1,12 over 9150 days, interest at month end"});
    Deal wide;
    wide.Amount = "12345678,9";
    wide.Rate = "59,9";
    picked.push_back({wide, "12345678,9"});
    wide.Annuity = true;
    wide.Mode = PayMode::PaymentDay;
    wide.FirstPayment = Day(2007, 2, 10);
    picked.push_back({wide, "12345678,9 annuity"});
    return picked;
}

std::vector<CorpusEntry> Corpus()
{
    std::vector<CorpusEntry> corpus = PickedDeals();
    DealGenerator generator(77031);
    for (int n = 0; n < GeneratedCount; ++n) {
        GeneratedDeal g = generator.Next();
        corpus.push_back({g.deal, g.text});
    }
    return corpus;
}

struct ReportCorpusTest : ScheduleTest {
    TempProgramDir dir;

    ReportCorpusTest()
    {
        host.ProgramFilePath = dir.ProgramFile();
        form = CreateMainForm(host);
    }

    // The report file the calculate command writes, then, for a hand-entered deal, the
    // grid as the tick's mirror shows it with its last amount gone astray. Empty when the
    // deal is refused.
    std::string Output(Deal d)
    {
        TForm1& f = *form;
        f.Edit1.SetText("Заемщик");
        if (d.HandEntered) {
            TypeDeal(f, d);
            if (!CheckLoanTerms(f, 0))
                return "";
            d.Grid = BalancedGridFor(f, d);
        }
        TypeDeal(f, d);
        if (d.HandEntered && CheckLoanTerms(f, 0))
            MirrorManualSchedule(f);
        host.Boxes.clear();
        f.SpeedButton6.Click();
        if (!host.Boxes.empty())
            return "";
        std::string bytes = ReadBytes(dir.Path() / "Trenvik.txt");
        if (d.HandEntered && !d.Grid.empty()) {
            f.StringGrid1.SetCell(2, static_cast<int>(d.Grid.size()), "1");
            MirrorManualSchedule(f);
            for (int row = 1; row < TStringGrid::StoreRows; ++row)
                for (int col = 0; col < 3; ++col)
                    bytes += f.StringGrid1.Cell(col, row) + '\x1f';
        }
        return bytes;
    }
};

TEST_F(ReportCorpusTest, ReportsKeepEveryByte)
{
    const std::vector<CorpusEntry> corpus = Corpus();
    std::vector<std::string> digests;
    for (const CorpusEntry& entry : corpus) {
        SCOPED_TRACE(entry.text);
        const std::string output = Output(entry.deal);
        EXPECT_EQ(output.find("-0.00"), std::string::npos);
        digests.push_back(output.empty() ? "refused" : Hex(Fnv1a(output)));
    }

    if (const char* target = std::getenv("ZORVENKA_WRITE_REPORT_CORPUS")) {
        std::ofstream out(target);
        for (const std::string& digest : digests)
            out << digest << '\n';
        GTEST_SKIP() << "digests written to " << target;
    }

    std::ifstream in(TestDataDir() + "/report_corpus.txt");
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);)
        expected.push_back(line);
    ASSERT_EQ(expected.size(), corpus.size());
    size_t refused = 0;
    for (size_t i = 0; i < corpus.size(); ++i) {
        EXPECT_EQ(digests[i], expected[i]) << corpus[i].text;
        refused += digests[i] == "refused";
    }
    // The generator makes consistent deals: nearly all of them give a report.
    EXPECT_LT(refused, corpus.size() / 20);
}

}  // namespace
