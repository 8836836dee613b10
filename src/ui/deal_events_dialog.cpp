#include "ui/deal_events_dialog.h"

#include "events/event_rules.h"
#include "ui/cost_text.h"
#include "ui/event_edit_dialog.h"
#include "ui/qt_text.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QStringList Columns = {"Дата", "Событие", "Сумма / ставка", "После погашения"};

QString FigureOf(const DealEvent& event)
{
    switch (event.Kind) {
    case EventKind::PartialRepayment:
        return RoublesText(event.Amount);
    case EventKind::FullRepayment:
        return "весь долг";
    case EventKind::RateChange:
        return PercentText(event.Rate, 2) + " годовых";
    }
    return {};
}

QPushButton* CommandButton(const char* name, const QString& text, const QString& key,
                           QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setToolTip(QString(text).remove('&') + " (" + key + ")");
    return button;
}

}  // namespace

DealEventsDialog::DealEventsDialog(Host& host, std::vector<DealEvent> events, TDateTime issue,
                                   TDateTime ret, TDateTime suggested, QWidget* parent)
    : QDialog(parent),
      host_(host),
      events_(InDateOrder(std::move(events))),
      issue_(issue),
      ret_(ret),
      suggested_(suggested)
{
    setObjectName("DealEventsDialog");
    setWindowTitle("События сделки");
    table_ = new QTableWidget(0, static_cast<int>(Columns.size()), this);
    table_->setObjectName("EventsTable");
    table_->setAccessibleName("События сделки");
    table_->setHorizontalHeaderLabels(Columns);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->installEventFilter(this);
    connect(table_, &QTableWidget::cellDoubleClicked, this, [this] { EditEvent(); });

    auto* add = CommandButton("AddEventButton", "&Добавить…", "Insert", this);
    auto* edit = CommandButton("EditEventButton", "&Изменить…", "Enter, F2", this);
    auto* remove = CommandButton("RemoveEventButton", "&Удалить", "Delete", this);
    connect(add, &QPushButton::clicked, this, [this] { AddEvent(); });
    connect(edit, &QPushButton::clicked, this, [this] { EditEvent(); });
    connect(remove, &QPushButton::clicked, this, [this] { RemoveEvent(); });
    auto* commands = new QHBoxLayout;
    commands->addWidget(add);
    commands->addWidget(edit);
    commands->addWidget(remove);
    commands->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("EventsButtons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addLayout(commands);
    layout->addWidget(buttons);
    QWidget* order[] = {table_, add, edit, remove, buttons};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(640, 320);
    ShowEvents(events_.empty() ? -1 : 0);
    table_->setFocus();
}

void DealEventsDialog::ShowEvents(int selected)
{
    table_->setRowCount(static_cast<int>(events_.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const DealEvent& event = events_[static_cast<size_t>(row)];
        const QString cells[] = {
            ToQt(DateToStr(event.Date)), EventKindName(event.Kind), FigureOf(event),
            event.Kind == EventKind::PartialRepayment ? RepaymentChoiceName(event.Choice) : "",
        };
        for (int column = 0; column < static_cast<int>(std::size(cells)); ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    table_->resizeColumnsToContents();
    if (selected >= 0 && selected < table_->rowCount())
        table_->setCurrentCell(selected, 0);
}

int DealEventsDialog::SelectedRow() const
{
    const int row = table_->currentRow();
    return row >= 0 && row < static_cast<int>(events_.size()) && table_->currentItem() ? row : -1;
}

std::optional<DealEvent> DealEventsDialog::AskEvent(const DealEvent& shown)
{
    EventEditDialog editor(host_, shown, issue_, ret_, this);
    editor.exec();
    return editor.Event();
}

void DealEventsDialog::Place(const DealEvent& event)
{
    // After the others of its date, as it is the last one given.
    auto at = events_.begin();
    while (at != events_.end() && at->Date <= event.Date)
        ++at;
    const auto placed = events_.insert(at, event);
    ShowEvents(static_cast<int>(placed - events_.begin()));
}

void DealEventsDialog::AddEvent()
{
    DealEvent start;
    start.Date = suggested_;
    if (const auto added = AskEvent(start))
        Place(*added);
    table_->setFocus();
}

void DealEventsDialog::EditEvent()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const auto changed = AskEvent(events_[static_cast<size_t>(row)]);
    if (changed && changed->Date == events_[static_cast<size_t>(row)].Date) {
        events_[static_cast<size_t>(row)] = *changed;
        ShowEvents(row);
    } else if (changed) {
        events_.erase(events_.begin() + row);
        Place(*changed);
    }
    table_->setFocus();
}

void DealEventsDialog::RemoveEvent()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    events_.erase(events_.begin() + row);
    ShowEvents(std::min(row, static_cast<int>(events_.size()) - 1));
    table_->setFocus();
}

bool DealEventsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Insert:
            AddEvent();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Without an event to edit, Enter is the dialog's OK.
            if (SelectedRow() < 0)
                break;
            EditEvent();
            return true;
        case Qt::Key_F2:
            EditEvent();
            return true;
        case Qt::Key_Delete:
            RemoveEvent();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}
