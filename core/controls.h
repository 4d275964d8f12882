#pragma once

// Every control of the main window by the name it has always had, and the
// interfaces through which the pages reach the window.
//
//   controlName(Control::Label50)  -> "Label50"
//   controlFromName("Button12")    -> Control::Button12
//   controlFromName("Label52")     -> nothing

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sorbalem {

// clang-format off
enum class Control : std::uint8_t {
  // The fields and labels come first: the texts a page reads and writes fill
  // a dense array indexed by them.
  Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13,
  Edit14, Edit15, Edit16, Edit17, Edit18, Edit19, Edit20, Edit21, Edit22, Edit23, Edit24, Edit25,
  Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12,
  Label13, Label14, Label15, Label16, Label17, Label18, Label19, Label20, Label21, Label22, Label23,
  Label24, Label25, Label26, Label27, Label28, Label29, Label30, Label31, Label32, Label33, Label34,
  Label35, Label36, Label37, Label38, Label39, Label40, Label41, Label42, Label43, Label44, Label45,
  Label46, Label47, Label48, Label49, Label50, Label51,
  Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9, Button10,
  Button11, Button12, Button13,
  Image1, Image2, Image3, Image4, Image5, Image6,
  Notebook,
};
// clang-format on

enum class ControlKind : std::uint8_t { Edit, Label, Button, Picture, Notebook };

// The runs of the enum, each numbered from 1 in its kind.
constexpr int kEditCount = static_cast<int>(Control::Label1) - static_cast<int>(Control::Edit1);
constexpr int kLabelCount = static_cast<int>(Control::Button1) - static_cast<int>(Control::Label1);
constexpr int kButtonCount = static_cast<int>(Control::Image1) - static_cast<int>(Control::Button1);
// Fields and labels: the controls whose texts the pages read and write.
constexpr int kTextControlCount = kEditCount + kLabelCount;

constexpr ControlKind kindOf(Control c) {
  if (c < Control::Label1) return ControlKind::Edit;
  if (c < Control::Button1) return ControlKind::Label;
  if (c < Control::Image1) return ControlKind::Button;
  if (c < Control::Notebook) return ControlKind::Picture;
  return ControlKind::Notebook;
}
constexpr bool isEdit(Control c) { return kindOf(c) == ControlKind::Edit; }
constexpr bool isButton(Control c) { return kindOf(c) == ControlKind::Button; }
constexpr bool hasText(Control c) { return c < Control::Button1; }
// The index of a field's or label's text among kTextControlCount.
constexpr int textIndex(Control c) { return static_cast<int>(c); }

// "Edit7", "Label50", "Button12", "Image3", "TabbedNotebook1".
std::string controlName(Control control);
std::optional<Control> controlFromName(std::string_view name);

// Reads and writes the texts of the window's fields and labels. The window
// implements it over its widgets (a write is on screen at once); everything
// without a window uses WindowModel.
class TextPort {
 public:
  virtual ~TextPort() = default;
  virtual std::string text(Control control) const = 0;
  virtual void setText(Control control, const std::string& text) = 0;
};

// The boxes a handler or the application's error handling may show. Each
// returns when the user has closed the box.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A page's message about a missing input.
  virtual void showMessage(const std::string& text) = 0;
  // An error that ended a handler, with the box's final text (full stop included).
  virtual void showError(const std::string& text) = 0;
  // What pow and sqrt report: "sqrt: DOMAIN error".
  virtual void showMathError(const std::string& text) = 0;
};

}  // namespace sorbalem
