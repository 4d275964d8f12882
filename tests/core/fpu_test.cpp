// The unit's traps, the late report of an overflowing store, and pow/sqrt.
#include "core/fpu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/event_runner.h"
#include "core/exceptions.h"
#include "core/number_text.h"

namespace sorbalem {
namespace {

const Extended kInf = Extended::infinity();
const Extended kNaN = Extended::defaultNaN();

class FpuTest : public ::testing::Test {
 protected:
  void SetUp() override { fpu::reset(); }
  void TearDown() override { fpu::reset(); }

  std::vector<std::string> boxes;
  fpu::ScopedMathErrorReporter reporter{[this](const std::string& text) { boxes.push_back(text); }};
};

TEST_F(FpuTest, TrapsCarryTheirMessages) {
  try {
    fpu::divide(1, 0);
    FAIL();
  } catch (const EZeroDivide& e) {
    EXPECT_EQ(e.message(), "Floating point division by zero");
  }
  try {
    fpu::divide(0, 0);
    FAIL();
  } catch (const EInvalidOp& e) {
    EXPECT_EQ(e.message(), "Invalid floating point operation");
  }
  try {
    fpu::multiply(1e4000L, 1e4000L);
    FAIL();
  } catch (const EOverflow& e) {
    EXPECT_EQ(e.message(), "Floating point overflow");
  }
}

TEST_F(FpuTest, InvalidOperationsAndQuietSpecials) {
  EXPECT_THROW(fpu::subtract(kInf, kInf), EInvalidOp);
  EXPECT_THROW(fpu::add(kInf, -kInf), EInvalidOp);
  EXPECT_THROW(fpu::multiply(0, kInf), EInvalidOp);
  EXPECT_THROW(fpu::divide(kInf, -kInf), EInvalidOp);
  // Infinities and NaNs otherwise flow through without a trap.
  EXPECT_EQ(fpu::multiply(kInf, 2), kInf);
  EXPECT_EQ(fpu::divide(5, kInf), 0);
  EXPECT_EQ(fpu::divide(kInf, 0), kInf);
  EXPECT_TRUE(isNaN(fpu::divide(kNaN, 0)));
  EXPECT_TRUE(isNaN(fpu::add(kNaN, kInf)));
  // Underflow never traps.
  EXPECT_EQ(fpu::multiply(1e-4000L, 1e-4000L), 0);
}

TEST_F(FpuTest, StoresRoundAndOverflowSilentlyUntilTheNextStep) {
  EXPECT_EQ(fpu::toSingle(1e-50L).value(), 0.0f);
  EXPECT_EQ(fpu::toSingle(kInf).value(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(fpu::toSingle(16777217.0L).value(), 16777216.0f);  // tie to even
  EXPECT_EQ(fpu::pendingTrap(), fpu::PendingTrap::None);

  float kept = 42;
  fpu::storeInto(kept, fpu::toSingle(1e39L));
  EXPECT_EQ(kept, 42) << "a store that overflowed writes nothing";
  EXPECT_EQ(fpu::pendingTrap(), fpu::PendingTrap::Overflow);
  // The next floating-point step of any kind raises it, once.
  EXPECT_THROW(FloatToStr(1, FormatSettings{}), EOverflow);
  EXPECT_EQ(fpu::pendingTrap(), fpu::PendingTrap::None);
  EXPECT_EQ(FloatToStr(1, FormatSettings{}), "1");
}

// Each store rounds once, straight from extended; a detour through double
// would turn the near-ties below into exact ties and round them the other way.
TEST_F(FpuTest, StoresRoundOnceToNearestEven) {
  struct SingleCase {
    Extended value;
    float stored;
  };
  const SingleCase singles[] = {
      {0x1.000001p0L, 1.0f},                      // a tie, to even
      {0x1.000003p0L, 0x1.000004p0f},             // a tie, to even upwards
      {0x1.000001p0L + 0x1p-54L, 0x1.000002p0f},  // just above a tie
      {0x1.000001p0L - 0x1p-60L, 1.0f},           // just below it
      {1e-40L, 0x1.16c2p-133f},                   // a denormal single
      {0x1p-150L, 0.0f},                          // half the smallest denormal: to even
      {0x1.8p-150L, 0x1p-149f},
      {-0x1.8p-150L, -0x1p-149f},
      {0x1.fffffefffffffffep127L, 0x1.fffffep127f},  // just below the overflow tie
  };
  for (const SingleCase& c : singles) {
    SCOPED_TRACE(::testing::PrintToString(c.value));
    const float stored = fpu::toSingle(c.value).value();
    EXPECT_EQ(std::memcmp(&stored, &c.stored, sizeof stored), 0) << stored << " != " << c.stored;
  }
  struct DoubleCase {
    Extended value;
    double stored;
  };
  const DoubleCase doubles[] = {
      {0x1.00000000000008p0L, 1.0},                             // a tie, to even
      {0x1.00000000000008p0L + 0x1p-63L, 0x1.0000000000001p0},  // just above: up, not toward zero
      {-0x1.00000000000008p0L - 0x1p-63L, -0x1.0000000000001p0},
      {0x1.8p-1074L, 0x1p-1073},  // a denormal tie, to even
      {0x1p-1075L, 0.0},
  };
  for (const DoubleCase& c : doubles) {
    SCOPED_TRACE(::testing::PrintToString(c.value));
    const double stored = fpu::toDouble(c.value);
    EXPECT_EQ(std::memcmp(&stored, &c.stored, sizeof stored), 0) << stored << " != " << c.stored;
  }
  EXPECT_EQ(fpu::pendingTrap(), fpu::PendingTrap::None);
  // The tie above the largest single rounds to 2^128: an overflow.
  fpu::toSingle(0x1.ffffffp127L);
  EXPECT_EQ(fpu::pendingTrap(), fpu::PendingTrap::Overflow);
}

TEST_F(FpuTest, EveryKindOfStepRaisesThePendingOverflow) {
  const std::vector<std::function<void()>> steps = {
      [] { fpu::add(1, 1); },
      [] { fpu::toSingle(1); },
      [] { fpu::toDouble(1); },
      [] { StrToFloat("not even a number", FormatSettings{}); },
      [] { FloatToStrF(1, ffGeneral, 5, 2, FormatSettings{}); },
      [] { fpu::pow(3, 2); },
      [] { fpu::sqrt(-1); },
  };
  for (const auto& step : steps) {
    fpu::toDouble(1e309L);
    EXPECT_THROW(step(), EOverflow);
  }
  EXPECT_TRUE(boxes.empty()) << "the pending trap comes before any math-error box";
}

TEST_F(FpuTest, PowSquares) {
  EXPECT_EQ(fpu::pow(3, 2), 9);
  EXPECT_EQ(fpu::pow(-3, 2), 9);
  EXPECT_EQ(fpu::pow(0, 2), 0);
  EXPECT_EQ(fpu::pow(-0.0, 2), 0);
  EXPECT_EQ(fpu::pow(4.9e-324, 2), 0);  // a denormal double
  EXPECT_EQ(FloatToStr(fpu::pow(7.1, 2), FormatSettings{}), "50.41");
  EXPECT_EQ(fpu::pow(1e-200, 2), 0);
  EXPECT_EQ(fpu::pow(1e-160, 2), 0) << "x² would still be a double denormal, but 2·ln|x| < -709.78125";
  EXPECT_EQ(fpu::pow(1e100, 2), static_cast<Extended>(1e100) * static_cast<Extended>(1e100));
  EXPECT_TRUE(boxes.empty());

  EXPECT_EQ(fpu::pow(1e200, 2), kInf);
  EXPECT_EQ(fpu::pow(-1e200, 2), kInf);
  EXPECT_EQ(fpu::pow(std::numeric_limits<double>::quiet_NaN(), 2), kInf);
  EXPECT_EQ(fpu::pow(-std::numeric_limits<double>::infinity(), 2), kInf);
  EXPECT_EQ(boxes, std::vector<std::string>(4, "pow: OVERFLOW error"));
}

// The run time's limit is 2·ln|x| = 709.78125, a little below ln of the
// largest double (709.7827): |x| from about 1.33980e154 overflows, though x²
// would still fit a double.
TEST_F(FpuTest, PowOverflowThresholdNear1p34e154) {
  for (double x : {1.3e154, 1.3398e154})
    EXPECT_EQ(fpu::pow(x, 2), static_cast<Extended>(x) * static_cast<Extended>(x)) << x;
  EXPECT_TRUE(boxes.empty());
  for (double x : {1.3399e154, 1.34e154, 1.35e154}) EXPECT_EQ(fpu::pow(x, 2), kInf) << x;
  EXPECT_EQ(boxes, std::vector<std::string>(3, "pow: OVERFLOW error"));
  // Symmetrically below: 0 without a box from about 7.4638e-155 down.
  EXPECT_EQ(fpu::pow(7.47e-155, 2), static_cast<Extended>(7.47e-155) * static_cast<Extended>(7.47e-155));
  EXPECT_EQ(fpu::pow(7.46e-155, 2), 0);
  EXPECT_EQ(boxes.size(), 3u);
}

TEST_F(FpuTest, SqrtAndItsDomain) {
  EXPECT_EQ(fpu::sqrt(2), sqrt(Extended(2)));
  EXPECT_EQ(fpu::sqrt(std::numeric_limits<double>::infinity()), kInf);
  EXPECT_TRUE(signBit(fpu::sqrt(-0.0)));
  EXPECT_EQ(fpu::sqrt(-0x1p-1070), -0x1p-1070L);  // tiny denormals pass through, sign and all
  EXPECT_TRUE(boxes.empty());

  const Extended root = fpu::sqrt(-1);
  EXPECT_TRUE(isNaN(root));
  EXPECT_EQ(FloatToStr(fpu::toSingle(fpu::multiply(root, 2)).value(), FormatSettings{}), "NAN");
  EXPECT_TRUE(isNaN(fpu::sqrt(-std::numeric_limits<double>::infinity())));
  EXPECT_EQ(boxes, std::vector<std::string>(2, "sqrt: DOMAIN error"));
}

TEST(ErrorBoxText, FullStopRule) {
  EXPECT_EQ(errorBoxText("Floating point overflow"), "Floating point overflow.");
  EXPECT_EQ(errorBoxText("'abc' is not a valid floating point value"),
            "'abc' is not a valid floating point value.");
  EXPECT_EQ(errorBoxText("Done."), "Done.");
  EXPECT_EQ(errorBoxText("Wait!"), "Wait!");
  EXPECT_EQ(errorBoxText("dash -"), "dash -");
  EXPECT_EQ(errorBoxText("Ошибка"), "Ошибка.");
  EXPECT_EQ(errorBoxText(""), "");
}

}  // namespace
}  // namespace sorbalem
