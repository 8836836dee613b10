// What the file-error box adds to the system's number when the cause is known, and the
// borrower's name kept short enough to be the record's file name.
#include "app/main_form.h"
#include "core/record_name_limit.h"
#include "platform/data_folders.h"
#include "platform/file_error_cause.h"
#include "platform/scripted_host.h"
#include "records/record_commands.h"
#include "records/record_file_error.h"
#include "supervision/field_cleaning.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

namespace fs = std::filesystem;

TEST(FileErrorCause, PlainWordsForTheCausesAUserCanMend)
{
    TempFolder root;
    // This path lies in a folder that exists and the next one in a folder that was never made. The
    // same ENOENT must therefore blame the file for the first and the folder for the second.
    const std::string there = root.Dir() + "a.kvt";
    const std::string missing = root.Dir() + "zaem/a.kvt";
    struct Case {
        int Error;
        std::string Path, Expected;
    };
    // A bare "a.kvt" names no folder, so its messages must do without one. An error with no cause
    // to tell, zero included, gives an empty text.
    const Case cases[] = {
        {ENOENT, missing, "Причина: нет папки " + root.Dir() + "zaem/"},
        {ENOTDIR, missing, "Причина: нет папки " + root.Dir() + "zaem/"},
        {ENOENT, there, "Причина: такого файла нет."},
        {ENOENT, "a.kvt", "Причина: такого файла нет."},
        {EACCES, there, "Причина: нет прав доступа к файлу или к папке " + root.Dir()},
        {EPERM, there, "Причина: нет прав доступа к файлу или к папке " + root.Dir()},
        {EACCES, "a.kvt", "Причина: нет прав доступа к файлу."},
        {EROFS, there, "Причина: диск только для чтения."},
        {ENAMETOOLONG, there, "Причина: имя файла слишком длинное для файловой системы."},
        {ENOSPC, there, "Причина: на диске не хватает места."},
        {EDQUOT, there, "Причина: на диске не хватает места."},
        {EFBIG, there, "Причина: на диске не хватает места."},
        {EISDIR, there, "Причина: по этому адресу папка, а не файл."},
        {ENODEV, there, "Причина: по этому адресу устройство или канал, а не файл."},
        {ENXIO, there, "Причина: по этому адресу устройство или канал, а не файл."},
        {EIO, there, ""},  // nothing the user can act on: the box as it always was
        {0, there, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileErrorCause(c.Error, c.Path), c.Expected) << c.Error << " " << c.Path;
}

TEST(RecordFileName, FitsAndCutsBetweenCharacters)
{
    // The limit counts the bytes of the whole file name, with four for ".kvt". So 251 Latin
    // letters just fit 255, while "Иванов" takes 12 + 4 = 16 and no longer fits 15. There 11 bytes
    // remain, enough for five letters of two bytes each. With a limit of 143, 139 bytes remain and
    // 138 are used, as half a letter may not be kept.
    struct Case {
        std::string Name;
        size_t Limit;
        bool Fits;
        std::string Fitting;
    };
    std::string cyrillic;
    for (int i = 0; i < 130; ++i)
        cyrillic += "ж";
    const Case cases[] = {
        {std::string(251, 'x'), 255, true, std::string(251, 'x')},
        {std::string(252, 'x'), 255, false, std::string(251, 'x')},
        {cyrillic, 255, false, cyrillic.substr(0, 250)},  // 125 letters, never half of one
        {cyrillic, 143, false, cyrillic.substr(0, 138)},
        {"Иванов", 16, true, "Иванов"},
        {"Иванов", 15, false, "Ивано"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitsRecordFileName(c.Name, c.Limit), c.Fits) << c.Name.size() << " " << c.Limit;
        EXPECT_EQ(FittingRecordName(c.Name, c.Limit), c.Fitting) << c.Name.size() << " " << c.Limit;
    }
    EXPECT_EQ(NameTooLongMessage(255), "Имя заемщика слишком длинное для имени файла записи!\r\n"
                                       "Допустимо не более 125 русских букв (251 латинских).\r\n");
}

// Each letter takes two bytes in UTF-8, so 125 of them, 250 bytes, are the most that fit a limit
// of 255.
std::string Letters(int count)
{
    std::string name;
    for (int i = 0; i < count; ++i)
        name += "ж";
    return name;
}

struct LongNameTest : ::testing::Test {
    TempProgramDir dir;
    // Filled in by a lambda called at once, because the program's path must be set before the next
    // member creates the form. The folder is declared above for the same reason.
    ScriptedHost host = [this] {
        ScriptedHost h;
        h.ProgramFilePath = dir.ProgramFile();
        return h;
    }();
    std::unique_ptr<TForm1> form = CreateMainForm(host);

    void SetUp() override
    {
        // Fixed here so that the expected lengths do not depend on the file system the test runs
        // on.
        form->Calc.Folders.NameMax = 255;
        form->Edit2.SetText("100000");
        form->Edit5.SetText("15");
    }
    std::string LastBox() const { return host.Boxes.empty() ? "" : host.Boxes.back().Text; }
};

TEST_F(LongNameTest, RecordsFolderTellsItsLimit)
{
    EXPECT_EQ(ChooseDataFolders(dir.Dir(), true, "").NameMax, FileNameLimit(dir.Records()));
    // A folder that does not exist yet must still give a usable limit.
    EXPECT_GE(FileNameLimit(dir.Records().string() + "/not/yet/made/"), 14u);
}

TEST_F(LongNameTest, TypingRefusesTheLetterThatWouldNotFit)
{
    form->Edit1.SetText(Letters(125));
    // KeyPress returns the character that goes through, or 0 when the key is refused. The name is
    // already full at 125 letters, yet Backspace must pass.
    EXPECT_EQ(form->Edit1.KeyPress(U'\b'), U'\b');  // editing keys still work
    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_EQ(form->Edit1.KeyPress(U'ж'), 0);
    EXPECT_EQ(LastBox(), NameTooLongMessage(255));
    EXPECT_EQ(host.Beeps, 1);

    // One letter fewer leaves room for exactly one more. The box count stays at one, the box from
    // the refusal above.
    form->Edit1.SetText(Letters(124));
    EXPECT_EQ(form->Edit1.KeyPress(U'ж'), U'ж');
    EXPECT_EQ(host.Boxes.size(), 1u);
}

TEST_F(LongNameTest, PastedNameIsCutToFitWithTheMessageOnce)
{
    // Text set this way passes no key handler, so the cleaning has to do the cutting.
    form->Edit1.SetText(Letters(200));
    CleanFields(*form);
    EXPECT_EQ(form->Edit1.Text(), Letters(125));
    EXPECT_EQ(LastBox(), NameTooLongMessage(255));
    // The name fits by now, so a second pass finds nothing to cut and shows no second box.
    CleanFields(*form);
    EXPECT_EQ(host.Boxes.size(), 1u);
}

TEST_F(LongNameTest, SaveRefusesANameTooLongBeforeTouchingAnyFile)
{
    struct Case {
        int Letters;
        bool Saved;
    };
    // The refused name goes first: the records folder must still be empty after it, which could
    // not be seen once the other name had been saved there.
    for (const Case c : {Case{126, false}, Case{125, true}}) {
        // Otherwise LastBox() could return the previous case's message if this save showed none.
        host.Boxes.clear();
        form->Edit1.SetText(Letters(c.Letters));
        SpeedButton4Click(*form);
        EXPECT_EQ(LastBox(), c.Saved ? "Запись ~" + Letters(c.Letters) + "~ сохранена !"
                                     : NameTooLongMessage(255))
            << c.Letters;
        EXPECT_EQ(fs::is_empty(dir.Records()), !c.Saved) << c.Letters;
        // Event handling must be on again after both outcomes, the refusal as well as the save.
        EXPECT_EQ(form->Calc.EventsEnabled, 1);
    }
}

}  // namespace
