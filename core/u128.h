#pragma once

// Unsigned 128-bit integers as {hi, lo} pairs of 64-bit words, for the
// software extended format: only the full product and the long quotient
// differ between the build with unsigned __int128 and the portable one
// (SORBALEM_SOFT_NO_INT128, chosen in soft_extended.h). Both builds live in
// their own inline namespace, like the format itself, so the two versions of
// these inline functions never meet at link time.
//
//   multiply64(2^64 − 1, 2^64 − 1)          -> {2^64 − 2, 1}
//   divide128(1, 0, 3, r)                   -> 0x5555555555555555, r = 1
//   shiftRightJam({0, 0b1000}, 2)           -> {0, 0b10}   (exact)
//   shiftRightJam({0, 0b1001}, 2)           -> {0, 0b11}   (a one shifted out, jammed into bit 0)

#include <cstdint>

#include "core/soft_extended.h"

// These steps are small and sit on every operation's path: inlining them is
// most of the speed.
#if defined(__GNUC__)
#define SORBALEM_SOFT_INLINE [[gnu::always_inline]] inline
#else
#define SORBALEM_SOFT_INLINE inline
#endif

namespace sorbalem::soft {
inline namespace SORBALEM_SOFT_ABI {

struct U128 {
  std::uint64_t hi, lo;
};

#if SORBALEM_SOFT_INT128
__extension__ typedef unsigned __int128 Wide;
#endif

SORBALEM_SOFT_INLINE U128 multiply64(std::uint64_t a, std::uint64_t b) {
#if SORBALEM_SOFT_INT128
  const Wide p = static_cast<Wide>(a) * b;
  return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#else
  // Schoolbook with 32-bit halves; the middle sum stays below 3·2^32.
  const std::uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32;
  const std::uint64_t bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
  const std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
  const std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
  return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xFFFFFFFFu)};
#endif
}

// floor((hi·2^64 + lo) / d) and its remainder; hi < d, so the quotient fits.
inline std::uint64_t divide128(std::uint64_t hi, std::uint64_t lo, std::uint64_t d,
                               std::uint64_t& remainder) {
#if SORBALEM_SOFT_INT128
  const Wide n = (static_cast<Wide>(hi) << 64) | lo;
  const auto q = static_cast<std::uint64_t>(n / d);
  remainder = lo - q * d;  // the true remainder is below 2^64, so wrapping is harmless
  return q;
#else
  // Restoring division, one quotient bit a step; the partial remainder stays
  // below d, and the bit shifted out of hi means it already exceeds d.
  std::uint64_t q = 0;
  for (int i = 0; i < 64; ++i) {
    const bool carry = (hi >> 63) != 0;
    hi = (hi << 1) | (lo >> 63);
    lo <<= 1;
    q <<= 1;
    if (carry || hi >= d) {
      hi -= d;
      q |= 1;
    }
  }
  remainder = hi;
  return q;
#endif
}

inline bool lessThan(U128 a, U128 b) { return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo); }
inline U128 plus(U128 a, U128 b) {
  const std::uint64_t lo = a.lo + b.lo;
  return {a.hi + b.hi + (lo < a.lo), lo};
}
inline U128 minus(U128 a, U128 b) { return {a.hi - b.hi - (a.lo < b.lo), a.lo - b.lo}; }

// a >> n, with every bit shifted out ORed into bit 0 ("jamming"): enough to
// round correctly as long as bit 0 lies below the rounding position.
SORBALEM_SOFT_INLINE U128 shiftRightJam(U128 a, int n) {
  if (n == 0) return a;
  if (n < 64) return {a.hi >> n, (a.hi << (64 - n)) | (a.lo >> n) | ((a.lo << (64 - n)) != 0)};
  if (n == 64) return {0, a.hi | (a.lo != 0)};
  if (n < 128) return {0, (a.hi >> (n - 64)) | (((a.hi << (128 - n)) | a.lo) != 0)};
  return {0, (a.hi | a.lo) != 0};
}

}  // namespace SORBALEM_SOFT_ABI
}  // namespace sorbalem::soft
