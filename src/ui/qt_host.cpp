#include "ui/qt_host.h"

#include "ui/desktop_association.h"
#include "ui/message_dialog.h"
#include "ui/qt_text.h"
#include "ui/report_viewer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QToolTip>
#include <QUrl>
#include <vector>

namespace {

struct BoxLook {
    QStyle::StandardPixmap Icon;
    const char* Title;
};

BoxLook LookOf(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Error:
        return {QStyle::SP_MessageBoxCritical, "Ошибка"};
    case MsgKind::Warning:
        return {QStyle::SP_MessageBoxWarning, "Предупреждение"};
    case MsgKind::Information:
        return {QStyle::SP_MessageBoxInformation, "Информация"};
    case MsgKind::Confirmation:
        break;
    }
    return {QStyle::SP_MessageBoxQuestion, "Подтверждение"};
}

struct ButtonSpec {
    MsgResult Result;
    const char* Text;
};

std::vector<ButtonSpec> ButtonsOf(MsgButtons buttons)
{
    const ButtonSpec ok{MsgResult::Ok, "OK"};
    const ButtonSpec cancel{MsgResult::Cancel, "Отмена"};
    const ButtonSpec yes{MsgResult::Yes, "Да"};
    const ButtonSpec no{MsgResult::No, "Нет"};
    switch (buttons) {
    case MsgButtons::OkCancel:
        return {ok, cancel};
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo:
        return {yes, no};
    case MsgButtons::YesNoCancel:
        return {yes, no, cancel};
    case MsgButtons::NoOk:
        return {no, ok};
    case MsgButtons::Ok:
        break;
    }
    return {ok};
}

// What closing the box (Escape or the title bar) answers.
MsgResult ClosingAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
        return MsgResult::Cancel;
    case MsgButtons::YesNo:
    case MsgButtons::NoOk:
    case MsgButtons::YesNoDefaultNo:
        return MsgResult::No;
    case MsgButtons::Ok:
        break;
    }
    return MsgResult::Ok;
}

QWidget* BoxOwner()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

}  // namespace

MsgResult QtHost::MessageBox(MsgKind kind, MsgButtons buttons, const std::string& text)
{
    const OpenBox open(*this);
    const BoxLook look = LookOf(kind);
    MessageDialog box(look.Icon, QString::fromUtf8(look.Title), BoxText(text), BoxOwner());
    box.setObjectName("MessageBox");
    std::vector<std::pair<QAbstractButton*, MsgResult>> answers;
    const MsgResult closing = ClosingAnswer(buttons);
    for (const ButtonSpec& choice : ButtonsOf(buttons)) {
        QAbstractButton* button = box.AddButton(QString::fromUtf8(choice.Text));
        answers.emplace_back(button, choice.Result);
        if (choice.Result == closing)
            box.SetClosingButton(button);
        if (choice.Result == DefaultButton(buttons))
            box.SetDefaultButton(button);
    }
    QAbstractButton* pressed = box.Ask();
    for (const auto& [button, result] : answers)
        if (pressed == button)
            return result;
    return closing;
}

void QtHost::Beep() { QApplication::beep(); }

// A tool tip under the field being edited: it takes no focus and asks for nothing.
void QtHost::ShowNotice(const std::string& text)
{
    QWidget* anchor = QApplication::focusWidget();
    if (!anchor)
        anchor = QApplication::activeWindow();
    if (!anchor)
        return;
    constexpr int shownFor = 10000;  // ms: long enough to read both texts
    QToolTip::showText(anchor->mapToGlobal(QPoint(0, anchor->height())), ToQt(text), anchor, {},
                       shownFor);
}

QString QtFileFilter(const std::string& filter)
{
    const QStringList parts = ToQt(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QString("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(';', ' '));
    return filters.join(";;");
}

std::optional<std::string> QtHost::OpenFileDialog(const OpenDialogRequest& request)
{
    const OpenBox open(*this);
    const QString chosen = QFileDialog::getOpenFileName(
        BoxOwner(), ToQt(request.Title), ToQt(request.InitialDir), QtFileFilter(request.Filter));
    if (chosen.isEmpty())
        return std::nullopt;
    return FromQt(chosen);
}

bool QtHost::OpenDocument(const std::string& path)
{
    // The desktop opener runs detached and cannot report a missing file or a type no
    // program opens; both are checked here.
    const QFileInfo file(ToQt(path));
    if (!file.isFile() || !DesktopHasProgramFor(file.absoluteFilePath()))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool QtHost::ViewReport(const std::string& path)
{
    return viewer_ ? viewer_->ShowReportFile(path) : OpenDocument(path);
}

bool QtHost::ViewExamples(const std::string& document)
{
    return viewer_ ? viewer_->ShowExamples(document) : OpenDocument(document);
}

void QtHost::ProcessEvents() { QCoreApplication::processEvents(); }

void QtHost::RegisterModalWindow(const TCustomForm& form, std::function<void()> showModal)
{
    modalWindows_[&form] = std::move(showModal);
}

void QtHost::ShowModal(TCustomForm& form)
{
    const auto found = modalWindows_.find(&form);
    if (found != modalWindows_.end())
        found->second();
}
