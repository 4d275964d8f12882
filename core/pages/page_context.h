#pragma once

#include <string>

#include "core/calculations.h"
#include "core/controls.h"
#include "core/number_text.h"
#include "core/pages/page_texts.h"

namespace sorbalem {

// What a page handler works with: the window's texts, the boxes and the
// user's number settings (read at each conversion, so a change of the locale
// applies from the next one on).
struct PageContext {
  TextPort& ui;
  Dialogs& dialogs;
  const FormatSettings& format;

  bool isEmpty(Control field) const { return ui.text(field).empty(); }

  // Reads a field afresh and converts it; the conversion names the field's text.
  Ext quantity(Control field) const { return StrToFloat(ui.text(field), format); }

  // True when every field the handler checks is filled; otherwise shows its
  // missing-input message. The checks run before any conversion, so an empty
  // field wins over a bad one.
  bool allFilled(Handler handler) const {
    const HandlerFacts& facts = *factsOf(handler);
    for (Control field : facts.checked) {
      if (isEmpty(field)) {
        dialogs.showMessage(std::string(facts.missingInput));
        return false;
      }
    }
    return true;
  }

  // A literal text.
  void show(const ShownText& text) const { ui.setText(text.control, std::string(text.prefix)); }
  // Prefix, the value in the general format at the text's precision, unit.
  void show(const ShownText& text, Ext value) const {
    ui.setText(text.control, std::string(text.prefix) +
                                 FloatToStrF(value.value(), ffGeneral, text.precision, 0, format) +
                                 std::string(text.unit));
  }
};

// A field as a calculation's argument: converted afresh at every use.
struct Field {
  const PageContext& context;
  Control control;
  Ext operator()() const { return context.quantity(control); }
};

}  // namespace sorbalem
