#pragma once
// What the window tests reach a dialog's parts with: a child by its object name, a key
// pressed on a widget, and the texts of a table's column.
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <stdexcept>
#include <string>
#include <vector>

template <typename W>
W& Child(QWidget& parent, const char* name)
{
    auto* found = parent.findChild<W*>(name);
    if (!found)
        throw std::runtime_error(std::string("no ") + name);
    return *found;
}

inline void Key(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&widget, key, modifiers);
}

inline std::vector<std::string> ColumnTexts(const QTableWidget& table, int column)
{
    std::vector<std::string> cells;
    for (int row = 0; row < table.rowCount(); ++row)
        cells.push_back(table.item(row, column)->text().toStdString());
    return cells;
}
