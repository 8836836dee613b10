/*
 * Turns loan events into the bytes of an events file and back, and checks what is said when those
 * bytes are damaged. The first tests work in memory: written bytes are parsed and compared, then
 * spoiled either under a sum that no longer fits or under a freshly made one, which separates
 * checksum failures from lines that do not read. The last test goes through the disk, where an
 * absent file means no events and a file that cannot be opened means damage.
 */
#include "events/events_file.h"

#include "support/temp_folder.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Fields a kind does not use hold zero or ShorterTerm, because whole events are compared after
// reading. The rate line, for example, carries only a date and 13.75, so the reader itself must
// supply the amount 0 and the choice ShorterTerm.
const std::vector<DealEvent> SomeEvents = {
    {EncodeDate(2007, 5, 15), EventKind::PartialRepayment, 20000.5L, 0,
     RepaymentChoice::ShorterTerm},
    {EncodeDate(2007, 6, 1), EventKind::RateChange, 0, 13.75L, RepaymentChoice::ShorterTerm},
    {EncodeDate(2007, 7, 2), EventKind::PartialRepayment, 0.01L, 0, RepaymentChoice::LowerPayment},
    {EncodeDate(2007, 9, 30), EventKind::FullRepayment, 0, 0, RepaymentChoice::ShorterTerm},
};

TEST(EventsFileTest, EveryKindReadsBackAsWritten)
{
    const std::string bytes = EventsFileBytes(SomeEvents);
    EXPECT_EQ(bytes.substr(0, 19), "Zorvenka events 1\r\n");
    EXPECT_NE(bytes.find("repay;15.05.2007;20000.50;term\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("rate;01.06.2007;13.75\r\n"), std::string::npos);
    const EventsReading back = ParseEventsFile(bytes);
    EXPECT_EQ(back.Damage, "");
    EXPECT_EQ(back.Events, SomeEvents);
}

// Each kind of damage the sum or the shape of the file shows.
TEST(EventsFileTest, DamageIsNamedAndGivesNoEvents)
{
    const std::string good = EventsFileBytes(SomeEvents);
    std::string flipped = good;
    // Byte 25 is the first digit of the first event's day: 19 bytes of signature line, then
    // "repay;". The flip turns 15.05.2007 into 05.05.2007, still a good date, so only the sum can
    // show it.
    flipped[25] ^= 0x01;
    // Takes the final CR LF and one character before it, leaving a last line without an end.
    std::string cut = good.substr(0, good.size() - 3);
    std::string otherVersion = good;
    // Byte 16 is the version digit. The sum no longer fits either, yet the version is what gets
    // named, so the signature is judged before the sum.
    otherVersion[16] = '3';
    struct Case {
        const char* what;
        std::string bytes;
        const char* damage;
    } cases[] = {
        {"a bit flipped in an event", flipped, "контрольная сумма не сходится"},
        {"cut inside its last line", cut, "файл обрывается посреди строки"},
        {"another version", otherVersion, "это не файл событий этой версии"},
        {"empty", "", "это не файл событий этой версии"},
        {"the sum line gone", good.substr(0, good.rfind("sum;")), "контрольная сумма не сходится"},
    };
    for (const Case& c : cases) {
        const EventsReading r = ParseEventsFile(c.bytes);
        EXPECT_EQ(r.Damage, c.damage) << c.what;
        EXPECT_TRUE(r.Events.empty()) << c.what;
    }
}

TEST(EventsFileTest, ALineThatDoesNotReadIsDamageEvenUnderARightSum)
{
    // Lines a writer of this version never makes, sealed as it seals them.
    for (const std::string line :
         {"repay;15.05.2007;-5;term", "repay;15.05.2007;1e9;term", "repay;31.02.2007;5;term",
          "rate;15.05.2007", "later;15.05.2007", "repay;15.05.2007;5;sooner"}) {
        const EventsReading r =
            ParseEventsFile(SealedEventsFile("Zorvenka events 1\r\n" + line + "\r\n"));
        EXPECT_EQ(r.Damage, "строка 2 не читается") << line;
        EXPECT_TRUE(r.Events.empty());
    }
}

TEST(EventsFileTest, WrittenBesideTheRecordRemovedWhenEmptyAndReadBack)
{
    TempFolder folder;
    const std::string record = (folder.Path() / "Иванов.kvt").string();
    const std::string path = EventsPathOf(record);
    // The record's extension is replaced, not added to.
    EXPECT_EQ(path, (folder.Path() / "Иванов.events").string());
    EXPECT_TRUE(ReadEventsFile(path).Events.empty());  // none kept: none read, no damage
    EXPECT_EQ(ReadEventsFile(path).Damage, "");

    int error = 0;
    ASSERT_TRUE(WriteEventsFile(path, SomeEvents, {}, &error)) << error;
    EXPECT_EQ(ReadEventsFile(path).Events, SomeEvents);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);  // a loan's events are the user's alone

    // With neither events nor charges to keep, writing removes the file instead of leaving an
    // empty one.
    ASSERT_TRUE(WriteEventsFile(path, {}, {}, &error));
    EXPECT_FALSE(fs::exists(path));
    ASSERT_TRUE(WriteEventsFile(path, {}, {}, &error));  // nothing to remove is no failure

    // A folder in the file's place exists but does not open as a file, which is damage, unlike a
    // file that is absent.
    fs::create_directory(path);
    EXPECT_EQ(ReadEventsFile(path).Damage, "файл не открывается");
}

}  // namespace
