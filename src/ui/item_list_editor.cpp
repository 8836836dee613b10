#include "ui/item_list_editor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QPushButton* CommandButton(const char* name, const QString& text, const QString& key,
                           QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Enter in the dialog stays its OK (or the table's edit), never a list command.
    button->setAutoDefault(false);
    button->setToolTip(QString(text).remove('&') + " (" + key + ")");
    return button;
}

}  // namespace

ItemListEditor::ItemListEditor(const Names& names, const QString& spoken,
                               const QStringList& columns, QWidget* parent)
    : QWidget(parent)
{
    table_ = new QTableWidget(0, static_cast<int>(columns.size()), this);
    table_->setObjectName(names.Table);
    table_->setAccessibleName(spoken);
    table_->setHorizontalHeaderLabels(columns);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->installEventFilter(this);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { Run(OnEdit); });

    auto* add = CommandButton(names.Add, "&Добавить…", "Insert", this);
    auto* edit = CommandButton(names.Edit, "&Изменить…", "Enter, F2", this);
    remove_ = CommandButton(names.Remove, "&Удалить", "Delete", this);
    connect(add, &QPushButton::clicked, this, [this] { Run(OnAdd); });
    connect(edit, &QPushButton::clicked, this, [this] { Run(OnEdit); });
    connect(remove_, &QPushButton::clicked, this, [this] { Run(OnRemove); });
    auto* commands = new QHBoxLayout;
    commands->addWidget(add);
    commands->addWidget(edit);
    commands->addWidget(remove_);
    commands->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_, 1);
    layout->addLayout(commands);
    setTabOrder(table_, add);
    setTabOrder(add, edit);
    setTabOrder(edit, remove_);
    setFocusProxy(table_);
}

QWidget* ItemListEditor::LastTabStop() const { return remove_; }

void ItemListEditor::ShowRows(const std::vector<QStringList>& rows, int selected)
{
    table_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QStringList& cells = rows[static_cast<size_t>(row)];
        for (int column = 0; column < table_->columnCount(); ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells.value(column)));
    }
    table_->resizeColumnsToContents();
    if (selected >= 0 && selected < table_->rowCount())
        table_->setCurrentCell(selected, 0);
}

int ItemListEditor::SelectedRow() const
{
    const int row = table_->currentRow();
    return row >= 0 && row < table_->rowCount() && table_->currentItem() ? row : -1;
}

void ItemListEditor::Run(const std::function<void()>& command)
{
    if (command)
        command();
    // Back on the list, whichever button or key ran the command.
    table_->setFocus();
}

bool ItemListEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Insert:
            Run(OnAdd);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (SelectedRow() < 0)
                break;
            Run(OnEdit);
            return true;
        case Qt::Key_F2:
            Run(OnEdit);
            return true;
        case Qt::Key_Delete:
            Run(OnRemove);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
