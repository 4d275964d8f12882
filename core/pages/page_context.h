#pragma once

#include "core/calculations.h"
#include "core/controls.h"
#include "core/number_text.h"

namespace sorbalem {

// What a page handler works with: the window's texts, the missing-input box
// and the user's number settings (read at each conversion, so a change of
// the locale applies from the next one on).
struct PageContext {
  TextPort& ui;
  Dialogs& dialogs;
  const FormatSettings& format;

  void write(Control c, const std::string& t) const { ui.setText(c, t); }
  bool isEmpty(Control c) const { return ui.text(c).empty(); }
  // Reads a field afresh and converts it; the conversion names the field's text.
  Ext quantity(Control c) const { return StrToFloat(ui.text(c), format); }
  std::string general(Extended v, int precision, int digits) const {
    return FloatToStrF(v, ffGeneral, precision, digits, format);
  }
};

// A field as a calculation's argument: converted afresh at every use.
struct Field {
  const PageContext& context;
  Control control;
  Ext operator()() const { return context.quantity(control); }
};

inline constexpr const char* kMissingInputs = "Введите недостающие величины";
inline constexpr const char* kResultHeading = "Результат расчета";

}  // namespace sorbalem
