#pragma once
// The main window: TForm1 shown at its designed client size, fixed, with a minimise
// button only; closing the model's window ends the program, and every other close request
// goes through the exit question.
#include "form/t_form1.h"
#include "ui/form_view.h"
#include "ui/model_driver.h"

#include <QWidget>

class MainWindow : public QWidget {
public:
    MainWindow(TForm1& form, ModelDriver& driver);
    ~MainWindow() override;

    // Shows the window centred on the desktop.
    void ShowCentred();
    FormView& View() { return *view_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Render();
    // The exit question, unless it is open already.
    void AskToExit();
    TForm1& form_;
    ModelDriver& driver_;
    FormView* view_;
    int renderer_;
    bool asking_ = false;  // the exit question is open; a second close request waits for it
};
