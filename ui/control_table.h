#pragma once

// The windows' controls as data: one row per control, in the order the forms
// were designed (later rows lie over earlier ones), with the design place,
// text, font and tab order. The builders below turn a row into a widget; what
// a control does is looked up by its name (see MainWindow).

#include <QList>
#include <span>
#include <string_view>

#include "ui/look.h"

class QString;
class QWidget;

namespace sorbalem::ui {

enum class Kind { Label, Edit, Button, Picture, Bevel };

inline constexpr int kNoTab = -1;
inline constexpr int kInheritFont = 0;  // the parent's font height
inline constexpr bool kBold = true;
inline constexpr bool kRegular = false;

struct ControlRow {
  std::string_view name;
  Kind kind;
  int left, top, width, height;
  int fontHeight;  // pixel height, or kInheritFont
  Colour colour;
  bool bold;
  int tabOrder;           // among the focusable controls of the same parent, or kNoTab
  std::string_view text;  // UTF-8 design text; for a picture, its resource path
};

struct PageRow {
  std::string_view caption;
  int helpContext;
  std::span<const ControlRow> controls;
};

// The six pages of the main window's notebook, in tab order.
std::span<const PageRow> notebookPages();
// The main window's own buttons, which lie over the notebook.
std::span<const ControlRow> windowButtons();
// The About box.
std::span<const ControlRow> aboutControls();

QString qText(std::string_view utf8);

// Creates the control of `row` as a child of `parent`, at its design place.
// A label is then sized to its text, as labels size themselves.
QWidget* buildControl(const ControlRow& row, QWidget* parent);

// Builds every row on `parent` and returns the focusable ones in tab order.
QList<QWidget*> buildControls(std::span<const ControlRow> rows, QWidget* parent);

}  // namespace sorbalem::ui
