// Reading and writing numbers: exact texts and exact bit patterns, never
// approximate comparisons.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/exceptions.h"

namespace sorbalem {
namespace {

const FormatSettings kPoint{"."};
const FormatSettings kComma{","};

// The nearest extended value: glibc's correctly rounded reader where long
// double is the x87 format; elsewhere its binary128 reading rounded to 64
// bits, which agrees for every text below.
Extended nearest(const char* text) { return std::strtold(text, nullptr); }


struct ReadCase {
  const char* text;
  const char* expected;  // decimal text of the exact expected value; nullptr: not a number
};

TEST(StrToFloat, ReadsFieldTexts) {
  const ReadCase cases[] = {
      {"7.1", "7.1"},
      {" 7.1 ", "7.1"},
      {"+5", "5"},
      {"007", "7"},
      {"1.", "1"},
      {".5", "0.5"},
      {".", "0"},
      {"1e3", "1000"},
      {"1.5E-3", "0.0015"},
      {"1E", "1"},
      {"1e+", "1"},
      {"1E0000000002", "100"},
      {"1E-4999", "0"},  // below the denormals
      {"123456789012345678", "123456789012345678"},
      {"1E4933", nullptr},  // overflow
      {"1E4999", nullptr},
      {"1E5000", nullptr},   // a digit left once the exponent reached 500
      {"1E-5000", nullptr},  // the same below: not read as 10^-5000 = 0
      {"", nullptr},
      {" ", nullptr},
      {"1,5", nullptr},
      {"1 000", nullptr},
      {"1.2.3", nullptr},
      {"--1", nullptr},
      {"- 1", nullptr},
      {"E5", nullptr},
      {"+", nullptr},
      {"\t1", nullptr},
      {"0x10", nullptr},
      {"INF", nullptr},
      {"NAN", nullptr},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(std::string("text '") + c.text + "'");
    if (c.expected == nullptr) {
      try {
        StrToFloat(c.text, kPoint);
        ADD_FAILURE() << "read as a number";
      } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), std::string("'") + c.text + "' is not a valid floating point value");
      }
    } else {
      EXPECT_TRUE(sameBits(StrToFloat(c.text, kPoint), nearest(c.expected)));
    }
  }
}

TEST(StrToFloat, MessageKeepsTheWholeTextEvenWithANul) {
  const std::string text("1\0 2", 4);
  try {
    StrToFloat(text, kPoint);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.message(), "'" + text + "' is not a valid floating point value");
  }
}

TEST(StrToFloat, LargeExponentsScaleThroughTheTable) {
  // 10^400 = 10^16 · 10^384: two roundings, beyond double but within extended.
  EXPECT_TRUE(sameBits(StrToFloat("1E400", kPoint), nearest("1e16") * nearest("1e384")));
}

TEST(StrToFloat, NegativeZeroFromSignAndSeparator) {
  for (const char* text : {"-.", "-0"}) {
    const Extended v = StrToFloat(text, kPoint);
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(signBit(v)) << text;
    EXPECT_EQ(FloatToStr(v, kPoint), "0");
  }
}

TEST(StrToFloat, CommaSeparatorSwapsTheRoles) {
  EXPECT_TRUE(sameBits(StrToFloat("1,5", kComma), 1.5L));
  EXPECT_TRUE(sameBits(StrToFloat(" 7,1 ", kComma), nearest("7.1")));
  EXPECT_THROW(StrToFloat("1.5", kComma), EConvertError);
  // A separator of several UTF-8 bytes is still one character.
  EXPECT_TRUE(sameBits(StrToFloat("2б5", FormatSettings{"б"}), 2.5L));
}

TEST(StrToFloat, LongDigitStringsRoundAtEveryStep) {
  // Twenty digits: the accumulation is no longer exact, so the result is the
  // step-by-step rounding, not strtold's correctly rounded value.
  Extended acc = 0;
  for (char ch : std::string("12345678901234567891")) acc = acc * 10 + (ch - '0');
  EXPECT_TRUE(sameBits(StrToFloat("12345678901234567891", kPoint), acc));
  // Digits beyond the extended range fail even when the exponent would bring
  // the value back.
  EXPECT_THROW(StrToFloat(std::string(4940, '9') + "E-4000", kPoint), EConvertError);
  // ... and even when the scaling would take it below the range, to 0.
  EXPECT_THROW(StrToFloat("." + std::string(5200, '9'), kPoint), EConvertError);
}

struct RenderCase {
  Extended value;
  int precision;
  const char* text;
};

TEST(FloatToStrF, GeneralFormat) {
  const Extended inf = Extended::infinity();
  const RenderCase cases[] = {
      {1234.5678, 5, "1234.6"},
      {12345.0, 5, "12345"},
      {12345.6, 5, "12346"},
      {123456.0, 5, "1.2346E5"},
      {99999.5, 5, "1E5"},
      {0.001, 5, "0.001"},
      {0.0001, 5, "0.0001"},
      {0.00009, 5, "9E-5"},
      {0.000012345678, 5, "1.2346E-5"},
      {1e300, 5, "1E300"},
      {-1e-300, 5, "-1E-300"},
      {1000.0, 3, "1E3"},
      {999.4, 3, "999"},
      {999.5, 3, "1E3"},
      {-0.5, 3, "-0.5"},
      {2.675, 3, "2.67"},  // the double lies just below 2.675
      {2.665, 3, "2.67"},  // and this one just above 2.665
      {12345.0, 4, "1.235E4"},
      {0.0L, 3, "0"},
      {-0.0L, 4, "0"},
      {inf, 5, "INF"},
      {-inf, 5, "-INF"},
      {Extended::defaultNaN(), 5, "NAN"},
      {-Extended::defaultNaN(), 5, "NAN"},
      {1.23455f, 5, "1.2345"},  // the single lies below the half-way point
      {1.23455, 5, "1.2346"},   // the double above it
      {515.9387817382812, 5, "515.94"},
      {0x1p-16383L, 5, "0"},                   // below the smallest normal extended
      {1.5, 1, "1.5"},                         // precision clamped to 2
      {1.0L / 3, 30, "0.333333333333333333"},  // and to 18
  };
  for (const RenderCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FloatToStrF(c.value, ffGeneral, c.precision, 2, kPoint), c.text);
  }
}

TEST(FloatToStrF, DigitsArgumentHasNoEffectAndSeparatorIsUsed) {
  for (int digits : {0, 2, 4}) EXPECT_EQ(FloatToStrF(123456.0, ffGeneral, 5, digits, kPoint), "1.2346E5");
  EXPECT_EQ(FloatToStrF(1234.5678, ffGeneral, 5, 2, kComma), "1234,6");
}

TEST(FloatToStr, FifteenDigits) {
  const RenderCase cases[] = {
      {1.0 / 3.0, 15, "0.333333333333333"},
      {1e14, 15, "100000000000000"},
      {1e15, 15, "1E15"},
      {1234567890123456.0, 15, "1.23456789012346E15"},
      {7.1f, 15, "7.09999990463257"},
      {0.1f, 15, "0.100000001490116"},
      {sqrt(Extended(2)), 15, "1.4142135623731"},  // the fifteenth digit is a zero
      {5.159387588500977f, 15, "5.15938758850098"},
      {2.52810004894855e-5f, 15, "2.52810004894855E-5"},
  };
  for (const RenderCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FloatToStr(c.value, kPoint), c.text);
  }
  EXPECT_EQ(TextOfDouble(static_cast<double>(7.1f), kPoint), "7.09999990463257");
}

TEST(ScaleByPowerOfTen, AtMostThreeRoundings) {
  EXPECT_TRUE(sameBits(ScaleByPowerOfTen(1, 27), nearest("1e27")));  // exact
  EXPECT_TRUE(sameBits(ScaleByPowerOfTen(1, -5), nearest("1e-5")));  // one correctly rounded quotient
  const Extended threeSteps = 3 * nearest("1e5") * nearest("1e320") * nearest("1e4608");
  EXPECT_TRUE(sameBits(ScaleByPowerOfTen(3, 4933), threeSteps));
  EXPECT_EQ(ScaleByPowerOfTen(1e300L, -5120), 0);
}

TEST(ScaleByPowerOfTen, DividesBySmallPowersFirst) {
  // The order of the roundings shows in the last bit: 10^-37 is 10^-5 then
  // 10^-32, and 10^-600 is 10^-24, 10^-64, then 10^-512.
  const Extended digits = 6666666618578389111.0L;
  EXPECT_TRUE(sameBits(ScaleByPowerOfTen(digits, -37), digits / nearest("1e5") / nearest("1e32")));
  EXPECT_FALSE(
      sameBits(digits / nearest("1e5") / nearest("1e32"), digits / nearest("1e32") / nearest("1e5")));
  EXPECT_TRUE(sameBits(ScaleByPowerOfTen(digits, -600),
                       digits / nearest("1e24") / nearest("1e64") / nearest("1e512")));
  // Reading goes through the same steps.
  EXPECT_TRUE(
      sameBits(StrToFloat("6.666666618578389111E-19", kPoint), digits / nearest("1e5") / nearest("1e32")));
}

}  // namespace
}  // namespace sorbalem
