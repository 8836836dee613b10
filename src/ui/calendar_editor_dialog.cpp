#include "ui/calendar_editor_dialog.h"

#include "platform/date_value.h"
#include "ui/calendar_year_view.h"
#include "ui/qt_text.h"
#include "ui/russian_qt.h"
#include "workdays/day_kind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The kinds the user may give a day, in the order of the list; none: the plain week's.
const std::optional<DayKind> Kinds[] = {
    std::nullopt,     DayKind::Holiday,   DayKind::DayOff,
    DayKind::WorkDay, DayKind::Shortened, DayKind::President,
};

const QColor DayOffColor{0xC0, 0x00, 0x00};
const QColor UserChangeBackground{0xFF, 0xE0, 0x80};

int64_t SerialOf(const QDate& date)
{
    return SerialOfValidDate(date.year(), date.month(), date.day());
}

QString KindName(std::optional<DayKind> kind) { return QString::fromUtf8(DayKindName(kind)); }

QPushButton* CommandButton(const char* name, const QString& text, const QString& tip,
                           QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setToolTip(tip);
    button->setAccessibleDescription(tip);
    return button;
}

}  // namespace

CalendarEditorDialog::CalendarEditorDialog(Host& host, const DataFolders& folders, QWidget* parent)
    : QDialog(parent),
      host_(host),
      folders_(folders),
      settings_(ReadCalendarSettings(folders)),
      edit_(LoadCalendarEdit(folders, settings_))
{
    setObjectName("CalendarEditorDialog");
    setWindowTitle("Производственный календарь");
    for (const CalendarDay& day : edit_.Shipped().Days)
        sources_[day.Serial] = day.Source;

    on_ = new QCheckBox("&Учитывать производственный календарь при проверке выходных дней", this);
    on_->setObjectName("CalendarOnBox");
    on_->setChecked(settings_.On);
    presidentDaysOff_ =
        new QCheckBox("Нерабочие дни по указу &Президента переносят платежи, как выходные", this);
    presidentDaysOff_->setObjectName("PresidentDaysOffBox");
    presidentDaysOff_->setChecked(settings_.PresidentDaysOff);
    connect(presidentDaysOff_, &QCheckBox::toggled, this, [this](bool daysOff) {
        edit_.SetPresidentDaysOff(daysOff);
        MarkShownMonths();
        ShowSelectedDay();
    });
    auto* years = new QLabel(YearsText(), this);
    years->setObjectName("CalendarYearsLabel");
    years->setWordWrap(true);

    days_ = new CalendarYearView(this);
    days_->setObjectName("CalendarDays");
    days_->setAccessibleName("Дни года");
    days_->OnSelectionChanged = [this] { ShowSelectedDay(); };
    // Enter on a day goes on to its kind.
    days_->OnActivated = [this] { kind_->setFocus(); };
    auto* legend = new QLabel("<span style='color:#c00000'>Красные</span> — нерабочие дни; "
                              "<b>жирные</b> — дни поставляемого календаря; "
                              "<span style='background:#ffe080'>на желтом</span> — ваши изменения",
                              this);
    legend->setObjectName("CalendarLegend");
    legend->setWordWrap(true);

    dayInfo_ = new QLabel(this);
    dayInfo_->setObjectName("DayInfoLabel");
    dayInfo_->setWordWrap(true);
    dayInfo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    kind_ = new QComboBox(this);
    kind_->setObjectName("DayKindBox");
    kind_->setAccessibleName("Вид дня");
    for (const auto& kind : Kinds)
        kind_->addItem(KindName(kind));
    note_ = new QLineEdit(this);
    note_->setObjectName("DayNoteEdit");
    note_->setAccessibleName("Примечание к дню");
    note_->setMaxLength(200);
    auto* fields = new QFormLayout;
    auto* kindLabel = new QLabel("&Вид дня:", this);
    kindLabel->setBuddy(kind_);
    auto* noteLabel = new QLabel("П&римечание:", this);
    noteLabel->setBuddy(note_);
    fields->addRow(kindLabel, kind_);
    fields->addRow(noteLabel, note_);

    auto* apply = CommandButton("ApplyDayButton", "&Задать день",
                                "Дать выбранному дню вид и примечание (Enter в их полях)", this);
    kind_->installEventFilter(this);
    note_->installEventFilter(this);
    auto* restore =
        CommandButton("RestoreShippedButton", "Вос&становить",
                      "Вернуть дни поставляемого календаря: ваши изменения убираются", this);
    connect(apply, &QPushButton::clicked, this, [this] { ApplyToSelectedDay(); });
    connect(restore, &QPushButton::clicked, this, [this] { RestoreShipped(); });
    auto* commands = new QHBoxLayout;
    commands->addWidget(apply);
    commands->addWidget(restore);
    commands->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("CalendarButtons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The day's own fields stand beside the year, so that the whole fits a laptop's screen.
    auto* side = new QVBoxLayout;
    side->addWidget(legend);
    side->addWidget(dayInfo_);
    side->addLayout(fields);
    side->addLayout(commands);
    side->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(days_);
    middle->addLayout(side, 1);
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(on_);
    contentLayout->addWidget(presidentDaysOff_);
    contentLayout->addWidget(years);
    contentLayout->addLayout(middle, 1);
    // A screen smaller than the editor scrolls it; OK and Cancel stay in sight below.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("CalendarScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);
    QWidget* order[] = {on_, presidentDaysOff_,
                        days_->findChild<QPushButton*>("PreviousYearButton"),
                        days_->findChild<QPushButton*>("NextYearButton"), &days_->MonthTable(1)};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    QWidget* after[] = {&days_->MonthTable(12), kind_, note_, apply, restore, buttons};
    for (size_t i = 1; i < std::size(after); ++i)
        setTabOrder(after[i - 1], after[i]);

    dayInfo_->setMinimumHeight(dayInfo_->fontMetrics().lineSpacing() * 4);
    dayInfo_->setMinimumWidth(dayInfo_->fontMetrics().averageCharWidth() * 40);
    days_->SetLook([this](const QDate& date) { return LookOf(date); });
    ShowSelectedDay();
    FitScreen(content->sizeHint(), buttons->sizeHint().height());
    days_->MonthTable(days_->SelectedDate().month()).setFocus();
}

void CalendarEditorDialog::FitScreen(QSize content, int buttonsHeight)
{
    const QMargins margins = layout()->contentsMargins();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize wanted(content.width() + margins.left() + margins.right() + extent,
                       content.height() + margins.top() + margins.bottom() + layout()->spacing() +
                           buttonsHeight + extent);
    const QScreen* shown = parentWidget() ? parentWidget()->screen() : screen();
    if (!shown)
        shown = QGuiApplication::primaryScreen();
    // The window manager's frame and title are not known before the window shows.
    constexpr int FrameAllowance = 40;
    const QSize room =
        shown->availableGeometry().size() - QSize(FrameAllowance / 2, FrameAllowance);
    resize(wanted.boundedTo(room));
}

QString CalendarEditorDialog::YearsText() const
{
    const auto& years = edit_.Shipped().Years;
    if (years.empty())
        return ToQt("Файла производственного календаря нет (" + folders_.Documents +
                    ShippedCalendarName + "): включить календарь нельзя.");
    // The years run without gaps in the shipped file; any other year keeps the Labour
    // Code's fixed holidays and the plain week.
    return QString("Календарь на %1–%2 гг.; за другие годы — праздники ст. 112 ТК РФ и "
                   "выходные субботы и воскресенья.")
        .arg(years.begin()->first)
        .arg(years.rbegin()->first);
}

bool CalendarEditorDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the day's own fields sets the day; elsewhere it is the dialog's OK.
    if ((watched == kind_ || watched == note_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ApplyToSelectedDay();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int64_t CalendarEditorDialog::SelectedSerial() const { return SerialOf(days_->SelectedDate()); }

DayLook CalendarEditorDialog::LookOf(const QDate& date) const
{
    const int64_t serial = SerialOf(date);
    const ProductionCalendar& calendar = edit_.Calendar();
    const bool working = calendar.IsWorkingDay(serial);
    const bool changed = edit_.ChangeOf(serial) != nullptr;
    return {.Foreground = working ? palette().color(QPalette::Text) : DayOffColor,
            .Background = changed ? QBrush(UserChangeBackground) : QBrush(),
            .Bold = calendar.ShippedKindOf(serial).has_value(),
            .Underline = changed,
            .Description = RussianLocale().toString(date, "d MMMM, dddd") + ": " +
                           KindName(calendar.KindOf(serial)).toLower() + ", " +
                           (working ? "рабочий" : "нерабочий") +
                           (changed ? ", ваше изменение" : "")};
}

void CalendarEditorDialog::MarkShownMonths() { days_->Refresh(); }

void CalendarEditorDialog::ShowSelectedDay()
{
    const int64_t serial = SelectedSerial();
    const ProductionCalendar& calendar = edit_.Calendar();
    const std::optional<DayKind> kind = calendar.KindOf(serial);
    const std::optional<DayKind> shipped = calendar.ShippedKindOf(serial);
    QString info = RussianLocale().toString(days_->SelectedDate(), "dddd, d MMMM yyyy") + ": " +
                   KindName(kind).toLower() + ", " +
                   (calendar.IsWorkingDay(serial) ? "рабочий" : "нерабочий") + ".";
    const CalendarChange* change = edit_.ChangeOf(serial);
    if (change) {
        info += " Ваше изменение; в поставляемом календаре: " + KindName(shipped).toLower() + ".";
        if (!change->Note.empty())
            info += " Примечание: " + ToQt(change->Note) + ".";
    } else if (const auto source = sources_.find(serial); source != sources_.end()) {
        info += " Основание: " + ToQt(source->second) + ".";
    }
    dayInfo_->setText(info);
    dayInfo_->setAccessibleName(info);
    const auto at = std::find(std::begin(Kinds), std::end(Kinds), change ? change->Kind : kind);
    kind_->setCurrentIndex(at == std::end(Kinds) ? 0 : static_cast<int>(at - std::begin(Kinds)));
    note_->setText(change ? ToQt(change->Note) : QString());
}

void CalendarEditorDialog::ApplyToSelectedDay()
{
    const int index = kind_->currentIndex();
    if (index < 0 || index >= static_cast<int>(std::size(Kinds)))
        return;
    edit_.Set(SelectedSerial(), Kinds[index], note_->text().toStdString());
    MarkShownMonths();
    ShowSelectedDay();
}

void CalendarEditorDialog::RestoreShipped()
{
    edit_.Reset();
    MarkShownMonths();
    ShowSelectedDay();
}

void CalendarEditorDialog::accept()
{
    const CalendarSettings chosen{on_->isChecked(), presidentDaysOff_->isChecked()};
    if (chosen.On && edit_.Shipped().Years.empty()) {
        host_.MessageBox(MsgKind::Error, MsgButtons::Ok, YearsText().toStdString());
        return;
    }
    if (!SaveCalendarChanges(folders_, edit_.Changes())) {
        host_.MessageBox(MsgKind::Error, MsgButtons::Ok,
                         "Не удалось записать " + folders_.Report + CalendarChangesName +
                             ": изменения дней не сохранены.");
        return;
    }
    if (!SaveCalendarSettings(folders_, chosen)) {
        host_.MessageBox(MsgKind::Error, MsgButtons::Ok,
                         "Не удалось записать " + folders_.Report + CalendarSettingsName +
                             ": календарь остается как был.");
        return;
    }
    settings_ = chosen;
    QDialog::accept();
}
