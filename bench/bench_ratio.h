#pragma once
// Most benchmarks here judge the game against Box2D doing the same work
// alone. This runs the registered benchmarks, prints the table as usual,
// then one line per ratio: "engine frame / Box2D step: 1.12 (goal: ...)"
// from wall time, and the same line ending in ", CPU time" from the
// process's CPU time, which other programs on a busy machine disturb less.
// With --benchmark_repetitions=5 each time is the median, which steadies
// the ratio on a busy machine.

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench_goals.h"

namespace orbitrek::bench {

struct Ratio {
  std::string what;
  std::string numerator;  // benchmark name, e.g. "BM_FindByName/3000"
  std::string denominator;
  std::string goal;
  double atMost = 0;  // when above 0, the goal `make bench` lists: the CPU ratio at most this
};

struct Times {
  double wall = 0;
  double cpu = 0;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
      std::string name = run.run_name.str();
      Times t{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
      for (const auto& [counter, value] : run.counters) counters[name][counter] = value;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        times[name] = t;
        medians.insert(name);
      } else if (run.run_type == Run::RT_Iteration && !medians.count(name) && !run.error_occurred) {
        times[name] = t;
      }
    }
  }
  std::map<std::string, Times> times;
  std::set<std::string> medians;
  std::map<std::string, std::map<std::string, double>> counters;  // the last run's
};

// The measured ratios, in the order asked for; a pair that did not run is left out.
struct RatioResult {
  Ratio ratio;
  double wall;
  double cpu;
};

inline std::vector<RatioResult> printRatios(const RatioReporter& reporter,
                                            const std::vector<Ratio>& ratios) {
  std::vector<RatioResult> results;
  for (const auto& r : ratios) {
    auto a = reporter.times.find(r.numerator), b = reporter.times.find(r.denominator);
    if (a == reporter.times.end() || b == reporter.times.end() || b->second.wall <= 0 ||
        b->second.cpu <= 0)
      continue;
    RatioResult result{r, a->second.wall / b->second.wall, a->second.cpu / b->second.cpu};
    std::printf("%s: %.2f (%s)\n", r.what.c_str(), result.wall, r.goal.c_str());
    std::printf("%s, CPU time: %.2f (%s)\n", r.what.c_str(), result.cpu, r.goal.c_str());
    if (r.atMost > 0)
      recordGoal(r.what + " (CPU time)", figure(result.cpu), result.cpu <= r.atMost,
                 "at most " + figure(r.atMost));
    results.push_back(result);
  }
  std::fflush(stdout);
  return results;
}

inline int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  printRatios(reporter, ratios);
  benchmark::Shutdown();
  return 0;
}

}  // namespace orbitrek::bench
