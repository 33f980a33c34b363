#pragma once
// Most benchmarks here judge the game against Box2D doing the same work
// alone. This runs the registered benchmarks, prints the table as usual,
// then one line per ratio: "engine frame / Box2D step: 1.12 (goal: ...)".
// With --benchmark_repetitions=5 each time is the median, which steadies
// the ratio on a busy machine.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orbitrek::bench {

struct Ratio {
  const char* what;
  std::string numerator;    // benchmark name, e.g. "BM_FindByName/3000"
  std::string denominator;
  const char* goal;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      std::string name = run.run_name.str();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        times[name] = run.GetAdjustedRealTime();
        medians.insert(name);
      } else if (run.run_type == Run::RT_Iteration && !medians.count(name)) {
        times[name] = run.GetAdjustedRealTime();
      }
    }
  }
  std::map<std::string, double> times;
  std::set<std::string> medians;
};

inline int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const auto& r : ratios) {
    auto a = reporter.times.find(r.numerator), b = reporter.times.find(r.denominator);
    if (a == reporter.times.end() || b == reporter.times.end() || b->second <= 0) continue;
    std::printf("%s: %.2f (%s)\n", r.what, a->second / b->second, r.goal);
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace orbitrek::bench
