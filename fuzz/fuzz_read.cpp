// Reading numbers from any text with any separator.
//
// Input: the first byte chooses the separator, the rest is the field text.
// Properties:
//   - StrToFloat gives a value or EConvertError whose message quotes the text
//     exactly; nothing else escapes, and TryStrToFloat agrees with it;
//   - a text is accepted exactly when it has the number syntax (checked here by
//     a separate scanner), except that a value or digit string beyond the
//     extended range is refused;
//   - a plain text of at most 19 significant digits and a decimal exponent
//     within ±27 reads as the correctly rounded extended value, bit for bit
//     (glibc's strtold is the reference, so this target needs long double in
//     the x87 format); other values lie within the error
//     of the digit accumulation and the three scaling steps.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/exceptions.h"
#include "core/number_text.h"
#include "fuzz/check.h"

namespace {

using sorbalem::Extended;
using sorbalem::fuzz::fail;
using sorbalem::fuzz::kSeparators;
using sorbalem::fuzz::quoted;
using sorbalem::fuzz::require;


// The number syntax, scanned on its own: blanks, a sign, digits, the
// separator and digits, an exponent whose digits stop at 500, blanks.
struct Scan {
  bool ok = false;
  bool negative = false;
  std::string digits;        // integer and fraction digits, leading zeros removed
  long long power = 0;       // the value is digits × 10^power
};

Scan scan(std::string_view t, std::string_view sep) {
  Scan s;
  std::size_t i = 0;
  auto digit = [&](std::size_t k) { return k < t.size() && t[k] >= '0' && t[k] <= '9'; };
  while (i < t.size() && t[i] == ' ') ++i;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) s.negative = t[i++] == '-';
  std::string all;
  bool consumed = false;
  while (digit(i)) all += t[i++], consumed = true;
  long long fraction = 0;
  if (t.substr(i).starts_with(sep)) {
    i += sep.size();
    consumed = true;
    while (digit(i)) all += t[i++], ++fraction;
  }
  if (!consumed) return s;
  long long exponent = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool minus = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) minus = t[i++] == '-';
    while (digit(i) && exponent < 500) exponent = exponent * 10 + (t[i++] - '0');
    if (minus) exponent = -exponent;
  }
  while (i < t.size() && t[i] == ' ') ++i;
  if (i != t.size()) return s;
  std::size_t lead = 0;
  while (lead < all.size() && all[lead] == '0') ++lead;
  s.digits = all.substr(lead);
  s.power = exponent - fraction;
  s.ok = true;
  return s;
}

std::string show(long double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.21Lg (%La)", v, v);
  return buf;
}
std::string show(Extended v) { return show(v.toLongDouble()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  sorbalem::FormatSettings settings;
  settings.decimalSeparator = kSeparators[data[0] % 4];
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string context = "text " + quoted(text) + " with separator " + quoted(settings.decimalSeparator);

  bool accepted = false;
  Extended value = 0;
  try {
    value = sorbalem::StrToFloat(text, settings);
    accepted = true;
  } catch (const sorbalem::EConvertError& e) {
    require(e.message() == "'" + text + "' is not a valid floating point value",
            "EConvertError message " + quoted(e.message()) + " for " + context);
  } catch (const std::exception& e) {
    fail(std::string("unexpected exception ") + e.what() + " for " + context);
  } catch (...) {
    fail("unexpected non-standard exception for " + context);
  }

  Extended again = 0;
  const bool acceptedAgain = sorbalem::TryStrToFloat(text, settings.decimalSeparator, again);
  require(acceptedAgain == accepted && (!accepted || sameBits(again, value)),
          "TryStrToFloat disagrees with StrToFloat for " + context);

  const Scan s = scan(text, settings.decimalSeparator);
  if (!s.ok) {
    require(!accepted, "accepted a text without the number syntax: " + context + " -> " + show(value));
    return 0;
  }

  // The reference: the exact decimal value, correctly rounded by glibc.
  const std::string plain =
      (s.negative ? "-" : "") + (s.digits.empty() ? std::string("0") : s.digits) + "e" + std::to_string(s.power);
  const long double exact = std::strtold(plain.c_str(), nullptr);
  const std::size_t n = s.digits.size();

  // Refusals are allowed only for a digit string or a value past the range.
  const bool digitsMayOverflow = n >= 4932;
  const bool digitsOverflow = n > 4932;
  const bool valueMayOverflow = std::isinf(exact) || std::fabs(exact) >= LDBL_MAX * (1 - 0x1p-40L);
  if (!accepted) {
    require(digitsMayOverflow || (valueMayOverflow && s.power > -5120),
            "refused a number within range: " + context + ", expected " + show(exact));
    return 0;
  }
  require(!digitsOverflow, "accepted a digit string beyond the extended range: " + context);
  require(isFinite(value), "accepted text read as " + show(value) + ": " + context);
  require(signBit(value) == s.negative, "wrong sign for " + context + ": " + show(value));

  if (s.power <= -5120) {
    // The scaling gives up below 10^-5119: zero, whatever the digits.
    require(value == 0, "expected zero below 10^-5119 for " + context + ", got " + show(value));
  } else if (n <= 19 && s.power >= -27 && s.power <= 27) {
    require(sameBits(value, Extended(exact)),
            "not correctly rounded: " + context + " -> " + show(value) + ", expected " + show(exact));
  } else if (std::fabs(exact) >= 0x1p-16000L) {
    // Each digit past the 19th may add two roundings; the scaling adds three
    // more and the table entries one each.
    const long double bound = static_cast<long double>(n + 8) * 0x1p-63L * std::fabs(exact);
    require(std::fabs(value.toLongDouble() - exact) <= bound,
            "too far from the exact value: " + context + " -> " + show(value) + ", expected " + show(exact));
  } else {
    require(std::fabs(value.toLongDouble()) <= 0x1p-15990L,
            "a tiny value read as a large one: " + context + " -> " + show(value) + ", expected " + show(exact));
  }
  return 0;
}
