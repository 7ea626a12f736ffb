// Saves made at once by several running copies of the program: forked
// processes each save a file (all of them the same file, or each its own in
// one folder) while the others do, so each save waits its turn for the
// record of saves under way. A round is every process making its saves; the
// time of a round is reported with the median and the slowest single save.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchPipes.h"
#include "bench/BenchReturns.h"
#include "platform/Files.h"

namespace {

using namespace ledger;
using Clock = std::chrono::steady_clock;

constexpr int kSavesPerProcess = 10;

// The folder of the files, with the program's data folder (where the record
// lives) inside it.
const std::string& folder() {
  static const std::string f = [] {
    const std::string made = bench::benchFolder("saves");
    ::setenv("XDG_DATA_HOME", (made + "/data").c_str(), 1);
    return made;
  }();
  return f;
}

// One round: `processes` copies start together and each makes its saves;
// the time of each save is added to `saves`.
bool round(int processes, bool sameFile, const std::string& bytes, std::vector<double>& saves) {
  int start[2], results[2];
  if (::pipe(start) != 0 || ::pipe(results) != 0) return false;
  std::vector<pid_t> copies;
  for (int p = 0; p < processes; ++p) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(start[1]);
      // Returns (with nothing read) once the parent closes its end.
      char go = 0;
      (void)!::read(start[0], &go, 1);
      const std::string file = folder() + (sameFile ? "/shared.X19" : "/copy" + std::to_string(p) + ".X19");
      double took[kSavesPerProcess];
      for (double& t : took) {
        const Clock::time_point begun = Clock::now();
        if (!writeTaxFileAtomically(file, bytes, nullptr, nullptr, {})) ::_exit(1);
        t = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
      }
      ::_exit(bench::writeAll(results[1], took, sizeof took) ? 0 : 1);
    }
    copies.push_back(pid);
  }
  ::close(start[0]);
  ::close(results[1]);
  // Closing the start pipe lets every copy go at once.
  ::close(start[1]);
  bool ok = true;
  for (int p = 0; p < processes; ++p) {
    double took[kSavesPerProcess];
    if (!bench::readAll(results[0], took, sizeof took)) {
      ok = false;
      break;
    }
    saves.insert(saves.end(), took, took + kSavesPerProcess);
  }
  ::close(results[0]);
  for (const pid_t pid : copies) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return ok;
}

// Arguments: processes, the same file (1) or one each (0), the file's size.
void BM_ConcurrentSaves(benchmark::State& state) {
  const int processes = static_cast<int>(state.range(0));
  const bool sameFile = state.range(1) != 0;
  const std::string bytes(static_cast<std::size_t>(state.range(2)), 'x');
  folder();
  std::vector<double> saves, slowestOfRound;
  for (auto _ : state) {
    std::vector<double> these;
    const Clock::time_point begun = Clock::now();
    if (!round(processes, sameFile, bytes, these)) {
      state.SkipWithError("a save failed");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begun).count());
    slowestOfRound.push_back(*std::max_element(these.begin(), these.end()));
    saves.insert(saves.end(), these.begin(), these.end());
  }
  std::sort(saves.begin(), saves.end());
  state.counters["median_ms"] = saves[saves.size() / 2];
  state.counters["slowest_ms"] = saves.back();
  double sum = 0;
  for (const double s : slowestOfRound) sum += s;
  state.counters["slowest_of_round_ms"] = sum / static_cast<double>(slowestOfRound.size());
}

constexpr std::int64_t kSmall = 16 << 10, kLarge = 4 << 20;

BENCHMARK(BM_ConcurrentSaves)
    ->ArgNames({"processes", "same_file", "bytes"})
    ->ArgsProduct({{8, 16}, {1, 0}, {kSmall, kLarge}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
