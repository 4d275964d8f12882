// Rendering any extended value in the general format.
//
// Input: 10 bytes of an 80-bit pattern (or 4 or 8 bytes of a single or a
// double, widened), then the precision, the digits argument and a byte of
// flags (separator, how to take the pattern).
// Properties:
//   - NaN, the infinities, zeros and values below the smallest normal extended
//     have their fixed texts;
//   - every other normal value renders as a well-formed number text with at
//     most P significant digits (P clamped to 2..18), independent of the
//     digits argument, and FloatToStr is the rendering with P = 15;
//   - the text reads back through StrToFloat with the same separator to a
//     value within one unit of its P-th digit (unless the rounding carried it
//     past the largest extended value);
//   - unnormals, pseudo-denormals and the other encodings the unit no longer
//     makes only have to render without harm.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/exceptions.h"
#include "core/number_text.h"
#include "fuzz/byte_reader.h"
#include "fuzz/check.h"
#include "fuzz/number_grammar.h"

namespace {

using sorbalem::Extended;
using sorbalem::fuzz::ByteReader;
using sorbalem::fuzz::fail;
using sorbalem::fuzz::kSeparators;
using sorbalem::fuzz::quoted;
using sorbalem::fuzz::RenderedNumber;
using sorbalem::fuzz::require;


struct Pattern {
  std::uint64_t significand = 0;
  unsigned signAndExponent = 0;

  unsigned exponent() const { return signAndExponent & 0x7fff; }
  bool integerBit() const { return (significand >> 63) != 0; }
  Extended value() const { return Extended::fromBits(static_cast<std::uint16_t>(signAndExponent), significand); }
};

Pattern patternOf(Extended v) {
  Pattern p;
  p.significand = v.significand();
  p.signAndExponent = v.signExponent();
  return p;
}

std::string describe(const Pattern& p) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "pattern %04x:%016llx (%.21Lg)", p.signAndExponent,
                static_cast<unsigned long long>(p.significand), p.value().toLongDouble());
  return buf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteReader in(data, size);
  Pattern p;
  for (int k = 0; k < 8; ++k) p.significand |= static_cast<std::uint64_t>(in.byte()) << (8 * k);
  p.signAndExponent = in.word();
  const int precisionArgument = static_cast<std::int8_t>(in.byte());
  const int digitsArgument = static_cast<std::int8_t>(in.byte());
  const unsigned flags = in.byte();

  // How to take the bytes: as a normal extended (the integer bit set as a
  // normal value needs it), as a single or a double widened exactly (the
  // values the pages render), or as the raw 80 bits.
  switch ((flags >> 2) & 3) {
    case 0:
      if (p.exponent() != 0) p.significand |= 1ULL << 63;
      else p.significand &= ~(1ULL << 63);
      break;
    case 1: {
      float f;
      const std::uint32_t bits = static_cast<std::uint32_t>(p.significand);
      std::memcpy(&f, &bits, 4);
      p = patternOf(static_cast<Extended>(f));
      break;
    }
    case 2: {
      double d;
      std::memcpy(&d, &p.significand, 8);
      p = patternOf(static_cast<Extended>(d));
      break;
    }
    default: break;
  }

  sorbalem::FormatSettings settings;
  settings.decimalSeparator = kSeparators[flags & 3];
  const Extended v = p.value();
  const int precision = precisionArgument < 2 ? 2 : (precisionArgument > 18 ? 18 : precisionArgument);
  const std::string context = describe(p) + ", precision " + std::to_string(precisionArgument) +
                              ", separator " + quoted(settings.decimalSeparator);

  std::string text;
  try {
    text = sorbalem::FloatToStrF(v, sorbalem::ffGeneral, precisionArgument, digitsArgument, settings);
    require(text == sorbalem::FloatToStrF(v, sorbalem::ffGeneral, precisionArgument, 0, settings),
            "the digits argument changed the text for " + context);
    if (precision == 15)
      require(text == sorbalem::FloatToStr(v, settings), "FloatToStr is not the rendering with 15 digits for " + context);
  } catch (const std::exception& e) {
    fail(std::string("rendering raised ") + e.what() + " for " + context);
  }

  const bool special = p.exponent() == 0x7fff;
  const bool unsupported = (p.exponent() != 0 && !p.integerBit()) || (p.exponent() == 0 && p.integerBit());
  if (unsupported) {
    // An unnormal, a pseudo-denormal, a pseudo-infinity or a pseudo-NaN: the
    // unit refuses or reinterprets them; any text will do.
    return 0;
  }
  const bool negative = (p.signAndExponent & 0x8000) != 0;
  if (special) {
    const bool infinity = (p.significand << 1) == 0;
    const char* expected = !infinity ? "NAN" : (negative ? "-INF" : "INF");
    require(text == expected, "got " + quoted(text) + " instead of " + expected + " for " + context);
    return 0;
  }
  if (p.exponent() == 0) {
    require(text == "0", "got " + quoted(text) + " instead of 0 for a zero or denormal, " + context);
    return 0;
  }

  // The renderer's estimate of the decimal exponent, floor(b·19728/65536) + 1,
  // is a little too large for some binary exponents far below the single
  // range; the first of its 18 digits is then 0, and the text has a leading
  // zero and one significant digit fewer.
  const long long b = static_cast<long long>(p.exponent()) - 16383;
  const long long product = b * 19728;
  const long long estimate = (product >= 0 ? product / 65536 : -((-product + 65535) / 65536)) + 1;
  const int valueExponent = static_cast<int>(std::floor(std::log10(std::fabs(v.toLongDouble())))) + 1;
  const bool estimateTooLarge = estimate > valueExponent;
  if (estimateTooLarge)
    require(b < -149, "the decimal exponent estimate is too large within the single range, " + context);

  RenderedNumber r;
  if (auto why = sorbalem::fuzz::parseRendered(text, settings.decimalSeparator, precision, r, estimateTooLarge))
    fail("malformed text " + quoted(text) + " (" + *why + ") for " + context);
  require(r.kind == RenderedNumber::Finite && !r.digits.empty(), "a normal value rendered as " + quoted(text) + ", " + context);
  require(r.negative == negative, "wrong sign in " + quoted(text) + " for " + context);

  Extended back = 0;
  try {
    back = sorbalem::StrToFloat(text, settings);
  } catch (const sorbalem::EConvertError&) {
    // Rounding may carry the largest values past the extended range.
    require(std::fabs(v.toLongDouble()) >= 1e4931L, "the text " + quoted(text) + " does not read back, " + context);
    return 0;
  }
  // One unit of the P-th digit, taken from the value and from the text (a
  // carry may have raised the text's exponent): compare in logarithms, as the
  // unit itself may lie below the extended range.
  const long double diff = std::fabs(back.toLongDouble() - v.toLongDouble());
  if (diff != 0) {
    const int unitExponent = std::max(valueExponent, r.exponent) - precision + (estimateTooLarge ? 1 : 0);
    require(std::log10(diff) <= unitExponent + 1e-12L,
            "the text " + quoted(text) + " reads back " +
                ", more than one unit of the last digit away (" + describe(patternOf(back)) + "), for " + context);
  }
  return 0;
}
