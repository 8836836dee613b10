#pragma once
// One fee of the deal, typed or changed: how it falls due, its date with the calendar
// pop-up, the amount in roubles (or the per cent of the debt) through the deal's number
// filter, whom it is paid to, whether the full cost of credit counts it and why. OK keeps
// the dialog open, with a box saying why, while the fee cannot be one of the deal's.
#include "events/fee_rules.h"
#include "platform/host.h"

#include <QDialog>
#include <optional>

class FilteredLineEdit;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

class FeeEditDialog : public QDialog {
public:
    // `shown` is the fee to change, or the one a new fee starts from; the deal is issued on
    // `issue` and returned on `ret`.
    FeeEditDialog(Host& host, const DealFee& shown, TDateTime issue, TDateTime ret,
                  QWidget* parent);

    // The fee accepted with OK; none before.
    const std::optional<DealFee>& Fee() const { return fee_; }

    void accept() override;

private:
    void ShowKindCaptions();
    FeeEntry Entry() const;

    Host& host_;
    TDateTime issue_, ret_;
    QComboBox* kind_;
    QDateEdit* date_;
    QLabel* dateCaption_;
    FilteredLineEdit* amount_;
    QLabel* amountCaption_;
    QComboBox* payee_;
    QCheckBox* inFullCost_;
    QLineEdit* reason_;
    std::optional<DealFee> fee_;
};
