#pragma once

// What a rendered number may look like, checked without the renderer's help.
//
//   "NAN", "INF", "-INF"
//   fixed:       -?D+(sep D+)?        "1234.6", "0.0001", "12300", "-0.5"
//   scientific:  -?D(sep D+)?E-?D+    "1.2346E5", "9E-5", "1E300"
//
// and the layout rules that go with the general format: no trailing zeros
// after the separator, no leading zeros, no "+", fixed notation exactly for
// decimal exponents from -3 to the precision, at most `precision` significant
// digits.

#include <optional>
#include <string>
#include <string_view>

namespace sorbalem::fuzz {

struct RenderedNumber {
  enum Kind { Finite, NaN, PlusInf, MinusInf } kind = Finite;
  bool negative = false;
  bool scientific = false;
  std::string digits;  // significant digits, no leading or trailing zeros; "" for zero
  int exponent = 0;    // the value is 0.digits × 10^exponent
};

// Parses `text` as a number rendered with `separator` and `precision`
// (already clamped to 2..18). Returns a description of the first rule the text
// breaks, or nothing when it is well formed (then `out` describes it).
//
// `leadingZero` admits a scientific text whose first digit is 0 ("0.9E-4426"):
// the renderer estimates the decimal exponent from the binary one, and far
// below the single range the estimate can be one too large, which leaves a
// zero in front and one significant digit fewer.
std::optional<std::string> parseRendered(std::string_view text, std::string_view separator,
                                         int precision, RenderedNumber& out, bool leadingZero = false);

}  // namespace sorbalem::fuzz
