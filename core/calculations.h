#pragma once

// The formulas of the six pages, free of any window. Arguments are quantities
// (field texts read as extended values); results are single-precision values
// rounded exactly where the pages have always rounded them. They raise
// EZeroDivide, EInvalidOp and EOverflow like the unit; a final store that
// overflows leaves the trap pending (fpu::pendingTrap) for the next step.

#include <type_traits>

#include "core/fpu.h"

namespace sorbalem {

// An argument of a calculation: a plain value, or a source read afresh every
// time the formula uses it. The pages pass their fields as sources, so each
// use converts the field's text again, in the formula's own order, and the
// first text that fails is the one the error names.
class Quantity {
 public:
  Quantity(Ext value) : value_(value) {}       // NOLINT(google-explicit-constructor)
  Quantity(Extended value) : value_(value) {}  // NOLINT(google-explicit-constructor)
  template <class T>
  requires std::is_arithmetic_v<T> Quantity(T value)
      : value_(static_cast<Extended>(value)) {}  // NOLINT(google-explicit-constructor)

  // Non-owning: the source must outlive the calculation call.
  template <class Source>
  requires std::is_invocable_r_v<Ext, const Source&>
  static Quantity readFrom(const Source& source) {
    Quantity q(0);
    q.source_ = &source;
    q.read_ = [](const void* s) -> Ext { return (*static_cast<const Source*>(s))(); };
    return q;
  }

  Ext operator()() const { return read_ ? read_(source_) : value_; }

 private:
  Ext value_;
  const void* source_ = nullptr;
  Ext (*read_)(const void*) = nullptr;
};

// (159 / f)², f in MHz: the L·C product in µH·pF.
Single CalcLcProduct(Ext frequency);
// L·C ÷ C: the inductance in µH.
Single CalcInductance(Ext lcProduct, Ext capacitance);
// L·C ÷ L: the capacitance in pF.
Single CalcCapacitance(Ext lcProduct, Ext inductance);

// N = √(L·(20·l + 9·D) / (0.02·D²)); L in µH, D and l in mm.
Single CalcSingleLayerTurns(const Quantity& inductance, const Quantity& diameter, const Quantity& length);

// r = 0.1·(D + 0.5·t), k = b·t/r, m = 5·(2·b + D + 1.3·k), N = √(0.76·L·m / r²).
Single CalcMultiLayerTurns(const Quantity& inductance, const Quantity& diameter,
                           const Quantity& cheekDistance, const Quantity& thickness);

// N = √(L·l / (0.043·µ·A)) with w = 0.05·(D − d), A = 0.1·b·w, l = π·(0.1·d + w).
Single CalcToroidTurns(const Quantity& inductance, const Quantity& outerDiameter,
                       const Quantity& innerDiameter, const Quantity& thickness,
                       const Quantity& permeability);

// L = 0.043·N²·µ·A / l on the same ring geometry.
Single CalcToroidInductance(const Quantity& turns, const Quantity& outerDiameter,
                            const Quantity& innerDiameter, const Quantity& thickness,
                            const Quantity& permeability);

// C0 = C3·(C2 + C1) / (C2 + (C1 + C3)) at both ends of C1's range.
struct TuningRange {
  Single minimum;
  Single maximum;
};
TuningRange CalcTuningRange(const Quantity& c1Min, const Quantity& c1Max, const Quantity& c2,
                            const Quantity& c3);

}  // namespace sorbalem
