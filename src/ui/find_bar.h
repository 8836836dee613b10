#pragma once
// The find bar under a text: Enter finds the next match, Shift+Enter the previous one,
// both wrapping round. Case is ignored.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

class FindBar : public QWidget {
public:
    FindBar(QPlainTextEdit& text, QWidget* parent);

    // Shows the bar with the text to find selected, ready for typing.
    void Open();
    // Selects the next (or previous) match; false when there is none.
    bool Find(bool backward);
    QLineEdit& Field() { return *field_; }

private:
    QPlainTextEdit& text_;
    QLineEdit* field_;
    QLabel* status_;
};
