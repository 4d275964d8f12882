// The 128-bit helpers of the software extended format. This file is built
// into both soft_extended test programs, so it checks the unsigned __int128
// code and the portable one.
#include "core/u128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace sorbalem::soft {
namespace {

constexpr std::uint64_t kMax = ~0ULL;

std::string text(U128 v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%016llx:%016llx", static_cast<unsigned long long>(v.hi),
                static_cast<unsigned long long>(v.lo));
  return buf;
}

TEST(U128, Products) {
  struct Case {
    std::uint64_t a, b;
    U128 product;
  };
  const Case cases[] = {
      {0, kMax, {0, 0}},
      {kMax, kMax, {kMax - 1, 1}},                        // the largest: 2^128 − 2^65 + 1
      {0xFFFFFFFF, 0xFFFFFFFF, {0, 0xFFFFFFFE00000001}},  // low halves only
      {1ULL << 63, 2, {1, 0}},                            // a carry into the high word, nothing below
      {0x123456789ABCDEF0, 0x0FEDCBA987654321, {0x0121FA00AD77D742, 0x2236D88FE5618CF0}},
  };
  for (const Case& c : cases) {
    const U128 p = multiply64(c.a, c.b);
    EXPECT_TRUE(p.hi == c.product.hi && p.lo == c.product.lo)
        << std::hex << c.a << " · " << c.b << " = " << text(p);
  }
}

TEST(U128, Quotients) {
  struct Case {
    std::uint64_t hi, lo, d, quotient, remainder;
  };
  const Case cases[] = {
      {0, 12345, 1, 12345, 0},
      {1, 0, 3, 0x5555555555555555, 1},
      {kMax - 1, kMax, kMax, kMax, kMax - 1},  // the largest quotient and remainder
      // The partial remainder's top bit set: it exceeds d before it is compared.
      {1ULL << 63, 0, (1ULL << 63) + 1, kMax - 1, 2},
      {0x7FFFFFFFFFFFFFFF, 0x0123456789ABCDEF, 1ULL << 63, kMax - 1, 0x0123456789ABCDEF},
  };
  for (const Case& c : cases) {
    std::uint64_t remainder = 0;
    const std::uint64_t q = divide128(c.hi, c.lo, c.d, remainder);
    EXPECT_EQ(q, c.quotient) << text({c.hi, c.lo}) << " / " << std::hex << c.d;
    EXPECT_EQ(remainder, c.remainder) << text({c.hi, c.lo}) << " / " << std::hex << c.d;
  }
}

// q·d + r gives the dividend back, r < d: products and quotients checked
// against each other on operands of every size.
TEST(U128, QuotientTimesDivisorPlusRemainderIsTheDividend) {
  std::uint64_t state = 0x128;
  auto next = [&state] {  // splitmix64
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  };
  for (int i = 0; i < 100'000; ++i) {
    const unsigned shift = next() % 64;
    const std::uint64_t d = (next() >> shift) | 1;
    const U128 n = {next() % d, next()};
    std::uint64_t r = 0;
    const std::uint64_t q = divide128(n.hi, n.lo, d, r);
    const U128 back = plus(multiply64(q, d), {0, r});
    ASSERT_TRUE(r < d && back.hi == n.hi && back.lo == n.lo)
        << text(n) << " / " << std::hex << d << ": " << q << " remainder " << r;
  }
}

TEST(U128, SumsAndDifferencesCarryAcrossTheWords) {
  const U128 justBelow = {0, kMax}, word = {1, 0};
  EXPECT_EQ(text(plus(justBelow, {0, 1})), text(word));
  EXPECT_EQ(text(plus({kMax, kMax}, {0, 1})), text({0, 0}));  // modulo 2^128
  EXPECT_EQ(text(minus(word, {0, 1})), text(justBelow));
  EXPECT_TRUE(lessThan(justBelow, word));
  EXPECT_FALSE(lessThan(word, justBelow));
  EXPECT_FALSE(lessThan(word, word));
}

TEST(U128, ShiftRightJamKeepsEveryLostBitInBitZero) {
  struct Case {
    U128 a;
    int n;
    U128 shifted;
  };
  const Case cases[] = {
      {{0, 0b1000}, 2, {0, 0b10}},  // exact
      {{0, 0b1001}, 2, {0, 0b11}},  // a one lost
      {{5, 0}, 0, {5, 0}},
      {{1, 1}, 1, {0, (1ULL << 63) | 1}},  // across the words, bit 0 lost
      {{1, 0}, 64, {0, 1}},
      {{1, 1}, 64, {0, 1}},  // the whole low word lost into bit 0, already set
      {{2, 1}, 64, {0, 3}},
      {{0b110, 0}, 65, {0, 0b11}},  // no one lost
      {{0b101, 0}, 65, {0, 0b11}},  // one lost from the high word
      {{0b100, 1}, 65, {0, 0b11}},  // one lost from the low word
      {{1ULL << 63, 0}, 127, {0, 1}},
      {{1ULL << 62, 0}, 127, {0, 1}},  // all lost
      {{0, 1}, 128, {0, 1}},
      {{0, 0}, 200, {0, 0}},  // nothing to keep
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(shiftRightJam(c.a, c.n)), text(c.shifted)) << text(c.a) << " >> " << c.n;
  }
}

}  // namespace
}  // namespace sorbalem::soft
