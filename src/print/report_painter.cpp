#include "print/report_painter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// A line longer than this wraps rather than shrinking the table below readable.
constexpr int MaxColumns = 100;
constexpr qreal MaxPointSize = 11;
constexpr qreal MeasuringPointSize = 10;
constexpr qreal MarginMillimetres = 15;

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

class PagePainter {
public:
    PagePainter(QPainter& painter, const QRectF& page, const QFont& font,
                const PageHeading& heading, int pageCount)
        : painter_(painter),
          page_(page),
          font_(font),
          metrics_(font, painter.device()),
          heading_(heading),
          pageCount_(pageCount)
    {
    }

    qreal LineSpacing() const { return metrics_.lineSpacing(); }

    // The page below the heading and above the page number.
    QRectF Body() const
    {
        const qreal band = 2 * LineSpacing();
        return page_.adjusted(0, band, 0, -band);
    }

    void Frame(int pageNumber)
    {
        painter_.save();
        painter_.setFont(font_);
        QFont bold = font_;
        bold.setBold(true);
        const QRectF headingLine(page_.left(), page_.top(), page_.width(), LineSpacing());
        const QString right = ToQString(heading_.Right);
        painter_.drawText(headingLine, Qt::AlignRight | Qt::AlignVCenter, right);
        painter_.setFont(bold);
        const qreal leftWidth =
            page_.width() - metrics_.horizontalAdvance(right) - metrics_.horizontalAdvance("  ");
        const QString left = QFontMetricsF(bold, painter_.device())
                                 .elidedText(ToQString(heading_.Left), Qt::ElideRight, leftWidth);
        painter_.drawText(headingLine, Qt::AlignLeft | Qt::AlignVCenter, left);
        const qreal ruleY = headingLine.bottom() + LineSpacing() / 4;
        painter_.drawLine(QPointF(page_.left(), ruleY), QPointF(page_.right(), ruleY));
        painter_.setFont(font_);
        const QRectF foot(page_.left(), page_.bottom() - LineSpacing(), page_.width(),
                          LineSpacing());
        painter_.drawText(foot, Qt::AlignHCenter | Qt::AlignVCenter,
                          ToQString(PageNumberText(pageNumber, pageCount_)));
        painter_.restore();
    }

    void Lines(const std::vector<std::string>& lines)
    {
        painter_.save();
        painter_.setFont(font_);
        const QRectF body = Body();
        qreal baseline = body.top() + metrics_.ascent();
        for (const std::string& line : lines) {
            painter_.drawText(QPointF(body.left(), baseline), ToQString(line));
            baseline += LineSpacing();
        }
        painter_.restore();
    }

private:
    QPainter& painter_;
    QRectF page_;
    QFont font_;
    QFontMetricsF metrics_;
    const PageHeading& heading_;
    int pageCount_;
};

// The largest size (up to MaxPointSize) at which `columns` characters fill the width.
QFont FittedFont(QPaintDevice* device, qreal width, int columns)
{
    const QFontMetricsF measure(ReportFont(MeasuringPointSize), device);
    const qreal perColumn = measure.horizontalAdvance(QChar('0'));
    const qreal size = MeasuringPointSize * width / (perColumn * columns);
    // A hair smaller, so rounding in the font engine never pushes the last column over.
    return ReportFont(std::min(MaxPointSize, size * 0.995));
}

}  // namespace

void UseReportPageLayout(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter));
}

QFont ReportFont(qreal pointSize)
{
    QFont font;
    font.setFamilies({"DejaVu Sans Mono", "Liberation Mono"});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    return font;
}

bool PaintDocument(QPagedPaintDevice& device, const PrintDocument& document)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF page(QPointF(0, 0),
                      device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    const int columns = PrintColumns(document.Lines, MaxColumns);
    const QFont font = FittedFont(&device, page.width(), columns);

    // Pages are counted before the first is painted, for "N из M".
    PagePainter measuring(painter, page, font, document.Heading, 0);
    const int linesPerPage =
        static_cast<int>(std::floor(measuring.Body().height() / measuring.LineSpacing()));
    const auto pages = Paginate(document.Lines, columns, linesPerPage, document.PageStarts);
    const int pageCount = static_cast<int>(pages.size() + document.ExtraPages.size());

    PagePainter pagePainter(painter, page, font, document.Heading, pageCount);
    int pageNumber = 0;
    auto nextPage = [&] { return ++pageNumber == 1 || device.newPage(); };
    for (const auto& lines : pages) {
        if (!nextPage())
            return false;
        pagePainter.Frame(pageNumber);
        pagePainter.Lines(lines);
    }
    for (const auto& paintExtra : document.ExtraPages) {
        if (!nextPage())
            return false;
        pagePainter.Frame(pageNumber);
        painter.save();
        paintExtra(painter, pagePainter.Body());
        painter.restore();
    }
    return painter.end();
}
