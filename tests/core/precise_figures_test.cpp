// The figure beside a coil page's result: which result it belongs to, and
// the line that shows it in both languages.

#include "core/physics/precise_figures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/core/page_fixture.h"

namespace sorbalem {
namespace {

using enum Control;

TEST(PreciseNumber, FourSignificantDigitsInTheUsersSeparator) {
  struct Case {
    double value;
    const char* separator;
    const char* text;
  };
  constexpr Case kCases[] = {
      {102.18311, ",", "102,2"},  {31.417168, ".", "31.42"},  {0.48336868, ",", "0,4834"},
      {35.0, ",", "35"},          {9.99996, ",", "10"},       {99994.0, ",", "99990"},
      {123456.0, ",", "1,235E5"}, {0.000123456, ".", "1.235E-4"}, {0.0012345, ".", "0.001235"},
      {1000.0, ".", "1000"},      {0.0, ".", "0"},          {-2.5, ".", "-2.5"},
  };
  for (const Case& c : kCases) EXPECT_EQ(preciseNumber(c.value, c.separator), c.text) << c.value;
}

// The pages' own worked examples, and the coils they really give.
TEST(PreciseLine, SaysHowFarThePageIsOffInWords) {
  struct Case {
    PreciseInputs inputs;
    Language language;
    const char* line;
  };
  const Case kCases[] = {
      // 10 µH on 20 × 30 mm: the page's 31.2 turns are 1.3 % short, nothing to add.
      {{CoilPage::SingleLayer, {10, 20, 30}, 31.224991f}, Language::Russian, "Точный расчет: число витков ≈ 31,42"},
      // The help's multi-layer example: 141 turns give 190 µH, not 100.
      {{CoilPage::MultiLayer, {100, 10, 10, 5}, 141.21756f},
       Language::Russian,
       "Точный расчет: число витков ≈ 102,2. Витки страницы дадут ≈ 191 мкГн — на 91 % больше"},
      {{CoilPage::MultiLayer, {100, 10, 10, 5}, 141.21756f},
       Language::English,
       "Precise figure: number of turns ≈ 102.2. The page's turns give ≈ 191 µH, 91 % more"},
      // A short coil (l = D / 10), where the page's long-coil formula fails.
      {{CoilPage::SingleLayer, {10, 100, 10}, 7.4161985f}, Language::Russian,
       "Точный расчет: число витков ≈ 7,059. Витки страницы дадут ≈ 11,04 мкГн — на 10 % больше"},
      {{CoilPage::ToroidTurns, {10, 20, 10, 5, 100}, 6.6208892f},
       Language::Russian,
       "Точный расчет: число витков ≈ 12,01 (µ ± 20 %: 10,96…13,43). Витки страницы дадут ≈ 3,038 мкГн — в 3,3 "
       "раза меньше"},
      {{CoilPage::ToroidInductance, {10, 12.7, 7.7, 4.83, 10}, 1.62f},
       Language::English,
       "Precise figure: inductance ≈ 0.4834 µH (µ ± 20 %: 0.3867…0.58). The page's formula gives ≈ 1.62 µH, 3.4 "
       "times as much"},
      {{CoilPage::SingleLayer, {-10, 20, 30}, NAN}, Language::Russian,
       "Точный расчет: для этих величин такой катушки нет"},
      {{CoilPage::ToroidInductance, {10, 7.7, 12.7, 4.83, 10}, -1.62f}, Language::English,
       "Precise figure: no such coil exists for these values"},
  };
  for (const Case& c : kCases) {
    const std::string separator = c.language == Language::Russian ? "," : ".";
    EXPECT_EQ(preciseLine(computePreciseFigure(c.inputs), c.language, separator), c.line);
  }
}

TEST(PreciseFigure, TurnsFollowTheSquareLawAndTheRangeBracketsThem) {
  const PreciseFigure turns = computePreciseFigure({CoilPage::ToroidTurns, {47, 22, 8, 8, 100}, 9.59f});
  EXPECT_LT(turns.low, turns.value);
  EXPECT_GT(turns.high, turns.value);
  // µ + 20 % needs 1/√1.2 of the turns.
  EXPECT_NEAR(turns.low / turns.value, 1 / std::sqrt(1.2), 1e-12);
  const PreciseFigure four =
      computePreciseFigure({CoilPage::SingleLayer, {4 * 47.0, 20, 30}, 1});
  const PreciseFigure one = computePreciseFigure({CoilPage::SingleLayer, {47.0, 20, 30}, 1});
  EXPECT_NEAR(four.value / one.value, 2, 1e-12);
}

// A line belongs to the result shown beside it: it changes when that result
// does, and stays while a failed or refused calculation leaves the result.
class PreciseRecordTest : public testing::PageFixture {
 protected:
  double figure() const { return window.precise().figure(CoilPage::SingleLayer)->value; }
};

TEST_F(PreciseRecordTest, FollowsTheResultItBelongsTo) {
  EXPECT_FALSE(window.precise().figure(CoilPage::SingleLayer));
  type(Edit3, "10");
  type(Edit4, "20");
  type(Edit5, "30");
  const auto before = window.precise().serial();
  click(Button6);
  EXPECT_EQ(window.precise().serial(), before + 1);
  EXPECT_EQ(window.precise().lastPage(), CoilPage::SingleLayer);
  const double first = figure();
  EXPECT_NEAR(first, 31.417, 1e-3);

  // Typing changes neither the result nor its figure.
  type(Edit3, "40");
  EXPECT_EQ(figure(), first);
  // A conversion error leaves both.
  type(Edit5, "x");
  click(Button6);
  EXPECT_EQ(takeBoxes().size(), 1u);
  EXPECT_EQ(figure(), first);
  // A refused calculation too.
  type(Edit5, "");
  click(Button6);
  EXPECT_EQ(takeBoxes().size(), 1u);
  EXPECT_EQ(figure(), first);
  // A division by zero after the conversions.
  type(Edit4, "0");
  type(Edit5, "30");
  click(Button6);
  EXPECT_EQ(takeBoxes().size(), 1u);
  EXPECT_EQ(text(Label16), "Число витков катушки = 31.2 витков");
  EXPECT_EQ(figure(), first);
  // A new result, a new figure: four times the inductance, twice the turns.
  type(Edit4, "20");
  click(Button6);
  EXPECT_NEAR(figure() / first, 2, 1e-12);
  // Other pages keep their own.
  EXPECT_FALSE(window.precise().figure(CoilPage::MultiLayer));
}

TEST_F(PreciseRecordTest, ReadsTheFieldsWithTheUsersSeparator) {
  window.setSeparator(",");
  type(Edit15, "10");
  type(Edit16, "12,7");
  type(Edit17, "7,7");
  type(Edit18, "4,83");
  type(Edit19, "10");
  click(Button9);
  const auto f = window.precise().figure(CoilPage::ToroidInductance);
  ASSERT_TRUE(f);
  EXPECT_NEAR(f->value, 0.4834, 1e-4);
  EXPECT_NEAR(f->pageCoilInductance, 1.62, 1e-3);
}

}  // namespace
}  // namespace sorbalem
