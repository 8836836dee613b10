// Opening, deleting, the initial conditions and leaving offer to save the form's edits.
#include "core/initial_conditions.h"
#include "records/record_changes.h"
#include "records/record_commands.h"
#include "shell/exit_box.h"
#include "support/program_folder_form.h"
#include "support/whole_file.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// A saved record of 100 000 for Иванов, open in a started window whose exit box says yes.
struct SavedRecord : ProgramFolderForm {
    SavedRecord()
    {
        form->Visible = true;
        form->Timer1.Tick();  // the initial conditions
        form->Edit1.SetText("Иванов");
        form->Edit2.SetText("100000");
        SpeedButton4Click(*form);
        Ticks();
        host.Boxes.clear();
        host.DialogAnswers.push_back(RecordFile().string());
        host.WhileModalOpen = [](TCustomForm& box) { ExitImage4Click(static_cast<TForm55&>(box)); };
    }
    fs::path RecordFile() const { return dir.Records() / "Иванов.kvt"; }
    void Ticks()
    {
        for (int i = 0; i < 5; ++i)
            form->Timer1.Tick();
    }
    bool Asked() const
    {
        for (const auto& box : host.Boxes)
            if (box.Text == AskSaveRecordChanges)
                return box.Buttons == MsgButtons::YesNoCancel;
        return false;
    }
    bool BoxShown(const std::string& start) const
    {
        for (const auto& box : host.Boxes)
            if (box.Text.starts_with(start))
                return true;
        return false;
    }
};

struct RecordChangesTest : ::testing::Test, SavedRecord {};

struct Command {
    const char* Name;
    TSpeedButton TForm1::*Button;
    // Whether the command went on past the question.
    bool (*WentOn)(const SavedRecord&);
};

const Command Commands[] = {
    {"open", &TForm1::SpeedButton1, [](const SavedRecord& t) { return !t.host.Dialogs.empty(); }},
    {"delete", &TForm1::SpeedButton8,
     [](const SavedRecord& t) { return t.BoxShown("Удалить запись ~Иванов~ ?"); }},
    {"initial conditions", &TForm1::SpeedButton13,
     [](const SavedRecord& t) { return t.BoxShown(InitialConditionsSetMessage); }},
    {"exit", &TForm1::SpeedButton5, [](const SavedRecord& t) { return !t.form->Visible; }},
};

TEST(RecordChangeCommands, UneditedFormGoesOnWithoutAQuestionTheTicksNotwithstanding)
{
    for (const Command& command : Commands) {
        SavedRecord t;
        (t.form.get()->*command.Button).Click();
        EXPECT_FALSE(t.Asked()) << command.Name;
        EXPECT_TRUE(command.WentOn(t)) << command.Name;
    }
}

TEST(RecordChangeCommands, EditedFormAsksAndTheAnswerDecides)
{
    struct Answer {
        MsgResult Given;
        bool WentOn, Saved;
    } answers[] = {
        {MsgResult::Yes, true, true},
        {MsgResult::No, true, false},
        {MsgResult::Cancel, false, false},
    };
    for (const Command& command : Commands)
        for (const Answer& answer : answers) {
            SavedRecord t;
            t.form->Edit2.SetText("250000");
            t.Ticks();
            t.host.Answers = {answer.Given};
            (t.form.get()->*command.Button).Click();
            const std::string what =
                std::string(command.Name) + " " + std::to_string(static_cast<int>(answer.Given));
            EXPECT_TRUE(t.Asked()) << what;
            EXPECT_EQ(command.WentOn(t), answer.WentOn) << what;
            EXPECT_EQ(t.BoxShown("Запись ~Иванов~ сохранена !"), answer.Saved) << what;
            if (!fs::exists(t.RecordFile()))
                continue;
            EXPECT_EQ(ReadBytes(t.RecordFile()).find("250000") != std::string::npos, answer.Saved)
                << what;
        }
}

TEST(RecordChangeCommands, WhatCountsAsAnEdit)
{
    struct Case {
        const char* Name;
        void (*Edit)(TForm1&);
        bool Changed;
    } cases[] = {
        {"amount", [](TForm1& f) { f.Edit2.SetText("250000"); }, true},
        {"amount typed back as it was",
         [](TForm1& f) {
             f.Edit2.SetText("2");
             f.Timer1.Tick();
             f.Edit2.SetText("100000");
         },
         false},
        {"an option", [](TForm1& f) { f.CheckBox8.Click(); }, true},
        {"an event", [](TForm1& f) { f.Calc.DealEvents.push_back({f.DateTimePicker1.Date + 40}); },
         true},
        {"a fee",
         [](TForm1& f) {
             f.Calc.Charges.Fees.push_back(
                 {FeeSchedule::OneOff, f.DateTimePicker1.Date, 100, FeePayee::Lender, true, ""});
         },
         true},
        {"a market value", [](TForm1& f) { f.Calc.Charges.MarketPercent = 20; }, true},
        {"the focus moved and nothing typed", [](TForm1& f) { f.Edit2.UserLeft(); }, false},
    };
    for (const Case& c : cases) {
        SavedRecord t;
        c.Edit(*t.form);
        t.Ticks();
        EXPECT_EQ(RecordChanged(*t.form), c.Changed) << c.Name;
    }
}

TEST_F(RecordChangesTest, AFailedSaveStopsTheCommandAndAnOpenedRecordIsTheNewStart)
{
    form->Edit2.SetText("250000");
    form->Edit1.SetText("");  // no name: the save cannot write
    host.Answers = {MsgResult::Yes};
    form->SpeedButton1.Click();
    EXPECT_TRUE(Asked());
    EXPECT_TRUE(host.Dialogs.empty());

    host.Boxes.clear();
    host.Answers = {MsgResult::No};
    form->SpeedButton1.Click();
    ASSERT_EQ(host.Dialogs.size(), 1u);
    EXPECT_EQ(form->Edit2.Text(), "100000");
    Ticks();
    EXPECT_FALSE(RecordChanged(*form));
}

TEST_F(RecordChangesTest, SavingTheEditsAsksNoMoreWhetherToWriteOverTheirOwnRecord)
{
    const auto overwriteAsked = [this] { return BoxShown("У Вас уже имеется запись"); };
    form->Edit2.SetText("250000");
    Ticks();
    host.Answers = {MsgResult::Yes};
    form->SpeedButton13.Click();
    EXPECT_TRUE(Asked());
    EXPECT_FALSE(overwriteAsked());
    EXPECT_NE(ReadBytes(RecordFile()).find("250000"), std::string::npos);

    // Another borrower's record that the edits would replace is still asked about.
    form->Edit1.SetText("Петров");
    form->Edit2.SetText("300000");
    SpeedButton4Click(*form);
    form->Edit1.SetText("Иванов");
    Ticks();
    host.Boxes.clear();
    host.Answers = {MsgResult::Yes, MsgResult::No};
    form->SpeedButton13.Click();
    EXPECT_TRUE(Asked());
    EXPECT_TRUE(overwriteAsked());
    EXPECT_NE(ReadBytes(RecordFile()).find("250000"), std::string::npos);
}

TEST_F(RecordChangesTest, DeleteQuestionDefaultsToNo)
{
    form->SpeedButton8.Click();
    ASSERT_TRUE(BoxShown("Удалить запись"));
    EXPECT_EQ(host.Boxes.back().Buttons, MsgButtons::YesNoDefaultNo);
    EXPECT_TRUE(fs::exists(RecordFile()));
}

}  // namespace
