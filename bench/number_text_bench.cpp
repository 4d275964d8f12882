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

#include "bench/bench_inputs.h"
#include "bench/ratio_report.h"
#include "core/number_text.h"
#include "core/window_model.h"

namespace {

using sorbalem::Extended;

using bench_inputs::kFieldTexts;

std::vector<Extended> renderedValues() {
  std::vector<Extended> v(bench_inputs::kRenderedSingles.begin(), bench_inputs::kRenderedSingles.end());
  for (double d : bench_inputs::kRenderedDoubles) v.push_back(d);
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

// A calculate click as the application runs it: Индуктивность with 7 MHz and
// 100 pF, the inductance course each time.
void BM_Click(benchmark::State& state) {
  sorbalem::WindowModel window;
  window.type(sorbalem::Control::Edit1, "7");
  window.type(sorbalem::Control::Edit2, "100");
  for (auto _ : state) {
    window.put(sorbalem::Control::Edit24, "");
    window.click(sorbalem::Control::Button1);
    benchmark::DoNotOptimize(window.takeSteps());
  }
}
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
