#pragma once
// One event of the deal, typed or changed: the date with its calendar pop-up as the deal's
// own dates have, the kind, the amount or the new rate through the deal's number filter,
// and for a partial repayment what it changes. OK keeps the dialog open, with a box saying
// why, while the event cannot be part of the deal.
#include "events/event_entry.h"
#include "platform/host.h"

#include <QDialog>
#include <optional>

class FilteredLineEdit;
class QComboBox;
class QDateEdit;

class EventEditDialog : public QDialog {
public:
    // `shown` is the event to change, or the one a new event starts from.
    EventEditDialog(Host& host, const DealEvent& shown, TDateTime issue, TDateTime ret,
                    QWidget* parent);

    // The event accepted with OK; none before.
    const std::optional<DealEvent>& Event() const { return event_; }

    void accept() override;

private:
    void ShowKindFields();
    EventEntry Entry() const;

    Host& host_;
    TDateTime issue_, ret_;
    QDateEdit* date_;
    QComboBox* kind_;
    FilteredLineEdit* amount_;
    FilteredLineEdit* rate_;
    QComboBox* choice_;
    std::optional<DealEvent> event_;
};
