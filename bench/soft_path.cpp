// The same benchmarks on the software extended arithmetic. This file and a
// second copy of the core are compiled with the software path forced and the
// namespace renamed (see bench/CMakeLists.txt), so both paths live in one
// program and are measured in the same run.

#include "bench/both_paths.h"

namespace {

void BM_StrToFloat_soft(benchmark::State& state) { sorbalem::both_paths::read(state); }
BENCHMARK(BM_StrToFloat_soft);
void BM_FloatToStrF_P5_soft(benchmark::State& state) { sorbalem::both_paths::render(state, 5); }
BENCHMARK(BM_FloatToStrF_P5_soft);
void BM_FloatToStr_soft(benchmark::State& state) { sorbalem::both_paths::render(state, 15); }
BENCHMARK(BM_FloatToStr_soft);
void BM_Click_soft(benchmark::State& state) { sorbalem::both_paths::click(state); }
BENCHMARK(BM_Click_soft);

}  // namespace
