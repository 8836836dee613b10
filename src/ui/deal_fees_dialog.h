#pragma once
// The deal's fees, «Платежи по договору»: a table of them in the order given, with Add
// (Insert), Edit (Enter, F2) and Remove (Delete), and under it the average market value of
// the full cost of credit that the legal cap is drawn from (empty: no cap is checked). OK
// keeps the changes unless the market value cannot be one; Cancel and Escape drop them.
#include "form/deal_fee.h"
#include "platform/host.h"

#include <QDialog>
#include <optional>

class FilteredLineEdit;
class ItemListEditor;
class QTableWidget;

class DealFeesDialog : public QDialog {
public:
    // The deal is issued on `issue`, where a new fee starts, and returned on `ret`. Without a
    // market value of the deal's own the field starts with `rememberedMarket`.
    DealFeesDialog(Host& host, DealCharges charges, TDateTime issue, TDateTime ret,
                   const QString& rememberedMarket, QWidget* parent);

    // The fees as changed so far; the market value as accepted with OK.
    const DealCharges& Charges() const { return charges_; }
    QTableWidget& Table();
    FilteredLineEdit& MarketField() { return *market_; }

    void AddFee();
    void EditFee();
    void RemoveFee();

    void accept() override;

private:
    // The fee typed from `shown` in the editor; none when cancelled.
    std::optional<DealFee> AskFee(const DealFee& shown);
    void ShowFees(int selected);

    Host& host_;
    DealCharges charges_;
    TDateTime issue_, ret_;
    ItemListEditor* list_;
    FilteredLineEdit* market_;
};
