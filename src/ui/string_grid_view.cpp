#include "ui/string_grid_view.h"

#include "ui/qt_text.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <functional>

namespace {

class GridWidget : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    // A character typed on a cell that cannot be edited: the filter sees it, nothing else.
    std::function<void(char32_t)> TypedOnReadOnlyCell;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const std::u32string typed = TypedChars(*event);
        const QModelIndex current = currentIndex();
        if (state() != EditingState && !typed.empty() && event->key() != Qt::Key_Tab &&
            current.isValid() && !(current.flags() & Qt::ItemIsEditable)) {
            for (const char32_t ch : typed)
                TypedOnReadOnlyCell(ch);
            event->accept();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }
};

class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(StringGridView& view, QObject* parent) : QStyledItemDelegate(parent), view_(view)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        return view_.MakeEditor(parent, index.column(), index.row() + 1);
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        static_cast<QLineEdit*>(editor)->setText(index.data().toString());
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        view_.Commit(index.column(), index.row() + 1, static_cast<QLineEdit*>(editor)->text());
    }
    // The cell's text starts 2 px in and is cut at the cell's edge, never elided: a date
    // just fills its designed column.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const QString text = cell.text;
        cell.text.clear();
        const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        painter->save();
        painter->setClipRect(cell.rect);
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(
            cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(cell.rect.adjusted(2, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        painter->restore();
    }

private:
    StringGridView& view_;
};

}  // namespace

StringGridView::StringGridView(TStringGrid& grid, QWidget* parent, ModelDriver& driver)
    : ControlView(grid, new GridWidget(parent), driver),
      model_(grid),
      table_(static_cast<QTableWidget*>(Widget()))
{
    for (int col = 0; col < grid.ColCount(); ++col)
        editable_.insert(col);
    table_->verticalHeader()->hide();
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    table_->setTabKeyNavigation(true);
    table_->setItemDelegate(new GridDelegate(*this, table_));
    static_cast<GridWidget*>(table_)->TypedOnReadOnlyCell = [this](char32_t key) {
        const QModelIndex current = table_->currentIndex();
        FilterKey(current.column(), current.row() + 1, key);
    };
    QObject::connect(table_, &QTableWidget::currentCellChanged, [this](int row, int col) {
        if (row >= 0 && col >= 0) {
            model_.Col = col;
            model_.Row = row + 1;
        }
    });
    RenderShape();
}

void StringGridView::SetEditableColumns(std::set<int> columns)
{
    editable_ = std::move(columns);
    for (int row = 1; row < model_.RowCount; ++row)
        for (int col = 0; col < model_.ColCount(); ++col) {
            QTableWidgetItem* item = ItemAt(col, row);
            item->setFlags(editable_.count(col) ? item->flags() | Qt::ItemIsEditable
                                                : item->flags() & ~Qt::ItemIsEditable);
        }
}

QTableWidgetItem* StringGridView::ItemAt(int col, int row) { return table_->item(row - 1, col); }

char32_t StringGridView::FilterKey(int col, int row, char32_t key)
{
    char32_t result = 0;  // a filter that fails refuses the key
    driver_.Run([&] {
        model_.Col = col;
        model_.Row = row;
        result = model_.KeyPress(key);
    });
    return result;
}

FilteredLineEdit* StringGridView::MakeEditor(QWidget* parent, int col, int row)
{
    auto* editor = new FilteredLineEdit(parent);
    editor->setFrame(false);
    editor->KeyFilter = [this, col, row](char32_t key) { return FilterKey(col, row, key); };
    QObject::connect(editor, &QLineEdit::textEdited, [this, col, row](const QString& text) {
        driver_.Run([&] { model_.UserEditCell(col, row, FromQt(text), driver_.Now()); });
    });
    QObject::connect(editor, &QLineEdit::editingFinished, [this] { model_.UserLeft(); });
    editor_ = editor;
    editorCol_ = col;
    editorRow_ = row;
    return editor;
}

void StringGridView::Commit(int col, int row, const QString& text)
{
    model_.UserLeft();  // the editor is closing
    const std::string value = FromQt(text);
    if (model_.Cell(col, row) != value)
        driver_.Run([&] { model_.SetCell(col, row, value); });
}

void StringGridView::RenderShape()
{
    const int cols = model_.ColCount();
    const int rows = model_.RowCount;
    if (table_->columnCount() == cols && table_->rowCount() == rows - 1)
        return;
    table_->setColumnCount(cols);
    table_->setRowCount(rows - 1);
    shown_.assign(static_cast<size_t>(cols * rows), std::string());
    for (int row = 1; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            if (!ItemAt(col, row))
                table_->setItem(row - 1, col, new QTableWidgetItem);
    for (int col = 0; col < cols; ++col)
        if (!table_->horizontalHeaderItem(col))
            table_->setHorizontalHeaderItem(col, new QTableWidgetItem);
    SetEditableColumns(editable_);
}

void StringGridView::RenderOwn()
{
    RenderShape();
    const int cols = model_.ColCount();
    for (int col = 0; col < cols; ++col)
        if (table_->columnWidth(col) != model_.ColWidths()[static_cast<size_t>(col)])
            table_->setColumnWidth(col, model_.ColWidths()[static_cast<size_t>(col)]);
    if (table_->verticalHeader()->defaultSectionSize() != model_.DefaultRowHeight) {
        table_->verticalHeader()->setMinimumSectionSize(1);
        table_->verticalHeader()->setDefaultSectionSize(model_.DefaultRowHeight);
        table_->horizontalHeader()->setFixedHeight(model_.DefaultRowHeight + 1);
    }
    for (int row = 0; row < model_.RowCount; ++row)
        for (int col = 0; col < cols; ++col) {
            const std::string& text = model_.Cell(col, row);
            std::string& shown = shown_[static_cast<size_t>(row * cols + col)];
            if (shown == text)
                continue;
            shown = text;
            QTableWidgetItem* item =
                row == 0 ? table_->horizontalHeaderItem(col) : ItemAt(col, row);
            item->setText(ToQt(text));
        }
    if (editor_ && editorRow_ < model_.RowCount) {
        const QString text = ToQt(model_.Cell(editorCol_, editorRow_));
        if (editor_->text() != text) {
            const QSignalBlocker blocker(editor_);
            editor_->setText(text);
        }
    }
}
