#include "core/pages/pages.h"

namespace sorbalem {

Pages::Pages(PageContext context)
    : c_(context),
      inductance_(context),
      singleLayer_(context),
      multiLayer_(context),
      toroidTurns_(context),
      toroidInductance_(context),
      tuningCapacitor_(context) {}

void Pages::setStartTexts() {
  using C = Control;
  c_.write(C::Label4, "");
  c_.write(C::Label5, "Для справки нажимать <F1>");
  for (C label : {C::Label6, C::Label7, C::Label8, C::Label9, C::Label13, C::Label15, C::Label16,
                  C::Label22, C::Label23, C::Label32, C::Label33, C::Label40, C::Label41,
                  C::Label47, C::Label48, C::Label49, C::Label50})
    c_.write(label, "");
}

bool Pages::click(Button button) {
  switch (button) {
    case Button::Button1: inductance_.Button1Click(); return true;
    case Button::Button3: inductance_.Button3Click(); return true;
    case Button::Button4: inductance_.Button4Click(); return true;
    case Button::Button12: inductance_.Button12Click(); return true;
    case Button::Button13: inductance_.Button13Click(); return true;
    case Button::Button6: singleLayer_.Button6Click(); return true;
    case Button::Button7: multiLayer_.Button7Click(); return true;
    case Button::Button8: toroidTurns_.Button8Click(); return true;
    case Button::Button9: toroidInductance_.Button9Click(); return true;
    case Button::Button10: tuningCapacitor_.Button10Click(); return true;
    case Button::Button2:
    case Button::Button5:
    case Button::Button11: return false;
  }
  return false;
}

bool Pages::hasChangeHandler(Control field) {
  return field == Control::Edit2 || field == Control::Edit4 || field == Control::Edit5;
}

void Pages::textChanged(Control field) {
  switch (field) {
    case Control::Edit2: inductance_.Edit2Change(); break;
    case Control::Edit4: singleLayer_.Edit4Change(); break;
    case Control::Edit5: singleLayer_.Edit5Change(); break;
    default: break;
  }
}

}  // namespace sorbalem
