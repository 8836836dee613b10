/*
 * Checks that a record named on the command line is opened in the main window. The fixture saves a
 * record through one form, then replaces that form with a fresh one and builds the window on it.
 * StartWith shows the window and asks for the opening, which happens only when events are
 * processed.
 */
#include "app/start_arguments.h"
#include "qt_test_app.h"
#include "records/record_commands.h"
#include "support/program_folder_form.h"
#include "support/whole_file.h"
#include "ui/main_window.h"
#include "ui/start_record.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The window as the program starts it with a record on its command line.
struct StartRecordWindowTest : ::testing::Test, ProgramFolderForm {
    QApplication& app = TestApp();
    fs::path saved = dir.Records() / "Иванов.kvt";
    ModelDriver driver{host};
    std::unique_ptr<MainWindow> window;

    StartRecordWindowTest()
    {
        // Edit1 also gives the saved file its name, the one `saved` points to. The boxes shown by
        // saving are cleared so that tests see just those of the opening, and the form is replaced
        // before the window takes a reference to it.
        form->Edit1.SetText("Иванов");
        form->Edit2.SetText("250000");
        SpeedButton4Click(*form);
        host.Boxes.clear();
        form = CreateMainForm(host);
        window = std::make_unique<MainWindow>(*form, driver);
    }

    void StartWith(const std::string& record)
    {
        window->ShowCentred();
        OpenStartRecordWhenShown(*form, driver, ReadStartArguments({record}));
        EXPECT_EQ(window->findChild<QLineEdit*>("Edit1")->text(), "");  // not before the loop
        QCoreApplication::processEvents();
    }
};

TEST_F(StartRecordWindowTest, TheRecordShowsInTheWindowOnceItRuns)
{
    StartWith(saved.string());
    driver.Run([this] { form->Timer1.Tick(); });  // the window's first tick comes after
    EXPECT_EQ(window->findChild<QLineEdit*>("Edit1")->text(), "Иванов");
    EXPECT_EQ(window->findChild<QLineEdit*>("Edit2")->text(), "250000");
    EXPECT_EQ(LastBox(), "Запись ~Иванов~ извлечена !");
}

TEST_F(StartRecordWindowTest, ADamagedRecordIsSaidAndTheWindowStaysOpen)
{
    // Overwrites the good record after the fixture saved it, so the path is valid and only the
    // content is wrong.
    WriteBytes(saved, "not a record");
    StartWith(saved.string());
    ASSERT_EQ(host.Boxes.size(), 1u);
    EXPECT_EQ(LastBox().rfind("Файл ~Иванов.kvt~ не является файлом платежей или испорчен !", 0),
              0u)
        << LastBox();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<QLineEdit*>("Edit1")->text(), "ООО Начальные условия");
}

}  // namespace
