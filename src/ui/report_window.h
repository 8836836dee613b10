#pragma once
// The window that shows a report (or the payment examples) inside the program: the text
// in a fixed-pitch font, read-only and selectable, with find (Ctrl+F, F3 or Ctrl+G), zoom
// (Ctrl+±, Ctrl+0) and a tool bar to print, save as PDF, CSV or text, and hand the file to
// the desktop. Not modal; the program keeps one and shows each new report in it.
//
// Room for more: the text is the first tab of Tabs(), and more tabs may be added; a
// widget set with SetHeaderWidget() stands above the tabs; pages added with AddPrintPage()
// are printed (and put in the PDF) after the text; handlers given to OnShown() run each
// time Show() has put new content in the window; columns given to AddCsvColumn() follow
// the table's own in its CSV.
#include "platform/host.h"
#include "print/print_document.h"
#include "report/report_table.h"
#include "ui/report_content.h"

#include <QMainWindow>
#include <functional>
#include <map>
#include <optional>

class FindBar;
class QPlainTextEdit;
class QPrinter;
class QTabWidget;
class QVBoxLayout;

class ReportWindow : public QMainWindow {
public:
    // Its boxes (failed saves, printing) go through `host`; `owner` is the main window.
    ReportWindow(Host& host, QWidget* owner);

    // Puts the content in the window, then shows and raises it.
    void Show(ReportContent content);
    const ReportContent& Content() const { return content_; }

    QTabWidget& Tabs() { return *tabs_; }
    QPlainTextEdit& Text() { return *text_; }
    FindBar& Find() { return *findBar_; }
    void SetHeaderWidget(QWidget* widget);
    void AddPrintPage(std::function<void(QPainter& painter, const QRectF& body)> paint);
    void OnShown(std::function<void(const ReportContent&)> handler);

    // A column the CSV adds after the table's own: its head and one figure for each of the
    // table's rows; none leaves the table as it is.
    struct CsvColumn {
        std::string Head;
        std::vector<double> Figures;
    };
    using CsvColumnOf = std::function<std::optional<CsvColumn>(const std::vector<ReportTableRow>&)>;
    void AddCsvColumn(CsvColumnOf column);

    // A tab with a report of its own: while it is the current tab, Print…, the saves and the
    // hand-over work on `content` instead of the window's report. Adds the tab when new.
    void SetReportTab(QWidget* tab, const QString& title, ReportContent content);
    void RemoveReportTab(QWidget* tab);
    // What the commands work on: the current tab's own report, else the window's.
    const ReportContent& Active() const;

    // The document that Print… and Save as PDF… put on paper.
    PrintDocument Printed() const;

    // The file a save writes to, with the chosen filter's index; nullopt when cancelled.
    struct SaveChoice {
        QString Path;
        int Filter = 0;
    };
    // How a save asks for its file: Qt's save dialog, unless replaced (as tests do).
    std::function<std::optional<SaveChoice>(const QString& title, const QString& suggested,
                                            const QStringList& filters)>
        AskSavePath;

    // How Print… asks for the printer: Qt's print dialog, unless replaced (as tests do).
    // False when cancelled.
    std::function<bool(QPrinter& printer)> AskPrinter;

    // The tool-bar commands. A failure beeps and shows a box; nothing is left half written.
    void Print();
    void SaveAsPdf();
    void SaveAsCsv();
    void SaveAsText();
    void OpenExternally();

private:
    void AddCommands();
    void Zoom(int steps);
    // Asks for a file and writes what `bytes` makes for the chosen filter.
    void SaveAs(const QString& title, const QString& extension, const QStringList& filters,
                const std::function<std::string(int filter)>& bytes);
    void Fail(const QString& text);
    void ActiveChanged();

    Host& host_;
    ReportContent content_;
    QVBoxLayout* layout_;
    QWidget* header_ = nullptr;
    QTabWidget* tabs_;
    QPlainTextEdit* text_;
    FindBar* findBar_;
    QAction* csvAction_ = nullptr;
    int zoom_ = 0;
    QString saveFolder_;
    std::vector<std::function<void(QPainter&, const QRectF&)>> printPages_;
    std::vector<std::function<void(const ReportContent&)>> shownHandlers_;
    std::vector<CsvColumnOf> csvColumns_;
    std::map<const QWidget*, ReportContent> tabContents_;
};
