#include "ui/cost_text.h"

#include <QLocale>

namespace {

QString Number(long double value, int decimals)
{
    static const QLocale russian(QLocale::Russian, QLocale::Russia);
    // A figure that rounds to zero is no negative amount.
    const double shown = static_cast<double>(value);
    return russian.toString(QString::number(shown, 'f', decimals).toDouble() == 0 ? 0.0 : shown,
                            'f', decimals);
}

}  // namespace

QString MoneyText(long double roubles) { return Number(roubles, 2); }

QString RoublesText(long double roubles) { return MoneyText(roubles) + " руб."; }

QString PercentText(long double percent, int decimals) { return Number(percent, decimals) + " %"; }

QString FullCostText(const std::optional<long double>& percent, long double roubles)
{
    return (percent ? PercentText(*percent, 3) + " годовых" : QString("—")) + ", " +
           RoublesText(roubles);
}
