#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "shell/about_box.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct AboutBoxTest : ::testing::Test {
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    TForm10& box = *form->Form10;

    bool HoverEmblem() const { return box.Image4.Visible && !box.Image3.Visible; }
    bool IdleEmblem() const { return box.Image3.Visible && !box.Image4.Visible; }
};

TEST_F(AboutBoxTest, MadeAtStartHiddenWithItsDesign)
{
    EXPECT_FALSE(box.Visible);
    EXPECT_EQ(box.Caption, "  О программе \"Zorvenka.exe\"");
    EXPECT_EQ(box.ClientWidth, 449);
    EXPECT_EQ(box.ClientHeight, 214);
    EXPECT_EQ(box.Label3.Caption, "Программа Zorvenka.exe");
    EXPECT_EQ(box.Label4.Caption, "предназначена для расчета");
    EXPECT_EQ(box.Label5.Caption, "платежей по кредитным сделкам");
    EXPECT_EQ(box.Label1.Caption, "Использован");
    EXPECT_EQ(box.Image3.Hint, " Текстовое сообщение ");
    EXPECT_EQ(box.Image4.Hint, " Текстовое сообщение  ");
    EXPECT_EQ(box.SpeedButton1.Caption, "Возврат ");
    EXPECT_EQ(box.SpeedButton1.Hint, " Возврат в основное окно программы ");
    EXPECT_EQ(box.BitBtn2.Width, 0);
    EXPECT_EQ(box.BitBtn2.Height, 0);
    EXPECT_EQ(box.BitBtn2.TabOrder, 0);
    EXPECT_TRUE(IdleEmblem());
}

TEST_F(AboutBoxTest, AboutButtonShowsTheBoxModally)
{
    form->SpeedButton7.Click();
    EXPECT_EQ(host.ModalForms, std::vector<std::string>{"Form10"});
    EXPECT_FALSE(box.Visible);
}

TEST_F(AboutBoxTest, EmblemTurnsIntoTheQuestionMarkUnderTheMouseOnly)
{
    box.Image3.MouseMove();
    EXPECT_TRUE(HoverEmblem());
    std::vector<TControl*> idleOnes = {&box.Image2, &box.Label1, &box.Label2, &box.Label3,
                                       &box.Label4, &box.Label5, &box.Label6, &box.SpeedButton1};
    for (TControl* control : idleOnes) {
        box.Image3.MouseMove();
        control->MouseMove();
        EXPECT_TRUE(IdleEmblem()) << control->Name;
    }
    box.Image3.MouseMove();
    box.MouseMove();  // the background
    EXPECT_TRUE(IdleEmblem());
}

TEST_F(AboutBoxTest, QuestionMarkShowsTheMessageAndCancelClosesTheBox)
{
    host.Answers = {MsgResult::Ok, MsgResult::Cancel};
    int clicksWhileOpen = 0;
    host.WhileModalOpen = [&](TCustomForm&) {
        box.Image3.MouseMove();
        box.Image4.Click();  // OK: the box stays
        clicksWhileOpen += box.Visible;
        box.Image4.Click();  // Cancel: back to the main window
        clicksWhileOpen += box.Visible;
    };
    form->SpeedButton7.Click();
    EXPECT_EQ(clicksWhileOpen, 1);
    ASSERT_EQ(host.Boxes.size(), 2u);
    EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Information);
    EXPECT_EQ(host.Boxes[0].Buttons, MsgButtons::OkCancel);
    EXPECT_EQ(host.Boxes[0].Text, AboutTextMessage);
    EXPECT_EQ(std::count(host.Boxes[0].Text.begin(), host.Boxes[0].Text.end(), '\n'), 3);
}

TEST_F(AboutBoxTest, ReturnButtonClosesTheBox)
{
    bool openAfterReturn = true;
    host.WhileModalOpen = [&](TCustomForm&) {
        box.SpeedButton1.Click();
        openAfterReturn = box.Visible;
    };
    form->SpeedButton7.Click();
    EXPECT_FALSE(openAfterReturn);
    EXPECT_TRUE(host.Boxes.empty());
}

}  // namespace
