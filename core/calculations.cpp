#include "core/calculations.h"

namespace sorbalem {
namespace {

// The formulas' constants are doubles widened to extended, never the nearest
// extended values: Ext(0.1) is 0.1000000000000000055511151231257827…
constexpr double kPi = 3.141592653589793;  // the double, not the unit's own π

Ext square(Ext x) { return fpu::pow(toDouble(x), 2.0); }
Ext root(Ext x) { return fpu::sqrt(toDouble(x)); }

}  // namespace

Single CalcLcProduct(Ext frequency) {
  const double x = toDouble(Ext(159) / frequency);
  return toSingle(square(x));
}

Single CalcInductance(Ext lcProduct, Ext capacitance) { return toSingle(lcProduct / capacitance); }

Single CalcCapacitance(Ext lcProduct, Ext inductance) { return toSingle(lcProduct / inductance); }

// Each statement below is one step; the sources are read in exactly this order.
Single CalcSingleLayerTurns(const Quantity& inductance, const Quantity& diameter, const Quantity& length) {
  const Ext u = diameter() * 9;
  Ext v = length() * 20;
  v = v + u;
  const Single c = toSingle(inductance() * v);
  const Single q = toSingle(square(diameter()) * 0.02);
  return toSingle(root(Ext(c) / q));
}

Single CalcMultiLayerTurns(const Quantity& inductance, const Quantity& diameter,
                           const Quantity& cheekDistance, const Quantity& thickness) {
  Ext d = diameter();
  const Single r = toSingle((thickness() * 0.5 + d) * 0.1);
  const Ext t = thickness();
  Ext b = cheekDistance();
  const Single k = toSingle(b * t / r);
  d = diameter();
  b = cheekDistance();
  const Single m = toSingle((b * 2 + d + 1.3 * Ext(k)) * 5);
  const Single p = toSingle(inductance() * m);
  const Single q = toSingle(square(r));
  return toSingle(root(0.76 * Ext(p) / q));
}

namespace {

// The ring's radial width w (cm), cross-section A (cm²) and mean path l (cm),
// shared by both toroid pages.
struct Ring {
  Single width{0};
  Single area{0};
  Single path{0};
};

Ring ringGeometry(const Quantity& outerDiameter, const Quantity& innerDiameter, const Quantity& thickness) {
  const Ext outer = outerDiameter();
  const Ext inner = innerDiameter();
  Ring ring;
  ring.width = toSingle((outer - inner) * 0.05);
  ring.area = toSingle(thickness() * ring.width * 0.1);
  ring.path = toSingle((innerDiameter() * 0.1 + ring.width) * kPi);
  return ring;
}

}  // namespace

Single CalcToroidTurns(const Quantity& inductance, const Quantity& outerDiameter,
                       const Quantity& innerDiameter, const Quantity& thickness,
                       const Quantity& permeability) {
  const Ring ring = ringGeometry(outerDiameter, innerDiameter, thickness);
  const Single p = toSingle(inductance() * ring.path);
  const Single q = toSingle(permeability() * ring.area * 0.043);
  return toSingle(root(Ext(p) / q));
}

Single CalcToroidInductance(const Quantity& turns, const Quantity& outerDiameter,
                            const Quantity& innerDiameter, const Quantity& thickness,
                            const Quantity& permeability) {
  const Ring ring = ringGeometry(outerDiameter, innerDiameter, thickness);
  const Ext mu = permeability();
  const Single m = toSingle(square(turns()) * mu);
  return toSingle(Ext(0.043) * m * ring.area / ring.path);
}

TuningRange CalcTuningRange(const Quantity& c1Min, const Quantity& c1Max, const Quantity& c2,
                            const Quantity& c3) {
  // Numerator C3·(C2 + C1) and denominator (C1 + C3) + C2 for one end of
  // C1's range, each field read afresh in the order the page always used.
  auto numerator = [&](const Quantity& c1) {
    const Ext first = c1();
    const Ext sum = c2() + first;
    return toSingle(c3() * sum);
  };
  auto denominator = [&](const Quantity& c1) {
    const Ext third = c3();
    const Ext sum = c1() + third;
    return toSingle(sum + c2());
  };
  const Single xMin = numerator(c1Min);
  const Single yMin = denominator(c1Min);
  const Single xMax = numerator(c1Max);
  const Single yMax = denominator(c1Max);
  return {toSingle(Ext(xMin) / yMin), toSingle(Ext(xMax) / yMax)};
}

}  // namespace sorbalem
