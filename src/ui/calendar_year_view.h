#pragma once
// A whole year of days at a glance: twelve month tables in a grid, the year switched by its
// buttons or PageUp/PageDown, the selected day moved by the arrow keys across the months
// (Home/End: the month's first and last day). Only the selected day's month is a tab stop,
// so Tab leaves the grid in one step. How each day looks and what a screen reader says of
// it come from the owner.
#include <QBrush>
#include <QColor>
#include <QDate>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

struct DayLook {
    QColor Foreground;
    QBrush Background;  // Qt::NoBrush: the table's own
    bool Bold = false;
    bool Underline = false;
    QString Description;  // spoken for the day's cell
};

class CalendarYearView : public QWidget {
public:
    explicit CalendarYearView(QWidget* parent);

    void SetLook(std::function<DayLook(const QDate&)> look);
    // Every shown day takes its look again.
    void Refresh();

    QDate SelectedDate() const { return selected_; }
    // Shows the date's year if need be and selects the day; the focus goes with it when the
    // grid has it.
    void SelectDate(const QDate& date);

    // The selected day changed.
    std::function<void()> OnSelectionChanged;
    // Enter, Space or a double click on a day.
    std::function<void()> OnActivated;

    QTableWidget& MonthTable(int month) const { return *months_[static_cast<size_t>(month - 1)]; }
    // The shown day's cell; null outside the shown year.
    QTableWidgetItem* DayItem(const QDate& date) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowYear(int year);
    void ApplyLook(QTableWidgetItem& item, const QDate& date) const;
    bool MoveByKey(int key, Qt::KeyboardModifiers modifiers);
    // Scrolls the selected month into sight where the grid sits in a scroll area.
    void RevealSelectedMonth();

    std::function<DayLook(const QDate&)> look_;
    std::array<QTableWidget*, 12> months_{};
    QLabel* yearLabel_;
    QPushButton* previous_;
    QPushButton* next_;
    QDate selected_;
    int year_ = 0;
};
