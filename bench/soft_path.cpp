// The same benchmarks on the software extended arithmetic. This file and a
// second copy of the core are compiled with the software path forced and the
// namespace renamed (see bench/CMakeLists.txt), so both paths live in one
// program and are measured in the same run.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_inputs.h"
#include "core/number_text.h"
#include "core/window_model.h"

namespace {

using sorbalem::Extended;

const sorbalem::FormatSettings kPoint;

std::vector<Extended> renderedValues() {
  std::vector<Extended> v(bench_inputs::kRenderedSingles.begin(), bench_inputs::kRenderedSingles.end());
  for (double d : bench_inputs::kRenderedDoubles) v.push_back(d);
  return v;
}

void BM_StrToFloat_soft(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& t : bench_inputs::kFieldTexts) benchmark::DoNotOptimize(sorbalem::StrToFloat(t, kPoint));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(bench_inputs::kFieldTexts.size()));
}
BENCHMARK(BM_StrToFloat_soft);

void BM_FloatToStrF_P5_soft(benchmark::State& state) {
  const std::vector<Extended> values = renderedValues();
  for (auto _ : state)
    for (Extended v : values) benchmark::DoNotOptimize(sorbalem::FloatToStrF(v, sorbalem::ffGeneral, 5, 2, kPoint));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_FloatToStrF_P5_soft);

void BM_FloatToStr_soft(benchmark::State& state) {
  const std::vector<Extended> values = renderedValues();
  for (auto _ : state)
    for (Extended v : values) benchmark::DoNotOptimize(sorbalem::FloatToStr(v, kPoint));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(BM_FloatToStr_soft);

void BM_Click_soft(benchmark::State& state) {
  sorbalem::WindowModel window;
  window.type(sorbalem::Control::Edit1, "7");
  window.type(sorbalem::Control::Edit2, "100");
  for (auto _ : state) {
    window.put(sorbalem::Control::Edit24, "");
    window.click(sorbalem::Control::Button1);
    benchmark::DoNotOptimize(window.takeSteps());
  }
}
BENCHMARK(BM_Click_soft);

}  // namespace
