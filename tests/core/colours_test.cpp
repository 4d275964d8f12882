// The designed text colours and their shades on dark backgrounds.
#include "core/colours.h"

#include <gtest/gtest.h>

#include <array>

namespace sorbalem {
namespace {

constexpr std::array kDesigned = {Colour::Black, Colour::Blue, Colour::Maroon, Colour::Purple, Colour::Red};

TEST(Colours, WcagFigures) {
  EXPECT_DOUBLE_EQ(contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio({255, 255, 255}, {0, 0, 0}), 21.0);
  EXPECT_NEAR(contrastRatio({0x77, 0x77, 0x77}, {255, 255, 255}), 4.48, 0.01);  // the classic near miss
  EXPECT_NEAR(contrastRatio({0xFF, 0, 0}, {255, 255, 255}), 4.00, 0.01);
  EXPECT_NEAR(contrastRatio({0, 0, 0xFF}, {255, 255, 255}), 8.59, 0.01);
  EXPECT_TRUE(isDark({0x35, 0x35, 0x35}, {0xFF, 0xFF, 0xFF}));
  EXPECT_FALSE(isDark({0xEF, 0xEF, 0xEF}, {0, 0, 0}));
}

TEST(Colours, LightBackgroundsKeepTheDesign) {
  const Rgb black{0, 0, 0};
  for (const Rgb background :
       {Rgb{0xFF, 0xFF, 0xFF}, Rgb{0xEF, 0xEF, 0xEF}, Rgb{0xF6, 0xF5, 0xF4}, Rgb{0xC0, 0xC0, 0xC0}}) {
    for (const Colour colour : kDesigned)
      EXPECT_EQ(shownColour(colour, background, black), *designedRgb(colour));
    EXPECT_EQ(shownColour(Colour::WindowText, background, Rgb{0x2E, 0x34, 0x36}), (Rgb{0x2E, 0x34, 0x36}));
    EXPECT_EQ(lineColour(background, Rgb{0x2E, 0x34, 0x36}), black);
  }
  EXPECT_EQ(designedRgb(Colour::Blue), (Rgb{0x00, 0x00, 0xFF}));
  EXPECT_EQ(designedRgb(Colour::Maroon), (Rgb{0x80, 0x00, 0x00}));
  EXPECT_EQ(designedRgb(Colour::Purple), (Rgb{0x80, 0x00, 0x80}));
  EXPECT_EQ(designedRgb(Colour::Red), (Rgb{0xFF, 0x00, 0x00}));
  EXPECT_FALSE(designedRgb(Colour::Inherit).has_value());
}

// The hue of the designed primaries shows in which channels are equal.
bool sameHue(Colour colour, Rgb c) {
  switch (colour) {
    case Colour::Blue: return c.r == c.g && c.g < c.b;
    case Colour::Maroon:
    case Colour::Red: return c.g == c.b && c.b < c.r;
    case Colour::Purple: return c.r == c.b && c.g < c.r;
    default: return c.r == c.g && c.g == c.b;
  }
}

TEST(Colours, DarkBackgroundsGetReadableShadesOfTheSameHue) {
  const Rgb white{0xFF, 0xFF, 0xFF};
  for (const Rgb background : {Rgb{0x35, 0x35, 0x35}, Rgb{0x2D, 0x2D, 0x2D}, Rgb{0x1E, 0x1E, 0x1E},
                               Rgb{0x00, 0x00, 0x00}, Rgb{0x50, 0x50, 0x50}, Rgb{0x20, 0x24, 0x40}}) {
    for (const Colour colour : kDesigned) {
      const Rgb designed = *designedRgb(colour);
      const Rgb shown = shownColour(colour, background, white);
      const double contrast = contrastRatio(shown, background);
      EXPECT_GE(contrast, kTextContrast) << static_cast<int>(colour);
      EXPECT_TRUE(sameHue(colour, shown)) << static_cast<int>(colour);
      EXPECT_GE(relativeLuminance(shown), relativeLuminance(designed));
      // Lightened only as far as it takes, not washed out to white; a
      // colour readable as designed stays.
      if (contrastRatio(designed, background) >= kTextContrast) {
        EXPECT_EQ(shown, designed);
      } else if (colour != Colour::Black) {
        EXPECT_LT(contrast, kTextContrast + 0.2) << static_cast<int>(colour);
      }
    }
    EXPECT_EQ(shownColour(Colour::Black, background, white), white);  // the scheme's text colour
    EXPECT_EQ(lineColour(background, white), white);
  }
}

TEST(Colours, SchemeTextTooFaintIsLightenedToo) {
  const Rgb background{0x30, 0x30, 0x30}, faint{0x60, 0x60, 0x70};
  EXPECT_GE(contrastRatio(shownColour(Colour::Black, background, faint), background), kTextContrast);
  EXPECT_GE(contrastRatio(lineColour(background, faint), background), kLineContrast);
  // On a light background a colour is darkened instead.
  const Rgb dark = readableOn({0xFF, 0x00, 0x00}, {0xFF, 0xFF, 0xFF});
  EXPECT_GE(contrastRatio(dark, {0xFF, 0xFF, 0xFF}), kTextContrast);
  EXPECT_TRUE(sameHue(Colour::Red, dark));
}

}  // namespace
}  // namespace sorbalem
