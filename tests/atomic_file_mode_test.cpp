// A file written over keeps what the user gave the former one: its mode, and its owner and
// group where this process may set them. What is no file is never replaced.
#include "platform/atomic_batch.h"
#include "platform/atomic_file.h"
#include "records/record_commands.h"
#include "support/program_folder_form.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// On failure the test is marked failed but goes on, with info still zero-filled, so a caller then
// sees mode, owner and group 0. stat follows symbolic links, so this describes what the path
// finally leads to.
struct stat StatOf(const fs::path& file)
{
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info;
}

// The mask drops the file type and keeps the nine permission bits with set-user-id, set-group-id
// and sticky: a regular file's 0100640 gives 0640.
mode_t ModeOf(const fs::path& file) { return StatOf(file).st_mode & 07777; }

// The umask belongs to the whole process, and reading it means setting it, so the constructor
// keeps what umask returns and the destructor puts it back. Without that, later tests in the same
// run would create files under this mask.
class UmaskSet {
public:
    explicit UmaskSet(mode_t mask) : former_(::umask(mask)) {}
    ~UmaskSet() { ::umask(former_); }

private:
    mode_t former_;
};

// One way to replace a file, called with the path and its new bytes. The name goes only into
// failure traces.
struct Writer {
    const char* name;
    std::function<bool(const std::string& path, const std::string& bytes)> write;
};

// The mode, owner and node tests loop over both entries, so the single file and the batch are held
// to the same rules.
const Writer Writers[] = {
    {"one file", WriteFileAtomically},
    {"a batch",
     [](const std::string& path, const std::string& bytes) {
         AtomicFileBatch batch;
         // Finish runs only if Write succeeded. After a failed Write the batch goes out of scope
         // unfinished and the lambda gives false.
         return batch.Write(path, bytes) && batch.Finish().Whole();
     }},
};

TEST(AtomicFileMode, ReplacedFileKeepsItsMode)
{
    // With mask 022 the modes below tell a kept mode from a newly created one: 0660 cut by the
    // mask would come out as 0640.
    const UmaskSet umask(022);
    const TempFolder folder;
    const fs::path file = folder.Path() / "x.kvt";
    for (const Writer& writer : Writers)
        for (const mode_t mode : {0600, 0640, 0604, 0660, 0755, 0444}) {
            SCOPED_TRACE(std::string(writer.name) + " over mode " + std::to_string(mode));
            WriteBytes(file, "former");
            ASSERT_EQ(::chmod(file.c_str(), mode), 0);
            ASSERT_TRUE(writer.write(file.string(), "new"));
            EXPECT_EQ(ReadBytes(file), "new");
            EXPECT_EQ(ModeOf(file), mode);
            // Each pass needs a former file it can write. After mode 0444 an ordinary user could
            // not open the old one for writing.
            fs::remove(file);
        }
}

TEST(AtomicFileMode, NewFileTakesTheModeGivenUnderTheUmask)
{
    const UmaskSet umask(022);
    const TempFolder folder;
    ASSERT_TRUE(WriteFileAtomically((folder.Path() / "plain").string(), "x"));
    // 0666 under mask 022 leaves 0644.
    EXPECT_EQ(ModeOf(folder.Path() / "plain"), 0644u);

    AtomicFile own((folder.Path() / "own").string());
    // The mode is given before Open. The mask 022 takes nothing from 0600, so the check below
    // expects it unchanged.
    own.SetNewFileMode(0600);
    ASSERT_TRUE(own.Open() && own.Write("x") && own.Commit());
    EXPECT_EQ(ModeOf(folder.Path() / "own"), 0600u);
}

TEST(AtomicFileMode, ReplacedFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root gives a file to another user";
    const TempFolder folder;
    const fs::path file = folder.Path() / "x.kvt";
    // Neither id is root's, so a new file that merely belonged to its creator would fail the
    // checks below.
    constexpr uid_t Nobody = 65534;
    constexpr gid_t NoGroup = 65534;
    for (const Writer& writer : Writers) {
        SCOPED_TRACE(writer.name);
        WriteBytes(file, "former");
        ASSERT_EQ(::chown(file.c_str(), Nobody, NoGroup), 0);
        ASSERT_EQ(::chmod(file.c_str(), 02640), 0);  // set-group-id, which a chown clears
        ASSERT_TRUE(writer.write(file.string(), "new"));
        const struct stat info = StatOf(file);
        EXPECT_EQ(info.st_uid, Nobody);
        EXPECT_EQ(info.st_gid, NoGroup);
        EXPECT_EQ(info.st_mode & 07777, 02640u);
        fs::remove(file);
    }
}

TEST(AtomicFileMode, DevicesAndFifosAreNotReplaced)
{
    const TempFolder folder;
    const fs::path fifo = folder.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The FIFO can be made by any user. The device joins the list only where mknod succeeds, so an
    // ordinary run checks the FIFO alone.
    std::vector<fs::path> nodes = {fifo};
    const fs::path device = folder.Path() / "null";
    if (::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0)  // as root only
        nodes.push_back(device);
    for (const fs::path& node : nodes)
        for (const Writer& writer : Writers) {
            SCOPED_TRACE(node.filename().string() + " by " + writer.name);
            EXPECT_FALSE(writer.write(node.string(), "report"));
            // symlink_status looks at the path itself, so a link put there in place of the node
            // would not pass for it.
            const fs::file_status status = fs::symlink_status(node);
            EXPECT_TRUE(fs::is_fifo(status) || fs::is_character_file(status));
        }
    AtomicFile file(fifo.string());
    EXPECT_FALSE(file.Open());
    EXPECT_EQ(file.Error(), EEXIST);
    // One folder entry for each node means that the refused writes left no temporary files behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()),
              static_cast<long>(nodes.size()));
}

struct RecordModeTest : ::testing::Test, ProgramFolderForm {};

TEST_F(RecordModeTest, NewRecordIsTheUsersAloneAndASavedOverOneKeepsItsMode)
{
    const UmaskSet umask(022);
    form->Edit1.SetText("Иванов");
    form->Edit2.SetText("1000");
    const fs::path record = dir.Records() / "Иванов.kvt";
    SpeedButton4Click(*form);
    ASSERT_EQ(LastBox(), "Запись ~Иванов~ сохранена !");
    EXPECT_EQ(ModeOf(record), 0600u);

    // 0640 differs from the 0600 of a new record, so the last check can tell a kept mode from a
    // fresh one.
    ASSERT_EQ(::chmod(record.c_str(), 0640), 0);
    form->Edit2.SetText("2000");
    // Queued before the click, because the question is asked while the command runs.
    host.Answers.push_back(MsgResult::Yes);  // write over it
    SpeedButton4Click(*form);
    ASSERT_EQ(LastBox(), "Запись ~Иванов~ сохранена !");
    // Without this check a save that never reached the disk would also pass the mode check below.
    EXPECT_NE(ReadBytes(record).find("2000"), std::string::npos);
    EXPECT_EQ(ModeOf(record), 0640u);
}

}  // namespace
