#pragma once

// Arithmetic as the calculations need it: 80-bit extended precision with the
// invalid-operation, zero-divide and overflow traps switched on, and stores to
// single and double precision whose overflow is reported one step late.
//
// The roundings are Extended's (core/extended.h): the x87's own, or the same
// in software. The traps are not hardware traps: each operation classifies
// its operands and result and throws.

#include <functional>
#include <string>

#include "core/extended.h"

namespace sorbalem {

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
  Ext() = default;
  Ext(Extended v) : v_(v) {}        // NOLINT(google-explicit-constructor)
  Ext(double v) : v_(v) {}          // NOLINT(google-explicit-constructor)
  Ext(float v) : v_(v) {}           // NOLINT(google-explicit-constructor)
  Ext(int v) : v_(v) {}             // NOLINT(google-explicit-constructor)
  Ext(Single v) : v_(v.value()) {}  // NOLINT(google-explicit-constructor)

  Extended value() const { return v_; }

  friend Ext operator+(Ext a, Ext b) { return fpu::add(a.v_, b.v_); }
  friend Ext operator-(Ext a, Ext b) { return fpu::subtract(a.v_, b.v_); }
  friend Ext operator*(Ext a, Ext b) { return fpu::multiply(a.v_, b.v_); }
  friend Ext operator/(Ext a, Ext b) { return fpu::divide(a.v_, b.v_); }

 private:
  Extended v_;
};

inline Single toSingle(Ext v) { return fpu::toSingle(v.value()); }
inline double toDouble(Ext v) { return fpu::toDouble(v.value()); }

}  // namespace sorbalem
