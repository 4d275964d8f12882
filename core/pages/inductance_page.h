#pragma once

#include "core/pages/page_context.h"

namespace sorbalem {

// "Индуктивность": inductance from frequency and capacitance, capacitance for
// the stored inductance, accept/reject, and a remembered tuning product.
// The only page that keeps values between events.
class InductancePage {
 public:
  explicit InductancePage(PageContext context) : context_(context) {}

  void Button1Click();  // "Выполнить расчет"
  void Button3Click();  // "Да"
  void Button4Click();  // "Нет"
  void Edit2Change();
  void Button12Click();  // "Расчет емкости"
  void Button13Click();  // "Запомнить индуктивность"

  float lcProduct() const { return lcProduct_; }
  float inductance() const { return inductance_; }
  float rememberedLc() const { return rememberedLc_; }

 private:
  void calculateInductance();
  void calculateCapacitance();

  PageContext context_;
  float lcProduct_ = 0;     // µH·pF, from the last inductance calculation
  float inductance_ = 0;    // µH
  float rememberedLc_ = 0;  // µH·pF, kept by "Запомнить индуктивность"
};

}  // namespace sorbalem
