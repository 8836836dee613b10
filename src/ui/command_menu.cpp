#include "ui/command_menu.h"

#include "ui/qt_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <map>

namespace {

// "Text\tKey": the menu shows the key in its column and binds nothing, so the key stays
// the button's alone.
QString ItemText(const QString& text, const QKeySequence& key)
{
    return key.isEmpty() ? text : text + '\t' + key.toString(QKeySequence::NativeText);
}

class CommandMenu : public QObject {
public:
    CommandMenu(MainWindow& window, ModelDriver& driver)
        : QObject(&window),
          window_(window),
          driver_(driver),
          bar_(new QMenuBar(&window))
    {
        bar_->setObjectName("CommandMenuBar");
        bar_->setNativeMenuBar(false);
        bar_->hide();
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
        f10->setObjectName("CommandMenuShortcut");
        connect(f10, &QShortcut::activated, this, [this] { Open(); });
        qApp->installEventFilter(this);
    }
    ~CommandMenu() override { qApp->removeEventFilter(this); }

    QMenuBar& Bar() { return *bar_; }

    QMenu* AddMenu(const QString& title)
    {
        QMenu* menu = bar_->addMenu(title);
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { Refresh(*menu); });
        connect(menu, &QMenu::aboutToHide, this, [this] {
            // Moving to the next menu opens it before this check runs.
            QTimer::singleShot(0, this, [this] {
                if (!bar_->activeAction() || !bar_->activeAction()->menu()->isVisible())
                    Close();
            });
        });
        return menu;
    }

    void AddButton(QMenu& menu, TSpeedButton& button)
    {
        QAction* action = menu.addAction(QString());
        action->setObjectName(ToQt(button.Name) + "Item");
        buttons_[action] = &button;
        connect(action, &QAction::triggered, this, [this, &button] {
            Close();
            driver_.Run([&button] { button.Click(); });
        });
    }

    void AddExtra(QMenu& menu, const ExtraCommand& command)
    {
        QAction* action = menu.addAction(ItemText(command.Text, command.Key));
        connect(action, &QAction::triggered, this, [this, run = command.Run] {
            Close();
            run();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Alt pressed and let go with nothing between opens the menu, as on other desktops.
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            altAlone_ = key->key() == Qt::Key_Alt && !key->isAutoRepeat() &&
                        QApplication::activeWindow() == &window_ &&
                        !QApplication::activePopupWidget();
            break;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt && altAlone_) {
                altAlone_ = false;
                QTimer::singleShot(0, this, [this] { Open(); });
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::FocusOut:
            altAlone_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Refresh(QMenu& menu)
    {
        for (QAction* action : menu.actions()) {
            const auto found = buttons_.find(action);
            if (found == buttons_.end())
                continue;
            const TSpeedButton& button = *found->second;
            const QString hint = ToQt(button.Hint).trimmed();
            action->setText(
                ItemText(hint.isEmpty() ? ButtonText(button.Caption) : hint,
                         QKeySequence(ToQt(button.ShortCut), QKeySequence::PortableText)));
            action->setVisible(button.Visible);
            action->setEnabled(button.Enabled);
        }
    }

    void Open()
    {
        if (!window_.isActiveWindow() || bar_->isVisible())
            return;
        returnTo_ = QApplication::focusWidget();
        bar_->setGeometry(0, 0, window_.width(), bar_->sizeHint().height());
        bar_->show();
        bar_->raise();
        bar_->setActiveAction(bar_->actions().value(0));
    }

    void Close()
    {
        if (!bar_->isVisible())
            return;
        bar_->hide();
        // An inactive window gives the field the focus once it is active again.
        if (returnTo_)
            returnTo_->setFocus(Qt::OtherFocusReason);
    }

    MainWindow& window_;
    ModelDriver& driver_;
    QMenuBar* bar_;
    std::map<QAction*, TSpeedButton*> buttons_;
    QPointer<QWidget> returnTo_;
    bool altAlone_ = false;
};

}  // namespace

QMenuBar& AddCommandMenu(TForm1& form, MainWindow& window, ModelDriver& driver,
                         std::vector<ExtraCommand> extras)
{
    auto* menu = new CommandMenu(window, driver);
    QMenu* record = menu->AddMenu("&Запись");
    for (TSpeedButton* button :
         {&form.SpeedButton1, &form.SpeedButton4, &form.SpeedButton8, &form.SpeedButton13})
        menu->AddButton(*record, *button);
    record->addSeparator();
    menu->AddButton(*record, form.SpeedButton5);

    QMenu* deal = menu->AddMenu("&Расчет");
    for (TSpeedButton* button : {&form.SpeedButton6, &form.SpeedButton9, &form.SpeedButton10,
                                 &form.SpeedButton3, &form.SpeedButton12, &form.SpeedButton11})
        menu->AddButton(*deal, *button);
    for (const ExtraCommand& extra : extras)
        menu->AddExtra(*deal, extra);

    QMenu* help = menu->AddMenu("&Справка");
    for (TSpeedButton* button : {&form.SpeedButton2, &form.SpeedButton7})
        menu->AddButton(*help, *button);
    return menu->Bar();
}
