#include "ui/picture_view.h"

#include "ui/pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <functional>

namespace {

class PictureWidget : public QWidget {
public:
    using QWidget::QWidget;
    std::function<QPixmap()> Picture;
    std::function<void()> Clicked;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, Picture());
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            Clicked();
    }
};

}  // namespace

PictureView::PictureView(TImage& image, QWidget* parent, ModelDriver& driver)
    : ControlView(image, new PictureWidget(parent), driver),
      model_(image)
{
    auto* widget = static_cast<PictureWidget*>(Widget());
    widget->setFocusPolicy(Qt::NoFocus);
    widget->Picture = [this] {
        return DrawPicture(model_.Picture, QSize(model_.Width, model_.Height), model_.Enabled);
    };
    widget->Clicked = [this] { driver_.Run([this] { model_.Click(); }); };
}

void PictureView::RenderOwn()
{
    if (picture_ != model_.Picture || enabled_ != model_.Enabled) {
        picture_ = model_.Picture;
        enabled_ = model_.Enabled;
        Widget()->update();
    }
}
