// Record files damaged where the check sums do not look: line ends, what follows the
// closing sum, the number of lines. Each is refused with the invalid-record message; what
// the program writes, and the short records it reads, still load.
#include "option_test_support.h"
#include "records/record_check.h"
#include "support/generated_deals.h"
#include "support/program_folder_form.h"
#include "support/record_seal.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const std::string InvalidRecord = "Файл ~x.kvt~ не является файлом платежей или испорчен !";

// Where line `line` (from 1) of a record's bytes has its CR.
size_t CarriageReturnOf(const std::string& bytes, int line)
{
    size_t at = 0;
    for (int i = 1; i < line; ++i)
        at = bytes.find('\n', at) + 1;
    return bytes.find('\r', at);
}

struct RecordDamageTest : ::testing::Test, ProgramFolderForm {
    // A deal whose stored options are off their defaults and which has a commission, so that
    // a lost or merged line changes what loads.
    RecordDamageTest()
    {
        Deal deal;
        deal.Borrower = "Иванов";
        deal.Amount = "12000,5";
        deal.Commission = "5";
        TypeDeal(*form, deal);
        LoadOptions(*form, DealOptions{.PaymentDay = true, .LastDayIssueAllowed = true}, false);
    }

    std::vector<std::string> Saved(int manualRows)
    {
        form->SpeedButton10.Visible = manualRows >= 0;
        for (int row = 1; row <= manualRows; ++row) {
            form->StringGrid1.SetCell(0, row, std::to_string(row));
            form->StringGrid1.SetCell(2, row, "500");
        }
        return LinesOf(BuildRecord(*form));
    }

    bool Check(const std::string& bytes)
    {
        WriteBytes(dir.Records() / "x.kvt", bytes);
        host.Boxes.clear();
        std::vector<std::string> lines;
        return CheckRecordFile(*form, {(dir.Records() / "x.kvt").string(), "x.kvt"}, lines);
    }
};

TEST_F(RecordDamageTest, DamageTheSumsDoNotSeeIsRefused)
{
    const std::string plain = RecordFileBytes(Saved(-1));
    struct Case {
        const char* what;
        std::function<std::string()> bytes;
    } cases[] = {
        // A flipped line end runs two lines into one: the closing sum moves up to line 21
        // and the record would pass as a short one without its commission.
        {"LF after line 18 flipped to VT",
         [&] { return std::string(plain).replace(CarriageReturnOf(plain, 18) + 1, 1, "\x0B"); }},
        {"LF after line 18 flipped to a star",
         [&] { return std::string(plain).replace(CarriageReturnOf(plain, 18) + 1, 1, "*"); }},
        {"LF after line 19 deleted",
         [&] { return std::string(plain).erase(CarriageReturnOf(plain, 19) + 1, 1); }},
        {"CR of line 4 flipped to TAB",
         [&] { return std::string(plain).replace(CarriageReturnOf(plain, 4), 1, "\t"); }},
        // A NUL adds nothing to a sum: an option would read as off, a name would carry it
        // into the report.
        {"NUL for the CR of line 12, an option",
         [&] { return std::string(plain).replace(CarriageReturnOf(plain, 12), 1, 1, '\0'); }},
        {"NUL for the CR of line 2, the borrower",
         [&] { return std::string(plain).replace(CarriageReturnOf(plain, 2), 1, 1, '\0'); }},
        {"cut after the first sum's digits",
         [&] { return plain.substr(0, CarriageReturnOf(plain, 17)); }},
        {"cut between the first sum's CR and LF",
         [&] { return plain.substr(0, CarriageReturnOf(plain, 17) + 1); }},
        {"cut inside the closing sum", [&] { return plain.substr(0, plain.size() - 3); }},
        {"an empty line after the closing sum", [&] { return plain + "\r\n"; }},
        {"a line after the closing sum", [&] { return plain + "S0\r\n"; }},
        {"bytes without a line end after the closing sum", [&] { return plain + "x"; }},
        {"DEL in the borrower, sums right",
         [&] {
             auto lines = Saved(-1);
             lines[1] += '\x7F';
             Reseal(lines);
             return RecordFileBytes(lines);
         }},
        {"line 21 says no grid, but a count and rows follow",
         [&] {
             auto lines = Saved(2);
             lines[20] = "0";
             Reseal(lines);
             return RecordFileBytes(lines);
         }},
        {"line 21 opens the grid, but the closing sum follows it",
         [&] {
             auto lines = Saved(-1);
             lines[20] = "1";
             Reseal(lines);
             return RecordFileBytes(lines);
         }},
        {"a short record whose line 21 opens the grid",
         [&] {
             auto lines = Saved(-1);
             lines.pop_back();
             lines[20] = "1";
             return RecordFileBytes(lines);
         }},
        {"a count of three rows over two",
         [&] {
             auto lines = Saved(2);
             lines[21] = "3";
             Reseal(lines);
             return RecordFileBytes(lines);
         }},
    };
    ASSERT_TRUE(Check(plain)) << LastBox();
    for (const Case& c : cases) {
        EXPECT_FALSE(Check(c.bytes())) << c.what;
        EXPECT_EQ(LastBox().substr(0, InvalidRecord.size()), InvalidRecord) << c.what;
        EXPECT_EQ(form->Calc.IoStep, "19") << c.what;
    }
}

TEST_F(RecordDamageTest, WhatTheProgramWritesAndShortRecordsStillLoad)
{
    const auto plain = Saved(-1);
    const auto withoutCarriageReturns = [](std::string bytes) {
        std::erase(bytes, '\r');
        return bytes;
    };
    struct Case {
        std::string what;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"as saved", RecordFileBytes(plain)},
        {"grid open without rows", RecordFileBytes(Saved(0))},
        {"grid open with rows", RecordFileBytes(Saved(3))},
        {"line ends without CR", withoutCarriageReturns(RecordFileBytes(plain))},
    };
    for (size_t length = 17; length <= 21; ++length)
        cases.push_back({"short record of " + std::to_string(length) + " lines",
                         RecordFileBytes({plain.begin(), plain.begin() + long(length)})});
    for (const Case& c : cases)
        EXPECT_TRUE(Check(c.bytes)) << c.what << "\n" << LastBox();
}

}  // namespace
