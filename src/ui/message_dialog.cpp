#include "ui/message_dialog.h"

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
    QSize wanted = textLabel->sizeHint();
    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() - QSize(140, 140);
        wanted = wanted.boundedTo(room);
    }
    scroll->setMinimumSize(wanted + QSize(4, 4));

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

QAbstractButton* MessageDialog::Ask()
{
    pressed_ = nullptr;
    exec();
    return pressed_ ? pressed_ : closing_;
}

void MessageDialog::reject()
{
    pressed_ = nullptr;
    QDialog::reject();
}
