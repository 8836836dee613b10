#include "report_fixture.h"

#include "file_size_limit.h"
#include "schedule/report_file.h"

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct ReportFileTest : ReportFixture {
    fs::path Report() const { return folder.Path() / "Trenvik.txt"; }

    // A previous report that cannot be deleted: a folder of that name with something in it.
    void MakeUndeletableReport()
    {
        fs::create_directory(Report());
        WriteBytes(Report() / "inside", "x");
    }

    std::string CannotDeleteQuestion() const
    {
        return "Не могу удалить предыдущий файл: Trenvik.txt !\r\nПо адресу:" + folder.Dir() +
               "\r\nЗаписать поверх?\r\n       Если появится ошибка ввода/вывода, то попробуйте\r\n"
               "запустить программу от имени администратора!\r\n";
    }

    // The box names its cause on the line after the first, when the system tells one.
    void ExpectOnlyIoError(const std::string& cause)
    {
        ASSERT_EQ(host.Boxes.size(), 1u);
        EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Error);
        EXPECT_EQ(host.Boxes[0].Buttons, MsgButtons::Ok);
        EXPECT_EQ(host.Boxes[0].Text,
                  " Произошла ошибка ввода/вывода!\r\n" +
                      (cause.empty() ? "" : " " + cause + "\r\n") +
                      " Если ошибка будет повторяться, то следует "
                      "перегрузить систему!\r\n Попробуйте так же запустить программу от имени "
                      "администратора!");
        EXPECT_EQ(host.Beeps, 1);
    }
};

TEST_F(ReportFileTest, PreviousReportIsReplacedWithoutAQuestion)
{
    EXPECT_TRUE(PrepareReportFile(f));  // none there
    WriteBytes(Report(), "old report");
    EXPECT_TRUE(PrepareReportFile(f));
    EXPECT_FALSE(fs::exists(Report()));
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(ReportFileTest, UndeletablePreviousReportAsksAndNoStops)
{
    MakeUndeletableReport();
    host.Answers = {MsgResult::No};
    EXPECT_FALSE(PrepareReportFile(f));
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Error);
    EXPECT_EQ(host.Boxes[0].Buttons, MsgButtons::NoOk);
    EXPECT_EQ(host.Boxes[0].Text, CannotDeleteQuestion());
    EXPECT_EQ(host.Beeps, 0);
}

TEST_F(ReportFileTest, UndeletablePreviousReportAnsweredOkFailsToWriteOverIt)
{
    EnterExampleDeal();
    FillExampleTables();
    MakeUndeletableReport();
    host.Answers = {MsgResult::Ok};
    ASSERT_TRUE(PrepareReportFile(f));
    host.Boxes.clear();

    EXPECT_FALSE(WriteReportFile(f));
    ExpectOnlyIoError("Причина: по этому адресу папка, а не файл.");
    // What was there before is not ours to delete.
    EXPECT_TRUE(fs::exists(Report() / "inside"));
}

TEST_F(ReportFileTest, FolderThatCannotBeWrittenLeavesNoReport)
{
    EnterExampleDeal();
    FillExampleTables();
    calc.Folders.Report = folder.Dir() + "missing/";
    EXPECT_TRUE(PrepareReportFile(f));
    EXPECT_FALSE(WriteReportFile(f));
    ExpectOnlyIoError("Причина: нет папки " + folder.Dir() + "missing/");
    EXPECT_FALSE(fs::exists(folder.Path() / "missing"));
}

TEST_F(ReportFileTest, ReadOnlyFolderLeavesNoReport)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not bind the superuser";
    EnterExampleDeal();
    FillExampleTables();
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteReportFile(f));
    fs::permissions(folder.Path(), fs::perms::owner_all);
    ExpectOnlyIoError("Причина: нет прав доступа к файлу или к папке " + folder.Dir());
    EXPECT_FALSE(fs::exists(Report()));
}

TEST_F(ReportFileTest, FullDiskLeavesNoReportAndNoTemporaryFile)
{
    EnterExampleDeal();
    FillExampleTables();
    for (const rlim_t room : {0, 1000}) {  // on the very first line, and half-way
        host.Boxes.clear();
        host.Beeps = 0;
        {
            const FileSizeLimit limit(room);
            EXPECT_FALSE(WriteReportFile(f));
        }
        ExpectOnlyIoError("Причина: на диске не хватает места.");
        EXPECT_EQ(fs::directory_iterator(folder.Path()), fs::directory_iterator()) << room;
    }
}

TEST_F(ReportFileTest, ReportAppearsWholeOnlyAtItsClose)
{
    WriteBytes(Report(), "old report");
    {
        ReportFile file(Report().string());
        ASSERT_TRUE(file.Create());
        ASSERT_TRUE(file.WriteLine("Заемщик"));
        EXPECT_EQ(ReadBytes(Report()), "old report");
    }
    // Gone away unfinished: the temporary file goes with it.
    EXPECT_EQ(ReadBytes(Report()), "old report");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);

    ReportFile file(Report().string());
    ASSERT_TRUE(file.Create());
    ASSERT_TRUE(file.WriteLine("Заемщик ☺"));  // a character the code page has not is left out
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(ReadBytes(Report()), *Utf8ToCp1251("Заемщик \r\n"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(ReportFileTest, UndeletableReportInAFolderThatTakesNoNewFileIsWrittenOver)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not bind the superuser";
    EnterExampleDeal();
    FillExampleTables();
    WriteBytes(Report(), "old report");
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    host.Answers = {MsgResult::Ok};
    const bool prepared = PrepareReportFile(f);
    const bool written = WriteReportFile(f);
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_TRUE(prepared);
    EXPECT_TRUE(written);
    const std::string report = ReadBytes(Report());
    EXPECT_GT(report.size(), 1000u);
    EXPECT_EQ(report.find("old report"), std::string::npos);
}

TEST_F(ReportFileTest, ReportOpensInTheViewerOrBeepsWithTheWordPadMessage)
{
    OpenReport(f);
    EXPECT_EQ(host.OpenedDocuments, std::vector<std::string>{Report().string()});
    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_EQ(host.Beeps, 0);

    host.OpenDocumentSucceeds = false;
    OpenReport(f);
    EXPECT_EQ(host.Beeps, 1);
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Error);
    EXPECT_EQ(host.Boxes[0].Buttons, MsgButtons::Ok);
    EXPECT_EQ(host.Boxes[0].Text,
              "  К сожалению WordPad.exe не открывается!\r\n  Попробуйте вызвать Microsoft Word "
              "самостоятельно и открыть\r\nфайл: Trenvik.txt из текущего каталога программы.");
}

}  // namespace
