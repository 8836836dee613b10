#include "app/main_form.h"
#include "platform/scripted_host.h"
#include "shell/help_command.h"
#include "shell/weekend_days_command.h"

#include <gtest/gtest.h>

namespace {

struct ShellCommandsTest : ::testing::Test {
    ScriptedHost host;
    std::unique_ptr<TForm1> form = CreateMainForm(host);
};

// Each piece as the help must show it; the texts around the business-planning program's
// name and after the sign-off's opening are fixed, the name and sign-off are the program's.
TEST(HelpText, PiecesByteForByte)
{
    const auto& pieces = HelpTextPieces();
    EXPECT_EQ(
        pieces[0],
        std::string(
            "Программа предназначена для:\r\n - расчета дат очередных платежей по кредитным "
            "сделкам;\r\n - расчета дней пользования кредитом между платежами по кредитным "
            "сделкам;\r\n - расчета графика возврата основного долга по кредитным сделкам;\r\n - "
            "расчета графиков уплаты процентов по кредитным сделкам;\r\n - сохранение и "
            "использование в дальнейшем данных о расчитанных платежах.\n\r\r\n"));
    EXPECT_EQ(pieces[1], std::string("Расчитанные данные храняться в файлах с именем равным имени "
                                     "заемщика и расширением \"kvt\".\r\nПоэтому рекомендуется имя "
                                     "заемщику назначать локоничное без лишних знаков.\r\n\r\n"));
    EXPECT_EQ(pieces[2],
              std::string("Не удивляйтесь тому, что введенные даты иногда корректируются "
                          "автоматически.\r\nЭто необходимо для избежания несогласованности дат и "
                          "назначения платежей в выходные дни.\r\nЕсли Вы хотите снять эту "
                          "проверку, то это можно сделать в дополнительных параметрах.\r\n\r\n"));
    const std::string noteStart = "И два замечания:\r\n1. Отсрочка считается как в ";
    const std::string noteEnd =
        ", но это не влияет на результат.\r\nПод отсрочкой понимается номер 1-го платежа по "
        "возврату основного долга. Если отсрочка =1,\r\nто это значит, что основная задолженность "
        "платится начиная с первого платежа и отсрочки по\r\nвозврату основной задолженности "
        "нет.\r\n2. Выдача кредита в последний рабочий день месяца не принимается.\r\n    Если Вы "
        "хотите снять эту проверку, то это можно сделать в дополнительных параметрах.\r\n\r\n";
    ASSERT_GT(pieces[3].size(), noteStart.size() + noteEnd.size());
    EXPECT_EQ(pieces[3].substr(0, noteStart.size()), noteStart);
    EXPECT_EQ(pieces[3].substr(pieces[3].size() - noteEnd.size()), noteEnd);
    EXPECT_EQ(
        pieces[4],
        std::string("ЭТО МОЖЕТ БЫТЬ ИНТЕРЕСНЫМ :\r\n - обратите внимание на то, что для банка не "
                    "всегда выгодно вести расчет платежей по дням !\r\n - для просмотра некоторых "
                    "варианотов платежей щелкние по кнопке \"Yes\"\r\n\r\n"));
    const std::string closing = std::string("                                  Все остальное Вам "
                                            "должно быть хорошо известно  !\r\n") +
                                std::string(34, ' ') + "Успешной работы  ";
    ASSERT_GT(pieces[5].size(), closing.size());
    EXPECT_EQ(pieces[5].substr(0, closing.size()), closing);
    EXPECT_EQ(pieces[0].substr(pieces[0].size() - 4), "\n\r\r\n");  // LF, CR, CR, LF

    std::string joined;
    for (const auto& piece : pieces)
        joined += piece;
    EXPECT_EQ(HelpText(), joined);
    EXPECT_NE(HelpText().back(), '\n');
    EXPECT_NE(HelpText().back(), '\r');
}

TEST_F(ShellCommandsTest, HelpIsAnInformationBoxWithYesAndNo)
{
    host.Answers = {MsgResult::No};
    form->SpeedButton2.Click();
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Information);
    EXPECT_EQ(host.Boxes[0].Buttons, MsgButtons::YesNo);
    EXPECT_EQ(host.Boxes[0].Text, HelpText());
    EXPECT_TRUE(host.OpenedDocuments.empty());  // No only closes the help
    EXPECT_EQ(host.Beeps, 0);
}

TEST_F(ShellCommandsTest, HelpYesOpensTheExamplesBesideTheProgram)
{
    host.Answers = {MsgResult::Yes};
    form->SpeedButton2.Click();
    EXPECT_EQ(host.OpenedDocuments, std::vector<std::string>{"/opt/zorvenka/Примеры платежей.doc"});
    EXPECT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Beeps, 0);
}

TEST_F(ShellCommandsTest, HelpDocumentThatCannotBeOpenedBeepsAndNamesThePath)
{
    host.Answers = {MsgResult::Yes};
    host.OpenDocumentSucceeds = false;
    form->SpeedButton2.Click();
    EXPECT_EQ(host.Beeps, 1);
    ASSERT_EQ(host.Boxes.size(), 2u);
    EXPECT_EQ(host.Boxes[1].Kind, MsgKind::Error);
    EXPECT_EQ(host.Boxes[1].Buttons, MsgButtons::Ok);
    EXPECT_EQ(host.Boxes[1].Text, "У Вас нет программы связанной с выбранным файлом:\r\n"
                                  "/opt/zorvenka/Примеры платежей.doc\r\n");
}

TEST_F(ShellCommandsTest, WeekendEditorOnlySaysItIsNotWritten)
{
    form->SpeedButton11.Click();
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(host.Boxes[0].Kind, MsgKind::Information);
    EXPECT_EQ(host.Boxes[0].Buttons, MsgButtons::Ok);
    EXPECT_EQ(host.Boxes[0].Text, "Опция пока не написана !\r\n");
    EXPECT_TRUE(host.ModalForms.empty());
    EXPECT_TRUE(host.OpenedDocuments.empty());
}

}  // namespace
