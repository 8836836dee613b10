#include "app/main_form.h"
#include "core/loan_terms.h"
#include "manual/manual_schedule_mirror.h"
#include "option_test_support.h"
#include "platform/scripted_host.h"
#include "records/record_commands.h"
#include "support/generated_deals.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Everything a record stores, as the window shows it.
struct StoredInput {
    std::vector<std::string> Texts;
    std::vector<TDateTime> Dates;
    DealOptions Options;
    bool Manual = false;
    std::vector<std::string> Amounts;
    bool operator==(const StoredInput&) const = default;
};

// The payment rows are those the mirror numbered.
int PaymentRows(TForm1& f)
{
    int rows = 0;
    while (!f.StringGrid1.Cell(0, rows + 1).empty())
        ++rows;
    return rows;
}

StoredInput ReadInput(TForm1& f, int paymentRows)
{
    StoredInput in;
    for (TEdit* e : {&f.Edit1, &f.Edit2, &f.Edit3, &f.Edit4, &f.Edit5, &f.Edit6, &f.Edit7})
        in.Texts.push_back(e->Text());
    in.Dates = {f.DateTimePicker1.Date, f.DateTimePicker2.Date, f.DateTimePicker3.Date};
    in.Options = ReadDealOptions(f);
    in.Manual = f.SpeedButton10.Visible;
    for (int row = 1; row <= paymentRows; ++row)
        in.Amounts.push_back(f.StringGrid1.Cell(2, row));
    return in;
}

struct RoundTripCase {
    const char* name;
    DealOptions options;
    bool manual;
};

class RecordRoundTrip : public ::testing::TestWithParam<RoundTripCase> {
protected:
    TempProgramDir dir;
    ScriptedHost host;

    std::unique_ptr<TForm1> NewForm()
    {
        host.ProgramFilePath = dir.ProgramFile();
        return CreateMainForm(host);
    }
};

TEST_P(RecordRoundTrip, LoadGivesBackTheSavedDeal)
{
    const RoundTripCase& c = GetParam();
    auto saved = NewForm();
    TForm1& f = *saved;
    Deal deal;
    deal.Borrower = "Сидоров-Петров <ООО Ромашка>";
    deal.Amount = "3000";
    deal.Deferral = "2";
    deal.Rate = "12,5";
    deal.Term = "91";
    deal.PayDay = "15";
    deal.Commission = "0,5";
    deal.Issue = EncodeDate(2007, 12, 15);
    deal.Return = EncodeDate(2008, 3, 15);
    deal.FirstPayment = EncodeDate(2008, 2, 15);
    TypeDeal(f, deal);
    LoadOptions(f, c.options, c.manual);
    int rows = 0;
    if (c.manual) {
        ASSERT_TRUE(CheckLoanTerms(f, 0));
        MirrorManualSchedule(f);
        rows = PaymentRows(f);
        ASSERT_GE(rows, 3);
        f.StringGrid1.SetCell(2, 1, "1000");
        f.StringGrid1.SetCell(2, rows, "2000");
        MirrorManualSchedule(f);
        f.Calc.EventsEnabled = 1;
    }
    const StoredInput before = ReadInput(f, rows);
    SpeedButton4Click(f);
    ASSERT_EQ(host.Boxes.back().Text, "Запись ~Сидоров-Петров <ООО Ромашка>~ сохранена !");

    auto loaded = NewForm();
    loaded->Calc.TermChanged = loaded->Calc.IssueDateChanged = 1;
    host.DialogAnswers.push_back((dir.Records() / "Сидоров-Петров <ООО Ромашка>.kvt").string());
    SpeedButton1Click(*loaded);
    EXPECT_EQ(host.Boxes.back().Text, "Запись ~Сидоров-Петров <ООО Ромашка>~ извлечена !");
    EXPECT_EQ(ReadInput(*loaded, rows), before);
    EXPECT_EQ(ViewOptions(*loaded), ViewOptions(f));
    EXPECT_EQ(loaded->Calc.TermChanged + loaded->Calc.IssueDateChanged, 0);
    EXPECT_EQ(loaded->Calc.EventsEnabled, 1);
    EXPECT_EQ(loaded->Calc.OptionSyncEnabled, 1);
    EXPECT_TRUE(loaded->SpeedButton4.Visible && loaded->SpeedButton6.Visible &&
                loaded->SpeedButton8.Visible);
    if (c.manual) {
        EXPECT_EQ(loaded->StringGrid1.Cell(2, 0), " Сумма плат.");
        EXPECT_EQ(loaded->StringGrid1.Cell(0, 1), "");  // numbers wait for the tick
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, RecordRoundTrip,
    ::testing::Values(
        RoundTripCase{
            "MonthEnd",
            DealOptions{.MonthEnd = true, .InterestAtMonthEnd = true, .WeekendCheck = true}, false},
        RoundTripCase{"MonthEndByDaysRounded",
                      DealOptions{.MonthEnd = true,
                                  .LastDayIssueAllowed = true,
                                  .ByDays = true,
                                  .WeekendCheck = true},
                      false},
        RoundTripCase{"PayDayInterestOnPayDay",
                      DealOptions{.PaymentDay = true, .WeekendCheck = true}, false},
        RoundTripCase{"PayDayMonthEndInterest",
                      DealOptions{.PaymentDay = true,
                                  .InterestAtMonthEnd = true,
                                  .WholeRoubles = true,
                                  .WeekendCheck = true},
                      false},
        RoundTripCase{"AnnuityFirstInSecondMonth",
                      DealOptions{.PaymentDay = true, .Annuity = true, .WeekendCheck = true},
                      false},
        RoundTripCase{
            "AnnuityFirstInIssueMonth",
            DealOptions{.PaymentDay = true, .ByDays = true, .Annuity = true, .WeekendCheck = true},
            false},
        RoundTripCase{"ByDaysNoWeekendCheck", DealOptions{.PaymentDay = true, .ByDays = true},
                      false},
        RoundTripCase{"HandEntered", DealOptions{.PaymentDay = true, .WeekendCheck = true}, true},
        RoundTripCase{
            "HandEnteredMonthEnd",
            DealOptions{.MonthEnd = true, .InterestAtMonthEnd = true, .WeekendCheck = true}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecordLoad, ShortRecordTakesTheDefaultsOfWhatItLacks)
{
    TempProgramDir dir;
    ScriptedHost host;
    host.ProgramFilePath = dir.ProgramFile();
    auto f = CreateMainForm(host);
    f->Edit1.SetText("Краткий");
    f->Edit2.SetText("500");
    LoadOptions(*f, DealOptions{.MonthEnd = true, .InterestAtMonthEnd = true},
                false);  // no weekend check, CheckBox3 off
    SpeedButton4Click(*f);
    const fs::path file = dir.Records() / "Краткий.kvt";
    std::string bytes = ReadBytes(file);
    // Keep lines 1 to 17 only.
    size_t end = 0;
    for (int line = 0; line < 17; ++line)
        end = bytes.find("\r\n", end) + 2;
    WriteBytes(file, bytes.substr(0, end));

    auto g = CreateMainForm(host);
    LoadOptions(*g,
                DealOptions{.MonthEnd = true,
                            .PaymentDay = true,
                            .LastDayIssueAllowed = true,
                            .InterestAtMonthEnd = true},
                false);
    g->Edit7.SetText("7");
    host.DialogAnswers.push_back(file.string());
    SpeedButton1Click(*g);
    EXPECT_EQ(host.Boxes.back().Text, "Запись ~Краткий~ извлечена !");
    EXPECT_TRUE(g->CheckBox8.Checked());
    EXPECT_FALSE(g->CheckBox3.Checked());
    EXPECT_EQ(g->Edit7.Text(), "7");
    EXPECT_FALSE(g->SpeedButton10.Visible);
}

TEST(RecordLoad, ManualRecordTurnsTheAnnuityOff)
{
    TempProgramDir dir;
    ScriptedHost host;
    host.ProgramFilePath = dir.ProgramFile();
    auto f = CreateMainForm(host);
    f->Edit1.SetText("Аннуитет");
    f->Edit2.SetText("500");
    LoadOptions(*f, DealOptions{.PaymentDay = true, .WeekendCheck = true}, true);
    f->StringGrid1.SetCell(0, 1, "1");
    f->StringGrid1.SetCell(1, 1, "30.11.2006");
    f->StringGrid1.SetCell(2, 1, "500");
    f->StringGrid1.SetCell(1, 2, "  Баланс");
    SpeedButton4Click(*f);
    const fs::path file = dir.Records() / "Аннуитет.kvt";
    ASSERT_TRUE(fs::exists(file));

    // Line 16 says annuity on (sums corrected): the open grid still wins.
    std::string bytes = ReadBytes(file);
    std::vector<std::string> lines;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    lines[15] = "1";
    std::string text;
    for (int i = 1; i <= 15; ++i)
        text += lines[static_cast<size_t>(i)];
    unsigned sum = 0;
    for (unsigned char ch : text)
        sum += ch;
    lines[16] = std::to_string(sum);
    text = lines[16];
    for (size_t i = 17; i + 1 < lines.size(); ++i)
        text += lines[i];
    sum = 0;
    for (unsigned char ch : text)
        sum += ch;
    lines.back() = "S" + std::to_string(sum);
    std::string rebuilt;
    for (const auto& line : lines)
        rebuilt += line + "\r\n";
    WriteBytes(file, rebuilt);

    auto g = CreateMainForm(host);
    host.DialogAnswers.push_back(file.string());
    SpeedButton1Click(*g);
    EXPECT_EQ(host.Boxes.back().Text, "Запись ~Аннуитет~ извлечена !");
    EXPECT_FALSE(g->CheckBox7.Checked());
    EXPECT_TRUE(g->SpeedButton10.Visible);
    EXPECT_EQ(g->StringGrid1.Cell(2, 1), "500");
}

}  // namespace
