#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace sorbalem::ui {

QPoint openingPlace(const QRect& designed, const QRect& available) {
  if (designed.width() > available.width() || designed.height() > available.height())
    return available.topLeft();
  // Only the far edges can stick out of a screen whose area holds the
  // design place; the near ones matter on a screen that begins beyond it.
  const int left = std::clamp(designed.left(), available.left(), available.right() + 1 - designed.width());
  const int top = std::clamp(designed.top(), available.top(), available.bottom() + 1 - designed.height());
  return {left, top};
}

QScreen* screenAt(const QRect& designed) {
  QScreen* screen = QGuiApplication::screenAt(designed.topLeft());
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

QPoint centringShift(const QSize& grown) {
  return {std::max(grown.width(), 0) / 2, std::max(grown.height(), 0) / 2};
}

QMargins frameMargins(const QWidget* window) {
  const QRect outer = window->frameGeometry();
  const QRect inner = window->geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

}  // namespace sorbalem::ui
