#include "core/pages/coil_pages.h"

#include <initializer_list>

namespace sorbalem {
namespace {

constexpr const char* kTurnsPrefix = "Число витков катушки = ";
constexpr const char* kTurnsUnit = " витков";

// True when every field is filled; otherwise shows the missing-input box.
// The checks run before any conversion, so an empty field wins over a bad one.
bool allFilled(const PageContext& c, std::initializer_list<Control> fields) {
  for (Control field : fields) {
    if (c.isEmpty(field)) {
      c.dialogs.showMessage(kMissingInputs);
      return false;
    }
  }
  return true;
}

// The heading goes up before the result is rendered, so an overflow of the
// result's own store shows with the heading already in place.
void showResult(const PageContext& c, Control heading, Control line, const std::string& prefix,
                float value, int precision, const std::string& unit) {
  c.write(heading, kResultHeading);
  c.write(line, prefix + c.general(value, precision, 1) + unit);
}

using C = Control;

}  // namespace

void SingleLayerCoilPage::Button6Click() {
  if (!allFilled(c_, {C::Edit3, C::Edit4, C::Edit5})) return;
  const Field inductance{c_, C::Edit3}, diameter{c_, C::Edit4}, length{c_, C::Edit5};
  const float turns = CalcSingleLayerTurns(Quantity::readFrom(inductance), Quantity::readFrom(diameter),
                                           Quantity::readFrom(length));
  showResult(c_, C::Label15, C::Label16, kTurnsPrefix, turns, 3, kTurnsUnit);
}

void SingleLayerCoilPage::Edit4Change() { c_.write(C::Label13, "Нажмите на клавишу <Выполнить расчет>"); }
void SingleLayerCoilPage::Edit5Change() { Edit4Change(); }

void MultiLayerCoilPage::Button7Click() {
  // The winding thickness is not checked: left empty, it fails as not a number.
  if (!allFilled(c_, {C::Edit6, C::Edit7, C::Edit8})) return;
  const Field inductance{c_, C::Edit6}, diameter{c_, C::Edit7}, cheeks{c_, C::Edit8},
      thickness{c_, C::Edit9};
  const float turns =
      CalcMultiLayerTurns(Quantity::readFrom(inductance), Quantity::readFrom(diameter),
                          Quantity::readFrom(cheeks), Quantity::readFrom(thickness));
  showResult(c_, C::Label22, C::Label23, kTurnsPrefix, turns, 3, kTurnsUnit);
}

void ToroidTurnsPage::Button8Click() {
  if (!allFilled(c_, {C::Edit10, C::Edit11, C::Edit12, C::Edit13, C::Edit14})) return;
  const Field inductance{c_, C::Edit10}, outer{c_, C::Edit11}, inner{c_, C::Edit12},
      thickness{c_, C::Edit13}, permeability{c_, C::Edit14};
  const float turns = CalcToroidTurns(Quantity::readFrom(inductance), Quantity::readFrom(outer),
                                      Quantity::readFrom(inner), Quantity::readFrom(thickness),
                                      Quantity::readFrom(permeability));
  showResult(c_, C::Label32, C::Label33, kTurnsPrefix, turns, 4, kTurnsUnit);
}

void ToroidInductancePage::Button9Click() {
  if (!allFilled(c_, {C::Edit15, C::Edit16, C::Edit17, C::Edit18, C::Edit19})) return;
  const Field turns{c_, C::Edit15}, outer{c_, C::Edit16}, inner{c_, C::Edit17},
      thickness{c_, C::Edit18}, permeability{c_, C::Edit19};
  const float inductance =
      CalcToroidInductance(Quantity::readFrom(turns), Quantity::readFrom(outer),
                           Quantity::readFrom(inner), Quantity::readFrom(thickness),
                           Quantity::readFrom(permeability));
  showResult(c_, C::Label40, C::Label41, "Индуктивность катушки = ", inductance, 4, " мкГн");
}

void TuningCapacitorPage::Button10Click() {
  if (!allFilled(c_, {C::Edit20, C::Edit21, C::Edit22, C::Edit23})) return;
  const Field c1Min{c_, C::Edit20}, c1Max{c_, C::Edit21}, c2{c_, C::Edit22}, c3{c_, C::Edit23};
  const TuningRange range = CalcTuningRange(Quantity::readFrom(c1Min), Quantity::readFrom(c1Max),
                                            Quantity::readFrom(c2), Quantity::readFrom(c3));
  // С0 with a Cyrillic Es, "min"/"max" in Latin letters.
  showResult(c_, C::Label47, C::Label48, "Емкость С0min  =  ", range.minimum, 4, " пф");
  c_.write(C::Label49, "Емкость С0max  =  " + c_.general(range.maximum, 4, 1) + " пф");
}

}  // namespace sorbalem
