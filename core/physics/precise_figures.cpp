#include "core/physics/precise_figures.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/number_text.h"

#include "core/physics/coil_physics.h"

namespace sorbalem {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// "%1" and "%2" of a catalog text replaced.
std::string fill(std::string_view pattern, std::string_view first, std::string_view second = {}) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
      out += pattern[i + 1] == '1' ? first : second;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// The number with `digits` significant digits, trailing zeros dropped.
std::string significant(double value, int digits, std::string_view separator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  if (value == 0) return "0";
  std::string sign = value < 0 ? "-" : "";
  const double magnitude = std::abs(value);
  int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  long long scale = 1;
  for (int i = 1; i < digits; ++i) scale *= 10;
  auto mantissa = std::llround(magnitude / std::pow(10.0, exponent - (digits - 1)));
  if (mantissa >= scale * 10) {  // 9.9996 rounds up to 10.00
    mantissa = (mantissa + 5) / 10;
    ++exponent;
  } else if (mantissa < scale) {  // log10 a hair under an exact power of ten
    mantissa = std::llround(magnitude / std::pow(10.0, exponent - digits));
    --exponent;
  }
  std::string figures = std::to_string(mantissa);
  const bool plain = exponent >= -3 && exponent < 5;
  const int point = plain ? exponent + 1 : 1;  // digits before the separator
  std::string whole, fraction;
  if (point <= 0) {
    whole = "0";
    fraction = std::string(static_cast<std::size_t>(-point), '0') + figures;
  } else if (point >= static_cast<int>(figures.size())) {
    whole = figures + std::string(static_cast<std::size_t>(point) - figures.size(), '0');
  } else {
    whole = figures.substr(0, static_cast<std::size_t>(point));
    fraction = figures.substr(static_cast<std::size_t>(point));
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string text = sign + whole;
  if (!fraction.empty()) {
    text += separator;
    text += fraction;
  }
  if (!plain) {
    text += 'E';
    text += std::to_string(exponent);
  }
  return text;
}

// How far the page's figure is from physics, in words: none within 5 %.
std::string deviation(double pageOverPhysics, Language language, std::string_view separator) {
  using namespace precise_texts;
  const double r = pageOverPhysics;
  if (!std::isfinite(r) || r <= 0 || std::abs(r - 1) <= kNotableDeviation) return {};
  if (r >= 2) return fill(translate(kTimesMore, language), significant(r, 2, separator));
  if (r > 1) return fill(translate(kPercentMore, language), std::to_string(std::lround((r - 1) * 100)));
  if (r <= 0.5) return fill(translate(kTimesLess, language), significant(1 / r, 2, separator));
  return fill(translate(kPercentLess, language), std::to_string(std::lround((1 - r) * 100)));
}

}  // namespace

bool PreciseFigure::exists() const { return std::isfinite(value); }

PreciseFigure computePreciseFigure(const PreciseInputs& in) {
  const auto& v = in.values;
  PreciseFigure f{in.page, kNaN, kNaN, kNaN, kNaN, kNaN};
  // Turns for a wanted inductance follow from the inductance of one turn
  // squared, as L grows with N² on a fixed shape.
  const auto turnsFor = [](double wanted, double perTurn2) {
    return wanted >= 0 && perTurn2 > 0 && std::isfinite(perTurn2) ? std::sqrt(wanted / perTurn2) : kNaN;
  };
  double perTurn2 = kNaN;
  switch (in.page) {
    case CoilPage::SingleLayer: perTurn2 = physics::singleLayerInductancePerTurn2(v[1], v[2]); break;
    case CoilPage::MultiLayer: perTurn2 = physics::multiLayerInductancePerTurn2(v[1], v[2], v[3]); break;
    case CoilPage::ToroidTurns:
    case CoilPage::ToroidInductance: perTurn2 = physics::toroidInductancePerTurn2(v[1], v[2], v[3], v[4]); break;
  }
  if (in.page == CoilPage::ToroidInductance) {
    const double turns = v[0];
    if (!std::isfinite(turns) || !std::isfinite(perTurn2)) return f;
    f.value = perTurn2 * turns * turns;
    f.low = f.value * (1 - kPermeabilityTolerance);
    f.high = f.value * (1 + kPermeabilityTolerance);
    f.pageCoilInductance = in.pageResult;
    f.pageOverPhysics = in.pageResult / f.value;
    return f;
  }
  const double wanted = v[0];
  f.value = turnsFor(wanted, perTurn2);
  if (!f.exists()) return f;
  if (in.page == CoilPage::ToroidTurns) {
    // More permeability, fewer turns.
    f.low = turnsFor(wanted, perTurn2 * (1 + kPermeabilityTolerance));
    f.high = turnsFor(wanted, perTurn2 * (1 - kPermeabilityTolerance));
  }
  f.pageCoilInductance = perTurn2 * in.pageResult * in.pageResult;
  f.pageOverPhysics = f.pageCoilInductance / wanted;
  return f;
}

std::string preciseNumber(double value, std::string_view separator) { return significant(value, 4, separator); }

std::string preciseLine(const PreciseFigure& f, Language language, std::string_view separator) {
  using namespace precise_texts;
  if (!f.exists()) return std::string(translate(kNone, language));
  const bool turnsPage = f.page != CoilPage::ToroidInductance;
  std::string line = fill(translate(turnsPage ? kTurns : kInductance, language), preciseNumber(f.value, separator));
  if (f.hasRange())
    line += fill(translate(kRange, language), preciseNumber(f.low, separator), preciseNumber(f.high, separator));
  const std::string off = deviation(f.pageOverPhysics, language, separator);
  if (!off.empty()) {
    line += fill(translate(turnsPage ? kPageTurnsGive : kPageFormulaGives, language),
                 preciseNumber(f.pageCoilInductance, separator));
    line += off;
  }
  return line;
}

PreciseInputs inputsOf(const RecordedResult& recorded) {
  PreciseInputs inputs{recorded.page, {}, recorded.pageResult};
  for (std::size_t i = 0; i < recorded.fields.size(); ++i) {
    Extended value;
    inputs.values[i] = TryStrToFloat(recorded.fields[i], recorded.separator, value) ? value.toDouble() : kNaN;
  }
  return inputs;
}

void PreciseRecord::record(RecordedResult result) {
  const CoilPage page = result.page;
  Slot& slot = slots_[static_cast<std::size_t>(page)];
  slot.result = std::move(result);
  slot.figure.reset();
  ++serial_;
  lastPage_ = page;
}

std::optional<PreciseFigure> PreciseRecord::figure(CoilPage page) const {
  const Slot& slot = slots_[static_cast<std::size_t>(page)];
  if (!slot.result) return std::nullopt;
  if (!slot.figure) slot.figure = computePreciseFigure(inputsOf(*slot.result));
  return slot.figure;
}

std::optional<CoilPage> coilPageOfResult(Control resultLine) {
  for (int p = 0; p < kCoilPageCount; ++p)
    if (resultLineOf(static_cast<CoilPage>(p)) == resultLine) return static_cast<CoilPage>(p);
  return std::nullopt;
}

Control resultLineOf(CoilPage page) {
  switch (page) {
    case CoilPage::SingleLayer: return Control::Label16;
    case CoilPage::MultiLayer: return Control::Label23;
    case CoilPage::ToroidTurns: return Control::Label33;
    case CoilPage::ToroidInductance: return Control::Label41;
  }
  return Control::Label16;
}

}  // namespace sorbalem
