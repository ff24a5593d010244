// Runs the card benchmarks, then prints each figure against its floor, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kRepetitions = 10;

// A figure: a benchmark's time, and optionally its ratio to a floor with the goal for it.
struct Figure {
  const char* label;
  const char* benchmark;
  const char* floor = nullptr;
  double goal = 0;  // the ratio must stay at or below this
};

const Figure kFigures[] = {
    {"deal / its draws", "BM_DealCard", "BM_XoshiroDraws", 1.2},
    {"xoshiro / mt19937 draws", "BM_XoshiroDraws", "BM_Mt19937Draws", 0.35},
    {"line evaluation", "BM_EvaluateLines"},
};

// Whether a run has no time to show: it failed or skipped itself. Google Benchmark says so in
// `skipped` from version 1.8 on and in `error_occurred` before; whichever the header has is read.
template <typename Run>
bool RunWasSkipped(const Run& run) {
  if constexpr (requires { run.skipped; }) {
    return static_cast<bool>(run.skipped);  // NotSkipped is 0
  } else {
    return run.error_occurred;
  }
}

// Shows the usual console output (medians when repeated) and keeps each benchmark's best
// time per iteration, in seconds: the best of several runs is the least disturbed by a busy machine.
class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  RecordingReporter() : ConsoleReporter(OO_None) {}  // plain text: the output is mostly read from logs

  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !RunWasSkipped(run)) {
        const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        auto [entry, added] = best_.try_emplace(run.run_name.function_name, seconds);
        if (!added) entry->second = std::min(entry->second, seconds);
      }
      const bool repeated = run.repetitions > 1;
      if (!repeated || (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")) shown.push_back(run);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
  }

  std::optional<double> Best(const std::string& benchmark) const {
    const auto found = best_.find(benchmark);
    return found == best_.end() ? std::nullopt : std::optional<double>(found->second);
  }

 private:
  std::map<std::string, double> best_;
};

std::string FormatTime(double seconds) {
  char text[32];
  if (seconds >= 1e-3) std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
  else if (seconds >= 1e-6) std::snprintf(text, sizeof text, "%.3f us", seconds * 1e6);
  else std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
  return text;
}

void PrintFigures(const RecordingReporter& results) {
  std::printf("\n%-26s %12s %12s %7s %8s\n", "figure", "value", "floor", "ratio", "goal");
  for (const Figure& figure : kFigures) {
    const std::optional<double> value = results.Best(figure.benchmark);
    if (!value) continue;  // filtered out of this run
    const std::optional<double> floor = figure.floor ? results.Best(figure.floor) : std::nullopt;
    if (!floor) {
      std::printf("%-26s %12s %12s %7s %8s\n", figure.label, FormatTime(*value).c_str(), "-", "-", "-");
      continue;
    }
    const double ratio = *value / *floor;
    char goal[16];
    std::snprintf(goal, sizeof goal, "<= %.2f", figure.goal);
    std::printf("%-26s %12s %12s %7.2f %8s  %s\n", figure.label, FormatTime(*value).c_str(),
                FormatTime(*floor).c_str(), ratio, goal, ratio <= figure.goal ? "met" : "MISSED");
  }
  std::printf("(each value is the best of its repetitions; floors are measured in the same run)\n");
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults first, so that flags given on the command line override them.
  std::string repetitions = "--benchmark_repetitions=" + std::to_string(kRepetitions);
  std::string minTime = "--benchmark_min_time=0.1";
  std::vector<char*> args = {argv[0], repetitions.data(), minTime.data()};
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  PrintFigures(reporter);
  return 0;
}
