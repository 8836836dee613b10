#include "ui/event_edit_dialog.h"

#include "ui/deal_dialog_fields.h"
#include "ui/filtered_line_edit.h"
#include "ui/qt_text.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {

constexpr EventKind Kinds[] = {EventKind::PartialRepayment, EventKind::FullRepayment,
                               EventKind::RateChange};
constexpr RepaymentChoice Choices[] = {RepaymentChoice::ShorterTerm,
                                       RepaymentChoice::LowerPayment};

}  // namespace

EventEditDialog::EventEditDialog(Host& host, const DealEvent& shown, TDateTime issue,
                                 TDateTime ret, QWidget* parent)
    : QDialog(parent),
      host_(host),
      issue_(issue),
      ret_(ret)
{
    setObjectName("EventEditDialog");
    setWindowTitle("Событие сделки");
    date_ = DealDateField("EventDate", "Дата события", this);
    kind_ = ChoiceField("EventKind", "Вид события", NamesOf(Kinds, EventKindName), this);
    amount_ = NumberField("EventAmount", "Сумма досрочного погашения, рублей", EventNumberKey,
                          this);
    rate_ = NumberField("EventRate", "Новая ставка, процентов годовых", EventNumberKey, this);
    choice_ = ChoiceField("EventChoice", "Что изменить после погашения",
                          NamesOf(Choices, RepaymentChoiceName), this);

    auto* fields = new QFormLayout;
    AddFieldRow(*fields, "&Дата:", date_);
    AddFieldRow(*fields, "&Событие:", kind_);
    AddFieldRow(*fields, "С&умма, руб.:", amount_);
    AddFieldRow(*fields, "&Ставка, % годовых:", rate_);
    AddFieldRow(*fields, "&После погашения:", choice_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("EventButtons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);

    const EventEntry entry = EntryOf(shown);
    date_->setDate(ToQDate(entry.Date));
    kind_->setCurrentIndex(IndexOf(Kinds, entry.Kind));
    amount_->setText(ToQt(entry.AmountText));
    rate_->setText(ToQt(entry.RateText));
    choice_->setCurrentIndex(IndexOf(Choices, entry.Choice));
    ShowKindFields();
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { ShowKindFields(); });
    QWidget* order[] = {date_, kind_, amount_, rate_, choice_, buttons};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    date_->setFocus();
}

void EventEditDialog::ShowKindFields()
{
    // A field the kind does not use is disabled, so Tab passes it by.
    const EventKind kind = Kinds[kind_->currentIndex()];
    amount_->setEnabled(kind == EventKind::PartialRepayment);
    choice_->setEnabled(kind == EventKind::PartialRepayment);
    rate_->setEnabled(kind == EventKind::RateChange);
}

EventEntry EventEditDialog::Entry() const
{
    EventEntry entry;
    entry.Date = FromQDate(date_->date());
    entry.Kind = Kinds[kind_->currentIndex()];
    entry.AmountText = FromQt(amount_->text());
    entry.RateText = FromQt(rate_->text());
    entry.Choice = Choices[choice_->currentIndex()];
    return entry;
}

void EventEditDialog::accept()
{
    EventEntryReading reading = ReadEventEntry(Entry(), issue_, ret_);
    if (!reading.Event) {
        host_.Beep();
        host_.MessageBox(MsgKind::Error, MsgButtons::Ok, reading.Refusal);
        return;
    }
    event_ = reading.Event;
    QDialog::accept();
}
