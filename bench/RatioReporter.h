#pragma once
// The console reporter of the benchmark programs, which also prints ratios
// of two benchmarks of the same run after the table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace rudoru21::bench {

// One ratio to print: `measured` over `baseline`, both benchmark names.
struct RatioLine {
  const char* label;
  const char* measured;
  const char* baseline;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<RatioLine> ratios) : ConsoleReporter(OO_Tabular), ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    // One repetition gives iteration runs; with --benchmark_repetitions the
    // median is used.
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const double scale = Scale(run.time_unit);
      times_[run.run_name.function_name] = {run.GetAdjustedRealTime() * scale, run.GetAdjustedCPUTime() * scale};
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    std::printf("\nRatios (same run; wall clock, then CPU):\n");
    for (const RatioLine& line : ratios_) {
      const auto m = times_.find(line.measured), b = times_.find(line.baseline);
      if (m == times_.end() || b == times_.end() || b->second.wall <= 0 || b->second.cpu <= 0) continue;
      std::printf("  %-75s %8.1f %8.1f\n", line.label, m->second.wall / b->second.wall, m->second.cpu / b->second.cpu);
    }
  }

 private:
  struct Times {
    double wall = 0, cpu = 0;  // seconds per iteration
  };
  static double Scale(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return 1e-9;
      case benchmark::kMicrosecond: return 1e-6;
      case benchmark::kMillisecond: return 1e-3;
      default: return 1.0;
    }
  }
  std::vector<RatioLine> ratios_;
  std::map<std::string, Times> times_;
};

// Runs the benchmarks given on the command line and prints `ratios` after
// the table. The exit status of a benchmark program.
inline int RunWithRatios(int argc, char** argv, std::vector<RatioLine> ratios) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}

}  // namespace rudoru21::bench
