#include "ui/calendar_year_view.h"

#include "ui/russian_qt.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int Weeks = 6;  // the most a month spans
constexpr int DaysAWeek = 7;
constexpr int MonthColumns = 4;
// The years a date of the program may take.
constexpr int FirstYear = 1901;
constexpr int LastYear = 2199;

int ColumnOf(const QDate& date) { return date.dayOfWeek() - 1; }

int RowOf(const QDate& date)
{
    return (date.day() - 1 + ColumnOf(QDate(date.year(), date.month(), 1))) / DaysAWeek;
}

QString MonthTitle(int month)
{
    QString name = RussianLocale().standaloneMonthName(month, QLocale::LongFormat);
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name;
}

QTableWidget* NewMonthTable(QWidget* parent)
{
    auto* table = new QTableWidget(Weeks, DaysAWeek, parent);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->setShowGrid(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->hide();
    QHeaderView* header = table->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    const QLocale russian = RussianLocale();
    for (int column = 0; column < DaysAWeek; ++column)
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(russian.standaloneDayName(
                                                   column + 1, QLocale::ShortFormat)));
    // Room for two digits in bold and the header's day names, and not a pixel more.
    const QFontMetrics metrics = table->fontMetrics();
    const int width =
        std::max(metrics.horizontalAdvance("000"), metrics.horizontalAdvance("Пн")) + 6;
    const int height = metrics.lineSpacing() + 4;
    header->setMinimumSectionSize(1);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultSectionSize(width);
    table->verticalHeader()->setMinimumSectionSize(1);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(height);
    const int frame = 2 * table->frameWidth();
    table->setFixedSize(width * DaysAWeek + frame,
                        header->sizeHint().height() + height * Weeks + frame);
    return table;
}

QPushButton* YearButton(const char* name, const QString& text, const QString& accessible,
                        QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setAccessibleName(accessible);
    button->setToolTip(accessible);
    return button;
}

}  // namespace

CalendarYearView::CalendarYearView(QWidget* parent) : QWidget(parent)
{
    previous_ = YearButton("PreviousYearButton", "◄", "Предыдущий год (PageUp)", this);
    next_ = YearButton("NextYearButton", "►", "Следующий год (PageDown)", this);
    yearLabel_ = new QLabel(this);
    yearLabel_->setObjectName("CalendarYearLabel");
    QFont large = yearLabel_->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.3);
    yearLabel_->setFont(large);
    connect(previous_, &QPushButton::clicked, this, [this] { SelectDate(selected_.addYears(-1)); });
    connect(next_, &QPushButton::clicked, this, [this] { SelectDate(selected_.addYears(1)); });
    auto* switcher = new QHBoxLayout;
    switcher->addWidget(previous_);
    switcher->addWidget(yearLabel_);
    switcher->addWidget(next_);
    switcher->addStretch(1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    for (int month = 1; month <= 12; ++month) {
        auto* title = new QLabel(MonthTitle(month), this);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        QTableWidget* table = NewMonthTable(this);
        table->setObjectName(QString("Month%1").arg(month));
        table->installEventFilter(this);
        title->setBuddy(table);
        connect(table, &QTableWidget::cellPressed, this, [this, table](int row, int column) {
            if (const QTableWidgetItem* item = table->item(row, column); item && item->flags())
                SelectDate(item->data(Qt::UserRole).toDate());
        });
        connect(table, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
            if (OnActivated)
                OnActivated();
        });
        months_[static_cast<size_t>(month - 1)] = table;
        auto* cell = new QVBoxLayout;
        cell->setSpacing(2);
        cell->addWidget(title);
        cell->addWidget(table);
        grid->addLayout(cell, (month - 1) / MonthColumns, (month - 1) % MonthColumns);
    }
    QWidget::setTabOrder(previous_, next_);
    QWidget::setTabOrder(next_, months_.front());
    for (size_t i = 1; i < months_.size(); ++i)
        QWidget::setTabOrder(months_[i - 1], months_[i]);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(switcher);
    layout->addLayout(grid);
    SelectDate(QDate::currentDate());
}

void CalendarYearView::SetLook(std::function<DayLook(const QDate&)> look)
{
    look_ = std::move(look);
    Refresh();
}

QTableWidgetItem* CalendarYearView::DayItem(const QDate& date) const
{
    if (!date.isValid() || date.year() != year_)
        return nullptr;
    return MonthTable(date.month()).item(RowOf(date), ColumnOf(date));
}

void CalendarYearView::ApplyLook(QTableWidgetItem& item, const QDate& date) const
{
    if (!look_)
        return;
    const DayLook look = look_(date);
    item.setForeground(look.Foreground);
    item.setBackground(look.Background);
    QFont font = item.font();
    font.setBold(look.Bold);
    font.setUnderline(look.Underline);
    item.setFont(font);
    item.setData(Qt::AccessibleTextRole, look.Description);
    item.setToolTip(look.Description);
}

void CalendarYearView::Refresh()
{
    for (QDate date(year_, 1, 1); date.year() == year_; date = date.addDays(1))
        if (QTableWidgetItem* item = DayItem(date))
            ApplyLook(*item, date);
}

void CalendarYearView::ShowYear(int year)
{
    year_ = year;
    yearLabel_->setText(QString::number(year));
    previous_->setEnabled(year > FirstYear);
    next_->setEnabled(year < LastYear);
    for (int month = 1; month <= 12; ++month) {
        QTableWidget& table = MonthTable(month);
        table.clearSelection();
        for (int row = 0; row < Weeks; ++row)
            for (int column = 0; column < DaysAWeek; ++column) {
                auto* blank = new QTableWidgetItem;
                blank->setFlags(Qt::NoItemFlags);
                table.setItem(row, column, blank);
            }
        table.setAccessibleName(MonthTitle(month) + " " + QString::number(year));
        const QDate first(year, month, 1);
        for (QDate date = first; date.month() == month; date = date.addDays(1)) {
            auto* item = new QTableWidgetItem(QString::number(date.day()));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignCenter);
            item->setData(Qt::UserRole, date);
            ApplyLook(*item, date);
            table.setItem(RowOf(date), ColumnOf(date), item);
        }
    }
}

void CalendarYearView::SelectDate(const QDate& date)
{
    if (!date.isValid() || date.year() < FirstYear || date.year() > LastYear)
        return;
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    if (date.year() != year_)
        ShowYear(date.year());
    selected_ = date;
    for (int month = 1; month <= 12; ++month) {
        QTableWidget& table = MonthTable(month);
        const bool shown = month == date.month();
        // Only the selected month is a tab stop; a click still reaches any of them.
        table.setFocusPolicy(shown ? Qt::StrongFocus : Qt::ClickFocus);
        if (shown)
            table.setCurrentCell(RowOf(date), ColumnOf(date));
        else {
            table.clearSelection();
            table.setCurrentItem(nullptr);
        }
    }
    QTableWidget& table = MonthTable(date.month());
    if (hadFocus && !previous_->hasFocus() && !next_->hasFocus())
        table.setFocus(Qt::OtherFocusReason);
    RevealSelectedMonth();
    if (OnSelectionChanged)
        OnSelectionChanged();
}

void CalendarYearView::RevealSelectedMonth()
{
    for (QWidget* up = parentWidget(); up; up = up->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
            scroll->ensureWidgetVisible(&MonthTable(selected_.month()));
            return;
        }
}

void CalendarYearView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The scroll area knows its size only once the dialog is up.
    QTimer::singleShot(0, this, [this] { RevealSelectedMonth(); });
}

bool CalendarYearView::MoveByKey(int key, Qt::KeyboardModifiers modifiers)
{
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    switch (key) {
    case Qt::Key_Left:
        SelectDate(ctrl ? selected_.addMonths(-1) : selected_.addDays(-1));
        return true;
    case Qt::Key_Right:
        SelectDate(ctrl ? selected_.addMonths(1) : selected_.addDays(1));
        return true;
    case Qt::Key_Up:
        SelectDate(ctrl ? selected_.addYears(-1) : selected_.addDays(-DaysAWeek));
        return true;
    case Qt::Key_Down:
        SelectDate(ctrl ? selected_.addYears(1) : selected_.addDays(DaysAWeek));
        return true;
    case Qt::Key_PageUp:
        SelectDate(selected_.addYears(-1));
        return true;
    case Qt::Key_PageDown:
        SelectDate(selected_.addYears(1));
        return true;
    case Qt::Key_Home:
        SelectDate(QDate(selected_.year(), selected_.month(), 1));
        return true;
    case Qt::Key_End:
        SelectDate(QDate(selected_.year(), selected_.month(), selected_.daysInMonth()));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (OnActivated)
            OnActivated();
        return true;
    default:
        return false;
    }
}

bool CalendarYearView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        for (QTableWidget* table : months_)
            if (watched == table) {
                const auto* key = static_cast<QKeyEvent*>(event);
                return MoveByKey(key->key(), key->modifiers()) ||
                       QWidget::eventFilter(watched, event);
            }
    }
    return QWidget::eventFilter(watched, event);
}
