#include "core/fpu.h"

#include <cmath>

#include "core/exceptions.h"

namespace sorbalem::fpu {
namespace {

thread_local PendingTrap tPending = PendingTrap::None;
thread_local MathErrorReporter tReporter;

void reportMathError(const char* function, const char* kind) {
  if (tReporter) tReporter(std::string(function) + ": " + kind + " error");
}

// A finite value that became infinite by rounding overflowed.
bool overflowed(Extended result, Extended a, Extended b) {
  return isInf(result) && isFinite(a) && isFinite(b);
}

}  // namespace

PendingTrap pendingTrap() { return tPending; }

void raisePendingTrap() {
  if (tPending == PendingTrap::None) return;
  tPending = PendingTrap::None;
  throw EOverflow();
}

void reset() { tPending = PendingTrap::None; }

Extended add(Extended a, Extended b) {
  raisePendingTrap();
  if (isInf(a) && isInf(b) && signBit(a) != signBit(b)) throw EInvalidOp();
  const Extended r = a + b;
  if (overflowed(r, a, b)) throw EOverflow();
  return r;
}

Extended subtract(Extended a, Extended b) {
  raisePendingTrap();
  if (isInf(a) && isInf(b) && signBit(a) == signBit(b)) throw EInvalidOp();
  const Extended r = a - b;
  if (overflowed(r, a, b)) throw EOverflow();
  return r;
}

Extended multiply(Extended a, Extended b) {
  raisePendingTrap();
  if ((a == 0 && isInf(b)) || (isInf(a) && b == 0)) throw EInvalidOp();
  const Extended r = a * b;
  if (overflowed(r, a, b)) throw EOverflow();
  return r;
}

Extended divide(Extended a, Extended b) {
  raisePendingTrap();
  if (b == 0) {
    if (a == 0) throw EInvalidOp();
    if (isFinite(a)) throw EZeroDivide();
  }
  if (isInf(a) && isInf(b)) throw EInvalidOp();
  const Extended r = a / b;
  if (overflowed(r, a, b)) throw EOverflow();
  return r;
}

Single toSingle(Extended v) {
  raisePendingTrap();
  const float r = v.toFloat();
  if (std::isinf(r) && isFinite(v)) tPending = PendingTrap::Overflow;
  return Single(r);
}

double toDouble(Extended v) {
  raisePendingTrap();
  const double r = v.toDouble();
  if (std::isinf(r) && isFinite(v)) tPending = PendingTrap::Overflow;
  return r;
}

void storeInto(float& destination, Single rounded) {
  if (tPending == PendingTrap::None) destination = rounded.value();
}

Extended pow(double x, double y) {
  raisePendingTrap();
  // Every page squares. Another exponent gets the library's double power,
  // without the run time's error rules, which nothing here depends on.
  if (y != 2.0) return std::pow(x, y);

  if (std::isnan(x) || std::isinf(x)) {
    reportMathError("pow", "OVERFLOW");
    return Extended::infinity();
  }
  const double ax = std::fabs(x);
  // Zero and the denormal doubles square to zero.
  if (ax < 0x1p-1022) return 0;
  const Extended x2 = x;
  // Far from 1 the run time goes through e^(2·ln|x|): it overflows a double's
  // exponent range at 2·ln|x| = 709.78125 and underflows to zero
  // symmetrically. The doubles where those decisions flip are constants, so
  // no logarithm is taken here (core/soft_extended.h); between them the
  // square is the run time's.
  if (ax >= soft::kPowSquareOverflowFrom) {
    reportMathError("pow", "OVERFLOW");
    return Extended::infinity();
  }
  if (ax <= soft::kPowSquareZeroUpTo) return 0;
  return x2 * x2;
}

Extended sqrt(double x) {
  raisePendingTrap();
  // Zeros and the tiniest denormals come back unchanged, sign included: the
  // run time hands doubles below 2^-1026 back as they are rather than take
  // their root. (No page can reach that range: its arguments are quotients of
  // singles.)
  if (x == 0 || (std::isfinite(x) && std::fabs(x) < 0x1p-1026)) return x;
  if (std::signbit(x)) {
    reportMathError("sqrt", "DOMAIN");
    // The unit's default NaN, the one an invalid operation makes, has its
    // sign bit set. It renders as NAN either way.
    return Extended::defaultNaN();
  }
  return sorbalem::sqrt(Extended(x));
}

MathErrorReporter setMathErrorReporter(MathErrorReporter reporter) {
  MathErrorReporter previous = std::move(tReporter);
  tReporter = std::move(reporter);
  return previous;
}

}  // namespace sorbalem::fpu
