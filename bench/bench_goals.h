#pragma once
// The goals the benchmarks are held to. Each program hands its verdicts
// here; `make bench` collects them (through the file named by
// ORBITREK_BENCH_GOALS) and prints them as one table at the end:
//
//   goal                                      figure        target        met
//   flight frame / bare Box2D step, worst     1.21          at most 1.30  yes

#include <cstdio>
#include <cstdlib>
#include <string>

namespace orbitrek::bench {

inline void recordGoal(const std::string& goal, const std::string& figure, bool met,
                       const std::string& target) {
  std::printf("goal: %s: %s (%s) %s\n", goal.c_str(), figure.c_str(), target.c_str(),
              met ? "met" : "NOT met");
  const char* file = std::getenv("ORBITREK_BENCH_GOALS");
  if (!file || !*file) return;
  if (FILE* f = std::fopen(file, "a")) {
    std::fprintf(f, "%s\t%s\t%s\t%s\n", goal.c_str(), figure.c_str(), target.c_str(),
                 met ? "yes" : "NO");
    std::fclose(f);
  }
}

inline std::string figure(double value, const char* format = "%.2f") {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace orbitrek::bench
