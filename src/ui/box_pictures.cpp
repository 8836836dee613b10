// The pictures of the about and exit boxes.
#include "ui/pictures.h"

#include <QLinearGradient>

namespace {

const QColor Brown(120, 72, 30);
const QColor DarkBrown(70, 40, 15);

QFont SerifFont(int pixels, bool italic = false)
{
    QFont font("Liberation Serif");
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

// A tall panel with a calendar page and a stack of coins.
void PaintAboutDecor(QPainter& p, const QRectF& r, bool)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(30, 60, 130));
    sky.setColorAt(1, QColor(120, 170, 220));
    p.setPen(QPen(QColor(20, 30, 60), 2));
    p.setBrush(sky);
    p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 6, 6);

    const QRectF page(r.left() + 24, r.top() + 24, r.width() - 48, r.height() * 0.42);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setBrush(QColor(190, 30, 30));
    p.drawRect(QRectF(page.left(), page.top(), page.width(), 16));
    p.setPen(Qt::NoPen);
    const double cell = page.width() / 7;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 7; ++col) {
            p.setBrush(col >= 5 ? QColor(220, 60, 60) : QColor(110, 110, 130));
            p.drawRect(
                QRectF(page.left() + col * cell + 3, page.top() + 22 + row * 12, cell - 6, 7));
        }

    p.setPen(QPen(QColor(130, 90, 10), 1));
    for (int i = 0; i < 6; ++i) {
        const QRectF coin(r.center().x() - 30, r.bottom() - 34 - i * 9, 60, 18);
        p.setBrush(i % 2 ? QColor(240, 200, 70) : QColor(225, 180, 50));
        p.drawEllipse(coin);
    }
}

void PaintEmblem(QPainter& p, const QRectF& r, bool)
{
    QRadialGradient shine(r.center() - QPointF(4, 5), r.width() * 0.7);
    shine.setColorAt(0, QColor(255, 230, 120));
    shine.setColorAt(1, QColor(200, 130, 20));
    p.setPen(QPen(QColor(120, 70, 10), 1));
    p.setBrush(shine);
    p.drawEllipse(r.adjusted(1, 2, -1, -2));
    p.setFont(SerifFont(static_cast<int>(r.height() * 0.6)));
    p.setPen(QColor(110, 30, 30));
    p.drawText(r, Qt::AlignCenter, "Z");
}

void PaintQuestion(QPainter& p, const QRectF& r, bool)
{
    p.setPen(QPen(QColor(20, 40, 120), 1));
    p.setBrush(QColor(60, 110, 220));
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    p.setFont(SerifFont(static_cast<int>(r.height() * 0.7)));
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, "?");
}

void PaintReturn(QPainter& p, const QRectF& rect, bool)
{
    UseIconSpace(p, rect);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 130, 50));
    p.drawPolygon(QPolygonF({{2, 16}, {14, 4}, {14, 11}, {30, 11}, {30, 21}, {14, 21}, {14, 28}}));
}

void PaintFace(QPainter& p, const QRectF& r, const QString& caption, bool pressed)
{
    const QRectF face = r.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? QColor(150, 100, 50) : QColor(200, 150, 90));
    p.drawRect(face);
    p.setPen(QPen(pressed ? DarkBrown : QColor(250, 225, 180), 2));
    p.drawLine(face.topLeft(), face.topRight());
    p.drawLine(face.topLeft(), face.bottomLeft());
    p.setPen(QPen(pressed ? QColor(250, 225, 180) : DarkBrown, 2));
    p.drawLine(face.bottomLeft(), face.bottomRight());
    p.drawLine(face.topRight(), face.bottomRight());
    p.setFont(SerifFont(16));
    p.setPen(QColor(40, 20, 5));
    p.drawText(pressed ? face.translated(1, 1) : face, Qt::AlignCenter, caption);
}

// The exit box's whole face: framed brown panel, red question mark, the question and the
// two faces the Yes and No pictures lie on.
void PaintExitFace(QPainter& p, const QRectF& r, bool)
{
    p.setPen(QPen(DarkBrown, 4));
    p.setBrush(Brown);
    p.drawRect(r.adjusted(2, 2, -2, -2));
    p.setPen(QPen(QColor(200, 160, 100), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(7, 7, -8, -8));

    p.setFont(SerifFont(84));
    p.setPen(QColor(220, 20, 20));
    p.drawText(QRectF(10, 4, 56, 104), Qt::AlignCenter, "?");

    p.setFont(SerifFont(20, true));
    p.setPen(QColor(255, 240, 200));
    p.drawText(QRectF(66, 18, 172, 84), Qt::AlignCenter | Qt::TextWordWrap,
               "Вы хотите покинуть программу?");

    PaintFace(p, QRectF(54, 110, 54, 30), "Да", false);
    PaintFace(p, QRectF(148, 110, 54, 30), "Нет", false);
}

}  // namespace

const std::map<std::string, PicturePainter>& BoxPictures()
{
    static const std::map<std::string, PicturePainter> pictures = {
        {"about-decor", PaintAboutDecor},
        {"about-emblem", PaintEmblem},
        {"about-question", PaintQuestion},
        {"return", PaintReturn},
        {"exit-face", PaintExitFace},
        {"exit-yes", [](QPainter& p, const QRectF& r, bool) { PaintFace(p, r, "Да", false); }},
        {"exit-yes-pressed",
         [](QPainter& p, const QRectF& r, bool) { PaintFace(p, r, "Да", true); }},
        {"exit-no", [](QPainter& p, const QRectF& r, bool) { PaintFace(p, r, "Нет", false); }},
        {"exit-no-pressed",
         [](QPainter& p, const QRectF& r, bool) { PaintFace(p, r, "Нет", true); }},
    };
    return pictures;
}
