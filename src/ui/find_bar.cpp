#include "ui/find_bar.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

FindBar::FindBar(QPlainTextEdit& text, QWidget* parent) : QWidget(parent), text_(text)
{
    setObjectName("FindBar");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel("&Найти:", this);
    layout->addWidget(label);
    field_ = new QLineEdit(this);
    field_->setObjectName("FindText");
    label->setBuddy(field_);
    field_->setAccessibleName("Найти в отчете");
    field_->setAccessibleDescription("Enter ищет далее, Shift+Enter назад, Escape закрывает");
    layout->addWidget(field_, 1);
    auto* next = new QPushButton("Далее", this);
    auto* previous = new QPushButton("Назад", this);
    auto* close = new QPushButton("Закрыть", this);
    layout->addWidget(next);
    layout->addWidget(previous);
    layout->addWidget(close);
    status_ = new QLabel(this);
    status_->setObjectName("FindStatus");
    status_->setAccessibleName("Итог поиска");
    layout->addWidget(status_);
    connect(field_, &QLineEdit::returnPressed, this,
            [this] { Find(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier); });
    connect(next, &QPushButton::clicked, this, [this] { Find(false); });
    connect(previous, &QPushButton::clicked, this, [this] { Find(true); });
    connect(close, &QPushButton::clicked, this, [this] {
        hide();
        text_.setFocus();
    });
    hide();
}

void FindBar::Open()
{
    show();
    field_->setFocus();
    field_->selectAll();
}

bool FindBar::Find(bool backward)
{
    const QString wanted = field_->text();
    status_->clear();
    if (wanted.isEmpty())
        return false;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (text_.find(wanted, flags))
        return true;
    // Round from the other end once.
    const QTextCursor kept = text_.textCursor();
    text_.moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
    if (text_.find(wanted, flags))
        return true;
    text_.setTextCursor(kept);
    status_->setText("Не найдено");
    return false;
}
