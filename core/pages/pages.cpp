#include "core/pages/pages.h"

namespace sorbalem {

Pages::Pages(PageContext context)
    : context_(context),
      inductance_(context),
      singleLayer_(context, precise_),
      multiLayer_(context, precise_),
      toroidTurns_(context, precise_),
      toroidInductance_(context, precise_),
      tuningCapacitor_(context) {}

void Pages::setStartTexts() {
  for (const ShownText& text : startTexts()) context_.show(text);
}

bool Pages::run(Handler handler) {
  switch (handler) {
    case Handler::Button1Click: inductance_.Button1Click(); return true;
    case Handler::Button3Click: inductance_.Button3Click(); return true;
    case Handler::Button4Click: inductance_.Button4Click(); return true;
    case Handler::Button12Click: inductance_.Button12Click(); return true;
    case Handler::Button13Click: inductance_.Button13Click(); return true;
    case Handler::Edit2Change: inductance_.Edit2Change(); return true;
    case Handler::Button6Click: singleLayer_.Button6Click(); return true;
    case Handler::Edit4Change: singleLayer_.Edit4Change(); return true;
    case Handler::Edit5Change: singleLayer_.Edit5Change(); return true;
    case Handler::Button7Click: multiLayer_.Button7Click(); return true;
    case Handler::Button8Click: toroidTurns_.Button8Click(); return true;
    case Handler::Button9Click: toroidInductance_.Button9Click(); return true;
    case Handler::Button10Click: tuningCapacitor_.Button10Click(); return true;
    default: return false;  // None, and the window's own (windowAction)
  }
}

}  // namespace sorbalem
