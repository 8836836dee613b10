// Where the program keeps its files: beside a program that can write there, in the user's
// data folder for an installed one.
#include "app/main_form.h"
#include "platform/data_folders.h"
#include "platform/scripted_host.h"
#include "records/record_commands.h"
#include "schedule/report_file.h"
#include "shell/help_command.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(UserDataHome, XdgDataHomeWhenAbsoluteElseHomesLocalShare)
{
    struct Case {
        const char* Xdg;
        const char* Home;
        std::string Expected;
    };
    const Case cases[] = {
        {"/srv/data", "/home/u", "/srv/data/"},
        {"/srv/data/", "/home/u", "/srv/data/"},
        {nullptr, "/home/u", "/home/u/.local/share/"},
        {"", "/home/u/", "/home/u/.local/share/"},
        {"relative/data", "/home/u", "/home/u/.local/share/"},  // ignored, as the rules say
        {nullptr, "relative", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserDataHome(c.Xdg, c.Home), c.Expected)
            << (c.Xdg ? c.Xdg : "(unset)") << " " << (c.Home ? c.Home : "(unset)");
}

TEST(ChooseDataFolders, BesideTheProgramOrInTheUsersDataFolder)
{
    struct Case {
        bool Beside;
        std::string DataHome;
        std::string Records, Report;
        bool BesideProgram;
    };
    const Case cases[] = {
        {true, "/home/u/.local/share/", "/opt/z/zaem/", "/opt/z/", true},
        {false, "/home/u/.local/share/", "/home/u/.local/share/zorvenka/zaem/",
         "/home/u/.local/share/zorvenka/", false},
        // Nowhere else to go: stay beside the program, where the errors will say why.
        {false, "", "/opt/z/zaem/", "/opt/z/", true},
    };
    for (const Case& c : cases) {
        const DataFolders folders = ChooseDataFolders("/opt/z/", c.Beside, c.DataHome);
        EXPECT_EQ(folders.Records, c.Records) << c.DataHome;
        EXPECT_EQ(folders.Report, c.Report) << c.DataHome;
        EXPECT_EQ(folders.BesideProgram, c.BesideProgram) << c.DataHome;
    }
}

TEST(ChooseDataFolders, ExamplesDocumentBesideTheProgramElseInTheInstalledData)
{
    TempFolder root;
    const std::string bin = root.Dir() + "usr/bin/";
    const std::string share = root.Dir() + "usr/share/zorvenka/";
    fs::create_directories(bin);
    fs::create_directories(share);
    EXPECT_EQ(ChooseDataFolders(bin, false, "/d/").Documents, bin);  // none anywhere

    WriteBytes(share + HelpDocumentName, "installed");
    EXPECT_EQ(ChooseDataFolders(bin, false, "/d/").Documents, share);

    WriteBytes(bin + HelpDocumentName, "portable");
    EXPECT_EQ(ChooseDataFolders(bin, true, "/d/").Documents, bin);
}

struct FolderCase {
    const char* Name;
    bool ReadOnly, Records, InstalledData;
    bool BesideForUser, BesideForSuperuser;
};

TEST(KeepsFilesBesideProgram, InstalledOrReadOnlyFoldersSendFilesAway)
{
    const bool superuser = ::geteuid() == 0;
    // The superuser writes anywhere, so only the layout tells it where it runs from.
    const FolderCase cases[] = {
        {"build tree or portable copy", false, true, false, true, true},
        {"writable folder without records", false, false, false, true, true},
        {"installed in /usr", true, false, true, false, false},
        {"installed under a writable prefix", false, false, true, false, false},
        {"portable copy beside an installed one", false, true, true, true, true},
        {"read-only folder", true, false, false, false, true},
        {"read-only copy with its records folder", true, true, false, false, true},
    };
    for (const FolderCase& c : cases) {
        TempFolder root;
        const std::string bin = root.Dir() + "usr/bin/";
        fs::create_directories(bin);
        if (c.Records)
            fs::create_directory(bin + "zaem");
        if (c.InstalledData)
            fs::create_directories(root.Dir() + "usr/share/zorvenka");
        if (c.ReadOnly)
            fs::permissions(bin, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(KeepsFilesBesideProgram(bin), superuser ? c.BesideForSuperuser : c.BesideForUser)
            << c.Name;
        fs::permissions(bin, fs::perms::owner_all);
    }
    EXPECT_TRUE(KeepsFilesBesideProgram("/nonexistent/zorvenka/bin/"));
}

TEST(MakeDataFolder, CreatesTheMissingFoldersForTheUserAlone)
{
    TempFolder root;
    const std::string folder = root.Dir() + "share/zorvenka/zaem/";
    ASSERT_TRUE(MakeDataFolder(folder));
    for (const std::string made : {"share", "share/zorvenka", "share/zorvenka/zaem"}) {
        struct stat info {};
        ASSERT_EQ(::stat((root.Dir() + made).c_str(), &info), 0) << made;
        EXPECT_EQ(info.st_mode & 07777, 0700u) << made;
    }
    EXPECT_TRUE(MakeDataFolder(folder));  // already there

    WriteBytes(root.Dir() + "file", "in the way");
    EXPECT_FALSE(MakeDataFolder(root.Dir() + "file/zaem/"));
}

// A program installed in a folder that takes no new file, with the user's data folder apart.
struct InstalledProgramTest : ::testing::Test {
    TempFolder folder, data;
    std::string bin = folder.Dir() + "usr/bin/";
    std::string home = data.Dir() + "share/";
    ScriptedHost host;
    std::unique_ptr<TForm1> form;

    InstalledProgramTest()
    {
        fs::create_directories(bin);
        fs::create_directories(folder.Dir() + "usr/share/zorvenka");
        fs::permissions(bin, fs::perms::owner_read | fs::perms::owner_exec);
        host.ProgramFilePath = bin + "zorvenka";
        host.DataHomePath = home;
        form = CreateMainForm(host);
        form->Edit1.SetText("Иванов");
        form->Edit2.SetText("100000");
        form->Edit5.SetText("15");
    }
    ~InstalledProgramTest() override { fs::permissions(bin, fs::perms::owner_all); }

    std::string LastBox() const { return host.Boxes.empty() ? "" : host.Boxes.back().Text; }
};

TEST_F(InstalledProgramTest, RecordsGoToTheUsersDataFolderMadeAtFirstUse)
{
    EXPECT_FALSE(fs::exists(home));  // nothing made before it is needed
    SpeedButton4Click(*form);
    EXPECT_EQ(LastBox(), "Запись ~Иванов~ сохранена !");
    EXPECT_TRUE(fs::is_regular_file(home + "zorvenka/zaem/Иванов.kvt"));
    EXPECT_TRUE(fs::is_empty(bin));

    fs::remove_all(home);
    host.DialogAnswers.push_back(std::nullopt);
    SpeedButton1Click(*form);
    ASSERT_EQ(host.Dialogs.size(), 1u);
    EXPECT_EQ(host.Dialogs[0].InitialDir, home + "zorvenka/zaem");
    EXPECT_TRUE(fs::is_directory(home + "zorvenka/zaem"));  // the dialog opens inside it
}

TEST_F(InstalledProgramTest, CalculationWritesTheReportIntoTheUsersDataFolder)
{
    form->Calc.EventsEnabled = 1;
    form->SpeedButton6.Click();
    EXPECT_EQ(host.OpenedDocuments, std::vector<std::string>{home + "zorvenka/Trenvik.txt"});
    EXPECT_GT(fs::file_size(home + "zorvenka/Trenvik.txt"), 1000u);
    EXPECT_TRUE(fs::is_empty(bin));
}

TEST_F(InstalledProgramTest, HelpNamesTheFoldersInUse)
{
    host.Answers = {MsgResult::No};
    SpeedButton2Click(*form);
    ASSERT_EQ(host.Boxes.size(), 1u);
    const std::string& text = host.Boxes[0].Text;
    const auto& pieces = HelpTextPieces();
    const std::string note = "Записи лежат в папке: " + home + "zorvenka/zaem/\r\n" +
                             "Отчет о расчете пишется в папку: " + home + "zorvenka/\r\n\r\n";
    EXPECT_EQ(text, pieces[0] + pieces[1] + note + pieces[2] + pieces[3] + pieces[4] + pieces[5]);
}

}  // namespace
