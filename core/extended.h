#pragma once

// The 80-bit extended format the calculations run in: sign, 15-bit exponent,
// 64-bit significand with an explicit integer bit, one rounding to nearest
// even per operation. Where long double is that format (x86 with g++ or
// clang) the hardware computes; elsewhere (arm64, WebAssembly, MSVC), or with
// SORBALEM_SOFT_EXTENDED forced, core/soft_extended does, bit for bit the
// same. Nothing outside this header and fpu.cpp knows which.
//
// Operations here are plain IEEE arithmetic with every exception masked;
// fpu.h adds the traps the calculations see.

#include <cstdint>
#include <cstring>
#include <iosfwd>

#include "core/soft_extended.h"

#ifndef SORBALEM_SOFT_EXTENDED
#define SORBALEM_SOFT_EXTENDED 0
#endif

#if !SORBALEM_SOFT_EXTENDED
#include <cfloat>
#include <cmath>
static_assert(LDBL_MANT_DIG == 64, "the hardware path needs long double in the x87 80-bit format");
#endif

namespace sorbalem {

class Extended {
 public:
  constexpr Extended() = default;  // +0
  Extended(int v);                 // NOLINT(google-explicit-constructor): exact
  Extended(float v);               // NOLINT(google-explicit-constructor): exact
  Extended(double v);              // NOLINT(google-explicit-constructor): exact
  // Exact for the values tests and tables write as long double literals
  // (at most 64 significant bits); otherwise rounded to nearest even.
  Extended(long double v);  // NOLINT(google-explicit-constructor)

  static Extended fromBits(std::uint16_t signExponent, std::uint64_t significand);
  // Exact: every 64-bit integer fits the 64-bit significand.
  static Extended fromInteger(std::uint64_t v);
  std::uint16_t signExponent() const;
  std::uint64_t significand() const;

  static Extended infinity();
  // The NaN an invalid operation makes: negative and quiet.
  static Extended defaultNaN();
  // 2^-16382, the smallest normal value.
  static Extended smallestNormal();

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);
  Extended operator-() const;
  Extended& operator+=(Extended b) { return *this = *this + b; }
  Extended& operator*=(Extended b) { return *this = *this * b; }
  Extended& operator/=(Extended b) { return *this = *this / b; }

  // IEEE comparisons: a NaN is unordered with everything, +0 equals -0.
  friend bool operator==(Extended a, Extended b);
  friend bool operator<(Extended a, Extended b);
  friend bool operator<=(Extended a, Extended b);
  friend bool operator!=(Extended a, Extended b) { return !(a == b); }
  friend bool operator>(Extended a, Extended b) { return b < a; }
  friend bool operator>=(Extended a, Extended b) { return b <= a; }

  // Round to nearest even; out of range to infinity, tiny to denormals or 0.
  float toFloat() const;
  double toDouble() const;
  // For integral values in [0, 2^64): the value as an integer.
  std::uint64_t toUint64() const;
  // For checks against the C library: exact where long double can hold
  // every extended value (x87, binary128), rounded to double elsewhere.
  long double toLongDouble() const;

  friend bool isNaN(Extended v);
  friend bool isInf(Extended v);
  friend bool isFinite(Extended v);
  friend bool signBit(Extended v);
  friend Extended abs(Extended v);
  // Correctly rounded.
  friend Extended sqrt(Extended v);
  // The nearest integral value, ties to even.
  friend Extended roundToIntegral(Extended v);
  // b with |v| = m·2^b, 1 <= m < 2, for finite non-zero v (denormals too).
  friend int binaryExponent(Extended v);
  // The same bits (a NaN equals itself, -0 differs from +0).
  friend bool sameBits(Extended a, Extended b) {
    return a.signExponent() == b.signExponent() && a.significand() == b.significand();
  }

 private:
#if SORBALEM_SOFT_EXTENDED
  using Rep = soft::Extended80;
  Rep v_{0, 0};
#else
  using Rep = long double;
  Rep v_ = 0;
#endif
  static Extended of(Rep v) {
    Extended e;
    e.v_ = v;
    return e;
  }
};

// Hex bits and an approximate decimal value, for test messages.
std::ostream& operator<<(std::ostream& out, Extended v);

// ---------------------------------------------------------------------------
// The hardware path, all inline: the x87 rounds every operation itself.
#if !SORBALEM_SOFT_EXTENDED

inline Extended::Extended(int v) : v_(v) {}
inline Extended::Extended(float v) : v_(v) {}
inline Extended::Extended(double v) : v_(v) {}
inline Extended::Extended(long double v) : v_(v) {}
inline Extended Extended::fromInteger(std::uint64_t v) { return of(static_cast<long double>(v)); }

inline Extended Extended::fromBits(std::uint16_t signExponent, std::uint64_t significand) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &signExponent, 2);
  long double v;
  std::memcpy(&v, bytes, sizeof v);
  return of(v);
}
inline std::uint64_t Extended::significand() const {
  std::uint64_t s;
  std::memcpy(&s, &v_, 8);
  return s;
}
inline std::uint16_t Extended::signExponent() const {
  std::uint16_t s;
  std::memcpy(&s, reinterpret_cast<const unsigned char*>(&v_) + 8, 2);
  return s;
}

inline Extended operator+(Extended a, Extended b) { return Extended::of(a.v_ + b.v_); }
inline Extended operator-(Extended a, Extended b) { return Extended::of(a.v_ - b.v_); }
inline Extended operator*(Extended a, Extended b) { return Extended::of(a.v_ * b.v_); }
inline Extended operator/(Extended a, Extended b) { return Extended::of(a.v_ / b.v_); }
inline Extended Extended::operator-() const { return of(-v_); }
inline bool operator==(Extended a, Extended b) { return a.v_ == b.v_; }
inline bool operator<(Extended a, Extended b) { return a.v_ < b.v_; }
inline bool operator<=(Extended a, Extended b) { return a.v_ <= b.v_; }

inline float Extended::toFloat() const { return static_cast<float>(v_); }
inline double Extended::toDouble() const { return static_cast<double>(v_); }
inline std::uint64_t Extended::toUint64() const { return static_cast<std::uint64_t>(v_); }
inline long double Extended::toLongDouble() const { return v_; }

inline bool isNaN(Extended v) { return std::isnan(v.v_); }
inline bool isInf(Extended v) { return std::isinf(v.v_); }
inline bool isFinite(Extended v) { return std::isfinite(v.v_); }
inline bool signBit(Extended v) { return std::signbit(v.v_); }
inline Extended abs(Extended v) { return Extended::of(std::fabs(v.v_)); }
inline Extended sqrt(Extended v) { return Extended::of(std::sqrt(v.v_)); }
// rint rounds to nearest even like nearbyint, without saving and restoring
// the floating-point environment around it.
inline Extended roundToIntegral(Extended v) { return Extended::of(std::rint(v.v_)); }
inline int binaryExponent(Extended v) {
  int e = 0;
  std::frexp(v.v_, &e);
  return e - 1;
}

// ---------------------------------------------------------------------------
// The software path: each operation one call into soft_extended.
#else

inline Extended::Extended(int v) : v_(soft::fromInt64(v)) {}
inline Extended::Extended(float v) : v_(soft::fromFloat(v)) {}
inline Extended::Extended(double v) : v_(soft::fromDouble(v)) {}
inline Extended Extended::fromInteger(std::uint64_t v) { return of(soft::fromUint64(v)); }

inline Extended Extended::fromBits(std::uint16_t signExponent, std::uint64_t significand) {
  return of(soft::fromBits(signExponent, significand));
}
inline std::uint64_t Extended::significand() const { return v_.significand; }
inline std::uint16_t Extended::signExponent() const { return v_.signExponent; }

inline Extended operator+(Extended a, Extended b) { return Extended::of(soft::add(a.v_, b.v_)); }
inline Extended operator-(Extended a, Extended b) { return Extended::of(soft::subtract(a.v_, b.v_)); }
inline Extended operator*(Extended a, Extended b) { return Extended::of(soft::multiply(a.v_, b.v_)); }
inline Extended operator/(Extended a, Extended b) { return Extended::of(soft::divide(a.v_, b.v_)); }
inline Extended Extended::operator-() const { return of(soft::negate(v_)); }
inline bool operator==(Extended a, Extended b) { return soft::equal(a.v_, b.v_); }
inline bool operator<(Extended a, Extended b) { return soft::less(a.v_, b.v_); }
inline bool operator<=(Extended a, Extended b) { return soft::lessEqual(a.v_, b.v_); }

inline float Extended::toFloat() const { return soft::toFloat(v_); }
inline double Extended::toDouble() const { return soft::toDouble(v_); }
inline std::uint64_t Extended::toUint64() const { return soft::toUint64(v_); }

inline bool isNaN(Extended v) { return soft::isNaN(v.v_); }
inline bool isInf(Extended v) { return soft::isInf(v.v_); }
inline bool isFinite(Extended v) { return soft::isFinite(v.v_); }
inline bool signBit(Extended v) { return soft::signBit(v.v_); }
inline Extended abs(Extended v) { return Extended::of(soft::abs(v.v_)); }
inline Extended sqrt(Extended v) { return Extended::of(soft::sqrt(v.v_)); }
inline Extended roundToIntegral(Extended v) { return Extended::of(soft::roundToIntegral(v.v_)); }
inline int binaryExponent(Extended v) { return soft::binaryExponent(v.v_); }

#endif

inline Extended Extended::infinity() {
  return fromBits(soft::kInfinity.signExponent, soft::kInfinity.significand);
}
inline Extended Extended::defaultNaN() {
  return fromBits(soft::kDefaultNaN.signExponent, soft::kDefaultNaN.significand);
}
inline Extended Extended::smallestNormal() { return fromBits(1, soft::kIntegerBit); }

}  // namespace sorbalem
