#pragma once

// Arithmetic as the calculations need it: 80-bit extended precision with the
// invalid-operation, zero-divide and overflow traps switched on, and stores to
// single and double precision whose overflow is reported one step late.
//
// On x86-64 with g++, long double is the x87 extended format and its arithmetic
// runs on the x87 unit with a 64-bit significand, rounding to nearest even, so
// every rounding below is the hardware's own. The traps are not hardware traps:
// each operation classifies its operands and result and throws.

#include <functional>
#include <limits>
#include <string>

namespace sorbalem {

using Extended = long double;
static_assert(std::numeric_limits<long double>::digits == 64, "Extended must be the 80-bit x87 format");

namespace fpu {

enum class PendingTrap { None, Overflow };

// A store to single or double precision that overflowed writes nothing; its
// trap waits, per thread, like the unit's status word, and the next
// floating-point step (arithmetic, load, store, conversion, rendering, pow,
// sqrt) raises it before doing anything else.
PendingTrap pendingTrap();
void raisePendingTrap();
// What the application's error handling does after an error: the unit is reset.
void reset();

// Extended arithmetic with the traps.
Extended add(Extended a, Extended b);
Extended subtract(Extended a, Extended b);
Extended multiply(Extended a, Extended b);
Extended divide(Extended a, Extended b);

}  // namespace fpu

// A value just rounded to single precision. When the store overflowed it is
// an infinity that must not be kept: the trap is pending, and the next
// floating-point step raises it before using the value. So a Single may flow
// into further arithmetic or a rendering (that step comes first), but only
// fpu::storeInto puts it into a float that outlives the event.
class Single {
 public:
  constexpr explicit Single(float value) : value_(value) {}
  // The bits as rounded; for reading within the same event and for tests.
  constexpr float value() const { return value_; }

 private:
  float value_;
};

namespace fpu {

// Stores: round to nearest even. A finite value beyond the format's range
// leaves the trap pending and returns an infinity; underflow is silent;
// infinities and NaNs pass.
Single toSingle(Extended v);
double toDouble(Extended v);

// Keeps a calculated single in a variable that outlives the event, unless its
// store overflowed: then the variable keeps its previous value.
void storeInto(float& destination, Single rounded);

// The run-time functions. Both may report a math error (a box in the window)
// and then return their special value; neither throws for that.
Extended pow(double x, double y);
Extended sqrt(double x);

// Receives "sqrt: DOMAIN error" and the like. Per thread; the default does nothing.
using MathErrorReporter = std::function<void(const std::string& text)>;
MathErrorReporter setMathErrorReporter(MathErrorReporter reporter);

class ScopedMathErrorReporter {
 public:
  explicit ScopedMathErrorReporter(MathErrorReporter reporter)
      : previous_(setMathErrorReporter(std::move(reporter))) {}
  ~ScopedMathErrorReporter() { setMathErrorReporter(std::move(previous_)); }
  ScopedMathErrorReporter(const ScopedMathErrorReporter&) = delete;
  ScopedMathErrorReporter& operator=(const ScopedMathErrorReporter&) = delete;

 private:
  MathErrorReporter previous_;
};

}  // namespace fpu

// An extended value whose operators trap like the unit, so formulas read as
// written. Constants enter as doubles and are widened exactly: Ext(0.02) is
// the double nearest 0.02, not the extended value nearest it.
class Ext {
 public:
  constexpr Ext() = default;
  constexpr Ext(Extended v) : v_(v) {}        // NOLINT(google-explicit-constructor)
  constexpr Ext(double v) : v_(v) {}          // NOLINT(google-explicit-constructor)
  constexpr Ext(float v) : v_(v) {}           // NOLINT(google-explicit-constructor)
  constexpr Ext(int v) : v_(v) {}             // NOLINT(google-explicit-constructor)
  constexpr Ext(Single v) : v_(v.value()) {}  // NOLINT(google-explicit-constructor)

  constexpr Extended value() const { return v_; }

  friend Ext operator+(Ext a, Ext b) { return fpu::add(a.v_, b.v_); }
  friend Ext operator-(Ext a, Ext b) { return fpu::subtract(a.v_, b.v_); }
  friend Ext operator*(Ext a, Ext b) { return fpu::multiply(a.v_, b.v_); }
  friend Ext operator/(Ext a, Ext b) { return fpu::divide(a.v_, b.v_); }

 private:
  Extended v_ = 0;
};

inline Single toSingle(Ext v) { return fpu::toSingle(v.value()); }
inline double toDouble(Ext v) { return fpu::toDouble(v.value()); }

}  // namespace sorbalem
