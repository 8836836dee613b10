#include "app/main_form.h"
#include "app/start_arguments.h"
#include "records/record_commands.h"
#include "support/program_folder_form.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Action = StartArguments::Action;

TEST(StartArgumentsTest, ReadsOneRecordHelpOrRefuses)
{
    struct Case {
        std::vector<std::string> Args;
        Action What;
        std::optional<std::string> Record;
    } cases[] = {
        {{}, Action::Run, std::nullopt},
        {{"/home/u/Иванов.kvt"}, Action::Run, "/home/u/Иванов.kvt"},
        {{"--", "-a.kvt"}, Action::Run, "-a.kvt"},
        {{"--", "--help"}, Action::Run, "--help"},
        {{"-"}, Action::Run, "-"},
        {{"--help"}, Action::ShowUsage, std::nullopt},
        {{"a.kvt", "-h"}, Action::ShowUsage, std::nullopt},
        {{"-platform", "xcb"}, Action::Refuse, std::nullopt},
        {{"a.kvt", "b.kvt"}, Action::Refuse, std::nullopt},
        {{"--", "a.kvt", "b.kvt"}, Action::Refuse, std::nullopt},
        {{""}, Action::Refuse, std::nullopt},
    };
    for (const Case& c : cases) {
        const StartArguments start = ReadStartArguments(c.Args);
        const std::string shown = c.Args.empty() ? "(none)" : c.Args[0];
        EXPECT_EQ(start.What, c.What) << shown;
        EXPECT_EQ(start.Record, c.Record) << shown;
        EXPECT_EQ(start.Refusal.empty(), c.What != Action::Refuse) << shown;
    }
}

// A record saved by the window, then a fresh window started with it.
struct StartRecordTest : ::testing::Test, ProgramFolderForm {
    fs::path saved = dir.Records() / "Иванов.kvt";

    StartRecordTest()
    {
        form->Edit1.SetText("Иванов");
        form->Edit2.SetText("250000");
        form->Edit5.SetText("15");
        SpeedButton4Click(*form);
        host.Boxes.clear();
        form = CreateMainForm(host);
    }

    void Start(const std::string& record) { OpenStartRecord(*form, ReadStartArguments({record})); }
};

TEST_F(StartRecordTest, OpensTheRecordAsTheOpenButtonDoes)
{
    ASSERT_TRUE(fs::is_regular_file(saved));
    Start(saved.string());
    form->Timer1.Tick();  // the window's first tick, after the record
    EXPECT_EQ(form->Edit1.Text(), "Иванов");
    EXPECT_EQ(form->Edit2.Text(), "250000");
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(LastBox(), "Запись ~Иванов~ извлечена !");
}

TEST_F(StartRecordTest, ARelativeNameIsTheWorkingFoldersAndNamedWholeInTheBox)
{
    const fs::path before = fs::current_path();
    fs::current_path(dir.Records());
    Start("Иванов.kvt");
    Start("Петров.kvt");
    fs::current_path(before);
    EXPECT_EQ(form->Edit1.Text(), "Иванов");
    ASSERT_EQ(host.Boxes.size(), 2u);
    EXPECT_EQ(LastBox(), "Не могу открыть:\r\n" + (dir.Records() / "Петров.kvt").string() + "\r\n");
}

TEST_F(StartRecordTest, AMissingOrDamagedRecordGetsTheUsualBoxAndLeavesTheForm)
{
    Start((dir.Records() / "Нет такого.kvt").string());
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(LastBox(),
              "Не могу открыть:\r\n" + (dir.Records() / "Нет такого.kvt").string() + "\r\n");

    WriteBytes(saved, ReadBytes(saved).substr(0, 40));
    Start(saved.string());
    ASSERT_EQ(host.Boxes.size(), 2u);
    EXPECT_EQ(LastBox().rfind("Файл ~Иванов.kvt~ не является файлом платежей или испорчен !", 0),
              0u)
        << LastBox();
    EXPECT_EQ(form->Edit1.Text(), "ООО Начальные условия");  // as a window started without one
    EXPECT_EQ(host.Beeps, 1);  // the missing file's: the open button's damaged-record box has none
}

TEST_F(StartRecordTest, NoRecordOpensNothing)
{
    OpenStartRecord(*form, ReadStartArguments({}));
    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_TRUE(host.Dialogs.empty());
}

}  // namespace
