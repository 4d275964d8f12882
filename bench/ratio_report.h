#pragma once

// Benchmarks that compare themselves with a baseline measured in the same run.
//
//   addRatio("StrToFloat vs strtold", "BM_StrToFloat", "BM_strtold");
//   return runWithRatios(argc, argv);
//
// runs the registered benchmarks as usual and then prints one line per pair:
//
//   RATIO StrToFloat vs strtold: 0.74 (candidate 52.1 ns, baseline 70.4 ns, CPU time per iteration)
//
// A ratio below 1 means the candidate is faster. With --benchmark_repetitions
// the median of the repetitions is compared.

#include <string>

namespace sorbalem::bench {

void addRatio(std::string label, std::string candidate, std::string baseline);
int runWithRatios(int argc, char** argv);

}  // namespace sorbalem::bench
