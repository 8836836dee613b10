#include "ui/deal_fees_dialog.h"

#include "events/fee_rules.h"
#include "platform/number_format.h"
#include "ui/cost_text.h"
#include "ui/deal_dialog_fields.h"
#include "ui/fee_edit_dialog.h"
#include "ui/filtered_line_edit.h"
#include "ui/item_list_editor.h"
#include "ui/qt_text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QStringList Columns = {"Вид", "Дата", "Сумма", "Кому", "В ПСК", "Основание"};

QString FigureOf(const DealFee& fee)
{
    if (fee.Schedule == FeeSchedule::BalancePercent)
        return ToQt(FormatGeneral(fee.Amount)) + " % от остатка";
    return RoublesText(fee.Amount);
}

}  // namespace

DealFeesDialog::DealFeesDialog(Host& host, DealCharges charges, TDateTime issue, TDateTime ret,
                               const QString& rememberedMarket, QWidget* parent)
    : QDialog(parent),
      host_(host),
      charges_(std::move(charges)),
      issue_(issue),
      ret_(ret)
{
    setObjectName("DealFeesDialog");
    setWindowTitle("Платежи по договору");
    list_ = new ItemListEditor({"FeesTable", "AddFeeButton", "EditFeeButton", "RemoveFeeButton"},
                               "Платежи по договору", Columns, this);
    list_->OnAdd = [this] { AddFee(); };
    list_->OnEdit = [this] { EditFee(); };
    list_->OnRemove = [this] { RemoveFee(); };

    market_ = NumberField("MarketFullCost", "Среднерыночное значение ПСК, процентов годовых",
                          FeeNumberKey, this);
    market_->setAccessibleDescription("Пусто — предельное значение ПСК не проверяется");
    market_->setText(charges_.MarketPercent ? ToQt(FormatGeneral(*charges_.MarketPercent))
                                            : rememberedMarket);
    auto* fields = new QFormLayout;
    // A per cent needs no more room than its own field gives it.
    fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    AddFieldRow(*fields, "&Среднерыночное значение ПСК, % годовых:", market_);
    auto* hint = new QLabel("Пусто — предельное значение ПСК не проверяется.", this);
    hint->setObjectName("MarketFullCostHint");
    fields->addRow("", hint);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("FeesButtons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    setTabOrder(list_->LastTabStop(), market_);
    setTabOrder(market_, buttons);
    resize(720, 360);
    ShowFees(charges_.Fees.empty() ? -1 : 0);
    list_->setFocus();
}

QTableWidget& DealFeesDialog::Table() { return list_->Table(); }

void DealFeesDialog::ShowFees(int selected)
{
    std::vector<QStringList> rows;
    for (const DealFee& fee : charges_.Fees)
        rows.push_back({FeeScheduleName(fee.Schedule), ToQt(DateToStr(fee.Date)), FigureOf(fee),
                        FeePayeeName(fee.Payee), fee.InFullCost ? "да" : "нет", ToQt(fee.Reason)});
    list_->ShowRows(rows, selected);
}

std::optional<DealFee> DealFeesDialog::AskFee(const DealFee& shown)
{
    FeeEditDialog editor(host_, shown, issue_, ret_, this);
    editor.exec();
    return editor.Fee();
}

void DealFeesDialog::AddFee()
{
    DealFee start;
    start.Date = issue_;
    if (const auto added = AskFee(start)) {
        charges_.Fees.push_back(*added);
        ShowFees(static_cast<int>(charges_.Fees.size()) - 1);
    }
}

void DealFeesDialog::EditFee()
{
    const int row = list_->SelectedRow();
    if (row < 0)
        return;
    DealFee& fee = charges_.Fees[static_cast<size_t>(row)];
    if (const auto changed = AskFee(fee)) {
        fee = *changed;
        ShowFees(row);
    }
}

void DealFeesDialog::RemoveFee()
{
    const int row = list_->SelectedRow();
    if (row < 0)
        return;
    charges_.Fees.erase(charges_.Fees.begin() + row);
    ShowFees(std::min(row, static_cast<int>(charges_.Fees.size()) - 1));
}

void DealFeesDialog::accept()
{
    const MarketPercentReading reading = ReadMarketPercent(FromQt(market_->text().trimmed()));
    if (!reading.Refusal.empty()) {
        host_.Beep();
        host_.MessageBox(MsgKind::Error, MsgButtons::Ok, reading.Refusal);
        market_->setFocus();
        return;
    }
    charges_.MarketPercent = reading.Percent;
    QDialog::accept();
}
