#include "core/pages/inductance_page.h"

namespace sorbalem {
namespace {

constexpr const char* kResults = "Результаты расчета";
constexpr const char* kLcPrefix = "Вспомогательная величина LC =";  // Latin L and C

}  // namespace

void InductancePage::Button1Click() {
  if (c_.isEmpty(Control::Edit1)) {
    c_.dialogs.showMessage("Введите недостающую величину - частоту");
    return;
  }
  // The inductance field only chooses the calculation; its text is never read as a number.
  if (c_.isEmpty(Control::Edit24))
    calculateInductance();
  else
    calculateCapacitance();
}

void InductancePage::calculateInductance() {
  const Ext frequency = c_.quantity(Control::Edit1);
  fpu::storeInto(lcProduct_, CalcLcProduct(frequency));
  const Ext capacitance = c_.quantity(Control::Edit2);
  fpu::storeInto(inductance_, CalcInductance(lcProduct_, capacitance));
  // A store that overflowed above is reported by the first rendering below,
  // after the heading is already written.
  c_.write(Control::Label5, kResults);
  c_.write(Control::Label6, "Величина индуктивности = " + c_.general(inductance_, 5, 2) + "  мкГн");
  c_.write(Control::Label7, "Результаты расчета устраивают? (Да/Нет)");
  c_.write(Control::Label9, kLcPrefix + c_.general(lcProduct_, 5, 2));
  c_.write(Control::Edit24, FloatToStr(inductance_, c_.format));
}

void InductancePage::calculateCapacitance() {
  c_.write(Control::Label50, "Индуктивность катушки, мкГн");
  const Ext frequency = c_.quantity(Control::Edit1);
  const float lc = CalcLcProduct(frequency);
  const float capacitance = CalcCapacitance(lc, inductance_);
  // Recomputed from the capacitance, so it may differ from the stored
  // inductance in the last bit.
  const float recomputed = CalcInductance(lc, capacitance);
  c_.write(Control::Edit24, FloatToStr(recomputed, c_.format));
  c_.write(Control::Label5, kResults);
  c_.write(Control::Label6, "Величина емкости конденсатора = " + c_.general(capacitance, 5, 2) + "  пф");
  c_.write(Control::Label9, kLcPrefix + c_.general(lc, 5, 2));
}

void InductancePage::Button3Click() {
  c_.write(Control::Label8, "Расчет выполнен");
  const std::string text = TextOfDouble(inductance_, c_.format);
  c_.write(Control::Edit3, text);
  c_.write(Control::Edit6, text);
  c_.write(Control::Edit10, text);
}

void InductancePage::Button4Click() {
  for (Control label : {Control::Label4, Control::Label5, Control::Label6, Control::Label8, Control::Label9})
    c_.write(label, "");
  c_.write(Control::Label7, "Введите новую величину емкости ");
}

void InductancePage::Edit2Change() { c_.write(Control::Label4, "Нажмите клавишу<Выполнить расчет>"); }

void InductancePage::Button13Click() {
  rememberedLc_ = lcProduct_;
  c_.write(Control::Edit25, TextOfDouble(inductance_, c_.format));
}

void InductancePage::Button12Click() {
  const float capacitance = CalcCapacitance(rememberedLc_, inductance_);
  c_.write(Control::Label6, " Величина емкости = " + c_.general(capacitance, 5, 2) + " пФ");
}

}  // namespace sorbalem
