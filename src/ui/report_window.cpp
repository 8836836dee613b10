#include "ui/report_window.h"

#include "print/document_file_name.h"
#include "print/report_painter.h"
#include "print/report_pdf.h"
#include "report/csv_column.h"
#include "report/report_csv.h"
#include "report/report_lines.h"
#include "ui/find_bar.h"
#include "ui/save_whole.h"
#include "ui/window_fitting.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int ShownColumns = 82;
constexpr int ShownLines = 40;
constexpr qreal TextPointSize = 10;

std::optional<ReportWindow::SaveChoice> AskWithDialog(QWidget* parent, const QString& title,
                                                      const QString& suggested,
                                                      const QStringList& filters)
{
    QString chosenFilter = filters.value(0);
    const QString path =
        QFileDialog::getSaveFileName(parent, title, suggested, filters.join(";;"), &chosenFilter);
    if (path.isEmpty())
        return std::nullopt;
    return ReportWindow::SaveChoice{path, static_cast<int>(filters.indexOf(chosenFilter))};
}

}  // namespace

ReportWindow::ReportWindow(Host& host, QWidget* owner)
    : QMainWindow(owner, Qt::Window),
      host_(host),
      saveFolder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    setObjectName("ReportWindow");
    auto* central = new QWidget(this);
    layout_ = new QVBoxLayout(central);
    layout_->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabWidget(central);
    tabs_->setTabBarAutoHide(true);
    tabs_->setAccessibleName("Отчет и его вкладки");
    text_ = new QPlainTextEdit(tabs_);
    text_->setObjectName("ReportText");
    text_->setAccessibleName("Текст отчета");
    text_->setAccessibleDescription("Только для чтения; Ctrl+F ищет в тексте");
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(ReportFont(TextPointSize));
    tabs_->addTab(text_, "Отчет");
    layout_->addWidget(tabs_, 1);
    findBar_ = new FindBar(*text_, central);
    layout_->addWidget(findBar_);
    setCentralWidget(ScrollingWhereSmall(central));
    AddCommands();
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { ActiveChanged(); });

    const QFontMetrics metrics(text_->font());
    resize(metrics.horizontalAdvance(QString(ShownColumns, '0')),
           metrics.lineSpacing() * ShownLines);
    AskSavePath = [this](const QString& title, const QString& suggested,
                         const QStringList& filters) {
        return AskWithDialog(this, title, suggested, filters);
    };
    AskPrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle("Печать");
        return dialog.exec() == QDialog::Accepted;
    };
}

void ReportWindow::AddCommands()
{
    QToolBar* bar = addToolBar("Отчет");
    bar->setObjectName("ReportToolBar");
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // In a narrow window the commands that do not fit hide behind this button.
    if (auto* more = bar->findChild<QToolButton*>("qt_toolbar_ext_button"))
        more->setAccessibleName("Остальные команды");
    auto command = [this, bar](const char* name, const QString& text,
                               const QList<QKeySequence>& keys, std::function<void()> run,
                               bool onBar = true) {
        auto* action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        if (!keys.isEmpty())
            action->setToolTip(text + " (" + keys.first().toString(QKeySequence::NativeText) + ")");
        connect(action, &QAction::triggered, this, std::move(run));
        if (onBar)
            bar->addAction(action);
        else
            addAction(action);
        return action;
    };
    command("PrintAction", "Печать…", {QKeySequence::Print}, [this] { Print(); });
    command("PdfAction", "Сохранить как PDF…", {QKeySequence("Ctrl+Shift+P")},
            [this] { SaveAsPdf(); });
    csvAction_ = command("CsvAction", "Сохранить как CSV…", {QKeySequence("Ctrl+Shift+C")},
                         [this] { SaveAsCsv(); });
    command("TextAction", "Сохранить как текст…", {QKeySequence::Save}, [this] { SaveAsText(); });
    command("ExternalAction", "Открыть во внешней программе", {QKeySequence("Ctrl+Shift+O")},
            [this] { OpenExternally(); });
    bar->addSeparator();
    command("FindAction", "Найти…", {QKeySequence::Find}, [this] { findBar_->Open(); });
    // F3 and Ctrl+G as in browsers and editors: a desktop without its own keys for Find
    // next gives Qt's standard key only F3.
    command(
        "FindNextAction", "Найти далее", {QKeySequence("F3"), QKeySequence("Ctrl+G")},
        [this] { findBar_->Find(false); }, false);
    command(
        "FindPreviousAction", "Найти назад",
        {QKeySequence("Shift+F3"), QKeySequence("Ctrl+Shift+G")}, [this] { findBar_->Find(true); },
        false);
    command("ZoomInAction", "Крупнее", {QKeySequence::ZoomIn, QKeySequence("Ctrl+=")},
            [this] { Zoom(1); });
    command("ZoomOutAction", "Мельче", {QKeySequence::ZoomOut}, [this] { Zoom(-1); });
    command(
        "ZoomResetAction", "Обычный размер", {QKeySequence("Ctrl+0")}, [this] { Zoom(-zoom_); },
        false);
    // Escape closes the find bar first, then the window.
    command(
        "CloseAction", "Закрыть", {QKeySequence(Qt::Key_Escape), QKeySequence::Close},
        [this] {
            if (findBar_->isVisible()) {
                findBar_->hide();
                text_->setFocus();
            } else {
                close();
            }
        },
        false);
}

void ReportWindow::Zoom(int steps)
{
    if (steps > 0)
        text_->zoomIn(steps);
    else if (steps < 0)
        text_->zoomOut(-steps);
    zoom_ += steps;
}

void ReportWindow::Show(ReportContent content)
{
    content_ = std::move(content);
    setWindowTitle(content_.Title);
    QStringList lines;
    for (const std::string& line : content_.Lines)
        lines << QString::fromStdString(line);
    text_->setPlainText(lines.join('\n'));
    tabs_->setCurrentWidget(text_);
    ActiveChanged();
    for (const auto& handler : shownHandlers_)
        handler(content_);
    // Large enough for the summary and the tabs; where the screen is smaller the window
    // is fitted to it as it shows, and its content scrolls.
    if (!isVisible())
        resize(size().expandedTo(sizeHint()));
    show();
    raise();
    activateWindow();
    text_->setFocus();
}

void ReportWindow::SetHeaderWidget(QWidget* widget)
{
    delete header_;
    header_ = widget;
    if (widget)
        layout_->insertWidget(0, widget);
}

void ReportWindow::AddPrintPage(std::function<void(QPainter&, const QRectF&)> paint)
{
    printPages_.push_back(std::move(paint));
}

void ReportWindow::OnShown(std::function<void(const ReportContent&)> handler)
{
    shownHandlers_.push_back(std::move(handler));
}

void ReportWindow::AddCsvColumn(CsvColumnOf column) { csvColumns_.push_back(std::move(column)); }

void ReportWindow::SetReportTab(QWidget* tab, const QString& title, ReportContent content)
{
    tabContents_[tab] = std::move(content);
    if (tabs_->indexOf(tab) < 0)
        tabs_->addTab(tab, title);
    ActiveChanged();
}

void ReportWindow::RemoveReportTab(QWidget* tab)
{
    tabContents_.erase(tab);
    const int index = tabs_->indexOf(tab);
    if (index >= 0)
        tabs_->removeTab(index);
    ActiveChanged();
}

const ReportContent& ReportWindow::Active() const
{
    const auto own = tabContents_.find(tabs_->currentWidget());
    return own == tabContents_.end() ? content_ : own->second;
}

void ReportWindow::ActiveChanged() { csvAction_->setEnabled(Active().HasTable); }

PrintDocument ReportWindow::Printed() const
{
    const ReportContent& active = Active();
    PrintDocument document;
    document.Heading = active.Heading;
    document.Lines = active.Lines;
    document.PageStarts = active.PageStarts;
    // The pages about the deal's cost follow the deal's own report only.
    if (&active == &content_)
        document.ExtraPages = printPages_;
    document.Title = active.Title.toStdString();
    return document;
}

void ReportWindow::Fail(const QString& text)
{
    host_.Beep();
    host_.MessageBox(MsgKind::Error, MsgButtons::Ok, text.toStdString());
}

void ReportWindow::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    UseReportPageLayout(printer);
    // Printing to a file, the dialog suggests the document's name with what follows its last
    // dot put as ".pdf": given with the extension, a name keeps its own dots (initials).
    printer.setDocName(DocumentFileName(Active().FileBaseName) + ".pdf");
    if (!AskPrinter(printer))
        return;
    if (!PaintDocument(printer, Printed()))
        Fail("Не удалось напечатать отчет.\r\nПроверьте принтер и попробуйте еще раз.");
}

void ReportWindow::SaveAs(const QString& title, const QString& extension,
                          const QStringList& filters,
                          const std::function<std::string(int filter)>& bytes)
{
    const QString suggested =
        QDir(saveFolder_).filePath(DocumentFileName(Active().FileBaseName) + "." + extension);
    const auto choice = AskSavePath(title, suggested, filters);
    if (!choice)
        return;
    QString path = choice->Path;
    if (QFileInfo(path).suffix().isEmpty())
        path += "." + extension;
    saveFolder_ = QFileInfo(path).absolutePath();
    std::string made;
    try {
        made = bytes(choice->Filter);
    } catch (const std::exception& error) {
        Fail("Не удалось подготовить файл:\r\n" + path + "\r\n" +
             QString::fromStdString(error.what()));
        return;
    }
    if (made.empty()) {
        Fail("Не удалось подготовить файл:\r\n" + path);
        return;
    }
    const QString failure = SaveWhole(path, made);
    if (!failure.isEmpty())
        Fail("Не удалось сохранить файл:\r\n" + path + "\r\n" + failure);
}

void ReportWindow::SaveAsPdf()
{
    SaveAs("Сохранить как PDF", "pdf", {"Документ PDF (*.pdf)"},
           [this](int) { return DocumentPdf(Printed()); });
}

void ReportWindow::SaveAsCsv()
{
    SaveAs("Сохранить таблицу как CSV", "csv", {"Таблица CSV (*.csv)"}, [this](int) {
        const std::vector<ReportTableRow> rows = ReportTableRows(Active().Lines);
        std::string csv = ReportCsv(rows);
        for (const CsvColumnOf& columnOf : csvColumns_)
            if (const auto column = columnOf(rows))
                csv = WithAmountColumn(csv, column->Head, column->Figures);
        return csv;
    });
}

void ReportWindow::SaveAsText()
{
    SaveAs("Сохранить как текст", "txt",
           {"Текст в UTF-8 (*.txt)", "Текст в кодировке Windows-1251, как в файле отчета (*.txt)"},
           [this](int filter) {
               return filter == 1 ? Active().OriginalBytes.Bytes()
                                  : JoinLines(Active().Lines, "\n");
           });
}

void ReportWindow::OpenExternally()
{
    if (Active().OpenExternally)
        Active().OpenExternally();
}
