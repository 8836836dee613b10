#pragma once
// The generated deals of every mode whose reports the corpus tests compare byte for byte,
// and the window that calculates them.
#include "schedule_fixture.h"

#include "cost/deal_summary.h"
#include "form/deal_event.h"
#include "manual/manual_schedule_mirror.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"
#include "support/whole_file.h"

#include <fstream>
#include <sstream>

inline constexpr int GeneratedCount = 600;

inline uint64_t Fnv1a(const std::string& bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

inline std::string Hex(uint64_t value)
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
inline std::vector<CorpusEntry> PickedDeals()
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

inline std::vector<CorpusEntry> Corpus()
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

    // Types the deal (a hand-entered one with a grid that balances) and runs the calculate
    // command; false when the deal is refused.
    bool CalculateDeal(Deal& d)
    {
        TForm1& f = *form;
        f.Edit1.SetText("Заемщик");
        if (d.HandEntered) {
            TypeDeal(f, d);
            if (!CheckLoanTerms(f, 0))
                return false;
            d.Grid = BalancedGridFor(f, d);
        }
        TypeDeal(f, d);
        if (d.HandEntered && CheckLoanTerms(f, 0))
            MirrorManualSchedule(f);
        host.Boxes.clear();
        f.SpeedButton6.Click();
        return host.Boxes.empty();
    }

    // The report file the calculate command writes, then, for a hand-entered deal, the
    // grid as the tick's mirror shows it with its last amount gone astray. Empty when the
    // deal is refused.
    std::string Output(Deal d)
    {
        TForm1& f = *form;
        if (!CalculateDeal(d))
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

// Events for a deal of the corpus: a repayment of a tenth of the amount a third of the way
// from issue to return, then a rate change a month later.
inline std::vector<DealEvent> EventsFor(const DealSummary& s)
{
    const TDateTime date = s.IssueDate + (s.ReturnDate - s.IssueDate) / 3;
    DealEvent repayment{date, EventKind::PartialRepayment, s.Amount / 10, 0,
                        RepaymentChoice::LowerPayment};
    DealEvent rateChange{date + 31, EventKind::RateChange, 0, 12.5L, RepaymentChoice::ShorterTerm};
    return {repayment, rateChange};
}

// The digests kept in the test data file `name`, one a line.
inline std::vector<std::string> KeptDigests(const std::string& name)
{
    std::ifstream in(TestDataDir() + "/" + name);
    std::vector<std::string> digests;
    for (std::string line; std::getline(in, line);)
        digests.push_back(line);
    return digests;
}
