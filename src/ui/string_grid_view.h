#pragma once
#include "ui/control_view.h"
#include "ui/filtered_line_edit.h"

#include <QPointer>
#include <QTableWidget>
#include <set>
#include <vector>

// A string grid: the model's row 0 is the header, rows 1 on are the table's rows. Only the
// editable columns open an editor; typed characters pass the grid's key filter with the
// model's current cell set, and the editor's text goes to the model's cell as it is typed.
class StringGridView : public ControlView {
public:
    StringGridView(TStringGrid& grid, QWidget* parent, ModelDriver& driver);
    void SetEditableColumns(std::set<int> columns);

    // The editor's side, for its delegate; Commit runs as the editor closes.
    FilteredLineEdit* MakeEditor(QWidget* parent, int col, int row);
    void Commit(int col, int row, const QString& text);

private:
    void RenderOwn() override;
    void RenderShape();
    char32_t FilterKey(int col, int row, char32_t key);
    QTableWidgetItem* ItemAt(int col, int row);

    TStringGrid& model_;
    QTableWidget* table_;
    std::set<int> editable_;
    std::vector<std::string> shown_;  // what each item shows, row-major over model rows
    QPointer<FilteredLineEdit> editor_;
    int editorCol_ = -1, editorRow_ = -1;
};
