// Measures a window program from outside, through the X server, the way a user meets it:
//   window_probe startup [--rounds N] [--warmup N] COMMAND...
//       exec to first frame and the peak resident set then, rounds interleaved over the
//       commands; a line a command: the time's median and quartiles (ms), the memory's (kB),
//       then those of the first command's time and memory over this one's, round by round
//   window_probe clicks [--count N] COMMAND
//       XTest press and release on a cell to the cell's new colour; the median (ms)
//   window_probe resources [--clicks N] [--idle-seconds S] COMMAND
//       peak resident set (kB) after start-up and N clicks, then CPU ticks over S idle seconds
// A COMMAND is one argument, split at spaces. DISPLAY names the server; it must be a
// server of its own, as every top-level window mapped there is taken for the target's.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/qt/probe_points.h"
#include "bench/qt/target_process.h"
#include "bench/qt/x_connection.h"

namespace quorvel::bench {
namespace {

using namespace std::chrono_literals;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median and the quartiles, "median q1 q3": the middle half of the values lies between them.
std::string Spread(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const auto at = [&values](double share) {
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
  };
  char text[96];
  std::snprintf(text, sizeof text, "%.3f %.3f %.3f", Median(values), at(0.25), at(0.75));
  return text;
}

// A target running with its first frame on screen.
struct Launch {
  std::unique_ptr<TargetProcess> process;
  XWindowId window;
  double startupMs;
};

Launch LaunchToFirstFrame(XConnection& x, const std::string& commandLine) {
  const std::vector<std::string> command = SplitCommand(commandLine);
  x.DrainEvents();
  const Clock::time_point start = Clock::now();
  auto process = std::make_unique<TargetProcess>(command);
  const Clock::time_point deadline = start + 10s;
  const auto window = x.WaitForMap(deadline);
  if (!window) throw std::runtime_error(commandLine + ": no window within 10 s");
  x.WatchContents(*window);
  const auto shown = x.WaitForPixel(*window, kHeadingPoint, kLavender, deadline);
  if (!shown) throw std::runtime_error(commandLine + ": the heading never turned lavender");
  return {std::move(process), *window, Milliseconds(*shown - start)};
}

void Close(XConnection& x, Launch& launch) {
  launch.process->Stop();
  x.WaitForDestroy(launch.window, Clock::now() + 5s);
}

// Click number i: cells 1 and 25 in turn, each marked on its first click and unmarked on
// its second; the colour the cell's background must take.
std::size_t CellOfClick(int i) { return static_cast<std::size_t>(i % 2); }
Rgb ColourAfterClick(int i) { return (i / 2) % 2 == 0 ? kMarked : kUnmarked; }

// Moves the pointer onto the click's cell and lets the target take in the motion.
void PointAtCell(XConnection& x, XWindowId window, int i) {
  x.MovePointer(window, kCellCentres[CellOfClick(i)]);
  std::this_thread::sleep_for(20ms);
}

void Startup(const std::vector<std::string>& commands, int rounds, int warmup) {
  XConnection x;
  std::vector<std::vector<double>> times(commands.size());
  std::vector<std::vector<double>> peaks(commands.size());
  for (int round = 0; round < warmup + rounds; ++round) {
    for (std::size_t t = 0; t < commands.size(); ++t) {
      Launch launch = LaunchToFirstFrame(x, commands[t]);
      const long peakKb = launch.process->PeakResidentKb();
      Close(x, launch);
      if (round < warmup) continue;
      times[t].push_back(launch.startupMs);
      peaks[t].push_back(static_cast<double>(peakKb));
    }
  }
  for (std::size_t t = 0; t < commands.size(); ++t) {
    std::vector<double> timeRatios;
    std::vector<double> peakRatios;
    for (std::size_t r = 0; r < times[t].size(); ++r) {
      timeRatios.push_back(times[0][r] / times[t][r]);
      peakRatios.push_back(peaks[0][r] / peaks[t][r]);
    }
    std::printf("%s %s %s %s\n", Spread(times[t]).c_str(), Spread(peaks[t]).c_str(), Spread(timeRatios).c_str(),
                Spread(peakRatios).c_str());
  }
}

void Clicks(const std::string& command, int count) {
  XConnection x;
  Launch launch = LaunchToFirstFrame(x, command);
  std::this_thread::sleep_for(300ms);
  std::vector<double> samples;
  for (int i = 0; i < count; ++i) {
    PointAtCell(x, launch.window, i);
    x.DrainEvents();
    const Clock::time_point start = Clock::now();
    x.Click();
    const auto changed = x.WaitForPixel(launch.window, kCellPoints[CellOfClick(i)],
                                        ColourAfterClick(i), start + 2s);
    if (!changed) throw std::runtime_error(command + ": a click changed no cell within 2 s");
    samples.push_back(Milliseconds(*changed - start));
  }
  Close(x, launch);
  std::printf("%.3f\n", Median(samples));
}

void Resources(const std::string& command, int clicks, int idleSeconds) {
  XConnection x;
  Launch launch = LaunchToFirstFrame(x, command);
  std::this_thread::sleep_for(300ms);
  for (int i = 0; i < clicks; ++i) {
    PointAtCell(x, launch.window, i);
    x.Click();
    x.Sync();
    std::this_thread::sleep_for(30ms);
  }
  std::this_thread::sleep_for(500ms);
  const long peakKb = launch.process->PeakResidentKb();
  const long ticksBefore = launch.process->CpuTicks();
  std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
  const long idleTicks = launch.process->CpuTicks() - ticksBefore;
  Close(x, launch);
  std::printf("%ld %ld\n", peakKb, idleTicks);
}

[[noreturn]] void Usage() {
  std::fputs(
      "usage: window_probe startup [--rounds N] [--warmup N] COMMAND...\n"
      "       window_probe clicks [--count N] COMMAND\n"
      "       window_probe resources [--clicks N] [--idle-seconds S] COMMAND\n",
      stderr);
  std::exit(2);
}

int Run(int argc, char** argv) {
  if (argc < 2) Usage();
  const std::string mode = argv[1];
  int rounds = 21, warmup = 3, count = 60, clicks = 20, idleSeconds = 5;
  std::vector<std::string> commands;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    auto number = [&] {
      if (i + 1 >= argc) Usage();
      return std::atoi(argv[++i]);
    };
    if (arg == "--rounds") rounds = number();
    else if (arg == "--warmup") warmup = number();
    else if (arg == "--count") count = number();
    else if (arg == "--clicks") clicks = number();
    else if (arg == "--idle-seconds") idleSeconds = number();
    else commands.push_back(arg);
  }
  if (commands.empty()) Usage();
  if (mode == "startup") Startup(commands, rounds, warmup);
  else if (mode == "clicks" && commands.size() == 1) Clicks(commands[0], count);
  else if (mode == "resources" && commands.size() == 1) Resources(commands[0], clicks, idleSeconds);
  else Usage();
  return 0;
}

}  // namespace
}  // namespace quorvel::bench

int main(int argc, char** argv) {
  try {
    return quorvel::bench::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "window_probe: %s\n", error.what());
    return 1;
  }
}
