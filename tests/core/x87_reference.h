#pragma once

// The x87 unit itself, one instruction per operation, as the reference for
// the software extended format. Each call clears the exception flags, loads
// its operands from memory, runs the instruction, stores the result and reads
// the status word, all in one asm block: the compiler can neither fold the
// operation nor move it away from the flags. The control word must be the
// process default (all exceptions masked, 64-bit precision, nearest).
//
// Only where long double is the x87 format; elsewhere SORBALEM_HAVE_X87 is 0.

#include <cfloat>
#include <cstdint>

#include "core/soft_extended.h"

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define SORBALEM_HAVE_X87 1
#else
#define SORBALEM_HAVE_X87 0
#endif

#if SORBALEM_HAVE_X87

namespace sorbalem::x87 {

using soft::Extended80;
using soft::Flags;

// The status word's exception bits we compare: all but denormal-operand
// (0x02), which the software format does not report.
inline constexpr std::uint16_t kReportedFlags = 0x3D;

template <typename T>
struct Result {
  T value;
  Flags flags;
};

inline std::uint16_t controlWord() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return cw;
}

// a and b go to st(0) and st(1); the forms with st(0) as destination have no
// operand-order surprises in AT&T syntax.
#define SORBALEM_X87_BINARY(name, instruction)                                     \
  inline Result<Extended80> name(Extended80 a, Extended80 b) {                      \
    Extended80 r{};                                                                 \
    std::uint16_t sw;                                                               \
    asm volatile("fnclex\n\t"                                                       \
                 "fldt %[b]\n\t"                                                    \
                 "fldt %[a]\n\t" instruction " %%st(1), %%st\n\t"                  \
                 "fstpt %[r]\n\t"                                                   \
                 "fstp %%st(0)\n\t"                                                 \
                 "fnstsw %[sw]"                                                     \
                 : [r] "=m"(r), [sw] "=am"(sw)                                      \
                 : [a] "m"(a), [b] "m"(b)                                           \
                 : "st", "st(1)");                                                  \
    return {r, static_cast<Flags>(sw & kReportedFlags)};                            \
  }

SORBALEM_X87_BINARY(add, "fadd")
SORBALEM_X87_BINARY(subtract, "fsub")
SORBALEM_X87_BINARY(multiply, "fmul")
SORBALEM_X87_BINARY(divide, "fdiv")
#undef SORBALEM_X87_BINARY

#define SORBALEM_X87_UNARY(name, instruction)                                      \
  inline Result<Extended80> name(Extended80 a) {                                   \
    Extended80 r{};                                                                \
    std::uint16_t sw;                                                              \
    asm volatile("fnclex\n\t"                                                      \
                 "fldt %[a]\n\t" instruction "\n\t"                                \
                 "fstpt %[r]\n\t"                                                  \
                 "fnstsw %[sw]"                                                    \
                 : [r] "=m"(r), [sw] "=am"(sw)                                     \
                 : [a] "m"(a)                                                      \
                 : "st");                                                          \
    return {r, static_cast<Flags>(sw & kReportedFlags)};                           \
  }

SORBALEM_X87_UNARY(sqrt, "fsqrt")
SORBALEM_X87_UNARY(roundToIntegral, "frndint")
#undef SORBALEM_X87_UNARY

// Loads and stores: the conversions happen in fld and fstp themselves.
#define SORBALEM_X87_LOAD(name, Source, load)                                      \
  inline Result<Extended80> name(Source v) {                                       \
    Extended80 r{};                                                                \
    std::uint16_t sw;                                                              \
    asm volatile("fnclex\n\t" load " %[v]\n\t"                                     \
                 "fstpt %[r]\n\t"                                                  \
                 "fnstsw %[sw]"                                                    \
                 : [r] "=m"(r), [sw] "=am"(sw)                                     \
                 : [v] "m"(v)                                                      \
                 : "st");                                                          \
    return {r, static_cast<Flags>(sw & kReportedFlags)};                           \
  }

SORBALEM_X87_LOAD(fromFloat, float, "flds")
SORBALEM_X87_LOAD(fromDouble, double, "fldl")
SORBALEM_X87_LOAD(fromInt64, std::int64_t, "fildll")
#undef SORBALEM_X87_LOAD

#define SORBALEM_X87_STORE(name, Target, store)                                    \
  inline Result<Target> name(Extended80 a) {                                       \
    Target r{};                                                                    \
    std::uint16_t sw;                                                              \
    asm volatile("fnclex\n\t"                                                      \
                 "fldt %[a]\n\t" store " %[r]\n\t"                                 \
                 "fnstsw %[sw]"                                                    \
                 : [r] "=m"(r), [sw] "=am"(sw)                                     \
                 : [a] "m"(a)                                                      \
                 : "st");                                                          \
    return {r, static_cast<Flags>(sw & kReportedFlags)};                           \
  }

SORBALEM_X87_STORE(toFloat, float, "fstps")
SORBALEM_X87_STORE(toDouble, double, "fstpl")
#undef SORBALEM_X87_STORE

// fucom (quiet) or fcom (signalling) of a with b; the condition codes
// C3 C2 C0 say: 000 a > b, 001 a < b, 100 equal, 111 unordered.
struct Comparison {
  bool less, equal, unordered;
  Flags flags;
};

#define SORBALEM_X87_COMPARE(name, instruction)                                    \
  inline Comparison name(Extended80 a, Extended80 b) {                             \
    std::uint16_t sw;                                                              \
    asm volatile("fnclex\n\t"                                                      \
                 "fldt %[b]\n\t"                                                   \
                 "fldt %[a]\n\t" instruction " %%st(1)\n\t"                        \
                 "fnstsw %[sw]\n\t"                                                \
                 "fstp %%st(0)\n\t"                                                \
                 "fstp %%st(0)"                                                    \
                 : [sw] "=am"(sw)                                                  \
                 : [a] "m"(a), [b] "m"(b)                                          \
                 : "st", "st(1)");                                                 \
    const bool c0 = (sw & 0x0100) != 0, c2 = (sw & 0x0400) != 0, c3 = (sw & 0x4000) != 0; \
    return {c0 && !c2, c3 && !c2, c2, static_cast<Flags>(sw & kReportedFlags)};   \
  }

SORBALEM_X87_COMPARE(compareQuiet, "fucom")
SORBALEM_X87_COMPARE(compareSignalling, "fcom")
#undef SORBALEM_X87_COMPARE

}  // namespace sorbalem::x87

#endif  // SORBALEM_HAVE_X87
