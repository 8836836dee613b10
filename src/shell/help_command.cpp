#include "shell/help_command.h"

namespace {

const std::string Indent(34, ' ');

// The business-planning program the deferral count follows and the help's sign-off.
const std::string PlanningProgram = "программе бизнес-планирования «Зорвенка-План 1.0»";
const std::string SignOff = "и удачных сделок!";

}  // namespace

const std::array<std::string, 6>& HelpTextPieces()
{
    static const std::array<std::string, 6> pieces = {
        "Программа предназначена для:\r\n"
        " - расчета дат очередных платежей по кредитным сделкам;\r\n"
        " - расчета дней пользования кредитом между платежами по кредитным сделкам;\r\n"
        " - расчета графика возврата основного долга по кредитным сделкам;\r\n"
        " - расчета графиков уплаты процентов по кредитным сделкам;\r\n"
        " - сохранение и использование в дальнейшем данных о расчитанных платежах.\n\r\r\n",

        "Расчитанные данные храняться в файлах с именем равным имени заемщика и расширением "
        "\"kvt\".\r\n"
        "Поэтому рекомендуется имя заемщику назначать локоничное без лишних знаков.\r\n\r\n",

        "Не удивляйтесь тому, что введенные даты иногда корректируются автоматически.\r\n"
        "Это необходимо для избежания несогласованности дат и назначения платежей в выходные "
        "дни.\r\n"
        "Если Вы хотите снять эту проверку, то это можно сделать в дополнительных "
        "параметрах.\r\n\r\n",

        "И два замечания:\r\n1. Отсрочка считается как в " + PlanningProgram +
            ", но это не влияет на результат.\r\n"
            "Под отсрочкой понимается номер 1-го платежа по возврату основного долга. Если "
            "отсрочка =1,\r\n"
            "то это значит, что основная задолженность платится начиная с первого платежа и "
            "отсрочки по\r\n"
            "возврату основной задолженности нет.\r\n"
            "2. Выдача кредита в последний рабочий день месяца не принимается.\r\n"
            "    Если Вы хотите снять эту проверку, то это можно сделать в дополнительных "
            "параметрах.\r\n\r\n",

        "ЭТО МОЖЕТ БЫТЬ ИНТЕРЕСНЫМ :\r\n"
        " - обратите внимание на то, что для банка не всегда выгодно вести расчет платежей по "
        "дням !\r\n"
        " - для просмотра некоторых варианотов платежей щелкние по кнопке \"Yes\"\r\n\r\n",

        Indent + "Все остальное Вам должно быть хорошо известно  !\r\n" + Indent +
            "Успешной работы  " + SignOff,
    };
    return pieces;
}

std::string HelpText()
{
    std::string text;
    for (const std::string& piece : HelpTextPieces())
        text += piece;
    return text;
}

std::string HelpText(const DataFolders& folders)
{
    if (folders.BesideProgram)
        return HelpText();
    const auto& pieces = HelpTextPieces();
    std::string text = pieces[0] + pieces[1];
    text += "Записи лежат в папке: " + folders.Records + "\r\n";
    text += "Отчет о расчете пишется в папку: " + folders.Report + "\r\n\r\n";
    for (size_t i = 2; i < pieces.size(); ++i)
        text += pieces[i];
    return text;
}

void SpeedButton2Click(TForm1& form)
{
    const std::string text = HelpText(form.Calc.Folders);
    if (form.host.MessageBox(MsgKind::Information, MsgButtons::YesNo, text) != MsgResult::Yes)
        return;
    const std::string document = form.Calc.Folders.Documents + HelpDocumentName;
    if (!form.host.ViewExamples(document))
        ShowNoAssociatedProgram(form.host, document);
}

void ShowNoAssociatedProgram(Host& host, const std::string& document)
{
    host.Beep();
    host.MessageBox(MsgKind::Error, MsgButtons::Ok, NoAssociatedProgramMessage + document + "\r\n");
}
