#pragma once
// A line edit whose typed characters pass the model's key filter first: a refused
// character is swallowed, a replaced one typed instead.
#include <QLineEdit>
#include <functional>

class FilteredLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Returns the character to type, or 0 to refuse it.
    std::function<char32_t(char32_t)> KeyFilter;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
