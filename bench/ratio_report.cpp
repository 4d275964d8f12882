#include "bench/ratio_report.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace sorbalem::bench {
namespace {

struct Ratio {
  std::string label, candidate, baseline;
};

std::vector<Ratio>& ratios() {
  static std::vector<Ratio> list;
  return list;
}

// The console output as usual, and the CPU time per iteration of every run,
// in nanoseconds, kept by benchmark name.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const double ns = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
      times_[run.run_name.str()].push_back(ns);
    }
  }

  bool has(const std::string& name) const { return times_.count(name) != 0; }
  double median(const std::string& name) const {
    std::vector<double> t = times_.at(name);
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
  }

 private:
  std::map<std::string, std::vector<double>> times_;
};

}  // namespace

void addRatio(std::string label, std::string candidate, std::string baseline) {
  ratios().push_back({std::move(label), std::move(candidate), std::move(baseline)});
}

int runWithRatios(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::fflush(stdout);
  std::printf("\n");
  for (const Ratio& r : ratios()) {
    if (!reporter.has(r.candidate) || !reporter.has(r.baseline)) continue;  // filtered out
    const double c = reporter.median(r.candidate), b = reporter.median(r.baseline);
    std::printf("RATIO %s: %.2f (candidate %.1f ns, baseline %.1f ns, CPU time per iteration)\n",
                r.label.c_str(), c / b, c, b);
  }
  return 0;
}

}  // namespace sorbalem::bench
