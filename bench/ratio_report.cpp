#include "bench/ratio_report.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include <unistd.h>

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
  // Colours only on a terminal, so logs and pipes get plain lines.
  RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const double ns = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
      if (run.run_type == Run::RT_Iteration)
        times_[run.run_name.str()].push_back(ns);
      else if (run.aggregate_name == "median")
        medians_[run.run_name.str()] = ns;
    }
  }

  bool has(const std::string& name) const { return times_.count(name) != 0 || medians_.count(name) != 0; }
  // The library's own median when it reported one (repetitions), else the
  // median of the runs seen.
  double median(const std::string& name) const {
    if (auto m = medians_.find(name); m != medians_.end()) return m->second;
    std::vector<double> t = times_.at(name);
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
  }

 private:
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, double> medians_;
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
