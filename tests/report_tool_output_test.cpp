// Where the report tool's reports go: standard output ("-" too), a file, or a folder, and
// never over a node that is no regular file. Records may be named like options after "--".
#include "file_size_limit.h"
#include "option_test_support.h"
#include "records/record_commands.h"
#include "support/generated_deals.h"
#include "support/program_folder_form.h"
#include "support/whole_file.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

namespace fs = std::filesystem;

struct ReportToolOutputTest : ::testing::Test, ProgramFolderForm {
    fs::path errors = dir.Path() / "errors.txt";
    fs::path record = dir.Records() / "Иванов.kvt";

    ReportToolOutputTest()
    {
        Deal deal;
        deal.Borrower = "Иванов";
        deal.Amount = "12000,5";
        TypeDeal(*form, deal);
        LoadOptions(*form, DealOptions{.PaymentDay = true, .WeekendCheck = true}, false);
        SpeedButton4Click(*form);
    }
    std::string Errors() const { return ReadBytes(errors); }
};

TEST_F(ReportToolOutputTest, NodesThatAreNoRegularFileAreRefusedWithTheirKind)
{
    const ToolRun toStandardOutput = RunTool(Quoted(record), errors);
    ASSERT_EQ(toStandardOutput.Status, 0) << Errors();

    const fs::path fifo = dir.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path device = dir.Path() / "null";
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    const fs::path folder = dir.Path() / "folder";
    fs::create_directory(folder);
    const fs::path file = dir.Path() / "file.txt";
    WriteBytes(file, "former");

    struct Case {
        std::string arguments;
        std::string reason;
    };
    std::vector<Case> cases = {
        {Quoted(record) + " -o " + Quoted(fifo), fifo.string() + " is a FIFO, not a regular file"},
        {Quoted(record) + " -o " + Quoted(folder),
         folder.string() + " is a folder, not a regular file"},
        {Quoted(record) + " " + Quoted(record) + " -o " + Quoted(file),
         file.string() + " is a file, not a folder for several reports"},
        {Quoted(record) + " " + Quoted(record) + " -o -", "several records need -o FOLDER"},
    };
    if (haveDevice)  // only root makes one
        cases.push_back({Quoted(record) + " -o " + Quoted(device),
                         device.string() + " is a character device, not a regular file"});
    for (const Case& c : cases) {
        const ToolRun run = RunTool(c.arguments, errors);
        EXPECT_EQ(run.Status, 2) << c.arguments;
        EXPECT_EQ(run.Out, "") << c.arguments;
        EXPECT_NE(Errors().find(c.reason), std::string::npos) << c.arguments << "\n" << Errors();
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(!haveDevice || fs::is_character_file(device));
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_EQ(ReadBytes(file), "former");

    // A regular file is written over.
    EXPECT_EQ(RunTool(Quoted(record) + " -o " + Quoted(file), errors).Status, 0) << Errors();
    EXPECT_EQ(ReadBytes(file), toStandardOutput.Out);
}

TEST_F(ReportToolOutputTest, DashIsStandardOutputAndRecordsMayLookLikeOptionsAfterTheEnd)
{
    const std::string report = RunTool(Quoted(record), errors).Out;
    ASSERT_FALSE(report.empty());
    const fs::path work = dir.Path();

    const ToolRun dash = RunCommand("cd " + Quoted(work) + " && '" + BuildBinDir() +
                                    "/zorvenka-report' -o - " + Quoted(record) + " 2>/dev/null");
    EXPECT_EQ(dash.Status, 0);
    EXPECT_EQ(dash.Out, report);
    EXPECT_FALSE(fs::exists(work / "-"));

    fs::copy_file(record, work / "-x.kvt");
    const std::string tool = "cd " + Quoted(work) + " && '" + BuildBinDir() + "/zorvenka-report' ";
    const ToolRun afterEnd = RunCommand(tool + "-- -x.kvt 2>/dev/null");
    EXPECT_EQ(afterEnd.Status, 0);
    EXPECT_EQ(afterEnd.Out, report);
    EXPECT_EQ(RunCommand(tool + "-x.kvt 2>/dev/null").Status, 2);  // taken for an option
    // After "--" even "-o" is a record: three records, and no folder for them.
    EXPECT_EQ(RunCommand(tool + "-- -x.kvt -o out.txt 2>/dev/null").Status, 2);
}

// A write the disk refuses names the system's reason; nothing is left at the path.
TEST_F(ReportToolOutputTest, AFailedWriteSaysWhy)
{
    const fs::path out = dir.Path() / "out.txt";
    ToolRun run;
    {
        const FileSizeLimit limit(1000);  // the report is larger; the message is not
        run = RunTool(Quoted(record) + " -o " + Quoted(out), errors);
    }
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(Errors().find("cannot write " + out.string() + ": File too large"), std::string::npos)
        << Errors();
    EXPECT_FALSE(fs::exists(out));
}

}  // namespace
