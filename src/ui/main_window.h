#pragma once
// The main window: TForm1 shown at its designed client size, fixed, with a minimise
// button only, always inside the screen's free area (its content scrolls where that area
// is smaller). Closing the model's window ends the program; every other close request
// goes through the exit question.
#include "form/t_form1.h"
#include "ui/form_view.h"
#include "ui/model_driver.h"

#include <QScrollArea>
#include <QWidget>

class MainWindow : public QWidget {
public:
    MainWindow(TForm1& form, ModelDriver& driver);
    ~MainWindow() override;

    // Shows the window centred on the desktop.
    void ShowCentred();
    FormView& View() { return *view_; }
    // Sizes and places the window inside a screen's free area.
    void FitInto(const QRect& available);
    // The widget the form's controls sit on (named as the form).
    QWidget& Surface() { return *surface_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Render();
    // The exit question, unless it is open already.
    void AskToExit();
    QMargins FrameMargins() const;
    void FitToScreen();
    TForm1& form_;
    ModelDriver& driver_;
    QWidget* surface_;
    QScrollArea* scroll_;
    FormView* view_;
    int renderer_;
    QMetaObject::Connection focusWatch_;
    bool asking_ = false;  // the exit question is open; a second close request waits for it
};
