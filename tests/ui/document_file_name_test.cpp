/*
 * Runs a table of names through DocumentFileName: characters unfit for a file name become
 * underscores, spaces and dots at the ends go while inner ones stay, and a name with nothing left
 * becomes "Отчет".
 */
#include "print/document_file_name.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentFileName, KeepsOneSafeNameOfTheDocument)
{
    const struct {
        QString name;
        QString file;
    } cases[] = {
        {"Иванов Иван Иванович", "Иванов Иван Иванович"},
        {"Отчет: Иванов 12:30", "Отчет_ Иванов 12_30"},
        {"ООО \"Ромашка\" <юг>", "ООО _Ромашка_ _юг_"},
        {"a/b\\c*d?e|f", "a_b_c_d_e_f"},
        {"строка\tи\nещё", "строка_и_ещё"},
        {"  .Петров И.И.. ", "Петров И.И"},
        {" .. ", "Отчет"},
        {"", "Отчет"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentFileName(c.name), c.file) << c.name.toStdString();
}

}  // namespace
