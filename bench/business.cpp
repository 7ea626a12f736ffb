// The business statement in a started couple's return: its first use (the
// deferred fields, their sources and initial values, per field completed,
// to set against bench_startup_declared's per-field cost), and an entry of gross
// sales worked through the statement to the return's total income (to set
// against bench_entry's T4 entry).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchReturns.h"
#include "engine/field/Calculations.h"

namespace {

using namespace ledger;

ScriptedPlatform platform;

void startedCouple() { bench::startCouple(platform, {"T4", "S8", "S6", "S14"}, [] {}); }

void BM_T2125FirstUse(benchmark::State& state) {
  std::size_t completed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // What the last iteration left on the status line and in the log goes,
    // as bench_startup_declared clears it before each start.
    platform.clear();
    startedCouple();
    Taxpayer& t = engine().taxpayer(0);
    // Only the fields the first use makes are counted: the statement's
    // first fields stand from the start on.
    const std::size_t early = t.form("T2125")->copy(0)->fieldCount();
    state.ResumeTiming();
    t.addForm("T2125");
    state.PauseTiming();
    completed = t.form("T2125")->copy(0)->fieldCount() - early;
    state.ResumeTiming();
  }
  state.counters["fields"] = static_cast<double>(completed);
  state.counters["per_field_ns"] = benchmark::Counter(
      static_cast<double>(completed) * 1e-9,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  platform.clear();
}
BENCHMARK(BM_T2125FirstUse)->Unit(benchmark::kMicrosecond);

// One entry and its read-back, apart so that an instruction count (callgrind
// --toggle-collect) takes it alone.
[[gnu::noinline]] void enterLineA(int i) {
  setFieldValue(std::to_string(40000 + (i % 1000)) + ".25", "line_A", "T2125");
  benchmark::DoNotOptimize(getFieldValue("line15000", "T1").num());
}

void BM_EntryT2125LineA(benchmark::State& state) {
  startedCouple();
  Taxpayer& t = engine().taxpayer(0);
  t.addForm("T2125");
  setFieldValue("X", "part1", "T2125");
  setFieldValue("1000", "line8521", "T2125");
  int i = 0;
  const std::uint64_t before = calculationsRun();
  for (auto _ : state) {
    enterLineA(++i);
  }
  state.counters["calculations"] = benchmark::Counter(static_cast<double>(calculationsRun() - before),
                                                      benchmark::Counter::kAvgIterations);
  platform.clear();
}
BENCHMARK(BM_EntryT2125LineA)->Unit(benchmark::kMicrosecond);

}  // namespace
