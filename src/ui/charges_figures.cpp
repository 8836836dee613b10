#include "ui/charges_figures.h"

#include "cost/charges_summary.h"
#include "ui/cost_text.h"
#include "ui/qt_text.h"

std::vector<ChargesFigure> ChargesFigures(const DealSummary& summary)
{
    std::vector<ChargesFigure> figures;
    if (const auto& fees = summary.Charges.Fees) {
        figures.push_back({"SummaryFullCostWithFees", "ПСК с платежами",
                           FullCostText(fees->FullCostPercent, fees->FullCostAmount), true});
        figures.push_back({"SummaryFees", "Платежи по договору",
                           RoublesText(fees->Total) + ", в ПСК " + RoublesText(fees->Counted)});
    }
    if (const auto& cap = summary.Charges.Cap) {
        figures.push_back({"SummaryMarket", "Среднерыночное значение ПСК",
                           PercentText(cap->MarketPercent, 3) + " годовых", true});
        figures.push_back({"SummaryCap", "Предельное значение ПСК",
                           PercentText(cap->CapPercent, 3) + " годовых"});
        QString margin = "—";
        if (cap->Margin)
            margin = *cap->Margin < 0 ? "нет, ПСК выше на " + PercentText(-*cap->Margin, 3)
                                      : PercentText(*cap->Margin, 3) + " годовых";
        figures.push_back({"SummaryCapMargin", "Запас до предела", margin});
        if (cap->WithinYear)
            figures.push_back(
                {"SummaryChargesLimit",
                 "Начисления (до " + PercentText(ChargesLimitPercent, 0) + " суммы)",
                 RoublesText(cap->Charges) + " из " + RoublesText(cap->ChargesLimit)});
    }
    return figures;
}

QStringList ChargesAlerts(const DealSummary& summary)
{
    QStringList alerts;
    if (!summary.Charges.Refusal.empty())
        // A refused fee leaves every fee out; a refused market value leaves the cap unchecked.
        alerts << (summary.Charges.Fees ? "Предельное значение ПСК не проверено: "
                                        : "Платежи по договору не учтены: ") +
                      ToQt(summary.Charges.Refusal);
    for (const std::string& warning : CapWarnings(summary))
        alerts << "Внимание: " + ToQt(warning);
    return alerts;
}
