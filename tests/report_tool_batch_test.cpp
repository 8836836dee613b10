// The report tool's batches: the same files, messages and exit status on any number of
// threads, and after a full disk each report the former one, the whole new one or none.
#include "support/saved_records.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"
#include "support/whole_file.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <map>

namespace {

namespace fs = std::filesystem;

// The deals of the report corpus (its generator's seed), saved as records.
constexpr unsigned CorpusSeed = 77031;
constexpr int CorpusRecords = 300;

// Every file of a folder, hidden ones too, by name.
std::map<std::string, std::string> FilesIn(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
}

struct ReportToolBatchTest : ::testing::Test {
    TempFolder work;
    // The corpus records, then the kept records of the fuzzing corpus: some of them damaged,
    // so that messages come between the reports.
    std::string records = [this] {
        std::string quoted;
        for (const std::string& record :
             SaveGeneratedRecords(work.Path() / "records", CorpusSeed, CorpusRecords, 50))
            quoted += " " + Quoted(record);
        for (const auto& entry : fs::directory_iterator(SourceDir() + "/fuzz/corpus/records"))
            quoted += " " + Quoted(entry.path());
        return quoted;
    }();

    struct Run {
        ToolRun tool;
        std::string errors;
        std::map<std::string, std::string> files;
    };
    // The tool on every record with `arguments`, its reports into a folder of their own.
    Run RunOnRecords(const std::string& name, const std::string& arguments)
    {
        const fs::path out = work.Path() / name, errors = work.Path() / (name + ".err");
        fs::create_directory(out);
        Run run;
        run.tool =
            RunTool("--today 14.05.2008 " + arguments + " -o " + Quoted(out) + records, errors);
        run.errors = ReadBytes(errors);
        run.files = FilesIn(out);
        return run;
    }
};

TEST_F(ReportToolBatchTest, AnyNumberOfThreadsWritesTheSameFilesAndMessages)
{
    for (const std::string format : {"txt", "json", "csv"}) {
        SCOPED_TRACE(format);
        const Run one = RunOnRecords(format + "1", "--format " + format + " -j 1");
        const Run two = RunOnRecords(format + "2", "--format " + format + " -j 2");
        // The damaged records fail, the rest are written, and their messages are said.
        EXPECT_EQ(one.tool.Status, 1);
        EXPECT_GE(one.files.size(), static_cast<size_t>(CorpusRecords));
        EXPECT_NE(one.errors.find("no report for"), std::string::npos);

        EXPECT_EQ(two.tool.Status, one.tool.Status);
        EXPECT_EQ(two.tool.Out, one.tool.Out);
        EXPECT_EQ(two.errors, one.errors);
        EXPECT_TRUE(two.files == one.files) << "the reports differ";
    }
}

TEST_F(ReportToolBatchTest, PayoffLinesComeInTheRecordsOrderOnAnyNumberOfThreads)
{
    const fs::path errors = work.Path() / "payoff.err";
    const auto payoff = [&](const std::string& jobs) {
        const ToolRun run = RunTool("--payoff 20.03.2008 -j " + jobs + records, errors);
        return std::pair(run, ReadBytes(errors));
    };
    const auto [one, oneErrors] = payoff("1");
    const auto [two, twoErrors] = payoff("2");
    EXPECT_EQ(one.Status, 1);
    EXPECT_NE(one.Out.find("Полное погашение"), std::string::npos);
    EXPECT_EQ(two.Status, one.Status);
    EXPECT_EQ(two.Out, one.Out);
    EXPECT_EQ(twoErrors, oneErrors);
}

// The tool writing into a small file system of its own (a tmpfs mounted in a mount
// namespace), which fills up part way through the batch: the reports that found room are
// whole, the rest keep their former file or stay absent, and no temporary is left.
TEST_F(ReportToolBatchTest, AFullDiskLeavesEachReportFormerWholeOrAbsent)
{
    if (RunCommand("unshare -rm true 2>/dev/null").Status != 0)
        GTEST_SKIP() << "no mount namespace can be made here";
    const Run whole = RunOnRecords("whole", "-j 1");
    ASSERT_FALSE(whole.files.empty());
    // Every other report has a former file; room for those and half the new ones.
    const fs::path former = work.Path() / "former", kept = work.Path() / "kept";
    fs::create_directory(former);
    fs::create_directory(kept);
    constexpr size_t Page = 4096;
    size_t formerPages = 0, newPages = 0, index = 0;
    for (const auto& [name, bytes] : whole.files) {
        if (index++ % 2 == 0) {
            WriteBytes(former / name, "former");
            ++formerPages;
        }
        newPages += (bytes.size() + Page - 1) / Page;
    }
    const size_t pages = formerPages + newPages / 2;
    const fs::path small = work.Path() / "small", errors = work.Path() / "full.err";
    fs::create_directory(small);
    const std::string script =
        "mount -t tmpfs -o size=" + std::to_string(pages * Page) + " none " + Quoted(small) +
        " && cp -a " + Quoted(former) + " " + Quoted(small / "out") + " && '" + BuildBinDir() +
        "/zorvenka-report' --today 14.05.2008 -j 2 -o " + Quoted(small / "out") + records + " 2>" +
        Quoted(errors) + "; echo $?; cp -a " + Quoted(small / "out") + "/. " + Quoted(kept);
    const fs::path scriptFile = work.Path() / "full.sh";
    WriteBytes(scriptFile, script);
    const ToolRun run = RunCommand("unshare -rm sh " + Quoted(scriptFile));
    EXPECT_EQ(run.Out, "1\n");

    const std::map<std::string, std::string> outcome = FilesIn(kept);
    size_t wholeNow = 0, notWhole = 0;
    for (const auto& [name, bytes] : whole.files) {
        const auto found = outcome.find(name);
        const bool hadFormer = fs::exists(former / name);
        if (found != outcome.end() && found->second == bytes) {
            ++wholeNow;
            continue;
        }
        ++notWhole;
        if (hadFormer)
            EXPECT_TRUE(found != outcome.end() && found->second == "former") << name;
        else
            EXPECT_TRUE(found == outcome.end()) << name;
    }
    EXPECT_GT(wholeNow, 0u);
    EXPECT_GT(notWhole, 0u);
    for (const auto& [name, bytes] : outcome)  // no temporary, nothing else
        EXPECT_TRUE(whole.files.count(name)) << name << " is left";
    const auto count = [](const std::string& text) {
        size_t n = 0;
        for (size_t at = 0; (at = text.find("no report for", at)) != std::string::npos; ++at)
            ++n;
        return n;
    };
    EXPECT_EQ(count(ReadBytes(errors)), count(whole.errors) + notWhole);
    // The disk's own reason, not a bare refusal.
    EXPECT_NE(ReadBytes(errors).find(": No space left on device"), std::string::npos);
}

}  // namespace
