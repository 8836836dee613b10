#include "dead_process.h"
#include "file_size_limit.h"
#include "platform/atomic_batch.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

void Put(const fs::path& file, const std::string& bytes = "x") { WriteBytes(file, bytes); }

TEST(AtomicFileBatchTest, WritesEveryFileWholeAndRemovesOnlyTheLeftoversOfItsPaths)
{
    TempFolder folder;
    const fs::path a = folder.Path() / "a.txt", b = folder.Path() / "b.txt";
    fs::create_directory(folder.Path() / "sub");
    const fs::path c = folder.Path() / "sub" / "c.txt";
    Put(a, "former a");

    const std::string ended = std::to_string(EndedProcessId());
    const std::string running = std::to_string(getppid());
    const std::set<std::string> kept = {
        ".a.txt.~" + running + "-0",  // a write still going on in another process
        ".z.txt.~" + ended + "-0",    // of a file the batch does not write
        ".a.txt.~" + ended,           // not a temporary name
    };
    for (const std::string& name : kept)
        Put(folder.Path() / name);
    for (const std::string& name : {".a.txt.~" + ended + "-0", ".b.txt.~" + ended + "-3"})
        Put(folder.Path() / name);
    Put(folder.Path() / "sub" / (".c.txt.~" + ended + "-1"));

    AtomicFileBatch batch;
    // The same path twice: the second write replaces the first, as a second file would.
    for (const auto& [path, bytes] : std::vector<std::pair<fs::path, std::string>>{
             {a, "new a"}, {b, "new b"}, {c, "new c"}, {b, "newer b"}})
        ASSERT_TRUE(batch.Write(path.string(), bytes)) << path;
    EXPECT_TRUE(batch.Finish().Whole());

    EXPECT_EQ(ReadBytes(a), "new a");
    EXPECT_EQ(ReadBytes(b), "newer b");
    EXPECT_EQ(ReadBytes(c), "new c");
    std::set<std::string> expected = kept;
    expected.insert({"a.txt", "b.txt", "sub"});
    EXPECT_EQ(Names(folder.Path()), expected);
    EXPECT_EQ(Names(folder.Path() / "sub"), std::set<std::string>{"c.txt"});
}

TEST(AtomicFileBatchTest, NothingIsInPlaceBeforeFinishAndADroppedBatchLeavesEveryPath)
{
    TempFolder folder;
    const fs::path a = folder.Path() / "a.txt", b = folder.Path() / "b.txt";
    Put(a, "former a");
    {
        AtomicFileBatch batch;
        ASSERT_TRUE(batch.Write(a.string(), "new a"));
        ASSERT_TRUE(batch.Write(b.string(), "new b"));
        // As a kill here would leave them: the former file, none, and the temporaries.
        EXPECT_EQ(ReadBytes(a), "former a");
        EXPECT_FALSE(fs::exists(b));
        EXPECT_EQ(Names(folder.Path()).size(), 3u);

        EXPECT_TRUE(batch.Finish().Whole());
        EXPECT_EQ(ReadBytes(a), "new a");
        EXPECT_EQ(ReadBytes(b), "new b");

        ASSERT_TRUE(batch.Write(a.string(), "dropped"));
    }
    EXPECT_EQ(ReadBytes(a), "new a");
    EXPECT_EQ(Names(folder.Path()), (std::set<std::string>{"a.txt", "b.txt"}));
}

TEST(AtomicFileBatchTest, AFailedFileKeepsItsFormerBytesAndTheBatchGoesOn)
{
    TempFolder folder;
    const fs::path a = folder.Path() / "a.txt", b = folder.Path() / "b.txt";
    const fs::path fifo = folder.Path() / "fifo.txt", gone = folder.Path() / "gone";
    Put(a, "former");
    fs::create_directory(folder.Path() / "busy");
    Put(folder.Path() / "busy" / "inside");
    fs::create_directory(gone);

    AtomicFileBatch batch;
    {
        const FileSizeLimit limit(10);  // a full disk after ten bytes
        EXPECT_FALSE(batch.Write(a.string(), std::string(4096, 'n')));
    }
    EXPECT_FALSE(batch.Write((folder.Path() / "missing" / "x.txt").string(), "y"));
    // Failures that only the rename meets: a folder at the path, a path that became a FIFO
    // and a folder removed since the write.
    const std::vector<std::string> renamesFail = {(folder.Path() / "busy").string(), fifo.string(),
                                                  (gone / "x.txt").string()};
    for (const std::string& path : renamesFail)
        EXPECT_TRUE(batch.Write(path, "y")) << path;
    EXPECT_TRUE(batch.Write(b.string(), "b"));
    // A folder made after a write into it failed takes the next one.
    fs::create_directory(folder.Path() / "missing");
    EXPECT_TRUE(batch.Write((folder.Path() / "missing" / "x.txt").string(), "x"));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::remove_all(gone);

    const AtomicFileBatch::Outcome outcome = batch.Finish();
    EXPECT_EQ(outcome.Unwritten, renamesFail);
    EXPECT_TRUE(outcome.FoldersSynced);
    EXPECT_EQ(ReadBytes(a), "former");
    EXPECT_EQ(ReadBytes(b), "b");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(ReadBytes(folder.Path() / "missing" / "x.txt"), "x");
    EXPECT_EQ(Names(folder.Path()),
              (std::set<std::string>{"a.txt", "b.txt", "busy", "fifo.txt", "missing"}));
    // What Finish has put in place, or given up, is done with.
    EXPECT_TRUE(batch.Finish().Whole());
}

}  // namespace
