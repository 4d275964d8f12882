#pragma once

// The five pages that keep no values: each reads its fields, converts them in
// its fixed order, and writes a heading and a result line.

#include "core/pages/page_context.h"

namespace sorbalem {

// "Катушка 1": turns of a single-layer coil.
class SingleLayerCoilPage {
 public:
  explicit SingleLayerCoilPage(PageContext context) : context_(context) {}
  void Button6Click();
  void Edit4Change();
  void Edit5Change();

 private:
  PageContext context_;
};

// "Катушка 2": turns of a multi-layer coil between cheeks.
class MultiLayerCoilPage {
 public:
  explicit MultiLayerCoilPage(PageContext context) : context_(context) {}
  void Button7Click();

 private:
  PageContext context_;
};

// "Катушка 3": turns of a toroidal coil.
class ToroidTurnsPage {
 public:
  explicit ToroidTurnsPage(PageContext context) : context_(context) {}
  void Button8Click();

 private:
  PageContext context_;
};

// "Катушка 4": inductance of a toroidal coil.
class ToroidInductancePage {
 public:
  explicit ToroidInductancePage(PageContext context) : context_(context) {}
  void Button9Click();

 private:
  PageContext context_;
};

// "Конденсатор": range of a tuning capacitor network.
class TuningCapacitorPage {
 public:
  explicit TuningCapacitorPage(PageContext context) : context_(context) {}
  void Button10Click();

 private:
  PageContext context_;
};

}  // namespace sorbalem
