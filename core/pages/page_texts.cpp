#include "core/pages/page_texts.h"

#include <array>

namespace sorbalem {
namespace texts {

using enum Control;

// Inductance page.
const ShownText kResults{Label5, "Результаты расчета"};
const ShownText kInductance{Label6, "Величина индуктивности = ", 5, "  мкГн"};
const ShownText kAcceptQuestion{Label7, "Результаты расчета устраивают? (Да/Нет)"};
const ShownText kLcProduct{Label9, "Вспомогательная величина LC =", 5};  // Latin L and C
const ShownText kInductanceField{Edit24, "", 15};
const ShownText kInductanceCaption{Label50, "Индуктивность катушки, мкГн"};
const ShownText kCapacitance{Label6, "Величина емкости конденсатора = ", 5, "  пф"};
const ShownText kAccepted{Label8, "Расчет выполнен"};
const ShownText kCoilPage1Inductance{Edit3, "", 15};
const ShownText kCoilPage2Inductance{Edit6, "", 15};
const ShownText kCoilPage3Inductance{Edit10, "", 15};
const ShownText kNewCapacitance{Label7, "Введите новую величину емкости "};
const ShownText kPressCalculate{Label4, "Нажмите клавишу<Выполнить расчет>"};
const ShownText kRememberedInductance{Edit25, "", 15};
const ShownText kRememberedCapacitance{Label6, " Величина емкости = ", 5, " пФ"};
const ShownText kCleared[5] = {{Label4, ""}, {Label5, ""}, {Label6, ""}, {Label8, ""}, {Label9, ""}};

// Coil pages.
constexpr std::string_view kHeading = "Результат расчета";
constexpr std::string_view kTurnsPrefix = "Число витков катушки = ";
const ShownText kSingleLayerHint{Label13, "Нажмите на клавишу <Выполнить расчет>"};
const ShownText kSingleLayerHeading{Label15, kHeading};
const ShownText kSingleLayerTurns{Label16, kTurnsPrefix, 3, " витков"};
const ShownText kMultiLayerHeading{Label22, kHeading};
const ShownText kMultiLayerTurns{Label23, kTurnsPrefix, 3, " витков"};
const ShownText kToroidTurnsHeading{Label32, kHeading};
const ShownText kToroidTurns{Label33, kTurnsPrefix, 4, " витков"};
const ShownText kToroidInductanceHeading{Label40, kHeading};
const ShownText kToroidInductance{Label41, "Индуктивность катушки = ", 4, " мкГн"};
// С0 with a Cyrillic Es, "min"/"max" in Latin letters.
const ShownText kTuningHeading{Label47, kHeading};
const ShownText kTuningMinimum{Label48, "Емкость С0min  =  ", 4, " пф"};
const ShownText kTuningMaximum{Label49, "Емкость С0max  =  ", 4, " пф"};

}  // namespace texts

namespace {

using enum Control;
using namespace texts;

constexpr std::string_view kMissingFrequency = "Введите недостающую величину - частоту";
constexpr std::string_view kMissingInputs = "Введите недостающие величины";

// Button1 runs the inductance course with Edit24 empty, else the capacitance course.
constexpr Control kButton1Checked[] = {Edit1};
constexpr Control kButton1Converted[] = {Edit1, Edit2};
const ShownText kButton1Writes[] = {kInductanceCaption, kResults,   kInductance,     kCapacitance,
                                    kAcceptQuestion,    kLcProduct, kInductanceField};
const ShownText kButton3Writes[] = {kAccepted, kCoilPage1Inductance, kCoilPage2Inductance,
                                    kCoilPage3Inductance};
const ShownText kButton4Writes[] = {kCleared[0], kCleared[1], kCleared[2],
                                    kCleared[3], kCleared[4], kNewCapacitance};
const ShownText kButton12Writes[] = {kRememberedCapacitance};
const ShownText kButton13Writes[] = {kRememberedInductance};
const ShownText kEdit2Writes[] = {kPressCalculate};

constexpr Control kButton6Checked[] = {Edit3, Edit4, Edit5};
constexpr Control kButton6Converted[] = {Edit4, Edit5, Edit3};
const ShownText kButton6Writes[] = {kSingleLayerHeading, kSingleLayerTurns};
const ShownText kHintWrites[] = {kSingleLayerHint};

// The winding thickness Edit9 is converted without a check.
constexpr Control kButton7Checked[] = {Edit6, Edit7, Edit8};
constexpr Control kButton7Converted[] = {Edit7, Edit9, Edit8, Edit6};
const ShownText kButton7Writes[] = {kMultiLayerHeading, kMultiLayerTurns};

constexpr Control kButton8Checked[] = {Edit10, Edit11, Edit12, Edit13, Edit14};
constexpr Control kButton8Converted[] = {Edit11, Edit12, Edit13, Edit10, Edit14};
const ShownText kButton8Writes[] = {kToroidTurnsHeading, kToroidTurns};

constexpr Control kButton9Checked[] = {Edit15, Edit16, Edit17, Edit18, Edit19};
constexpr Control kButton9Converted[] = {Edit16, Edit17, Edit18, Edit19, Edit15};
const ShownText kButton9Writes[] = {kToroidInductanceHeading, kToroidInductance};

constexpr Control kButton10Checked[] = {Edit20, Edit21, Edit22, Edit23};
constexpr Control kButton10Converted[] = {Edit20, Edit22, Edit23, Edit21};
const ShownText kButton10Writes[] = {kTuningHeading, kTuningMinimum, kTuningMaximum};

const HandlerFacts kHandlers[] = {
    {.handler = Handler::Button1Click,
     .missingInput = kMissingFrequency,
     .checked = kButton1Checked,
     .converted = kButton1Converted,
     .writes = kButton1Writes,
     .mayReportPow = true},
    {.handler = Handler::Button3Click, .writes = kButton3Writes},
    {.handler = Handler::Button4Click, .writes = kButton4Writes},
    {.handler = Handler::Button12Click, .writes = kButton12Writes},
    {.handler = Handler::Button13Click, .writes = kButton13Writes},
    {.handler = Handler::Edit2Change, .writes = kEdit2Writes},
    {.handler = Handler::Button6Click,
     .missingInput = kMissingInputs,
     .checked = kButton6Checked,
     .converted = kButton6Converted,
     .writes = kButton6Writes,
     .mayReportPow = true,
     .mayReportSqrt = true},
    {.handler = Handler::Edit4Change, .writes = kHintWrites},
    {.handler = Handler::Edit5Change, .writes = kHintWrites},
    {.handler = Handler::Button7Click,
     .missingInput = kMissingInputs,
     .checked = kButton7Checked,
     .converted = kButton7Converted,
     .writes = kButton7Writes,
     .mayReportPow = true,
     .mayReportSqrt = true},
    {.handler = Handler::Button8Click,
     .missingInput = kMissingInputs,
     .checked = kButton8Checked,
     .converted = kButton8Converted,
     .writes = kButton8Writes,
     .mayReportSqrt = true},
    {.handler = Handler::Button9Click,
     .missingInput = kMissingInputs,
     .checked = kButton9Checked,
     .converted = kButton9Converted,
     .writes = kButton9Writes,
     .mayReportPow = true},
    {.handler = Handler::Button10Click,
     .missingInput = kMissingInputs,
     .checked = kButton10Checked,
     .converted = kButton10Converted,
     .writes = kButton10Writes},
};

// Label4 … Label49 in the order of the pages, Label50 last.
const ShownText kStartTexts[] = {
    {Label4, ""},  {Label5, "Для справки нажимать <F1>"},
    {Label6, ""},  {Label7, ""},
    {Label8, ""},  {Label9, ""},
    {Label13, ""}, {Label15, ""},
    {Label16, ""}, {Label22, ""},
    {Label23, ""}, {Label32, ""},
    {Label33, ""}, {Label40, ""},
    {Label41, ""}, {Label47, ""},
    {Label48, ""}, {Label49, ""},
    {Label50, ""},
};

}  // namespace

const HandlerFacts* factsOf(Handler handler) {
  for (const HandlerFacts& facts : kHandlers)
    if (facts.handler == handler) return &facts;
  return nullptr;
}

std::span<const HandlerFacts> pageHandlers() { return kHandlers; }
std::span<const ShownText> startTexts() { return kStartTexts; }

}  // namespace sorbalem
