#include "ui/deal_cost_attach.h"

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
    window.OnShown([extras, &form](const ReportContent&) {
        const bool shown = extras->Update(form);
        extras->Summary().setVisible(shown);
    });
}
