#include "ui/svg_picture.h"

#include <QPainter>

namespace sorbalem::ui {

SvgPicture::SvgPicture(const QString& resource, QWidget* parent)
    : QWidget(parent), renderer_(resource) {}

QSize SvgPicture::pictureSize() const {
  return renderer_.isValid() ? renderer_.defaultSize() : QSize();
}

void SvgPicture::paintEvent(QPaintEvent*) {
  if (!renderer_.isValid()) return;
  QPainter painter(this);
  renderer_.render(&painter, QRectF(QPointF(0, 0), QSizeF(renderer_.defaultSize())));
}

}  // namespace sorbalem::ui
