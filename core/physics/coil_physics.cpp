#include "core/physics/coil_physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <boost/math/special_functions/ellint_2.hpp>
#include <boost/math/special_functions/ellint_d.hpp>
#include <boost/math/special_functions/ellint_rd.hpp>
#include <boost/math/special_functions/ellint_rf.hpp>

namespace sorbalem::physics {
namespace {

namespace bm = boost::math;

// Plain double all through: Boost would otherwise promote to long double,
// which is the slow x87 on x86-64 and a software binary128 on WebAssembly.
// Out-of-domain arguments give NaN instead of throwing; the callers test for
// the shapes that exist before they get here.
using Policy = bm::policies::policy<bm::policies::promote_double<false>,
                                    bm::policies::domain_error<bm::policies::ignore_error>,
                                    bm::policies::pole_error<bm::policies::ignore_error>,
                                    bm::policies::overflow_error<bm::policies::ignore_error>,
                                    bm::policies::evaluation_error<bm::policies::ignore_error>>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.14159265358979323846;

bool positive(double v) { return std::isfinite(v) && v > 0; }

// The geometric mean distance of a rectangle from itself (Maxwell; as
// tabulated by Grover): the radius of the round wire that a filament loop of
// this section stands for. 0.44705·a for a square, e^(-3/2)·a for a strip.
double selfGeometricMeanDistance(double a, double c) {
  if (a <= 0) return std::exp(-1.5) * c;
  if (c <= 0) return std::exp(-1.5) * a;
  const double a2 = a * a, c2 = c * c;
  const double logG = 0.5 * std::log(a2 + c2) - a2 / (12 * c2) * std::log1p(c2 / a2) -
                      c2 / (12 * a2) * std::log1p(a2 / c2) + 2.0 / 3 * (a / c) * std::atan(c / a) +
                      2.0 / 3 * (c / a) * std::atan(a / c) - 25.0 / 12;
  return std::exp(logG);
}

// A loop of radius r with its current spread evenly over a small section of
// geometric mean distance g: µ0·r·(ln(8r/g) − 2).
double loopSelfInductance(double r, double g) { return kMu0 * r * (std::log(8 * r / g) - 2); }

// The winding cut into nr × nz cells, each a filament at its centre: the
// sum of every pair's mutual inductance over the number of pairs. Pairs of
// the same two radii at the same axial offset are alike, so each offset is
// evaluated once and weighted by how often it occurs.
double filamentSum(double innerRadius, double length, double depth, int nr, int nz) {
  const double dr = depth / nr, dz = length / nz;
  const double selfG = selfGeometricMeanDistance(dr, dz);
  std::vector<double> radius(static_cast<std::size_t>(nr));
  for (int i = 0; i < nr; ++i) radius[static_cast<std::size_t>(i)] = innerRadius + (i + 0.5) * dr;
  double sum = 0;
  for (int i = 0; i < nr; ++i) {
    const double ri = radius[static_cast<std::size_t>(i)];
    for (int j = i; j < nr; ++j) {
      const double rj = radius[static_cast<std::size_t>(j)];
      const double pairs = i == j ? 1 : 2;
      for (int offset = 0; offset < nz; ++offset) {
        const double times = pairs * (nz - offset) * (offset == 0 ? 1 : 2);
        const double m = (i == j && offset == 0) ? loopSelfInductance(ri, selfG)
                                                 : maxwellMutualInductance(ri, rj, offset * dz);
        sum += times * m;
      }
    }
  }
  const double cells = static_cast<double>(nr) * nz;
  return sum / (cells * cells);
}

}  // namespace

double nagaokaCoefficient(double diameterOverLength) {
  if (!(diameterOverLength >= 0) || std::isinf(diameterOverLength)) return kNaN;
  // k² = D²/(D² + l²); with the length as the unit: D/l = x.
  const double x = diameterOverLength;
  const double hyp = std::hypot(x, 1.0);
  const double k = x / hyp, kc = 1 / hyp;  // modulus and complementary modulus
  if (k == 0) return 1;
  // (k'²/k²)(K − E) written as k'²·D(k), which keeps its digits for a long
  // thin coil where K and E agree to many places.
  const double bracket = kc * kc * bm::ellint_d(k, Policy()) + bm::ellint_2(k, Policy()) - k;
  return 4 / (3 * kPi * kc) * bracket;
}

double singleLayerInductancePerTurn2(double diameter, double length) {
  if (!positive(diameter) || !positive(length)) return kNaN;
  const double radius = diameter / 2;
  return kMu0 * kPi * radius * radius / length * nagaokaCoefficient(diameter / length);
}

double maxwellMutualInductance(double radius1, double radius2, double axialDistance) {
  if (!positive(radius1) || !positive(radius2) || !std::isfinite(axialDistance)) return kNaN;
  const double sumR = radius1 + radius2, diffR = radius1 - radius2, z2 = axialDistance * axialDistance;
  if (diffR == 0 && z2 == 0) return std::numeric_limits<double>::infinity();
  const double far2 = sumR * sumR + z2;
  const double k = std::sqrt(4 * radius1 * radius2 / far2);
  // k'² = 1 − k² from the nearest distance itself, not by subtraction: for
  // neighbouring turns k is within a hair of 1 and 1 − k² would lose digits.
  const double kc2 = (diffR * diffR + z2) / far2;
  // (2/k − k)·K − (2/k)·E written as k·(2·D − K), with K = RF(0, k'², 1) and
  // D = (K − E)/k² = RD(0, k'², 1)/3 in Carlson's symmetric forms.
  const double f = k * (2 * bm::ellint_rd(0.0, kc2, 1.0, Policy()) / 3 - bm::ellint_rf(0.0, kc2, 1.0, Policy()));
  return kMu0 * std::sqrt(radius1 * radius2) * f;
}

double multiLayerInductancePerTurn2(double innerDiameter, double length, double depth) {
  if (!std::isfinite(innerDiameter) || innerDiameter < 0 || !positive(length) || !std::isfinite(depth) ||
      depth < 0)
    return kNaN;
  if (depth == 0) return singleLayerInductancePerTurn2(innerDiameter, length);
  // The inductance is proportional to the winding's size. A section so small
  // that its cells' sides would underflow is worked out 2^600 times larger
  // (exact, a power of two) and scaled back.
  constexpr int kScale = 600;
  if (std::max(length, depth) < std::ldexp(1.0, -500))
    return std::ldexp(multiLayerInductancePerTurn2(std::ldexp(innerDiameter, kScale), std::ldexp(length, kScale),
                                                   std::ldexp(depth, kScale)),
                      -kScale);
  const double innerRadius = innerDiameter / 2;
  // Cells as near square as the section allows (a filament stands well for
  // its neighbour only when neither cell is long and thin), at most
  // kMostCells to the longer side at first, which bounds the work for a
  // needle or a disc. Each refinement halves the cell size; the error falls
  // as the square of the cell's longer side, so two grids in a row
  // extrapolate it away (Richardson). The extrapolation's own step bounds
  // what is left of the error: below 0.1 %, the result stands.
  constexpr int kCoarseCells = 24, kMostCells = 24, kFinestLevel = 3;
  double h = std::max(std::sqrt(depth * length / kCoarseCells), std::max(depth, length) / kMostCells);
  struct Grid {
    double value, cellSide;
  };
  const auto grid = [&](double size) {
    const auto pieces = [size](double side) { return std::max(1.0, std::round(side / size)); };
    const double nr = pieces(depth), nz = pieces(length);
    return Grid{filamentSum(innerRadius, length, depth, static_cast<int>(nr), static_cast<int>(nz)),
                std::max(depth / nr, length / nz)};
  };
  Grid coarse = grid(h);
  double extrapolated = coarse.value;
  for (int level = 1; level <= kFinestLevel; ++level) {
    h /= 2;
    const Grid fine = grid(h);
    const double ratio = (coarse.cellSide * coarse.cellSide) / (fine.cellSide * fine.cellSide);
    extrapolated = (ratio * fine.value - coarse.value) / (ratio - 1);
    if (std::abs(extrapolated - fine.value) < 1e-3 * std::abs(extrapolated)) break;
    coarse = fine;
  }
  return extrapolated;
}

double toroidInductancePerTurn2(double outerDiameter, double innerDiameter, double height,
                                double permeability) {
  if (!positive(innerDiameter) || !positive(height) || !positive(permeability) || !std::isfinite(outerDiameter) ||
      !(outerDiameter > innerDiameter))
    return kNaN;
  return kMu0 * permeability * height * std::log(outerDiameter / innerDiameter) / (2 * kPi);
}

}  // namespace sorbalem::physics
