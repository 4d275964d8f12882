#pragma once

// The design's text colours as RGB, and the shades they take on a dark
// desktop: the designed blue, maroon and purple are too dark to read on a
// dark window, so there each is lightened, hue kept, just until it reaches
// the WCAG contrast a text needs. On a light background nothing changes.
// Shared by the desktop window and the browser edition.

#include <cstdint>
#include <optional>

#include "core/control_table.h"

namespace sorbalem {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

// WCAG 2 contrast ratios: what a text needs, and what a line of a drawing does.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLineContrast = 3.0;

// The colour as designed; none for Inherit and WindowText (the palette's).
std::optional<Rgb> designedRgb(Colour colour);

double relativeLuminance(Rgb colour);
double contrastRatio(Rgb a, Rgb b);

// A dark scheme draws light text on a dark background.
bool isDark(Rgb background, Rgb text);

// `colour` with its HSL lightness moved away from `background` (raised on a
// dark one, lowered on a light one), hue and saturation kept, by no more than
// it takes to reach `ratio`; unchanged when it reaches it already.
Rgb readableOn(Rgb colour, Rgb background, double ratio = kTextContrast);

// The colour a text of the design colour is drawn in, on `background` with
// the scheme's own `text` colour: the designed colour under a light scheme;
// under a dark one its readable shade, and black (in the design, the text
// colour) the scheme's text colour, as Inherit and WindowText always are.
Rgb shownColour(Colour colour, Rgb background, Rgb text);

// The colour the drawings' lines take: black as designed on a light
// background, the scheme's text colour on a dark one.
Rgb lineColour(Rgb background, Rgb text);

}  // namespace sorbalem
