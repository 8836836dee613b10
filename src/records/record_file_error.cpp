#include "records/record_file_error.h"

void ShowFileError(TForm1& form, const std::string& operation, const std::string& path,
                   const std::string& stepCode)
{
    form.host.Beep();
    form.host.MessageBox(MsgKind::Error, MsgButtons::Ok,
                         operation + " по адресу: " + path + "\r\n" +
                             "                Произошла системная ошибка №" + stepCode + " !" +
                             "\r\n" +
                             "\r\nЕсли ошибка будет повторяться, то следует перегрузить систему." +
                             "\r\nПопробуйте так же запустить программу от имени администратора." +
                             "\r\n");
}
