// Reading and writing numbers against the C library on the same inputs, and
// the software extended arithmetic against the build's own:
//
//   StrToFloat          vs strtold                 (field texts the pages read)
//   FloatToStrF(P = 5)  vs snprintf("%.5Lg")       (results the pages show)
//   FloatToStr          vs snprintf("%.15Lg")
//   each of those and a calculate click, software path vs this build's path
//   (soft_path.cpp: the same core compiled a second time on the software path)
//
// Each iteration handles the whole mix once. Both sides of a pair produce the
// same kind of result: an extended value, or a std::string holding the text.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/both_paths.h"
#include "bench/ratio_report.h"

namespace {

using sorbalem::Extended;

using bench_inputs::kFieldTexts;

const std::vector<Extended> kValues = sorbalem::both_paths::renderedValues();

void BM_StrToFloat(benchmark::State& state) { sorbalem::both_paths::read(state); }
BENCHMARK(BM_StrToFloat);

void BM_strtold(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& t : kFieldTexts) benchmark::DoNotOptimize(std::strtold(t.c_str(), nullptr));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kFieldTexts.size()));
}
BENCHMARK(BM_strtold);

void renderWithSnprintf(benchmark::State& state, int precision) {
  char buffer[64];
  for (auto _ : state)
    for (Extended v : kValues) {
      const int n = std::snprintf(buffer, sizeof buffer, "%.*Lg", precision, v.toLongDouble());
      benchmark::DoNotOptimize(std::string(buffer, static_cast<std::size_t>(n)));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(kValues.size()));
}

void BM_FloatToStrF_P5(benchmark::State& state) { sorbalem::both_paths::render(state, 5); }
BENCHMARK(BM_FloatToStrF_P5);
void BM_snprintf_Lg5(benchmark::State& state) { renderWithSnprintf(state, 5); }
BENCHMARK(BM_snprintf_Lg5);

void BM_FloatToStr(benchmark::State& state) { sorbalem::both_paths::render(state, 15); }
BENCHMARK(BM_FloatToStr);
void BM_snprintf_Lg15(benchmark::State& state) { renderWithSnprintf(state, 15); }
BENCHMARK(BM_snprintf_Lg15);

void BM_Click(benchmark::State& state) { sorbalem::both_paths::click(state); }
BENCHMARK(BM_Click);

}  // namespace

int main(int argc, char** argv) {
  using sorbalem::bench::addRatio;
  addRatio("StrToFloat / strtold", "BM_StrToFloat", "BM_strtold");
  addRatio("FloatToStrF P5 / snprintf %.5Lg", "BM_FloatToStrF_P5", "BM_snprintf_Lg5");
  addRatio("FloatToStr / snprintf %.15Lg", "BM_FloatToStr", "BM_snprintf_Lg15");
  addRatio("software StrToFloat / this build's", "BM_StrToFloat_soft", "BM_StrToFloat");
  addRatio("software FloatToStrF P5 / this build's", "BM_FloatToStrF_P5_soft", "BM_FloatToStrF_P5");
  addRatio("software FloatToStr / this build's", "BM_FloatToStr_soft", "BM_FloatToStr");
  addRatio("software click / this build's", "BM_Click_soft", "BM_Click");
  addRatio("software StrToFloat / strtold", "BM_StrToFloat_soft", "BM_strtold");
  addRatio("software FloatToStrF P5 / snprintf %.5Lg", "BM_FloatToStrF_P5_soft", "BM_snprintf_Lg5");
  addRatio("software FloatToStr / snprintf %.15Lg", "BM_FloatToStr_soft", "BM_snprintf_Lg15");
  return sorbalem::bench::runWithRatios(argc, argv);
}
