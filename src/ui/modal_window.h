#pragma once
// A box window of a model shown modally over its owner: it opens on ShowModal and ends its
// modal loop once the model has closed it (Visible cleared). Enter and Escape go to the
// model's default and cancel keys.
#include "platform/custom_form.h"
#include "ui/form_view.h"
#include "ui/model_driver.h"

#include <QDialog>

class ModalWindow : public QDialog {
public:
    enum class Frame {
        Dialog,      // a title without buttons
        Borderless,  // a bare picture
    };
    ModalWindow(TCustomForm& form, Frame frame, QWidget* owner, ModelDriver& driver);
    ~ModalWindow() override;

    // Shows the window centred over its owner and returns when the model has closed it.
    void ShowModal();
    FormView& View() { return *view_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Render();
    TCustomForm& form_;
    Frame frame_;
    ModelDriver& driver_;
    FormView* view_;
    int renderer_;
};
