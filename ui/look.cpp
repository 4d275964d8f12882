#include "ui/look.h"

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace sorbalem::ui {

namespace {
const QString kDesignFamily = QStringLiteral("MS Sans Serif");
}

void substituteDesignFont() { QFont::insertSubstitution(kDesignFamily, QStringLiteral("Liberation Sans")); }

QFont designFont(int pixelHeight, bool bold) {
  // Naming the substitute itself spares Qt a failed lookup of the design
  // family, and its fallback list, for every font: a sixth of start-up.
  QFont font(QFont::substitute(kDesignFamily));
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

QScreen* screenForBoxes() {
  if (QWidget* active = QApplication::activeWindow()) return active->screen();
  return QGuiApplication::primaryScreen();
}

void setTextColour(QWidget* widget, Colour colour) {
  QColor value;
  switch (colour) {
    case Colour::Inherit:
    case Colour::WindowText: return;
    case Colour::Black: value = QColor(0x00, 0x00, 0x00); break;
    case Colour::Blue: value = QColor(0x00, 0x00, 0xFF); break;
    case Colour::Maroon: value = QColor(0x80, 0x00, 0x00); break;
    case Colour::Purple: value = QColor(0x80, 0x00, 0x80); break;
    case Colour::Red: value = QColor(0xFF, 0x00, 0x00); break;
  }
  QPalette palette = widget->palette();
  // A label paints with WindowText, a field with Text, a button or a tab with
  // ButtonText; one colour per control, so set all three.
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, value);
  widget->setPalette(palette);
}

}  // namespace sorbalem::ui
