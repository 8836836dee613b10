#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "records/record_commands.h"
#include "records/record_format.h"
#include "support/program_folder_form.h"
#include "support/whole_file.h"

#include "dead_process.h"
#include "file_size_limit.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const std::string SavedText = "Запись ~Иванов~ сохранена !";

struct RecordCommandsTest : ::testing::Test, ProgramFolderForm {

    void SetUp() override
    {
        form->Edit1.SetText("Иванов");
        form->Edit2.SetText("100000");
        form->Edit5.SetText("15");
    }
    fs::path RecordFile(const std::string& name = "Иванов") const
    {
        return dir.Records() / (name + ".kvt");
    }
    std::string FileErrorAt(const std::string& operation, const std::string& path,
                            const std::string& step, const std::string& cause = {}) const
    {
        return operation + " по адресу: " + path + "\r\n" +
               "                Произошла системная ошибка №" + step + " !\r\n" +
               (cause.empty() ? "" : cause + "\r\n") +
               "\r\nЕсли ошибка будет повторяться, то следует перегрузить систему." +
               "\r\nПопробуйте так же запустить программу от имени администратора.\r\n";
    }
    void OpenRecord(const fs::path& file)
    {
        host.DialogAnswers.push_back(file.string());
        SpeedButton1Click(*form);
    }
};

TEST_F(RecordCommandsTest, SaveWritesTheRecordAndClearsPendingChanges)
{
    form->Calc.TermChanged = 1;
    SpeedButton4Click(*form);
    ASSERT_TRUE(fs::exists(RecordFile()));
    EXPECT_EQ(LastBox(), SavedText);
    EXPECT_EQ(host.Boxes.back().Kind, MsgKind::Information);
    EXPECT_EQ(form->Calc.TermChanged, 0);
    EXPECT_EQ(form->Calc.EventsEnabled, 1);
    const std::string bytes = ReadBytes(RecordFile());
    EXPECT_EQ(bytes.substr(0, 10), RecordMarker + "\r\n");
    EXPECT_EQ(bytes.substr(10, 8), "\xC8\xE2\xE0\xED\xEE\xE2\r\n");  // Иванов in Windows-1251
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(fs::directory_iterator(dir.Records())->path(), RecordFile());  // no leftovers
}

TEST_F(RecordCommandsTest, OverwriteAskedAndNoKeepsTheFormerRecord)
{
    WriteBytes(RecordFile(), "former");
    host.Answers = {MsgResult::No};
    SpeedButton4Click(*form);
    EXPECT_EQ(host.Boxes.at(0).Text,
              "У Вас уже имеется запись ~Иванов~ !\r\nЗаписать поверх ?\r\n");
    EXPECT_EQ(host.Boxes.at(0).Buttons, MsgButtons::YesNo);
    EXPECT_EQ(host.Beeps, 1);
    EXPECT_EQ(ReadBytes(RecordFile()), "former");
    EXPECT_EQ(form->Calc.EventsEnabled, 1);

    host.Answers = {MsgResult::Yes};
    SpeedButton4Click(*form);
    EXPECT_EQ(LastBox(), SavedText);
    EXPECT_NE(ReadBytes(RecordFile()), "former");
}

TEST_F(RecordCommandsTest, FailedWriteLeavesTheFormerRecordByteForByte)
{
    WriteBytes(RecordFile(), std::string(40, 'x'));
    host.Answers = {MsgResult::Yes};
    {
        const FileSizeLimit limit(30);  // the write fails after the first few lines
        SpeedButton4Click(*form);
    }

    EXPECT_EQ(ReadBytes(RecordFile()), std::string(40, 'x'));
    EXPECT_EQ(LastBox(), FileErrorAt("   При записи файла", RecordFile().string(), "5",
                                     "Причина: на диске не хватает места."));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Records()), fs::directory_iterator()), 1);
    EXPECT_EQ(form->Calc.EventsEnabled, 1);
}

TEST_F(RecordCommandsTest, NextSaveRemovesWhatAKilledSaveLeft)
{
    const std::string leftover = ".Иванов.kvt.~" + std::to_string(EndedProcessId()) + "-0";
    WriteBytes(dir.Records() / leftover, "half a record");
    SpeedButton4Click(*form);
    EXPECT_EQ(LastBox(), SavedText);
    EXPECT_EQ(fs::directory_iterator(dir.Records())->path(), RecordFile());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Records()), fs::directory_iterator()), 1);
}

TEST_F(RecordCommandsTest, MissingRecordFolderFailsAtCreation)
{
    fs::remove_all(dir.Records());
    WriteBytes(dir.Records(), "a file where the folder should be");
    SpeedButton4Click(*form);
    EXPECT_EQ(LastBox(), FileErrorAt("   При записи файла", RecordFile().string(), "1",
                                     "Причина: нет папки " + dir.Records().string() + "/"));
    EXPECT_EQ(host.Beeps, 1);
}

TEST_F(RecordCommandsTest, NamesThatWouldLeaveTheFolderAreRefused)
{
    for (const std::string name : {"../escape", "a/b", "..", ".", "", "tab\there"}) {
        host.Boxes.clear();
        form->Edit1.SetText(name);
        const std::string path = dir.Records().string() + "/" + name + ".kvt";
        SpeedButton4Click(*form);
        EXPECT_EQ(LastBox(), FileErrorAt("   При записи файла", path, "1")) << name;
        SpeedButton8Click(*form);
        EXPECT_EQ(LastBox(), FileErrorAt("   При удалении файла", path, "0")) << name;
        EXPECT_EQ(form->Calc.EventsEnabled, 1);
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "escape.kvt"));
    EXPECT_EQ(fs::directory_iterator(dir.Records()), fs::directory_iterator());
}

TEST_F(RecordCommandsTest, DeleteAsksAndErases)
{
    SpeedButton8Click(*form);
    EXPECT_EQ(LastBox(), "У Вас нет записи ~Иванов~ !\r\n");
    EXPECT_EQ(host.Beeps, 1);

    WriteBytes(RecordFile(), "x");
    host.Answers = {MsgResult::No};
    SpeedButton8Click(*form);
    EXPECT_EQ(LastBox(), "Удалить запись ~Иванов~ ?\r\n\r\n");
    EXPECT_TRUE(fs::exists(RecordFile()));

    host.Answers = {MsgResult::Yes};
    SpeedButton8Click(*form);
    EXPECT_EQ(LastBox(), "Запись ~Иванов~ удалена !");
    EXPECT_FALSE(fs::exists(RecordFile()));
    EXPECT_EQ(form->Edit1.Text(), "Иванов");
    EXPECT_EQ(form->Calc.EventsEnabled, 1);
}

TEST_F(RecordCommandsTest, OpenCancelledOrMissingFile)
{
    SpeedButton1Click(*form);  // cancelled
    ASSERT_EQ(host.Dialogs.size(), 1u);
    EXPECT_EQ(host.Dialogs[0].Title, "Выберите заемщика");
    EXPECT_EQ(host.Dialogs[0].InitialDir, dir.Records().string());
    EXPECT_EQ(host.Dialogs[0].Filter, "All(*.kvt)|*.kvt");
    EXPECT_TRUE(host.Boxes.empty());

    const std::string missing = (dir.Records() / "Нет такого.kvt").string();
    OpenRecord(missing);
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(LastBox(), "Не могу открыть:\r\n" + missing + "\r\n");
    EXPECT_EQ(host.Beeps, 1);
}

TEST_F(RecordCommandsTest, InvalidRecordNamesTheBareFileAndStopsThere)
{
    WriteBytes(RecordFile("Петров"), "");
    OpenRecord(RecordFile("Петров"));
    ASSERT_EQ(host.Boxes.size(), 1u);  // no further notice after a failed load
    EXPECT_EQ(LastBox(), "Файл ~Петров.kvt~ не является файлом платежей или испорчен !\r\n"
                         "Возможно нет контрольной суммы:\r\n"
                         "Контрольной сумма на файле=\r\n"
                         "Сформированная контрольная сумма=\r\n");
    EXPECT_EQ(form->Edit1.Text(), "Иванов");
    EXPECT_EQ(form->Calc.EventsEnabled, 1);
    EXPECT_EQ(form->Calc.OptionSyncEnabled, 1);
}

TEST_F(RecordCommandsTest, UnreadableRecordIsAFileErrorAtOpening)
{
    fs::create_directory(RecordFile("Папка"));  // a folder named like a record
    host.DialogAnswers.push_back(RecordFile("Папка").string());
    SpeedButton1Click(*form);
    EXPECT_EQ(LastBox(), "Не могу открыть:\r\n" + RecordFile("Папка").string() + "\r\n");
}

}  // namespace
