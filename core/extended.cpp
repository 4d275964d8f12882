#include "core/extended.h"

#include <cfloat>
#include <cstdio>
#include <ostream>

namespace sorbalem {

#if SORBALEM_SOFT_EXTENDED

Extended::Extended(long double v) {
#if LDBL_MANT_DIG == 64
  // x86 with the software path forced: the same format, byte for byte.
  std::uint64_t significand;
  std::uint16_t signExponent;
  std::memcpy(&significand, &v, 8);
  std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&v) + 8, 2);
  v_ = soft::fromBits(signExponent, significand);
#elif LDBL_MANT_DIG == 113 && defined(__SIZEOF_INT128__)
  // IEEE binary128 (arm64, WebAssembly): the same exponent range and bias,
  // 112 fraction bits with an implicit leading bit, rounded to 63.
  __extension__ typedef unsigned __int128 U128;
  U128 bits;
  std::memcpy(&bits, &v, 16);
  const std::uint16_t signExponent = static_cast<std::uint16_t>(bits >> 112);
  const U128 fraction = bits & ((U128(1) << 112) - 1);
  const unsigned exponent = signExponent & 0x7FFFu;
  if (exponent == 0x7FFF) {
    // Infinity, or a NaN keeping the top of its payload (and staying a NaN).
    std::uint64_t payload = static_cast<std::uint64_t>(fraction >> 49);
    if (fraction != 0 && payload == 0) payload = soft::kQuietBit;
    v_ = soft::fromBits(signExponent, soft::kIntegerBit | payload);
    return;
  }
  // 64 significant bits: the integer bit (absent for denormals) and the top
  // 63 fraction bits; the 49 below decide the rounding.
  const U128 whole = (exponent != 0 ? (U128(1) << 112) : 0) | fraction;
  std::uint64_t significand = static_cast<std::uint64_t>(whole >> 49);
  const U128 rest = whole & ((U128(1) << 49) - 1);
  const U128 half = U128(1) << 48;
  unsigned biased = exponent;
  if (rest > half || (rest == half && (significand & 1) != 0)) {
    ++significand;
    if (significand == 0) {  // carried out of 64 bits: one binade up
      significand = soft::kIntegerBit;
      ++biased;
    } else if (biased == 0 && (significand & soft::kIntegerBit) != 0) {
      biased = 1;  // a denormal rounded up to the smallest normal
    }
  }
  if (biased >= 0x7FFF) {
    v_ = soft::fromBits(static_cast<std::uint16_t>((signExponent & 0x8000u) | 0x7FFFu), soft::kIntegerBit);
    return;
  }
  v_ = soft::fromBits(static_cast<std::uint16_t>((signExponent & 0x8000u) | biased), significand);
#else
  v_ = soft::fromDouble(static_cast<double>(v));
#endif
}

long double Extended::toLongDouble() const {
#if LDBL_MANT_DIG == 64
  long double v = 0;
  std::memcpy(&v, &v_.significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &v_.signExponent, 2);
  return v;
#elif LDBL_MANT_DIG == 113 && defined(__SIZEOF_INT128__)
  // Every extended value is a binary128 value: the same exponent bias, the
  // integer bit implicit, the fraction padded with 49 zeros. An extended
  // denormal (sig · 2^-16445) is a binary128 denormal (fraction · 2^-16494).
  __extension__ typedef unsigned __int128 U128;
  const unsigned exponent = v_.signExponent & 0x7FFFu;
  const U128 sign = U128(v_.signExponent >> 15) << 127;
  const U128 bits = exponent == 0 ? sign | (U128(v_.significand) << 49)
                                  : sign | (U128(exponent) << 112) | (U128(v_.significand & ~soft::kIntegerBit) << 49);
  long double v;
  std::memcpy(&v, &bits, 16);
  return v;
#else
  return soft::toDouble(v_);
#endif
}

#endif

std::ostream& operator<<(std::ostream& out, Extended v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21g [%04x %016llx]", v.toDouble(), v.signExponent(),
                static_cast<unsigned long long>(v.significand()));
  return out << text;
}

}  // namespace sorbalem
