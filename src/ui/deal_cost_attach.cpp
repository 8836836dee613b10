#include "ui/deal_cost_attach.h"

#include "platform/date_value.h"
#include "ui/deal_charts.h"
#include "ui/deal_cost_extras.h"
#include "ui/deal_summary_panel.h"
#include "ui/mode_comparison_table.h"
#include "ui/report_window.h"

#include <QTabWidget>
#include <memory>

void AttachDealCost(ReportWindow& window, const TForm1& form)
{
    // The widgets belong to the window; the extras object only points at them.
    const auto extras = std::make_shared<DealCostExtras>(&window);
    window.SetHeaderWidget(&extras->Summary());
    window.Tabs().addTab(&extras->Charts(), "Графики");
    window.Tabs().addTab(&extras->Modes(), "Режимы расчета");
    window.AddPrintPage([extras](QPainter& painter, const QRectF& body) {
        if (extras->HasDeal())
            extras->PaintPage(painter, body);
    });
    // The fees of each row's period after the table's own columns, for the deal's report and
    // for the schedule after its events alike, as the report tool writes them.
    window.AddCsvColumn([extras](const std::vector<ReportTableRow>& rows)
                            -> std::optional<ReportWindow::CsvColumn> {
        if (!extras->FeeFlows())
            return std::nullopt;
        std::vector<TDateTime> dates;
        for (const ReportTableRow& row : rows)
            dates.push_back(StrToDate(row.Date));
        return ReportWindow::CsvColumn{FeesColumnHead, FeesByRow(*extras->FeeFlows(), dates)};
    });
    window.OnShown([extras, &form](const ReportContent&) {
        const bool shown = extras->Update(form);
        extras->Summary().setVisible(shown);
    });
}
