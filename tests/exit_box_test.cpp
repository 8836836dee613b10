/*
 * Checks the box that asks whether to leave the program. Clicking a face only records the answer
 * and shows the face pressed; the box's timer acts on it at the next tick, closing the box and
 * restoring the faces. The exit button opens the box modally, then hides the main window or keeps
 * it according to the answer. The tests therefore script clicks and a tick to run while the modal
 * box is open.
 */
#include "app/main_form.h"
#include "platform/scripted_host.h"

#include <gtest/gtest.h>

namespace {

struct ExitBoxTest : ::testing::Test {
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
    // Refers into the form, which in turn is made with the host, so the three members must stay in
    // this order.
    TForm55& box = *form->Form55;

    ExitBoxTest() { form->Visible = true; }  // as the window shows it

    // The user clicks these faces while the box is open, then the box's timer ticks.
    void AnswerWith(std::vector<TImage*> faces)
    {
        // The faces are copied into the lambda because it runs later, when the exit button opens
        // the box.
        host.WhileModalOpen = [this, faces](TCustomForm&) {
            for (TImage* face : faces)
                face->Click();
            box.Timer1.Tick();
        };
    }
    bool FacesReset() const
    {
        // Image4 and Image5 are the faces at rest for yes and no; Image2 and Image3 are their
        // pressed pictures.
        return box.Image4.Visible && box.Image5.Visible && !box.Image2.Visible &&
               !box.Image3.Visible;
    }
};

TEST_F(ExitBoxTest, MadeAtStartHiddenWithItsTimerRunning)
{
    EXPECT_FALSE(box.Visible);
    EXPECT_EQ(box.ClientWidth, 250);
    EXPECT_EQ(box.ClientHeight, 150);
    EXPECT_TRUE(box.Timer1.Enabled);
    EXPECT_EQ(box.Timer1.Interval, 1000);
    EXPECT_TRUE(FacesReset());
    EXPECT_FALSE(box.Label1.Visible);
    EXPECT_EQ(box.Label1.Caption, "");
}

TEST_F(ExitBoxTest, YesEndsTheProgram)
{
    AnswerWith({&box.Image4});
    form->SpeedButton5.Click();
    EXPECT_EQ(host.ModalForms, std::vector<std::string>{"Form55"});
    EXPECT_FALSE(form->Visible);
    EXPECT_TRUE(host.Boxes.empty());  // no question about unsaved input
    EXPECT_TRUE(FacesReset());
}

TEST_F(ExitBoxTest, NoKeepsTheWindowAndItsInput)
{
    form->Edit1.SetText("Иванов");
    form->Edit2.SetText("100000");
    AnswerWith({&box.Image5});
    form->SpeedButton5.Click();
    EXPECT_TRUE(form->Visible);
    EXPECT_EQ(form->Edit1.Text(), "Иванов");
    EXPECT_EQ(form->Edit2.Text(), "100000");
    // The label, hidden from the user, holds the answer.
    EXPECT_EQ(box.Label1.Caption, "NO");
    EXPECT_TRUE(FacesReset());
}

TEST_F(ExitBoxTest, TheLastClickBeforeTheTickCounts)
{
    AnswerWith({&box.Image4, &box.Image5});
    form->SpeedButton5.Click();
    EXPECT_TRUE(form->Visible);

    AnswerWith({&box.Image5, &box.Image4});
    form->SpeedButton5.Click();
    EXPECT_FALSE(form->Visible);
}

TEST_F(ExitBoxTest, PressedFaceStaysUntilTheTick)
{
    // Shown directly and not as a modal box, so the state between the click and the tick can be
    // seen.
    box.Visible = true;
    box.Image4.Click();
    EXPECT_TRUE(box.Image2.Visible);
    EXPECT_FALSE(box.Image4.Visible);
    EXPECT_TRUE(box.Visible);
    box.Timer1.Tick();
    EXPECT_FALSE(box.Visible);
    EXPECT_TRUE(FacesReset());
}

TEST_F(ExitBoxTest, UnansweredTickLeavesTheBoxOpen)
{
    box.Visible = true;
    box.Timer1.Tick();
    EXPECT_TRUE(box.Visible);
}

TEST_F(ExitBoxTest, HiddenBoxWithAStaleAnswerIsHarmless)
{
    AnswerWith({&box.Image5});
    form->SpeedButton5.Click();
    // The timer keeps running while the box is hidden, and the label still holds "NO" from the
    // last answer.
    for (int i = 0; i < 3; ++i)
        box.Timer1.Tick();
    EXPECT_FALSE(box.Visible);
    EXPECT_TRUE(FacesReset());
    EXPECT_TRUE(form->Visible);

    // The next exit clears the stale answer first: a box closed unanswered keeps the window.
    host.WhileModalOpen = nullptr;
    form->SpeedButton5.Click();
    EXPECT_EQ(box.Label1.Caption, "");
    EXPECT_TRUE(form->Visible);
}

}  // namespace
