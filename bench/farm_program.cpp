// The harmonized farm program statement T1273 in a started couple's return:
// its first use (its deferred fields, their sources and initial values, per
// field completed, to set against bench_startup_declared's per-field cost),
// and a commodity sale entered and worked through the statement to the
// return's line 14100 (to set against bench_entry's T4 entry).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchReturns.h"
#include "engine/field/Calculations.h"

namespace {

using namespace ledger;

ScriptedPlatform platform;

void startedCouple() { bench::startCouple(platform, {"T4", "S8", "S6", "S14"}, [] {}); }

void BM_T1273FirstUse(benchmark::State& state) {
  std::size_t completed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // What the last iteration left on the status line and in the log goes,
    // as bench_startup_declared clears it before each start.
    platform.clear();
    startedCouple();
    Taxpayer& t = engine().taxpayer(0);
    const std::size_t early = t.form("T1273")->copy(0)->fieldCount();
    state.ResumeTiming();
    t.addForm("T1273");
    state.PauseTiming();
    completed = t.form("T1273")->copy(0)->fieldCount() - early;
    state.ResumeTiming();
  }
  state.counters["fields"] = static_cast<double>(completed);
  state.counters["per_field_ns"] = benchmark::Counter(
      static_cast<double>(completed) * 1e-9,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  platform.clear();
}
BENCHMARK(BM_T1273FirstUse)->Unit(benchmark::kMicrosecond);

// One entry and its read-back, apart so that an instruction count (callgrind
// --toggle-collect) takes it alone.
[[gnu::noinline]] void enterCommoditySale(int i) {
  setFieldValue(std::to_string(40000 + (i % 1000)) + ".25", "commodity_sale_amount1", "T1273");
  benchmark::DoNotOptimize(getFieldValue("line14100", "T1").num());
}

void BM_EntryT1273CommoditySale(benchmark::State& state) {
  startedCouple();
  engine().taxpayer(0).addForm("T1273");
  setFieldValue("BC", "province_of_main_farmstead", "T1273");
  setFieldValue("5000", "line9661", "T1273");
  int i = 0;
  const std::uint64_t before = calculationsRun();
  for (auto _ : state) {
    enterCommoditySale(++i);
  }
  state.counters["calculations"] = benchmark::Counter(static_cast<double>(calculationsRun() - before),
                                                      benchmark::Counter::kAvgIterations);
  platform.clear();
}
BENCHMARK(BM_EntryT1273CommoditySale)->Unit(benchmark::kMicrosecond);

}  // namespace
