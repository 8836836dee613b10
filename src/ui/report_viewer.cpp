#include "ui/report_viewer.h"

#include "examples/examples_document.h"
#include "examples/examples_text.h"
#include "platform/cp1251.h"
#include "report/report_lines.h"
#include "shell/help_command.h"
#include "ui/report_hand_over.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

std::optional<std::string> ReadWhole(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

}  // namespace

ReportWindow& ReportViewer::Made(QPointer<ReportWindow>& window, const char* name)
{
    if (!window) {
        window = new ReportWindow(host_, &owner_);
        window->setObjectName(name);
    }
    return *window;
}

ReportWindow& ReportViewer::Reports()
{
    const bool isNew = !reports_;
    ReportWindow& window = Made(reports_, "ReportWindow");
    if (isNew && OnReportWindowMade)
        OnReportWindowMade(window);
    return window;
}

ReportWindow& ReportViewer::Examples() { return Made(examples_, "ExamplesWindow"); }

bool ReportViewer::ShowReportFile(const std::string& path)
{
    auto bytes = ReadWhole(path);
    if (!bytes)
        return false;
    ReportContent content;
    content.OriginalBytes = Cp1251Text::FromCodePageBytes(std::move(*bytes));
    content.Lines = ReportLines(content.OriginalBytes);
    content.Heading = ReportPageHeading(content.Lines);
    content.Title = "Отчет: " + QString::fromStdString(content.Heading.Left);
    content.HasTable = true;
    content.FileBaseName = QString::fromStdString(content.Heading.Left);
    content.OpenExternally = [this, lines = content.Lines] { HandReportToDesktop(host_, lines); };
    Reports().Show(std::move(content));
    return true;
}

bool ReportViewer::ShowExamples(const std::string& document)
{
    ExamplesText text;
    try {
        QTemporaryDir workDir;
        if (!workDir.isValid())
            return host_.OpenDocument(document);
        text = ComposeExamplesText(workDir.path().toStdString());
    } catch (const std::exception&) {
        return host_.OpenDocument(document);
    }
    ReportContent content;
    content.Title = ExamplesDocumentTitle;
    content.Heading = {ExamplesDocumentTitle, ""};
    content.OriginalBytes = EncodeCp1251(JoinLines(text.Lines, "\r\n")).value_or(Cp1251Text());
    content.Lines = std::move(text.Lines);
    content.PageStarts = std::move(text.PageStarts);
    content.FileBaseName = ExamplesDocumentTitle;
    content.OpenExternally = [this, document] {
        if (!host_.OpenDocument(document))
            ShowNoAssociatedProgram(host_, document);
    };
    Examples().Show(std::move(content));
    return true;
}
