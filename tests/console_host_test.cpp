// The report tool's host: boxes as lines on the error stream, folders asked once a run.
#include "cli/console_host.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

namespace fs = std::filesystem;

TEST(ConsoleHost, EachBoxIsItsTextAsLinesAnsweredWithItsDefaultButton)
{
    struct Case {
        MsgKind Kind;
        MsgButtons Buttons;
        std::string Text, Shown;
        MsgResult Answer;
    };
    const Case cases[] = {
        {MsgKind::Information, MsgButtons::Ok, "Запись ~А~ извлечена !", "Запись ~А~ извлечена !\n",
         MsgResult::Ok},
        {MsgKind::Error, MsgButtons::Ok, "Первая\r\nвторая\r\n", "Первая\nвторая\n", MsgResult::Ok},
        {MsgKind::Confirmation, MsgButtons::YesNo, "Удалить?", "Удалить?\n", MsgResult::Yes},
        {MsgKind::Warning, MsgButtons::NoOk, "\r\n", "\n", MsgResult::No},
        {MsgKind::Warning, MsgButtons::OkCancel, "", "\n", MsgResult::Ok},
        {MsgKind::Warning, MsgButtons::YesNoDefaultNo, "Удалить?", "Удалить?\n", MsgResult::No},
        {MsgKind::Confirmation, MsgButtons::YesNoCancel, "Сохранить?", "Сохранить?\n",
         MsgResult::Yes},
    };
    for (const Case& c : cases) {
        std::ostringstream messages;
        ConsoleHost host(messages, EncodeDate(2026, 12, 15));
        EXPECT_EQ(host.MessageBox(c.Kind, c.Buttons, c.Text), c.Answer) << c.Text;
        EXPECT_EQ(messages.str(), c.Shown);
        EXPECT_EQ(host.ErrorBoxes, c.Kind == MsgKind::Error ? 1 : 0) << c.Text;
    }
}

// A user whose data folder is known whatever the environment says.
struct HomeHost : ConsoleHost {
    using ConsoleHost::ConsoleHost;
    std::string DataHome() override { return "/home/u/.local/share/"; }
};

TEST(ConsoleHost, DataFoldersOfEachProgramFolderAsFirstFound)
{
    std::ostringstream messages;
    HomeHost host(messages, EncodeDate(2026, 12, 15));
    const TempProgramDir portable;
    const TempFolder root;
    const std::string installed = root.Dir() + "usr/bin/";
    fs::create_directories(installed);
    fs::create_directories(root.Dir() + "usr/share/zorvenka");

    const DataFolders beside = host.DataFoldersOf(portable.Dir());
    EXPECT_EQ(beside.Records, portable.Dir() + "zaem/");
    EXPECT_TRUE(beside.BesideProgram);
    const DataFolders away = host.DataFoldersOf(installed);
    EXPECT_FALSE(away.BesideProgram);
    EXPECT_EQ(away.Records, "/home/u/.local/share/zorvenka/zaem/");

    // A folder that changes during a run keeps the answer its first form was given, so that
    // every record of one folder is reported alike.
    fs::create_directory(installed + "zaem");
    EXPECT_EQ(host.DataFoldersOf(installed).Records, away.Records);
    EXPECT_EQ(host.Host::DataFoldersOf(installed).Records, installed + "zaem/");
}

}  // namespace
