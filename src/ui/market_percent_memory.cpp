#include "ui/market_percent_memory.h"

#include "events/fee_rules.h"
#include "platform/number_format.h"
#include "ui/qt_text.h"

#include <QSettings>

namespace {

// No organisation of its own: the program's name stands for both, as in its cache folder.
QSettings Settings() { return QSettings("zorvenka", "zorvenka"); }

constexpr const char* MarketKey = "fees/market_full_cost_percent";

}  // namespace

QString RememberedMarketPercent()
{
    const QString kept = Settings().value(MarketKey).toString();
    return ReadMarketPercent(FromQt(kept)).Percent ? kept : QString();
}

void RememberMarketPercent(long double percent)
{
    Settings().setValue(MarketKey, ToQt(FormatGeneral(percent)));
}
