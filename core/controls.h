#pragma once

// The main window's controls that carry text, by the names they have always had.

#include <optional>
#include <string>
#include <string_view>

namespace sorbalem {

enum class Control : int {
#define SORBALEM_EDIT(n) Edit##n,
#define SORBALEM_LABEL(n) Label##n,
#include "core/controls.def"
#undef SORBALEM_EDIT
#undef SORBALEM_LABEL
};

constexpr int kEditCount = 25;
constexpr int kLabelCount = 51;
constexpr int kControlCount = kEditCount + kLabelCount;

enum class Button : int {
  Button1 = 1, Button2, Button3, Button4, Button5, Button6, Button7,
  Button8, Button9, Button10, Button11, Button12, Button13,
};

std::string_view controlName(Control control);
std::optional<Control> controlFromName(std::string_view name);
std::string buttonName(Button button);
std::optional<Button> buttonFromName(std::string_view name);

constexpr bool isEdit(Control control) { return static_cast<int>(control) < kEditCount; }

// Reads and writes the texts of the window's controls. The window implements
// it over its widgets (a write is on screen at once); tests and the replay
// tool implement it over a map.
class TextPort {
 public:
  virtual ~TextPort() = default;
  virtual std::string text(Control control) const = 0;
  virtual void setText(Control control, const std::string& text) = 0;
};

// The missing-input box.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void showMessage(const std::string& text) = 0;
};

}  // namespace sorbalem
