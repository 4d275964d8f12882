#pragma once

// Reading and writing numbers exactly as the calculator always has: field
// texts become extended values, and values become texts in the general format.
//
//   StrToFloat("1.5E-3")                  -> 0.0015 (nearest extended)
//   StrToFloat(" 7.1 ")                   -> 7.1
//   StrToFloat("1,5")                     -> throws EConvertError
//   FloatToStrF(123456.0, ffGeneral, 5, 2) -> "1.2346E5"
//   FloatToStrF(0.00009, ffGeneral, 5, 2)  -> "9E-5"
//   FloatToStr(1e15)                      -> "1E15"

#include <string>
#include <string_view>

#include "core/fpu.h"

namespace sorbalem {

// The user's number settings; the application owns them and reads them from
// the locale. The separator is one character, possibly several UTF-8 bytes.
struct FormatSettings {
  std::string decimalSeparator = ".";
};

// Reads a field text. Blanks (spaces only) may stand before and after the
// number; anything else makes it "not a number" (EConvertError naming the text).
// Raises a pending trap first.
Extended StrToFloat(std::string_view text, const FormatSettings& settings);

// The same scan without the exception: false when the text is not a number.
bool TryStrToFloat(std::string_view text, std::string_view separator, Extended& value);

enum FloatFormat { ffGeneral };

// General format with `precision` significant digits (clamped to 2..18);
// `digits` has no effect in this format.
std::string FloatToStrF(Extended value, FloatFormat format, int precision, int digits,
                        const FormatSettings& settings);

// FloatToStrF with 15 significant digits.
std::string FloatToStr(Extended value, const FormatSettings& settings);

// A double shown in a field: widened to extended (exactly), then FloatToStr.
std::string TextOfDouble(double value, const FormatSettings& settings);

// value × 10^power with the power-of-ten table: at most three roundings.
Extended ScaleByPowerOfTen(Extended value, long long power);

}  // namespace sorbalem
