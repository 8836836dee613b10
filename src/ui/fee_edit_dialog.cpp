#include "ui/fee_edit_dialog.h"

#include "ui/deal_dialog_fields.h"
#include "ui/filtered_line_edit.h"
#include "ui/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr FeeSchedule Schedules[] = {FeeSchedule::OneOff, FeeSchedule::Yearly, FeeSchedule::Monthly,
                                     FeeSchedule::BalancePercent};
constexpr FeePayee Payees[] = {FeePayee::Lender, FeePayee::ThirdParty};

// The field counts UTF-16 units and the rule letters: a letter beyond the basic plane takes
// two places, so the field never lets through more than the rule keeps.
constexpr int ReasonLength = static_cast<int>(MaxFeeReasonChars);

}  // namespace

FeeEditDialog::FeeEditDialog(Host& host, const DealFee& shown, TDateTime issue, TDateTime ret,
                             QWidget* parent)
    : QDialog(parent),
      host_(host),
      issue_(issue),
      ret_(ret)
{
    setObjectName("FeeEditDialog");
    setWindowTitle("Платеж по договору");
    kind_ = ChoiceField("FeeKind", "Вид платежа", NamesOf(Schedules, FeeScheduleName), this);
    date_ = DealDateField("FeeDate", "", this);
    amount_ = NumberField("FeeAmount", "", FeeNumberKey, this);
    payee_ = ChoiceField("FeePayee", "Кому платится", NamesOf(Payees, FeePayeeName), this);
    inFullCost_ = new QCheckBox("Включать в П&СК", this);
    inFullCost_->setObjectName("FeeInFullCost");
    inFullCost_->setAccessibleName("Включать в ПСК");
    reason_ = new QLineEdit(this);
    reason_->setObjectName("FeeReason");
    reason_->setAccessibleName("Основание");
    reason_->setAccessibleDescription("Почему платеж включен в ПСК или не включен в нее");
    reason_->setMaxLength(ReasonLength);
    reason_->setMinimumWidth(reason_->fontMetrics().averageCharWidth() * 50);

    auto* fields = new QFormLayout;
    AddFieldRow(*fields, "&Вид платежа:", kind_);
    dateCaption_ = AddFieldRow(*fields, "", date_);
    amountCaption_ = AddFieldRow(*fields, "", amount_);
    AddFieldRow(*fields, "&Кому платится:", payee_);
    fields->addRow("", inFullCost_);
    AddFieldRow(*fields, "&Основание:", reason_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("FeeButtons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);

    const FeeEntry entry = EntryOf(shown);
    kind_->setCurrentIndex(IndexOf(Schedules, entry.Schedule));
    date_->setDate(ToQDate(entry.Date));
    amount_->setText(ToQt(entry.AmountText));
    payee_->setCurrentIndex(IndexOf(Payees, entry.Payee));
    inFullCost_->setChecked(entry.InFullCost);
    reason_->setText(ToQt(entry.Reason));
    ShowKindCaptions();
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { ShowKindCaptions(); });
    QWidget* order[] = {kind_, date_, amount_, payee_, inFullCost_, reason_, buttons};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    kind_->setFocus();
}

void FeeEditDialog::ShowKindCaptions()
{
    // The same fields serve every kind; their captions say what each kind means by them.
    const FeeSchedule schedule = Schedules[kind_->currentIndex()];
    const bool once = schedule == FeeSchedule::OneOff;
    dateCaption_->setText(once ? "&Дата:" : "&Дата первого платежа:");
    date_->setAccessibleName(once ? "Дата платежа" : "Дата первого платежа");
    const bool percent = schedule == FeeSchedule::BalancePercent;
    amountCaption_->setText(percent ? "&Процент от остатка долга:" : "С&умма, руб.:");
    amount_->setAccessibleName(percent ? "Процент от остатка долга" : "Сумма платежа, рублей");
}

FeeEntry FeeEditDialog::Entry() const
{
    FeeEntry entry;
    entry.Schedule = Schedules[kind_->currentIndex()];
    entry.Date = FromQDate(date_->date());
    entry.AmountText = FromQt(amount_->text());
    entry.Payee = Payees[payee_->currentIndex()];
    entry.InFullCost = inFullCost_->isChecked();
    entry.Reason = FromQt(reason_->text());
    return entry;
}

void FeeEditDialog::accept()
{
    FeeEntryReading reading = ReadFeeEntry(Entry(), issue_, ret_);
    if (!reading.Fee) {
        host_.Beep();
        host_.MessageBox(MsgKind::Error, MsgButtons::Ok, reading.Refusal);
        return;
    }
    fee_ = std::move(reading.Fee);
    QDialog::accept();
}
