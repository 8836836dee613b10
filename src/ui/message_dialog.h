#pragma once
// A modal message box as the program's boxes look: an icon, the text in its own lines
// (never re-wrapped: the help text is laid out with blanks and line breaks), and a row
// of buttons; closing it answers with its closing button.
#include <QDialog>
#include <QStyle>
#include <vector>

class QAbstractButton;

class MessageDialog : public QDialog {
public:
    MessageDialog(QStyle::StandardPixmap icon, const QString& title, const QString& text,
                  QWidget* owner);

    // Adds a button; the first one added is the default until another is made so.
    QAbstractButton* AddButton(const QString& text);
    void SetDefaultButton(QAbstractButton* button);
    void SetClosingButton(QAbstractButton* button) { closing_ = button; }
    // Shows the box modally; the button pressed, or the closing button when closed.
    QAbstractButton* Ask();

protected:
    void reject() override;

private:
    // Sizes the text's scroll area so that the box fits its screen.
    void FitText();
    std::vector<QAbstractButton*> buttons_;
    class QScrollArea* scroll_;
    QAbstractButton* closing_ = nullptr;
    QAbstractButton* pressed_ = nullptr;
    class QHBoxLayout* buttonRow_;
};
