#include "ui/svg_picture.h"

#include <QEvent>
#include <QPainter>

#include "ui/look.h"

namespace sorbalem::ui {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {}

SvgPicture::~SvgPicture() = default;

QSvgRenderer& SvgPicture::renderer() const {
  if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(resource_);
  return *renderer_;
}

QSize SvgPicture::pictureSize() const { return renderer().isValid() ? renderer().defaultSize() : QSize(); }

void SvgPicture::paintEvent(QPaintEvent*) {
  QSvgRenderer& drawing = renderer();
  if (!drawing.isValid()) return;
  const QRectF place(QPointF(0, 0), QSizeF(drawing.defaultSize()));
  QPainter painter(this);
  const QColor ink = lineColour(this);
  if (ink == QColor(Qt::black)) {
    drawing.render(&painter, place);
    return;
  }
  // The drawings are black lines on nothing: drawn into an image whose
  // coverage is then filled with the ink, they keep every line and its
  // smoothing, in that colour. At the device pixel ratio, so still crisp.
  const qreal ratio = painter.device()->devicePixelRatioF();
  if (tinted_.isNull() || tintedInk_ != ink || tinted_.devicePixelRatio() != ratio) {
    tinted_ = QImage((place.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    tinted_.setDevicePixelRatio(ratio);
    tinted_.fill(Qt::transparent);
    QPainter image(&tinted_);
    drawing.render(&image, place);
    image.setCompositionMode(QPainter::CompositionMode_SourceIn);
    image.fillRect(place, ink);
    tintedInk_ = ink;
  }
  painter.drawImage(QPointF(0, 0), tinted_);
}

void SvgPicture::changeEvent(QEvent* event) {
  // A new palette may mean another ink: paint again, and let the old image go.
  if (event->type() == QEvent::PaletteChange) {
    tinted_ = QImage();
    update();
  }
  QWidget::changeEvent(event);
}

}  // namespace sorbalem::ui
