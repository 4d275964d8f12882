#pragma once

// The six pages of the notebook together, as the window and the replay tool
// drive them: a click by button, a text change by field.

#include "core/pages/coil_pages.h"
#include "core/pages/inductance_page.h"

namespace sorbalem {

class Pages {
 public:
  explicit Pages(PageContext context);

  // Sets the result labels' start texts, in the order the window has always
  // set them (Label4 … Label49, then Label50).
  void setStartTexts();

  // Runs the page handler of a calculation button. Returns false for the
  // buttons that belong to the window (Button2, Button5, Button11) and does
  // nothing for them. Exceptions of the calculation escape.
  bool click(Button button);

  // Runs the change handler of a field, if it has one (Edit2, Edit4, Edit5).
  void textChanged(Control field);
  static bool hasChangeHandler(Control field);

  const InductancePage& inductance() const { return inductance_; }

 private:
  PageContext c_;
  InductancePage inductance_;
  SingleLayerCoilPage singleLayer_;
  MultiLayerCoilPage multiLayer_;
  ToroidTurnsPage toroidTurns_;
  ToroidInductancePage toroidInductance_;
  TuningCapacitorPage tuningCapacitor_;
};

}  // namespace sorbalem
