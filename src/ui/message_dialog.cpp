#include "ui/message_dialog.h"

#include "ui/screen_placement.h"
#include "ui/window_fitting.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

MessageDialog::MessageDialog(QStyle::StandardPixmap icon, const QString& title, const QString& text,
                             QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint)
{
    setWindowTitle(title);
    setModal(true);
    auto* iconLabel = new QLabel;
    iconLabel->setObjectName("icon");
    const int side = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(side, side));
    iconLabel->setAlignment(Qt::AlignTop);

    auto* textLabel = new QLabel(text);
    textLabel->setObjectName("text");
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setWordWrap(false);
    textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A text larger than the screen scrolls rather than running off it.
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(textLabel);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(textLabel->sizeHint() + QSize(4, 4));
    auto* body = new QHBoxLayout;
    body->addWidget(iconLabel);
    body->addSpacing(12);
    body->addWidget(scroll, 1);
    buttonRow_ = new QHBoxLayout;
    buttonRow_->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttonRow_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    scroll_ = scroll;
}

void MessageDialog::FitText()
{
    // Whatever is not the text (icon, buttons, margins, the window's frame) keeps its room;
    // the text takes what the screen leaves and scrolls in it.
    const QSize text = scroll_->widget()->sizeHint() + QSize(4, 4);
    scroll_->setMinimumSize(text);
    layout()->activate();
    const QSize around = layout()->totalSizeHint() - text;
    const QWidget* owner = parentWidget();
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = WindowFrame(*this);
    const QMargins chrome(frame.left(), frame.top(), frame.right() + around.width(),
                          frame.bottom() + around.height());
    const WindowPlace place =
        PlaceOnScreen(text, chrome, screen->availableGeometry(),
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    scroll_->setMinimumSize(place.Client);
    scroll_->setMaximumSize(place.Client);
}

QAbstractButton* MessageDialog::AddButton(const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setMinimumWidth(80);
    if (buttons_.empty()) {
        button->setDefault(true);
        button->setFocus();
    }
    connect(button, &QPushButton::clicked, this, [this, button] {
        pressed_ = button;
        accept();
    });
    buttons_.push_back(button);
    buttonRow_->addWidget(button);
    return button;
}

void MessageDialog::SetDefaultButton(QAbstractButton* button)
{
    for (QAbstractButton* each : buttons_)
        static_cast<QPushButton*>(each)->setDefault(each == button);
    button->setFocus();
}

QAbstractButton* MessageDialog::Ask()
{
    pressed_ = nullptr;
    FitText();
    exec();
    return pressed_ ? pressed_ : closing_;
}

void MessageDialog::reject()
{
    pressed_ = nullptr;
    QDialog::reject();
}
