/*
 * Exercises replacing a single file through AtomicFile, step by step, and through
 * WriteFileAtomically, in one call. New bytes go to a hidden temporary beside the target, and only
 * Commit puts them at the path, so the tests compare both the target's bytes and the folder's full
 * list of names. Open comes before Write and Commit, which fail without it. The tests also cover
 * which leftovers of ended processes are removed and how long names are shortened for the
 * temporary.
 */
#include "dead_process.h"
#include "file_size_limit.h"
#include "platform/atomic_file.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <set>

namespace {

namespace fs = std::filesystem;

// Gives each test its own folder with one target path in it. Names lists everything there, hidden
// files too, so a stray temporary shows up as an extra entry.
struct AtomicFileTest : ::testing::Test {
    TempFolder folder;
    fs::path Target() const { return folder.Path() / "x.kvt"; }

    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }
    // The name may contain a subfolder, as in "busy/inside", but that folder has to exist first.
    void Put(const std::string& name, const std::string& bytes = "x") const
    {
        WriteBytes(folder.Path() / name, bytes);
    }
};

TEST_F(AtomicFileTest, PathHoldsTheFormerFileUntilCommitThenTheWholeNewOne)
{
    Put("x.kvt", "former");
    AtomicFile file(Target().string());
    ASSERT_TRUE(file.Open());
    ASSERT_TRUE(file.Write("new "));
    ASSERT_TRUE(file.Write("bytes"));
    EXPECT_EQ(ReadBytes(Target()), "former");

    // Hidden, and not a name that a listing by extension would show.
    const std::string temp = fs::path(file.TemporaryPath()).filename().string();
    // A dot, the target's name, ".~", the writer's process id, a dash and a number. The process id
    // is what lets a later writer tell an ended owner from a running one.
    EXPECT_EQ(temp, ".x.kvt.~" + std::to_string(getpid()) + "-0");
    EXPECT_EQ(Names(), (std::set<std::string>{"x.kvt", temp}));

    ASSERT_TRUE(file.Commit());
    EXPECT_TRUE(file.InPlace());
    EXPECT_EQ(ReadBytes(Target()), "new bytes");
    EXPECT_EQ(Names(), std::set<std::string>{"x.kvt"});
}

TEST_F(AtomicFileTest, EveryFailureLeavesTheFormerFileAndNoTemporary)
{
    Put("x.kvt", "former");
    {
        // Leaves its scope opened and half written without Commit, so its destructor has to remove
        // the temporary.
        AtomicFile goneAway(Target().string());
        ASSERT_TRUE(goneAway.Open());
        ASSERT_TRUE(goneAway.Write("half"));
    }
    EXPECT_EQ(Names(), std::set<std::string>{"x.kvt"});

    {
        const FileSizeLimit limit(10);  // a full disk after ten bytes
        AtomicFile full(Target().string());
        ASSERT_TRUE(full.Open());
        EXPECT_FALSE(full.Write(std::string(4096, 'n')));
        // Gives up the failed temporary at once, before the one-call form tries the same path
        // under the same limit.
        full.Discard();
        EXPECT_FALSE(WriteFileAtomically(Target().string(), std::string(4096, 'n')));
    }
    EXPECT_EQ(ReadBytes(Target()), "former");
    EXPECT_EQ(Names(), std::set<std::string>{"x.kvt"});

    // A path that a rename cannot replace: a folder with something in it.
    fs::create_directory(folder.Path() / "busy");
    Put("busy/inside");
    AtomicFile blocked((folder.Path() / "busy").string());
    // Open succeeds because the temporary lies beside the folder and not in it. The obstacle is
    // met only at Commit, which must then remove the temporary.
    ASSERT_TRUE(blocked.Open());
    EXPECT_FALSE(blocked.Commit());
    EXPECT_FALSE(blocked.InPlace());
    EXPECT_EQ(Names(), (std::set<std::string>{"busy", "x.kvt"}));

    EXPECT_FALSE(WriteFileAtomically((folder.Path() / "missing" / "x.kvt").string(), "y"));
    AtomicFile neverOpened(Target().string());
    EXPECT_FALSE(neverOpened.Write("y"));
    EXPECT_FALSE(neverOpened.Commit());
    EXPECT_EQ(ReadBytes(Target()), "former");
}

TEST_F(AtomicFileTest, OpeningRemovesOnlyWhatEndedWritersOfTheSamePathLeft)
{
    const std::string ended = std::to_string(EndedProcessId());
    // The parent process is still running while the test does, so its id stands for a live writer.
    const std::string running = std::to_string(getppid());
    const std::string own = std::to_string(getpid());
    // Each name misses one condition for removal: the owner has ended, the target is the same, and
    // the form is complete with a leading dot and a number of digits only.
    const std::set<std::string> kept = {
        ".x.kvt.~" + running + "-0",  // a save still going on in another process
        ".x.kvt.~" + own + "-7",      // this process's own
        ".y.kvt.~" + ended + "-0",    // another record's
        ".x.kvt.~" + ended,           // not a temporary name
        ".x.kvt.~" + ended + "-1a",  "x.kvt.~" + ended + "-0",
    };
    for (const std::string& name : kept)
        Put(name);
    // These two meet every condition, with a one-digit and a two-digit number, and must be gone
    // after the write.
    Put(".x.kvt.~" + ended + "-0");
    Put(".x.kvt.~" + ended + "-12");

    ASSERT_TRUE(WriteFileAtomically(Target().string(), "new"));
    std::set<std::string> expected = kept;
    expected.insert("x.kvt");
    EXPECT_EQ(Names(), expected);
}

TEST_F(AtomicFileTest, LongNamesKeepARoomyTemporaryCutAtACharacter)
{
    // 124 two-byte letters and ".kvt": 252 bytes, near the longest file name.
    std::string name;
    for (int i = 0; i < 124; ++i)
        name += "Ж";
    name += ".kvt";
    const std::string path = (folder.Path() / name).string();
    const std::string prefix = fs::path(TemporaryPrefix(path)).filename().string();
    // The first 200 bytes are 100 whole letters. Uncut, the dot, 252 bytes and ".~" would already
    // make 255, the usual limit for a name, with no room for the process id and number.
    EXPECT_EQ(prefix, "." + name.substr(0, 200) + ".~");

    const std::string odd = "a" + name;  // the cut would fall inside a letter
    // The leading "a" shifts each letter to an odd offset, so one lies on bytes 199 and 200.
    // Keeping 200 bytes would split it, hence the cut at 199: "a" and 99 letters.
    EXPECT_EQ(fs::path(TemporaryPrefix(odd)).filename().string(), "." + odd.substr(0, 199) + ".~");

    ASSERT_TRUE(WriteFileAtomically(path, "new"));
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(TemporaryPrefix("x.kvt"), ".x.kvt.~");
}

}  // namespace
