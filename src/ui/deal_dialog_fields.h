#pragma once
// The fields the dialogs of a deal's items share (an event, a fee): a date with its calendar
// pop-up and keys as the deal's own dates have, a number typed through a key filter, a
// drop-down list, each with its spoken name, and a captioned row of a form.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>

class FilteredLineEdit;
class QComboBox;
class QDateEdit;
class QFormLayout;
class QLabel;
class QWidget;

QDateEdit* DealDateField(const char* name, const QString& spoken, QWidget* parent);

FilteredLineEdit* NumberField(const char* name, const QString& spoken,
                              std::function<char32_t(char32_t)> keyFilter, QWidget* parent);

// A drop-down list of `items`; its list is named as the field, for a screen reader opens it.
QComboBox* ChoiceField(const char* name, const QString& spoken, const QStringList& items,
                       QWidget* parent);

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

// The words `name` gives each of `values`, in their order: a combo box's items.
template <typename Value, size_t N>
QStringList NamesOf(const Value (&values)[N], const char* (*name)(Value))
{
    QStringList names;
    for (Value value : values)
        names << name(value);
    return names;
}
