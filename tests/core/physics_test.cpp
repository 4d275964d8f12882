// The physics beside the pages' formulas, held against published values:
// Nagaoka's table, Maxwell's own series for near circles, the Brooks coil,
// Wheeler's multilayer formula and the AL of common powdered-iron rings.

#include "core/physics/coil_physics.h"

#include <gtest/gtest.h>

#include <boost/math/special_functions/ellint_rd.hpp>
#include <boost/math/special_functions/ellint_rf.hpp>
#include <cmath>
#include <limits>

namespace sorbalem::physics {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Nagaoka (1909), as reprinted in the radio handbooks: K for diameter / length.
TEST(Physics, NagaokaCoefficientMatchesTheTable) {
  struct Row {
    double diameterOverLength, tabulated;
  };
  constexpr Row kTable[] = {{0.1, 0.9588}, {0.2, 0.9201}, {0.5, 0.8181}, {1.0, 0.6884},
                            {2.0, 0.5255}, {5.0, 0.3198}, {10.0, 0.2033}};
  for (const Row& row : kTable) {
    SCOPED_TRACE(row.diameterOverLength);
    EXPECT_NEAR(nagaokaCoefficient(row.diameterOverLength), row.tabulated, 0.6e-4);
  }
  // An endless coil has no end effects; a very long one keeps its digits
  // (K ≈ 1 − 4x/3π for a small ratio x).
  EXPECT_EQ(nagaokaCoefficient(0), 1);
  EXPECT_NEAR(nagaokaCoefficient(1e-6), 1 - 4e-6 / (3 * kPi), 1e-12);
  EXPECT_TRUE(std::isnan(nagaokaCoefficient(-1)));
}

TEST(Physics, SingleLayerIsLorenzsCurrentSheet) {
  // l = D = 20 mm: µ0·π·a²/l · 0.6884 per turn².
  EXPECT_NEAR(singleLayerInductancePerTurn2(20, 20), kMu0 * kPi * 100 / 20 * 0.68842, 1e-6);
  EXPECT_TRUE(std::isnan(singleLayerInductancePerTurn2(0, 20)));
  EXPECT_TRUE(std::isnan(singleLayerInductancePerTurn2(20, -1)));
}

// Maxwell's formula against two other published forms: Carlson's symmetric
// integrals (DLMF 19.34.5) anywhere, Maxwell's own series (Treatise, art. 705)
// for circles close together, and two magnetic dipoles far apart.
TEST(Physics, MaxwellMutualInductanceAgreesWithPublishedForms) {
  struct Case {
    double a, b, h;
  };
  constexpr Case kCases[] = {{10, 10, 1}, {25, 20, 10}, {5, 50, 3}, {10, 10, 100}, {1, 1.001, 0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.a << ' ' << c.b << ' ' << c.h);
    const double rPlus2 = c.h * c.h + (c.a + c.b) * (c.a + c.b);
    const double rMinus2 = c.h * c.h + (c.a - c.b) * (c.a - c.b);
    // 3M/(8π·ab) = 3·RF − 2·r₋²·RD in Gaussian units; µ0/(4π) = 1e-4 µH/mm here.
    const double carlson = 8 * kPi * c.a * c.b / 3 *
                           (3 * boost::math::ellint_rf(0.0, rPlus2, rMinus2) -
                            2 * rMinus2 * boost::math::ellint_rd(0.0, rPlus2, rMinus2)) *
                           kMu0 / (4 * kPi);
    EXPECT_NEAR(maxwellMutualInductance(c.a, c.b, c.h) / carlson, 1, 1e-12);
  }
  const double a = 10, r = 1e-3 * a;
  EXPECT_NEAR(maxwellMutualInductance(a, a, r) / (kMu0 * a * (std::log(8 * a / r) - 2)), 1, 1e-5);
  const double far = 1000 * a;
  EXPECT_NEAR(maxwellMutualInductance(a, a, far) / (kMu0 * kPi * a * a * a * a / (2 * far * far * far)), 1, 1e-5);
  EXPECT_TRUE(std::isinf(maxwellMutualInductance(a, a, 0)));
}

// Brooks's coil: a square section of side c on an inner diameter of 2c
// has L = 0.025491 · c · N² µH with c in cm (Grover, Inductance Calculations).
TEST(Physics, MultiLayerGivesTheBrooksCoil) {
  // The smallest, far below any wire, has cells whose sides would underflow.
  for (double c : {1e-250, 1.0, 10.0, 250.0}) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(multiLayerInductancePerTurn2(2 * c, c, c) / (0.025491 * c / 10), 1, 1e-3);
  }
  // Among the denormals, to their last place.
  const double c = 1e-319;
  EXPECT_NEAR(multiLayerInductancePerTurn2(2 * c, c, c), 0.025491 * c / 10, std::numeric_limits<double>::denorm_min());
}

// Wheeler (1928): L = 0.8·a²·N² / (6a + 9b + 10c) µH, inches, mean radius a,
// length b, depth c; within about 1 % when the three terms are alike.
TEST(Physics, MultiLayerAgreesWithWheelerOnCompactWindings) {
  struct Winding {
    double diameter, length, depth;
  };
  constexpr Winding kWindings[] = {{10, 10, 5}, {20, 10, 8}, {12, 8, 6}, {15, 10, 10}, {20, 20, 15}};
  for (const Winding& w : kWindings) {
    SCOPED_TRACE(testing::Message() << w.diameter << ' ' << w.length << ' ' << w.depth);
    const double a = (w.diameter + w.depth) / 2 / 25.4, b = w.length / 25.4, c = w.depth / 25.4;
    const double wheeler = 0.8 * a * a / (6 * a + 9 * b + 10 * c);
    EXPECT_NEAR(multiLayerInductancePerTurn2(w.diameter, w.length, w.depth) / wheeler, 1, 0.03);
  }
}

TEST(Physics, MultiLayerThinsToTheCurrentSheet) {
  const double sheet = singleLayerInductancePerTurn2(10, 10);
  EXPECT_EQ(multiLayerInductancePerTurn2(10, 10, 0), sheet);
  for (double depth : {1e-6, 1e-3, 1e-2}) {
    SCOPED_TRACE(depth);
    EXPECT_NEAR(multiLayerInductancePerTurn2(10, 10, depth) / sheet, 1, 2e-3);
  }
  // Thickening a winding outwards only adds inductance per turn².
  double previous = sheet;
  for (double depth : {0.5, 1.0, 2.0, 4.0, 8.0}) {
    const double now = multiLayerInductancePerTurn2(10, 10, depth);
    EXPECT_GT(now, previous) << depth;
    previous = now;
  }
  EXPECT_TRUE(std::isnan(multiLayerInductancePerTurn2(10, 0, 5)));
  EXPECT_TRUE(std::isnan(multiLayerInductancePerTurn2(-1, 10, 5)));
}

// Published AL of powdered-iron rings with µ = 10 (mix 2): the T50 ring
// 12.7 × 7.7 × 4.83 mm, 4.9 nH per turn²; the T37 ring 9.53 × 5.21 × 3.25 mm, 4.0.
TEST(Physics, ToroidMatchesPublishedInductanceFactors) {
  EXPECT_NEAR(toroidInductancePerTurn2(12.7, 7.7, 4.83, 10) * 1000 / 4.9, 1, 0.03);
  EXPECT_NEAR(toroidInductancePerTurn2(9.53, 5.21, 3.25, 10) * 1000 / 4.0, 1, 0.03);
  EXPECT_TRUE(std::isnan(toroidInductancePerTurn2(7.7, 12.7, 4.83, 10)));  // diameters swapped
  EXPECT_TRUE(std::isnan(toroidInductancePerTurn2(12.7, 7.7, 4.83, 0)));
}

}  // namespace
}  // namespace sorbalem::physics
