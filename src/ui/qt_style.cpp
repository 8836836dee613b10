#include "ui/qt_style.h"

#include "ui/qt_text.h"

QFont ToQFont(const TFontSpec& design)
{
    QString family = ToQt(design.Family);
    int stretch = QFont::Unstretched;
    if (design.Family == "Times New Roman") {
        family = "Liberation Serif";  // the same widths
    } else if (design.Family == "Tahoma" || design.Family == "MS Sans Serif") {
        // DejaVu Sans runs about 14 % wider than Tahoma; narrowed to it, texts keep fitting
        // the widths they were laid out for (a date in the grid's date column).
        family = "DejaVu Sans";
        stretch = 86;
    }
    QFont font(family);
    font.setStretch(stretch);
    font.setPixelSize(design.PixelSize);
    font.setBold(design.Bold);
    font.setItalic(design.Italic);
    return font;
}

QColor ToQColor(const std::string& name)
{
    if (name.empty())
        return {};
    if (name == "hotlight")
        return QColor(0, 102, 204);  // the system's hot-track colour
    if (name == "btnface")
        return QColor(212, 208, 200);
    return QColor::fromString(ToQt(name));
}

Qt::CursorShape ToCursorShape(TCursor cursor, Qt::CursorShape defaultShape)
{
    switch (cursor) {
    case TCursor::Hand:
        return Qt::PointingHandCursor;
    case TCursor::NoDrop:
        return Qt::ForbiddenCursor;
    case TCursor::Arrow:
        return Qt::ArrowCursor;
    case TCursor::Help:
        return Qt::WhatsThisCursor;
    case TCursor::Default:
        break;
    }
    return defaultShape;
}
