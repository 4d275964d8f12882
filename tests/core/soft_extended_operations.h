#pragma once

// The software extended format's arithmetic, each operation beside the x87
// instruction that is its reference: one table for the differential test and
// the fuzzer. Where long double is not the x87 format the unit's column is
// absent. The fuzzer picks operations by their place here, so its corpus
// depends on the order: add new ones at the end.

#include <cstddef>

#include "core/soft_extended.h"
#include "tests/core/x87_reference.h"

namespace sorbalem::soft {

struct BinaryOperation {
  const char* name;
  Extended80 (*soft)(Extended80, Extended80, Flags*);
#if SORBALEM_HAVE_X87
  x87::Result<Extended80> (*x87)(Extended80, Extended80);
#endif
};

struct UnaryOperation {
  const char* name;
  Extended80 (*soft)(Extended80, Flags*);
#if SORBALEM_HAVE_X87
  x87::Result<Extended80> (*x87)(Extended80);
#endif
};

#if SORBALEM_HAVE_X87
#define SORBALEM_UNIT(instruction) , x87::instruction
#else
#define SORBALEM_UNIT(instruction)
#endif

inline constexpr BinaryOperation kBinaryOperations[] = {
    {"add", add SORBALEM_UNIT(add)},
    {"subtract", subtract SORBALEM_UNIT(subtract)},
    {"multiply", multiply SORBALEM_UNIT(multiply)},
    {"divide", divide SORBALEM_UNIT(divide)},
};

inline constexpr UnaryOperation kUnaryOperations[] = {
    {"sqrt", sqrt SORBALEM_UNIT(sqrt)},
    {"roundToIntegral", roundToIntegral SORBALEM_UNIT(roundToIntegral)},
};

#undef SORBALEM_UNIT

}  // namespace sorbalem::soft
