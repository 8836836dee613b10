#include "ui/window_accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* PlainWindow(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (className != QLatin1String("QWidget") || !widget || !widget->isWindow())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

}  // namespace

void SpeakPlainWindowsAsWindows()
{
    static const bool installed = [] {
        QAccessible::installFactory(PlainWindow);
        return true;
    }();
    (void)installed;
}
