#pragma once
// The main window: TForm1 shown at its designed client size, fixed, with a minimise
// button only; closing the model's window ends the program.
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
    TForm1& form_;
    ModelDriver& driver_;
    FormView* view_;
    int renderer_;
};
