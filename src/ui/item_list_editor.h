#pragma once
// A list of a deal's items in a dialog (its events, its fees): a table of them with Add
// (Insert), Edit (Enter, F2) and Remove (Delete) as keys on the table and as buttons under
// it. Enter with nothing to edit is left to the dialog, whose OK it is.
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;

class ItemListEditor : public QWidget {
public:
    // The widgets' object names, so that tests and the dialogs' own names find them.
    struct Names {
        const char* Table;
        const char* Add;
        const char* Edit;
        const char* Remove;
    };
    ItemListEditor(const Names& names, const QString& spoken, const QStringList& columns,
                   QWidget* parent);

    // The commands the keys and the buttons run.
    std::function<void()> OnAdd, OnEdit, OnRemove;

    // One row of cells per item, `selected` made current (none when out of range).
    void ShowRows(const std::vector<QStringList>& rows, int selected);
    // The current row; -1 when no item is selected.
    int SelectedRow() const;

    QTableWidget& Table() { return *table_; }
    // The last of its tab stops, for the dialog to go on from.
    QWidget* LastTabStop() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run(const std::function<void()>& command);

    QTableWidget* table_;
    QPushButton* remove_;
};
