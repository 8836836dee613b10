#include "ui/deal_events_dialog.h"

#include "events/event_rules.h"
#include "ui/cost_text.h"
#include "ui/event_edit_dialog.h"
#include "ui/item_list_editor.h"
#include "ui/qt_text.h"

#include <QDialogButtonBox>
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
    list_ = new ItemListEditor({"EventsTable", "AddEventButton", "EditEventButton",
                                "RemoveEventButton"},
                               "События сделки", Columns, this);
    list_->OnAdd = [this] { AddEvent(); };
    list_->OnEdit = [this] { EditEvent(); };
    list_->OnRemove = [this] { RemoveEvent(); };

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("EventsButtons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    setTabOrder(list_->LastTabStop(), buttons);
    resize(640, 320);
    ShowEvents(events_.empty() ? -1 : 0);
    list_->setFocus();
}

QTableWidget& DealEventsDialog::Table() { return list_->Table(); }

void DealEventsDialog::ShowEvents(int selected)
{
    std::vector<QStringList> rows;
    for (const DealEvent& event : events_)
        rows.push_back({
            ToQt(DateToStr(event.Date)), EventKindName(event.Kind), FigureOf(event),
            event.Kind == EventKind::PartialRepayment ? RepaymentChoiceName(event.Choice) : "",
        });
    list_->ShowRows(rows, selected);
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
}

void DealEventsDialog::EditEvent()
{
    const int row = list_->SelectedRow();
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
}

void DealEventsDialog::RemoveEvent()
{
    const int row = list_->SelectedRow();
    if (row < 0)
        return;
    events_.erase(events_.begin() + row);
    ShowEvents(std::min(row, static_cast<int>(events_.size()) - 1));
}
