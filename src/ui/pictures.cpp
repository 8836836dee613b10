#include "ui/pictures.h"

#include <QPixmapCache>

namespace {

void PaintUnknown(QPainter& painter, const QRectF& rect)
{
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(QColor(230, 230, 230));
    painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
}

PicturePainter FindPainter(const std::string& name)
{
    for (const auto* table : {&MainWindowPictures(), &BoxPictures()}) {
        const auto found = table->find(name);
        if (found != table->end())
            return found->second;
    }
    return nullptr;
}

}  // namespace

QPixmap DrawPicture(const std::string& name, QSize size, bool enabled)
{
    if (size.isEmpty())
        return {};
    const QString key = QString("zorvenka/%1/%2x%3/%4")
                            .arg(QString::fromStdString(name))
                            .arg(size.width())
                            .arg(size.height())
                            .arg(enabled);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(size);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF rect(QPointF(0, 0), QSizeF(size));
        if (const PicturePainter paint = FindPainter(name))
            paint(painter, rect, enabled);
        else
            PaintUnknown(painter, rect);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QSize GlyphSize(QSize buttonSize)
{
    const int side = std::min(buttonSize.width(), buttonSize.height());
    const int glyph = side >= 40 ? 32 : std::max(side - 6, 8);
    return {glyph, glyph};
}

void UseIconSpace(QPainter& painter, const QRectF& rect)
{
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / 32.0, rect.height() / 32.0);
}
