#include "ui/svg_picture.h"

#include <QPainter>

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
  QPainter painter(this);
  drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(drawing.defaultSize())));
}

}  // namespace sorbalem::ui
