#include "ui/deal_dialog_fields.h"

#include "platform/date_value.h"
#include "ui/calendar_popup_keys.h"
#include "ui/filtered_line_edit.h"
#include "ui/qt_text.h"
#include "ui/russian_qt.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>

namespace {

// Room for any amount a deal holds, with its kopecks.
constexpr int NumberLength = 15;

}  // namespace

QDateEdit* DealDateField(const char* name, const QString& spoken, QWidget* parent)
{
    auto* date = new QDateEdit(parent);
    date->setObjectName(name);
    date->setAccessibleName(spoken);
    date->setLocale(RussianLocale());
    date->setDisplayFormat("dd.MM.yyyy");
    date->setCalendarPopup(true);
    date->calendarWidget()->setLocale(RussianLocale());
    OpenCalendarByKeys(*date);
    date->setMinimumDate(ToQDate(EncodeDate(1945, 1, 1)));
    return date;
}

FilteredLineEdit* NumberField(const char* name, const QString& spoken,
                              std::function<char32_t(char32_t)> keyFilter, QWidget* parent)
{
    auto* edit = new FilteredLineEdit(parent);
    edit->setObjectName(name);
    edit->setAccessibleName(spoken);
    edit->setMaxLength(NumberLength);
    edit->KeyFilter = std::move(keyFilter);
    return edit;
}

QComboBox* ChoiceField(const char* name, const QString& spoken, const QStringList& items,
                       QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setAccessibleName(spoken);
    combo->addItems(items);
    combo->view()->setAccessibleName(spoken);
    return combo;
}

QLabel* AddFieldRow(QFormLayout& fields, const QString& caption, QWidget* field)
{
    auto* label = new QLabel(caption, field->parentWidget());
    label->setBuddy(field);
    fields.addRow(label, field);
    return label;
}
