#pragma once
// The fields the dialogs of a deal's items share (an event, a fee): a date with its calendar
// pop-up and keys as the deal's own dates have, and a number typed through a key filter.
#include <QString>
#include <cstddef>
#include <functional>

class FilteredLineEdit;
class QDateEdit;
class QFormLayout;
class QLabel;
class QWidget;

QDateEdit* DealDateField(const char* name, const QString& spoken, QWidget* parent);

FilteredLineEdit* NumberField(const char* name, const QString& spoken,
                              std::function<char32_t(char32_t)> keyFilter, QWidget* parent);

// A row of `fields`: the caption, whose mnemonic takes the focus to the field, and the field.
QLabel* AddFieldRow(QFormLayout& fields, const QString& caption, QWidget* field);

// The place of `value` among a combo box's `values`; the first when it is not there.
template <typename Value, size_t N>
int IndexOf(const Value (&values)[N], Value value)
{
    for (size_t i = 0; i < N; ++i)
        if (values[i] == value)
            return static_cast<int>(i);
    return 0;
}
