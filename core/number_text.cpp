#include "core/number_text.h"

#include <cstdint>

#include "core/exceptions.h"
#include "core/power_of_ten_table.h"

namespace sorbalem {
namespace {

// The extended value nearest a power of ten, from the tables' bit patterns:
// 10^k (k < 32), 10^(32·j) (j < 16) and 10^(512·j) (j < 10).
Extended power(const soft::Extended80& bits) {
  return Extended::fromBits(bits.signExponent, bits.significand);
}

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// acc := acc × 10 + digit, each step rounded to extended.
class DigitAccumulator {
 public:
  void take(int digit) {
    if (exact_) {
      if (whole_ <= kLastExact) {
        whole_ = whole_ * 10 + static_cast<std::uint64_t>(digit);
        return;
      }
      rounded_ = Extended::fromInteger(whole_);
      exact_ = false;
    }
    rounded_ = rounded_ * 10 + digit;
  }
  Extended value() const { return exact_ ? Extended::fromInteger(whole_) : rounded_; }

 private:
  // Up to here one more digit keeps the value below 2^64.
  static constexpr std::uint64_t kLastExact = (~0ULL - 9) / 10;
  std::uint64_t whole_ = 0;
  bool exact_ = true;
  Extended rounded_;
};

}  // namespace

Extended ScaleByPowerOfTen(Extended a, long long p) {
  if (p == 0) return a;
  const bool down = p < 0;
  const long long n = down ? -p : p;
  if (down && n >= 5120) return 0;
  const long long thirtyTwos = (n / 32) % 16;
  const long long fiveTwelves = n / 512;
  if (down) {
    a /= power(soft::kPowersOfTenUnits[n % 32]);
    if (thirtyTwos != 0) a /= power(soft::kPowersOfTenThirtyTwos[thirtyTwos]);
    if (fiveTwelves != 0) a /= power(soft::kPowersOfTenFiveTwelves[fiveTwelves]);
  } else {
    a *= power(soft::kPowersOfTenUnits[n % 32]);
    if (thirtyTwos != 0) a *= power(soft::kPowersOfTenThirtyTwos[thirtyTwos]);
    if (fiveTwelves != 0) a *= power(soft::kPowersOfTenFiveTwelves[fiveTwelves]);
  }
  return a;
}

bool TryStrToFloat(std::string_view text, std::string_view separator, Extended& value) {
  std::size_t i = 0;
  const std::size_t end = text.size();
  auto skipBlanks = [&] {
    while (i < end && text[i] == ' ') ++i;
  };

  skipBlanks();
  bool negative = false;
  if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // Every step of the accumulation rounds to extended, and is exact while the
  // value has at most 19 digits: so those are gathered in an integer, and
  // only the digits beyond go through extended arithmetic.
  DigitAccumulator acc;
  const std::size_t numberStart = i;
  while (i < end && isDigit(text[i])) acc.take(text[i++] - '0');
  long long fractionDigits = 0;
  if (!separator.empty() && text.substr(i).starts_with(separator)) {
    i += separator.size();
    while (i < end && isDigit(text[i])) {
      acc.take(text[i++] - '0');
      ++fractionDigits;
    }
  }
  if (i == numberStart) return false;

  long long exponent = 0;
  if (i < end && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponentNegative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) exponentNegative = text[i++] == '-';
    // The exponent stops taking digits once it reaches 500; a digit left over
    // makes the text not a number (so 1E5000 fails, 1E4999 overflows).
    while (i < end && isDigit(text[i]) && exponent < 500) exponent = exponent * 10 + (text[i++] - '0');
    if (exponentNegative) exponent = -exponent;
  }
  skipBlanks();
  if (i != end) return false;

  const Extended digits = acc.value();
  Extended result = ScaleByPowerOfTen(digits, exponent - fractionDigits);
  if (isInf(digits) || isInf(result)) return false;
  value = negative ? -result : result;
  return true;
}

Extended StrToFloat(std::string_view text, const FormatSettings& settings) {
  fpu::raisePendingTrap();
  Extended value = 0;
  if (!TryStrToFloat(text, settings.decimalSeparator, value)) throw EConvertError(std::string(text));
  return value;
}

namespace {

// The 18 significant digits of |v| (normal, finite, non-zero) and the decimal
// exponent E, so that |v| ≈ 0.d1d2…d18 × 10^E.
struct DecimalDigits {
  std::array<char, 18> digits;
  int exponent;
};

DecimalDigits eighteenDigits(Extended magnitude) {
  const long long b = binaryExponent(magnitude);  // |v| = m·2^b, 1 ≤ m < 2
  // 19728/65536 is a little below log10(2): the estimate is never too large
  // for the values the pages render.
  long long product = b * 19728;
  long long estimate = product >= 0 ? product / 65536 : -((-product + 65535) / 65536);
  int e = static_cast<int>(estimate) + 1;

  Extended n = roundToIntegral(ScaleByPowerOfTen(magnitude, 18 - e));
  // The estimate may be one too small: then there are 19 digits, and a
  // division by ten (rounded again) takes one off.
  if (n >= Extended(1e18)) {
    n = roundToIntegral(n / 10);
    ++e;
  }
  std::uint64_t whole = n.toUint64();
  // 999999999999999999.5 and above round up to 10^18 once more: that is the
  // digit string "1" one decade higher.
  if (whole >= 1000000000000000000ULL) {
    whole = 100000000000000000ULL;
    ++e;
  }
  DecimalDigits d{};
  for (int k = 17; k >= 0; --k) {
    d.digits[k] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  }
  d.exponent = e;
  return d;
}

// At most `precision` significant digits, without trailing zeros, and the
// decimal exponent E of 0.digits × 10^E.
struct RoundedDigits {
  std::string digits;
  int exponent;
};

// Half up on the digit string: the digit after the last one kept decides,
// whatever follows it.
RoundedDigits roundDigits(const DecimalDigits& d, int p) {
  RoundedDigits r{std::string(d.digits.begin(), d.digits.begin() + p), d.exponent};
  std::string& s = r.digits;
  if (p < 18 && d.digits[p] >= '5') {
    // Add one to the last digit kept: the nines before it become tens and
    // are dropped; when all were nines the carry makes "1" a decade higher.
    const std::size_t k = s.find_last_not_of('9');
    if (k == std::string::npos) {
      s.assign(1, '1');
      ++r.exponent;
    } else {
      s.resize(k + 1);
      ++s[k];
    }
  }
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  return r;
}

// Fixed notation for decimal exponents from -3 to the precision, scientific
// otherwise.
std::string layOut(bool negative, const RoundedDigits& r, int p, const std::string& sep) {
  const std::string& s = r.digits;
  const int e = r.exponent;
  const int count = static_cast<int>(s.size());
  std::string out;
  out.reserve(count + sep.size() + 8);
  if (negative) out += '-';
  if (e >= -3 && e <= p) {
    if (e > 0) {
      out.append(s, 0, e);
      if (count < e) out.append(e - count, '0');
      if (count > e) out.append(sep).append(s, e);
    } else {
      out.append(1, '0').append(sep).append(-e, '0').append(s);
    }
  } else {
    out += s[0];
    if (count > 1) out.append(sep).append(s, 1);
    out += 'E';
    const int shown = e - 1;
    if (shown < 0) out += '-';
    out += std::to_string(shown < 0 ? -shown : shown);
  }
  return out;
}

}  // namespace

std::string FloatToStrF(Extended value, FloatFormat /*format*/, int precision, int /*digits*/,
                        const FormatSettings& settings) {
  fpu::raisePendingTrap();
  if (isNaN(value)) return "NAN";
  if (isInf(value)) return value > 0 ? "INF" : "-INF";
  const Extended magnitude = abs(value);
  if (magnitude < Extended::smallestNormal()) return "0";

  const int p = precision < 2 ? 2 : (precision > 18 ? 18 : precision);
  return layOut(value < 0, roundDigits(eighteenDigits(magnitude), p), p, settings.decimalSeparator);
}

std::string FloatToStr(Extended value, const FormatSettings& settings) {
  return FloatToStrF(value, ffGeneral, 15, 0, settings);
}

std::string TextOfDouble(double value, const FormatSettings& settings) {
  return FloatToStr(Extended(value), settings);
}

}  // namespace sorbalem
