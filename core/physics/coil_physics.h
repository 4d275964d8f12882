#pragma once

// What physics gives for the coils the pages describe, in plain double
// precision: no extended arithmetic, no single-precision stores, no traps.
// Lengths are in mm and inductances in µH, the units of the pages. Every
// function returns NaN for a shape that does not exist (a length that is not
// positive, an inner diameter not below the outer one, a non-finite input).
//
//   nagaokaCoefficient(1.0)                           -> 0.6884   (length = diameter)
//   singleLayerInductancePerTurn2(20, 30)             -> 0.009… µH per turn²
//   maxwellMutualInductance(10, 10, 0)                -> ∞        (a loop with itself)
//   toroidInductancePerTurn2(12.7, 7.7, 4.83, 10)     -> 0.00483 µH (AL = 4.83 nH)

namespace sorbalem::physics {

// µ0 = 4π·10⁻⁷ H/m, as µH per mm.
inline constexpr double kMu0 = 4e-4 * 3.14159265358979323846;

// Nagaoka's coefficient of a current sheet with diameter / length = ratio:
// the factor by which the end effects lower the infinite solenoid's
// µ0·π·a²·N²/l. 1 for an endless coil, falling towards 0 for a flat one.
double nagaokaCoefficient(double diameterOverLength);

// A single layer as a current sheet of this diameter and length: Lorenz's
// formula with Nagaoka's coefficient. Wire diameter and pitch are left out.
double singleLayerInductancePerTurn2(double diameter, double length);

// Maxwell's mutual inductance of two coaxial circular filaments of these
// radii, `axialDistance` apart. Infinite for two coinciding circles.
double maxwellMutualInductance(double radius1, double radius2, double axialDistance);

// A winding of uniform current density over a rectangular section: inner
// diameter, length along the axis, depth (radial thickness). Depth 0 is the
// current sheet of singleLayerInductancePerTurn2. Accurate to 0.1 %.
double multiLayerInductancePerTurn2(double innerDiameter, double length, double depth);

// A toroid of rectangular section: µ0·µ·b·ln(D/d) / (2π).
double toroidInductancePerTurn2(double outerDiameter, double innerDiameter, double height,
                                double permeability);

}  // namespace sorbalem::physics
