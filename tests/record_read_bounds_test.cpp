#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "records/record_check.h"
#include "records/record_commands.h"
#include "records/record_format.h"
#include "records/record_lines.h"
#include "records/record_writer.h"
#include "support/program_folder_form.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

const std::string EmptyInvalidMessage =
    "Файл ~x.kvt~ не является файлом платежей или испорчен !\r\n"
    "Возможно нет контрольной суммы:\r\n"
    "Контрольной сумма на файле=\r\n"
    "Сформированная контрольная сумма=\r\n";

struct RecordReadBoundsTest : ::testing::Test, ProgramFolderForm {
    fs::path Record() const { return dir.Records() / "x.kvt"; }

    bool Check(const fs::path& file)
    {
        host.Boxes.clear();
        std::vector<std::string> lines;
        return CheckRecordFile(*form, {file.string(), "x.kvt"}, lines);
    }

    // The largest record the save command writes: the longest borrower name a file name allows and
    // every manual row filled with a long amount.
    std::string SaveLargestRecord()
    {
        form->Edit1.SetText(std::string(251, 'x'));
        form->SpeedButton10.Visible = true;
        for (int row = 1; row <= ManualLastRow; ++row) {
            form->StringGrid1.SetCell(0, row, std::to_string(row));
            form->StringGrid1.SetCell(2, row, "999999999999,99");
        }
        EXPECT_EQ(WriteRecordFile(Record().string(), BuildRecord(*form)), "");
        return ReadBytes(Record());
    }
};

TEST_F(RecordReadBoundsTest, RecordsUpToTheLimitAreReadLargerOnesRefusedUnread)
{
    const std::string largest = SaveLargestRecord();
    EXPECT_LE(largest.size(), MaxRecordBytes);
    EXPECT_TRUE(Check(Record())) << LastBox();

    // A file up to the limit is read and checked: the lines after the closing sum refuse
    // it, and the message shows the sum the check worked out.
    const std::string padded = largest + std::string(RecordReadLimit - largest.size(), '\n');
    WriteBytes(Record(), padded);
    EXPECT_FALSE(Check(Record()));
    EXPECT_NE(LastBox().find("Сформированная контрольная сумма=S"), std::string::npos) << LastBox();

    WriteBytes(Record(), padded + "\n");
    EXPECT_FALSE(Check(Record()));
    EXPECT_EQ(LastBox(), EmptyInvalidMessage);
    EXPECT_EQ(form->Calc.IoStep, "19");
    EXPECT_EQ(form->Calc.EventsEnabled, 1);

    // A hundred megabytes of line feeds, never allocated: the size alone refuses it.
    fs::resize_file(Record(), 100u << 20);
    EXPECT_FALSE(Check(Record()));
    EXPECT_EQ(LastBox(), EmptyInvalidMessage);
}

TEST_F(RecordReadBoundsTest, OnlyRegularFilesAreReadAndNothingWaits)
{
    const fs::path fifo = dir.Records() / "fifo.kvt";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string device = "Причина: по этому адресу устройство или канал, а не файл.";
    const std::pair<fs::path, std::string> cases[] = {
        {fifo, device},
        {"/dev/zero", device},
        {dir.Records(), "Причина: по этому адресу папка, а не файл."},
    };
    for (const auto& [file, cause] : cases) {
        if (!fs::exists(file))
            continue;
        EXPECT_FALSE(Check(file)) << file;
        EXPECT_EQ(LastBox(),
                  "   При чтении файла по адресу: x.kvt\r\n"
                  "                Произошла системная ошибка №1 !\r\n" +
                      cause +
                      "\r\n"
                      "\r\nЕсли ошибка будет повторяться, то следует перегрузить систему."
                      "\r\nПопробуйте так же запустить программу от имени администратора.\r\n")
            << file;
    }
}

TEST_F(RecordReadBoundsTest, OpenCommandRefusesAnOversizeRecordAndKeepsTheForm)
{
    form->Edit1.SetText("Иванов");
    WriteBytes(Record(), std::string(RecordReadLimit + 1, '\n'));
    host.DialogAnswers.push_back(Record().string());
    SpeedButton1Click(*form);
    EXPECT_EQ(LastBox(), EmptyInvalidMessage);
    EXPECT_EQ(form->Edit1.Text(), "Иванов");
    EXPECT_EQ(form->Calc.EventsEnabled, 1);
}

}  // namespace

namespace {

// Lines end at LF, a CR before it is dropped, a last line needs no end: what a text reader
// makes of the file.
TEST(RecordLines, SplitAtLineFeedsWithoutTheCarriageReturn)
{
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"a\r\r\nb", {"a\r", "b"}},  // only the CR next to the LF
        {"a\rb\r\n", {"a\rb"}},
        {"x\r", {"x"}},  // a last line without LF loses its CR too
        {"\r", {""}},
        {"a\n\nb\r\n\r\nc", {"a", "", "b", "", "c"}},
    };
    const TempFolder folder;
    const fs::path file = folder.Path() / "lines.kvt";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        WriteBytes(file, c.bytes);
        const RecordLines read = ReadRecordLines(file.string());
        EXPECT_TRUE(read.FailedStep.empty());
        EXPECT_EQ(read.Lines, c.lines);
    }
}

}  // namespace
