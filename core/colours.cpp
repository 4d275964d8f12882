#include "core/colours.h"

#include <algorithm>
#include <cmath>

namespace sorbalem {

namespace {

double linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

struct Hsl {
  double h, s, l;  // h in [0, 6), s and l in [0, 1]
};

Hsl toHsl(Rgb c) {
  const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  const double l = (max + min) / 2;
  const double d = max - min;
  if (d == 0) return {0, 0, l};
  const double s = d / (1 - std::abs(2 * l - 1));
  double h = max == r ? (g - b) / d : max == g ? (b - r) / d + 2 : (r - g) / d + 4;
  if (h < 0) h += 6;
  return {h, s, l};
}

Rgb toRgb(Hsl c) {
  const double chroma = (1 - std::abs(2 * c.l - 1)) * c.s;
  const double x = chroma * (1 - std::abs(std::fmod(c.h, 2) - 1));
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(c.h)) {
    case 0: r = chroma, g = x; break;
    case 1: r = x, g = chroma; break;
    case 2: g = chroma, b = x; break;
    case 3: g = x, b = chroma; break;
    case 4: r = x, b = chroma; break;
    default: r = chroma, b = x; break;
  }
  const double m = c.l - chroma / 2;
  const auto channel = [m](double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v + m, 0.0, 1.0) * 255));
  };
  return {channel(r), channel(g), channel(b)};
}

}  // namespace

std::optional<Rgb> designedRgb(Colour colour) {
  switch (colour) {
    case Colour::Inherit:
    case Colour::WindowText: return std::nullopt;
    case Colour::Black: return Rgb{0x00, 0x00, 0x00};
    case Colour::Blue: return Rgb{0x00, 0x00, 0xFF};
    case Colour::Maroon: return Rgb{0x80, 0x00, 0x00};
    case Colour::Purple: return Rgb{0x80, 0x00, 0x80};
    case Colour::Red: return Rgb{0xFF, 0x00, 0x00};
    case Colour::Green: return Rgb{0x00, 0x80, 0x00};
  }
  return std::nullopt;
}

double relativeLuminance(Rgb c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

double contrastRatio(Rgb a, Rgb b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool isDark(Rgb background, Rgb text) { return relativeLuminance(background) < relativeLuminance(text); }

Rgb readableOn(Rgb colour, Rgb background, double ratio) {
  if (contrastRatio(colour, background) >= ratio) return colour;
  // Below this luminance white stands out more than black does.
  const bool lighten = relativeLuminance(background) < 0.1791;
  Hsl hsl = toHsl(colour);
  // Steps of a thousandth: finer than the 8-bit channels, and few enough to
  // simply walk; the first shade that reaches the ratio is the one.
  const int start = static_cast<int>(std::lround(hsl.l * 1000));
  for (int step = start; step >= 0 && step <= 1000; step += lighten ? 1 : -1) {
    hsl.l = step / 1000.0;
    const Rgb shade = toRgb(hsl);
    if (contrastRatio(shade, background) >= ratio) return shade;
  }
  return lighten ? Rgb{0xFF, 0xFF, 0xFF} : Rgb{0x00, 0x00, 0x00};
}

Rgb shownColour(Colour colour, Rgb background, Rgb text) {
  const std::optional<Rgb> designed = designedRgb(colour);
  if (!designed) return text;
  if (!isDark(background, text)) return *designed;
  if (colour == Colour::Black) return readableOn(text, background);
  return readableOn(*designed, background);
}

Rgb lineColour(Rgb background, Rgb text) {
  if (!isDark(background, text)) return Rgb{0x00, 0x00, 0x00};
  return readableOn(text, background, kLineContrast);
}

}  // namespace sorbalem
