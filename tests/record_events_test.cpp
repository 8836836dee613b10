// The deal's events kept with its record: saved, opened and deleted beside it, the record
// file itself the same with or without them.
#include "core/initial_conditions.h"
#include "events/events_file.h"
#include "records/record_commands.h"
#include "support/program_folder_form.h"
#include "support/whole_file.h"

#include "file_size_limit.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

DealEvent Repayment(TDateTime date, long double amount, RepaymentChoice choice)
{
    return {date, EventKind::PartialRepayment, amount, 0, choice};
}

DealEvent RateChange(TDateTime date, long double rate)
{
    return {date, EventKind::RateChange, 0, rate, RepaymentChoice::ShorterTerm};
}

struct RecordEventsTest : ::testing::Test, ProgramFolderForm {
    std::vector<DealEvent> events;

    void SetUp() override
    {
        form->Edit1.SetText("Петров");
        form->Edit2.SetText("100000");
        form->Edit5.SetText("365");
        const TDateTime issue = form->DateTimePicker1.Date;
        events = {Repayment(issue + 40, 20000.5L, RepaymentChoice::LowerPayment),
                  RateChange(issue + 100, 12.25L)};
    }
    fs::path RecordFile() const { return dir.Records() / "Петров.kvt"; }
    fs::path EventsFile() const { return dir.Records() / "Петров.events"; }
    void Save()
    {
        // Yes to writing over a record saved before.
        host.Answers = {MsgResult::Yes};
        SpeedButton4Click(*form);
    }
    void Open()
    {
        host.DialogAnswers.push_back(RecordFile().string());
        SpeedButton1Click(*form);
    }
    void Delete()
    {
        host.Answers = {MsgResult::Yes};
        SpeedButton8Click(*form);
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes)
            texts.push_back(box.Text);
        return texts;
    }
};

TEST_F(RecordEventsTest, SavedEventsComeBackWithTheRecordAndLeaveItsFileAsItWas)
{
    Save();
    const std::string plainRecord = ReadBytes(RecordFile());
    ASSERT_FALSE(fs::exists(EventsFile())) << "no events, no events file";

    form->Calc.DealEvents = events;
    Save();
    EXPECT_EQ(LastBox(), "Запись ~Петров~ сохранена !");
    EXPECT_EQ(ReadBytes(RecordFile()), plainRecord);
    ASSERT_TRUE(fs::exists(EventsFile()));
    EXPECT_EQ(ReadEventsFile(EventsFile().string()).Events, events);

    form->Calc.DealEvents.clear();
    Open();
    EXPECT_EQ(form->Calc.DealEvents, events);
    EXPECT_EQ(LastBox(), "Запись ~Петров~ извлечена !");
}

TEST_F(RecordEventsTest, SavingWithoutEventsRemovesTheFormerEventsFile)
{
    form->Calc.DealEvents = events;
    Save();
    ASSERT_TRUE(fs::exists(EventsFile()));
    form->Calc.DealEvents.clear();
    Save();
    EXPECT_TRUE(fs::exists(RecordFile()));
    EXPECT_FALSE(fs::exists(EventsFile()));
}

TEST_F(RecordEventsTest, ARecordWithoutEventsOpensWithoutTheWindowsFormerOnes)
{
    Save();
    form->Calc.DealEvents = events;
    Open();
    EXPECT_TRUE(form->Calc.DealEvents.empty());
    EXPECT_EQ(LastBox(), "Запись ~Петров~ извлечена !");
}

TEST_F(RecordEventsTest, ADamagedEventsFileIsSaidAndTheRecordOpensWithoutEvents)
{
    form->Calc.DealEvents = events;
    Save();
    const std::string whole = ReadBytes(EventsFile());
    struct Damage {
        const char* Name;
        std::string Bytes;
        const char* Said;
    };
    std::string changedDigit = whole;
    changedDigit[whole.find("20000.50")] = '3';
    const Damage damages[] = {
        {"cut inside a line", whole.substr(0, whole.size() - 3), "файл обрывается посреди строки"},
        {"a digit changed", changedDigit, "контрольная сумма не сходится"},
        {"another file", "Иванов\r\n", "это не файл событий этой версии"},
    };
    for (const Damage& damage : damages) {
        WriteBytes(EventsFile(), damage.Bytes);
        form->Edit1.SetText("Другой");
        form->Calc.DealEvents = events;
        host.Boxes.clear();
        Open();
        EXPECT_EQ(form->Edit1.Text(), "Петров") << damage.Name;
        EXPECT_TRUE(form->Calc.DealEvents.empty()) << damage.Name;
        ASSERT_EQ(host.Boxes.size(), 2u) << damage.Name;
        EXPECT_EQ(host.Boxes[0].Text, "Запись ~Петров~ извлечена !");
        EXPECT_EQ(host.Boxes[1].Kind, MsgKind::Information);
        EXPECT_EQ(host.Boxes[1].Text, DamagedEventsMessage(EventsFile().string(), damage.Said))
            << damage.Name;
    }
}

TEST_F(RecordEventsTest, DeletingTheRecordDeletesItsEvents)
{
    form->Calc.DealEvents = events;
    Save();
    Delete();
    EXPECT_EQ(LastBox(), "Запись ~Петров~ удалена !");
    EXPECT_FALSE(fs::exists(RecordFile()));
    EXPECT_FALSE(fs::exists(EventsFile()));
    EXPECT_EQ(fs::directory_iterator(dir.Records()), fs::directory_iterator());
}

TEST_F(RecordEventsTest, AnEventsFileThatCannotBeWrittenStopsTheSaveLikeTheRecordsOwn)
{
    fs::create_directory(EventsFile());  // a folder where the events file belongs
    form->Calc.DealEvents = events;
    Save();
    const std::string box = LastBox();
    EXPECT_EQ(box.rfind("   При записи файла по адресу: " + EventsFile().string() + "\r\n", 0), 0u)
        << box;
    EXPECT_NE(box.find("Произошла системная ошибка"), std::string::npos) << box;
    EXPECT_FALSE(fs::exists(RecordFile()));
    EXPECT_EQ(form->Calc.EventsEnabled, 1);
}

TEST_F(RecordEventsTest, TheLongestNamesHoldARecordButNoEventsBesideIt)
{
    // 125 two-byte letters and ".kvt" fit a file name; with ".events" they do not.
    std::string name;
    for (int i = 0; i < 125; ++i)
        name += "ж";
    form->Edit1.SetText(name);
    Save();
    EXPECT_EQ(LastBox(), "Запись ~" + name + "~ сохранена !");

    form->Calc.DealEvents = events;
    host.Boxes.clear();
    Save();
    const std::string eventsPath = dir.Records().string() + "/" + name + ".events";
    EXPECT_EQ(LastBox().rfind("   При записи файла по адресу: " + eventsPath + "\r\n", 0), 0u);
    EXPECT_NE(LastBox().find("Причина: имя файла слишком длинное для файловой системы."),
              std::string::npos)
        << LastBox();
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Records()), fs::directory_iterator()), 1);
}

TEST_F(RecordEventsTest, ARecordThatCannotBeWrittenGetsItsFormerEventsBack)
{
    const std::vector<DealEvent> former = {events[1]};
    form->Calc.DealEvents = former;
    Save();
    const std::string formerRecord = ReadBytes(RecordFile());
    const std::string formerEvents = ReadBytes(EventsFile());
    form->Edit2.SetText("200000");
    form->Calc.DealEvents = events;
    {
        // Room for the events file, none for the whole record.
        const FileSizeLimit limit(formerEvents.size() + 40);
        Save();
    }
    EXPECT_EQ(LastBox().rfind("   При записи файла по адресу: " + RecordFile().string(), 0), 0u)
        << LastBox();
    EXPECT_EQ(ReadBytes(RecordFile()), formerRecord);
    EXPECT_EQ(ReadBytes(EventsFile()), formerEvents);

    fs::remove(EventsFile());
    fs::remove(RecordFile());
    {
        const FileSizeLimit limit(formerEvents.size() + 40);
        Save();
    }
    EXPECT_FALSE(fs::exists(RecordFile()));
    EXPECT_FALSE(fs::exists(EventsFile())) << "an events file the record never had";
}

TEST_F(RecordEventsTest, InitialConditionsStartWithoutEvents)
{
    form->Calc.DealEvents = events;
    SpeedButton13Click(*form);
    EXPECT_TRUE(form->Calc.DealEvents.empty());
}

}  // namespace
