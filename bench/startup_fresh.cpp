// The first start of a fresh process: the declarations, kept texts and
// method tables a start makes once for the process are made here, where a
// second start (bench_startup) finds them. Each iteration starts the engine
// in a child forked from this process, which never started it, and times
// the start there. Beside the wall time it counts the child's processor
// time and the pages it touched first (a fresh process's memory is new to
// it), which a loaded host does not inflate, and the resident memory the
// start added.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "app/core/CoreStartup.h"
#include "bench/BenchPipes.h"
#include "bench/BenchMemory.h"
#include "engine/Start.h"
#include "engine/cascade/Clearing.h"
#include "engine/field/Calculations.h"
#include "engine/model/Engine.h"
#include "platform/ScriptedPlatform.h"

namespace {

using namespace ledger;

struct FreshStart {
  double seconds = 0;
  double cpuSeconds = 0;
  std::uint64_t pageFaults = 0;
  std::uint64_t calculations = 0;
  std::uint64_t fields = 0;
  double residentBytes = 0;  // what the start added to the child's resident memory
};

struct Usage {
  double cpuSeconds = 0;
  std::uint64_t pageFaults = 0;
};

Usage usageNow() {
  rusage u{};
  ::getrusage(RUSAGE_SELF, &u);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return {seconds(u.ru_utime) + seconds(u.ru_stime), static_cast<std::uint64_t>(u.ru_minflt + u.ru_majflt)};
}

// Starts the engine in a child and reads back what the start took.
bool startInChild(FreshStart& out) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::close(fds[0]);
    ScriptedPlatform platform;
    const double residentBefore = bench::residentBytes();
    const Usage used = usageNow();
    const auto begin = std::chrono::steady_clock::now();
    const std::uint64_t before = calculationsRun();
    engine().ui = &platform;
    installLedgerCore();
    startEngine();
    FreshStart made;
    made.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    const Usage after = usageNow();
    made.cpuSeconds = after.cpuSeconds - used.cpuSeconds;
    made.pageFaults = after.pageFaults - used.pageFaults;
    made.calculations = calculationsRun() - before;
    made.fields = shownFields();
    made.residentBytes = bench::residentBytes() - residentBefore;
    ::_exit(bench::writeAll(fds[1], &made, sizeof made) ? 0 : 1);
  }
  ::close(fds[1]);
  const bool read = bench::readAll(fds[0], &out, sizeof out);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_FirstStartOfAProcess(benchmark::State& state) {
  FreshStart last;
  double cpu = 0, faults = 0;
  for (auto _ : state) {
    if (!startInChild(last)) {
      state.SkipWithError("the child process did not start the engine");
      return;
    }
    state.SetIterationTime(last.seconds);
    cpu += last.cpuSeconds;
    faults += static_cast<double>(last.pageFaults);
  }
  const double starts = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = starts > 0 ? cpu * 1e3 / starts : 0;
  state.counters["page_faults"] = starts > 0 ? faults / starts : 0;
  state.counters["calculations"] = static_cast<double>(last.calculations);
  state.counters["fields"] = static_cast<double>(last.fields);
  state.counters["resident_MB"] = last.residentBytes / 1e6;
}
BENCHMARK(BM_FirstStartOfAProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
