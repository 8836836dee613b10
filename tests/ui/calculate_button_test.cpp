#include "app/main_form.h"
#include "platform/cp1251.h"
#include "platform/scripted_host.h"
#include "qt_test_app.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"
#include "ui/main_window.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// One click of the calculate button in the window writes the report beside the program
// and hands it to the viewer.
TEST(CalculateButton, WritesTheReportBesideTheProgramAndOpensIt)
{
    QApplication& app = TestApp();
    (void)app;
    TempFolder folder;
    ScriptedHost host;
    host.ProgramFilePath = folder.ProgramFile();
    auto form = CreateMainForm(host);
    ModelDriver driver{host};
    MainWindow window{*form, driver};
    form->Timer1.Tick();  // the initial conditions
    form->Edit1.SetText("Иванов");
    form->Edit2.SetText("120000");
    driver.RenderAll();

    auto* button = window.findChild<QToolButton*>("SpeedButton6");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);

    const auto report = folder.Path() / "Trenvik.txt";
    EXPECT_TRUE(host.Boxes.empty()) << (host.Boxes.empty() ? "" : host.Boxes[0].Text);
    EXPECT_EQ(ReadBytes(report).substr(0, 8), *Utf8ToCp1251("Иванов\r\n"));
    EXPECT_EQ(host.OpenedDocuments, std::vector<std::string>{report.string()});
    EXPECT_EQ(form->Calc.EventsEnabled, 1);
}

}  // namespace
