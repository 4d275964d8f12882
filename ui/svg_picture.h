#pragma once

#include <QSvgRenderer>
#include <QWidget>
#include <memory>

namespace sorbalem::ui {

// A drawing at its own pixel size, at the control's top left corner, never
// stretched: a control smaller than its drawing cuts it off at the right or
// bottom, a larger one leaves the rest empty. Painted as vectors, so it stays
// crisp at any device pixel ratio. The drawing is read on first use, so the
// pages behind the front one cost nothing at start-up.
class SvgPicture : public QWidget {
  Q_OBJECT

 public:
  SvgPicture(const QString& resource, QWidget* parent);
  ~SvgPicture() override;

  // The drawing's own size; empty when the resource could not be read.
  QSize pictureSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QSvgRenderer& renderer() const;

  QString resource_;
  mutable std::unique_ptr<QSvgRenderer> renderer_;
};

}  // namespace sorbalem::ui
