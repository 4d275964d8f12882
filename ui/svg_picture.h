#pragma once

#include <QImage>
#include <QSvgRenderer>
#include <QWidget>
#include <memory>

namespace sorbalem::ui {

// A drawing at its own pixel size, at the control's top left corner, never
// stretched: a control smaller than its drawing cuts it off at the right or
// bottom, a larger one leaves the rest empty. Painted as vectors, so it stays
// crisp at any device pixel ratio. The drawing is read on first use, so the
// pages behind the front one cost nothing at start-up. Its lines are black as
// designed; on a dark palette they take the palette's text colour (see
// lineColour()), and follow a change of the palette.
class SvgPicture : public QWidget {
  Q_OBJECT

 public:
  SvgPicture(const QString& resource, QWidget* parent);
  ~SvgPicture() override;

  // The drawing's own size; empty when the resource could not be read.
  QSize pictureSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QSvgRenderer& renderer() const;

  QString resource_;
  mutable std::unique_ptr<QSvgRenderer> renderer_;
  // The drawing in another colour than black, at the device pixel ratio it
  // was last painted at.
  QImage tinted_;
  QColor tintedInk_;
};

}  // namespace sorbalem::ui
