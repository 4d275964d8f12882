// Reading and writing numbers against the C library on the same inputs.
//
//   StrToFloat          vs strtold                 (field texts the pages read)
//   FloatToStrF(P = 5)  vs snprintf("%.5Lg")       (results the pages show)
//   FloatToStr          vs snprintf("%.15Lg")
//
// Each iteration handles the whole mix once. Both sides of a pair produce the
// same kind of result: an extended value, or a std::string holding the text.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "core/number_text.h"

namespace {

using sorbalem::Extended;

// What users type: small integers, decimals, texts the pages wrote themselves
// (15 digits, exponents), blanks around, signs.
const std::vector<std::string> kFieldTexts = {
    "7",    "100",  "3.5",  "0.25", "1000", "5.15938758850098", "2.52810004894855E-5",
    " 7.1 ", "1e3", "-100", "150",  "1.5E-3", "12.5", "0.043", "404.496002197266", "20",
    "50",   "2.2",  "4.7",  "0.1",
};

// What the pages render: singles widened, and a few doubles.
std::vector<Extended> renderedValues() {
  const float singles[] = {5.159387588500977f, 515.9387817382812f, 404.496f, 2.5281e-5f, 0.025281f,
                           400.0000305f,       2063.8f,            20.63755f, 25.000002f, 3.4395919f,
                           816.67f,            12.34f,             9.5905f,   8.9845f,    1.0f};
  std::vector<Extended> v(std::begin(singles), std::end(singles));
  for (double d : {1e15, 1234.5678, 0.00009, 123456.0, 99999.5}) v.push_back(d);
  return v;
}

const std::vector<Extended> kValues = renderedValues();
const sorbalem::FormatSettings kPoint;

void BM_StrToFloat(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& t : kFieldTexts) benchmark::DoNotOptimize(sorbalem::StrToFloat(t, kPoint));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kFieldTexts.size()));
}
BENCHMARK(BM_StrToFloat);

void BM_strtold(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& t : kFieldTexts) benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kFieldTexts.size()));
}
BENCHMARK(BM_strtold);

void renderWithCore(benchmark::State& state, int precision) {
  for (auto _ : state)
    for (Extended v : kValues)
      benchmark::DoNotOptimize(sorbalem::FloatToStrF(v, sorbalem::ffGeneral, precision, 2, kPoint));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}

void renderWithSnprintf(benchmark::State& state, int precision) {
  char buffer[64];
  for (auto _ : state)
    for (Extended v : kValues) {
      const int n = std::snprintf(buffer, sizeof buffer, "%.*Lg", precision, v.toLongDouble());
      benchmark::DoNotOptimize(std::string(buffer, static_cast<std::size_t>(n)));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}

void BM_FloatToStrF_P5(benchmark::State& state) { renderWithCore(state, 5); }
BENCHMARK(BM_FloatToStrF_P5);
void BM_snprintf_Lg5(benchmark::State& state) { renderWithSnprintf(state, 5); }
BENCHMARK(BM_snprintf_Lg5);

void BM_FloatToStr(benchmark::State& state) {
  for (auto _ : state)
    for (Extended v : kValues) benchmark::DoNotOptimize(sorbalem::FloatToStr(v, kPoint));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}
BENCHMARK(BM_FloatToStr);
void BM_snprintf_Lg15(benchmark::State& state) { renderWithSnprintf(state, 15); }
BENCHMARK(BM_snprintf_Lg15);

}  // namespace

int main(int argc, char** argv) {
  using sorbalem::bench::addRatio;
  addRatio("StrToFloat / strtold", "BM_StrToFloat", "BM_strtold");
  addRatio("FloatToStrF P5 / snprintf %.5Lg", "BM_FloatToStrF_P5", "BM_snprintf_Lg5");
  addRatio("FloatToStr / snprintf %.15Lg", "BM_FloatToStr", "BM_snprintf_Lg15");
  return sorbalem::bench::runWithRatios(argc, argv);
}
