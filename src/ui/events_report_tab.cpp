#include "ui/events_report_tab.h"

#include "platform/convert_error.h"
#include "print/report_painter.h"
#include "report/report_lines.h"
#include "ui/cost_text.h"
#include "ui/qt_text.h"
#include "ui/report_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QStringList Headers = {"График",          "Проценты",         "Экономия на процентах",
                             "Платежей меньше", "Последний платеж", "ПСК"};
constexpr qreal TextPointSize = 10;

QString CostOf(const std::optional<long double>& percent)
{
    return percent ? PercentText(*percent, 3) : "—";
}

QStringList PlainCells(const DealSummary& plain)
{
    const TDateTime last = plain.Rows.empty() ? plain.ReturnDate : plain.Rows.back().Date;
    return {"Без событий", MoneyText(plain.TotalInterest), "—", "—", ToQt(DateToStr(last)),
            CostOf(plain.FullCostPercent)};
}

QStringList Cells(const QString& name, const EventSummary& s)
{
    return {name,
            MoneyText(s.TotalInterest),
            MoneyText(s.InterestSaved),
            QString::number(s.PaymentsSaved),
            ToQt(DateToStr(s.LastPayment)),
            CostOf(s.FullCostPercent)};
}

std::vector<QStringList> Rows(const EventsOutcome& o)
{
    std::vector<QStringList> rows{PlainCells(o.Plain), Cells("После событий", o.Summary)};
    if (o.ShorterTerm)
        rows.push_back(Cells("Все погашения: сократить срок", *o.ShorterTerm));
    if (o.LowerPayment)
        rows.push_back(Cells("Все погашения: уменьшить платеж", *o.LowerPayment));
    return rows;
}

ReportContent ContentOf(const FormEventReport& report)
{
    ReportContent content;
    content.OriginalBytes = report.Text;
    content.Lines = ReportLines(content.OriginalBytes);
    content.Heading = ReportPageHeading(content.Lines);
    content.Title = EventsTabTitle + ": " + ToQt(content.Heading.Left);
    content.HasTable = true;
    content.FileBaseName = ToQt(content.Heading.Left) + " после событий";
    return content;
}

}  // namespace

EventsReportTab::EventsReportTab(QWidget* parent) : QWidget(parent)
{
    setObjectName("EventsReportTab");
    refusal_ = new QLabel(this);
    refusal_->setObjectName("EventsRefusal");
    refusal_->setWordWrap(true);
    outcomes_ = new QTableWidget(0, static_cast<int>(Headers.size()), this);
    outcomes_->setObjectName("EventOutcomesTable");
    outcomes_->setAccessibleName("Что дают события");
    outcomes_->setHorizontalHeaderLabels(Headers);
    outcomes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    outcomes_->setSelectionBehavior(QAbstractItemView::SelectRows);
    outcomes_->setTabKeyNavigation(false);
    outcomes_->verticalHeader()->hide();
    outcomes_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    outcomes_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    outcomes_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    outcomes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName("EventReportText");
    text_->setAccessibleName("График после событий");
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(ReportFont(TextPointSize));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(refusal_);
    layout->addWidget(outcomes_);
    layout->addWidget(text_, 1);
}

void EventsReportTab::Show(const FormEventReport& report)
{
    refusal_->setVisible(!report.Outcome);
    outcomes_->setVisible(report.Outcome.has_value());
    text_->setVisible(report.Outcome.has_value());
    if (!report.Outcome) {
        refusal_->setText("События не укладываются в график сделки:\n" + ToQt(report.Refusal));
        return;
    }
    const std::vector<QStringList> rows = Rows(*report.Outcome);
    outcomes_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < outcomes_->rowCount(); ++row)
        for (int column = 0; column < Headers.size(); ++column) {
            auto* item = new QTableWidgetItem(rows[static_cast<size_t>(row)][column]);
            if (column > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            outcomes_->setItem(row, column, item);
        }
    QStringList lines;
    for (const std::string& line : ReportLines(report.Text))
        lines << ToQt(line);
    text_->setPlainText(lines.join('\n'));
}

void AttachEventsReport(ReportWindow& window, const TForm1& form)
{
    auto* tab = new EventsReportTab(&window);
    tab->hide();
    window.OnShown([tab, &window, &form](const ReportContent&) {
        std::optional<FormEventReport> report;
        try {
            report = EventReportOfForm(form);
        } catch (const EConvertError& error) {
            report = FormEventReport{std::nullopt, {}, error.what()};
        }
        if (!report) {
            window.RemoveReportTab(tab);
            tab->hide();
            return;
        }
        tab->Show(*report);
        // A refusal has no report to print: the deal's own stays the window's.
        if (report->Outcome)
            window.SetReportTab(tab, EventsTabTitle, ContentOf(*report));
        else
            window.SetReportTab(tab, EventsTabTitle, window.Content());
    });
}
