#pragma once
// The deal's events, «События сделки»: a table of them in date order, with Add (Insert),
// Edit (Enter, F2) and Remove (Delete); OK keeps the changes, Cancel and Escape drop them.
#include "form/deal_event.h"
#include "platform/host.h"

#include <QDialog>
#include <optional>
#include <vector>

class ItemListEditor;
class QTableWidget;

class DealEventsDialog : public QDialog {
public:
    // The deal is issued on `issue` and returned on `ret`; a new event starts on `suggested`.
    DealEventsDialog(Host& host, std::vector<DealEvent> events, TDateTime issue, TDateTime ret,
                     TDateTime suggested, QWidget* parent);

    const std::vector<DealEvent>& Events() const { return events_; }
    QTableWidget& Table();

    void AddEvent();
    void EditEvent();
    void RemoveEvent();

private:
    // The event typed from `shown` in the editor; none when cancelled.
    std::optional<DealEvent> AskEvent(const DealEvent& shown);
    // Puts `event` among the others by its date and selects it.
    void Place(const DealEvent& event);
    void ShowEvents(int selected);

    Host& host_;
    std::vector<DealEvent> events_;
    TDateTime issue_, ret_, suggested_;
    ItemListEditor* list_;
};
