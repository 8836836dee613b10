// The tool-bar glyphs, the readiness picture and the small arrows of the main window.
#include "ui/pictures.h"

namespace {

const QColor Outline(60, 60, 60);

void PaintOpen(QPainter& p, const QRectF& rect, bool)
{
    UseIconSpace(p, rect);
    p.setPen(QPen(QColor(130, 95, 20), 1));
    p.setBrush(QColor(225, 180, 60));
    p.drawPolygon(QPolygonF({{3, 7}, {12, 7}, {15, 10}, {28, 10}, {28, 26}, {3, 26}}));
    p.setBrush(QColor(250, 215, 100));
    p.drawPolygon(QPolygonF({{3, 26}, {8, 14}, {31, 14}, {27, 26}}));
}

void PaintSave(QPainter& p, const QRectF& rect, bool)
{
    UseIconSpace(p, rect);
    p.setPen(QPen(Outline, 1));
    p.setBrush(QColor(40, 70, 150));
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(9, 4, 14, 8));
    p.setBrush(QColor(40, 70, 150));
    p.drawRect(QRectF(18, 5, 3, 6));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 17, 16, 11));
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (int y = 20; y <= 26; y += 3)
        p.drawLine(QPointF(10, y), QPointF(22, y));
}

void PaintPage(QPainter& p)
{
    p.setPen(QPen(Outline, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{7, 3}, {20, 3}, {25, 8}, {25, 29}, {7, 29}}));
    p.setPen(QPen(QColor(140, 140, 140), 1));
    for (int y = 10; y <= 25; y += 4)
        p.drawLine(QPointF(10, y), QPointF(22, y));
}

void PaintCross(QPainter& p, const QRectF& box, double width)
{
    p.setPen(QPen(QColor(200, 20, 20), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(box.topLeft(), box.bottomRight());
    p.drawLine(box.topRight(), box.bottomLeft());
}

void PaintDelete(QPainter& p, const QRectF& rect, bool)
{
    UseIconSpace(p, rect);
    PaintPage(p);
    PaintCross(p, QRectF(12, 13, 16, 16), 4);
}

void PaintWeekend(QPainter& p, const QRectF& rect, bool)
{
    UseIconSpace(p, rect);
    p.setPen(QPen(Outline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 5, 26, 24));
    p.setBrush(QColor(190, 30, 30));
    p.drawRect(QRectF(3, 5, 26, 6));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 7; ++col) {
            p.setBrush(col >= 5 ? QColor(220, 40, 40) : QColor(120, 120, 120));
            p.drawRect(QRectF(5 + col * 3.4, 13.5 + row * 3.8, 2.4, 2.6));
        }
}

void PaintCalculate(QPainter& p, const QRectF& rect, bool)
{
    UseIconSpace(p, rect);
    p.setPen(QPen(Outline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(170, 170, 175));
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(QColor(60, 180, 60));
    p.drawEllipse(QRectF(24, 15, 3, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 20, 14, 9));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawLine(QPointF(11, 24), QPointF(21, 24));
    p.drawLine(QPointF(11, 27), QPointF(19, 27));
}

void PaintGrid(QPainter& p)
{
    p.setPen(QPen(Outline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 4, 22, 24));
    p.setBrush(QColor(200, 210, 230));
    p.drawRect(QRectF(3, 4, 22, 5));
    p.setPen(QPen(QColor(130, 130, 130), 1));
    for (int y = 14; y < 28; y += 5)
        p.drawLine(QPointF(3, y), QPointF(25, y));
    p.drawLine(QPointF(9, 4), QPointF(9, 28));
    p.drawLine(QPointF(16, 4), QPointF(16, 28));
}

void PaintGridOpen(QPainter& p, const QRectF& rect, bool)
{
    UseIconSpace(p, rect);
    PaintGrid(p);
    p.setPen(QPen(QColor(30, 90, 200), 1));
    p.setBrush(QColor(240, 200, 60));
    p.drawPolygon(QPolygonF({{17, 26}, {27, 12}, {31, 15}, {21, 29}, {16, 30}}));
}

void PaintGridClose(QPainter& p, const QRectF& rect, bool)
{
    UseIconSpace(p, rect);
    PaintGrid(p);
    PaintCross(p, QRectF(19, 17, 10, 10), 3.5);
}

void PaintBadge(QPainter& p, const QColor& fill, const QString& sign)
{
    p.setPen(QPen(fill.darker(160), 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(4, 4, 24, 24));
    QFont font("DejaVu Serif");
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(4, 4, 24, 24), Qt::AlignCenter, sign);
}

void PaintAbout(QPainter& p, const QRectF& rect, bool)
{
    UseIconSpace(p, rect);
    PaintBadge(p, QColor(40, 90, 190), "i");
}

void PaintHelp(QPainter& p, const QRectF& rect, bool)
{
    UseIconSpace(p, rect);
    PaintBadge(p, QColor(30, 150, 70), "?");
}

void PaintExit(QPainter& p, const QRectF& rect, bool)
{
    UseIconSpace(p, rect);
    p.setPen(QPen(Outline, 1));
    p.setBrush(QColor(110, 70, 30));
    p.drawRect(QRectF(5, 3, 16, 26));
    p.setBrush(QColor(170, 120, 60));
    p.drawPolygon(QPolygonF({{5, 3}, {14, 7}, {14, 31}, {5, 29}}));
    p.setPen(QPen(QColor(200, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(17, 16), QPointF(29, 16));
    p.drawLine(QPointF(29, 16), QPointF(25, 12));
    p.drawLine(QPointF(29, 16), QPointF(25, 20));
}

void PaintReset(QPainter& p, const QRectF& rect, bool)
{
    UseIconSpace(p, rect);
    p.setPen(QPen(QColor(30, 130, 50), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(6, 6, 20, 20), 100 * 16, 290 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 130, 50));
    p.drawPolygon(QPolygonF({{10, 1}, {19, 7}, {10, 13}}));
}

// Ready: a schedule sheet with a green tick; not ready: the same sheet greyed with a red
// bar.
void PaintReady(QPainter& p, const QRectF& rect, bool enabled)
{
    const double w = rect.width(), h = rect.height();
    p.setPen(QPen(Outline, 1));
    p.setBrush(enabled ? Qt::white : QColor(225, 225, 225));
    p.drawRect(QRectF(w * 0.12, h * 0.05, w * 0.62, h * 0.78));
    p.setPen(QPen(enabled ? QColor(70, 90, 150) : QColor(160, 160, 160), 2));
    for (int i = 1; i <= 6; ++i) {
        const double y = h * 0.05 + i * h * 0.105;
        p.drawLine(QPointF(w * 0.2, y), QPointF(w * 0.66, y));
    }
    const QRectF badge(w * 0.46, h * 0.5, w * 0.5, w * 0.5);
    p.setPen(QPen(Outline, 1));
    p.setBrush(enabled ? QColor(40, 170, 60) : QColor(200, 60, 50));
    p.drawEllipse(badge);
    p.setPen(QPen(Qt::white, w * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF c = badge.center();
    const double r = badge.width() / 2;
    if (enabled) {
        p.drawPolyline(QPolygonF({{c.x() - r * 0.5, c.y()},
                                  {c.x() - r * 0.1, c.y() + r * 0.4},
                                  {c.x() + r * 0.55, c.y() - r * 0.45}}));
    } else {
        p.drawLine(QPointF(c.x() - r * 0.5, c.y()), QPointF(c.x() + r * 0.5, c.y()));
    }
}

void PaintArrow(QPainter& p, const QRectF& rect, bool pointsRight, const QColor& color)
{
    const double w = rect.width(), h = rect.height();
    p.setPen(QPen(color.darker(150), 0.8));
    p.setBrush(color);
    if (pointsRight)
        p.drawPolygon(QPolygonF({{1, 1}, {w - 1, h / 2}, {1, h - 1}}));
    else
        p.drawPolygon(QPolygonF({{w - 1, 1}, {1, h / 2}, {w - 1, h - 1}}));
}

const QColor IdleArrow(20, 40, 140);
const QColor HoverArrow(220, 30, 30);

}  // namespace

const std::map<std::string, PicturePainter>& MainWindowPictures()
{
    static const std::map<std::string, PicturePainter> pictures = {
        {"open", PaintOpen},
        {"save", PaintSave},
        {"delete", PaintDelete},
        {"weekend", PaintWeekend},
        {"calculate", PaintCalculate},
        {"grid-open", PaintGridOpen},
        {"grid-close", PaintGridClose},
        {"about", PaintAbout},
        {"help", PaintHelp},
        {"exit", PaintExit},
        {"reset", PaintReset},
        {"ready", PaintReady},
        {"arrow-open",
         [](QPainter& p, const QRectF& r, bool) { PaintArrow(p, r, true, IdleArrow); }},
        {"arrow-close",
         [](QPainter& p, const QRectF& r, bool) { PaintArrow(p, r, false, IdleArrow); }},
        {"arrow-open-hover",
         [](QPainter& p, const QRectF& r, bool) { PaintArrow(p, r, true, HoverArrow); }},
        {"arrow-close-hover",
         [](QPainter& p, const QRectF& r, bool) { PaintArrow(p, r, false, HoverArrow); }},
    };
    return pictures;
}
