// The income statements in a started couple's return, each one row of the
// table below: the business statement T2125 and the harmonized farm program
// statement T1273. For each, its first use (the deferred fields, their
// sources and initial values, per field completed, to set against
// bench_startup_declared's per-field cost), and an entry of its income
// worked through the statement to the return (to set against bench_entry's
// T4 entry).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "bench/BenchReturns.h"
#include "engine/field/Calculations.h"

namespace {

using namespace ledger;

ScriptedPlatform platform;

struct Statement {
  const char* form;
  // What the statement holds before the entries are timed.
  std::vector<std::pair<const char*, const char*>> setUp;
  const char* entered;   // the income field each iteration enters
  const char* readBack;  // the T1 line it reaches
};

const Statement kBusiness{"T2125", {{"part1", "X"}, {"line8521", "1000"}}, "line_A", "line15000"};
const Statement kFarmProgram{
    "T1273", {{"province_of_main_farmstead", "BC"}, {"line9661", "5000"}}, "commodity_sale_amount1", "line14100"};

void startedCouple() { bench::startCouple(platform, {"T4", "S8", "S6", "S14"}, [] {}); }

void BM_StatementFirstUse(benchmark::State& state, const Statement& s) {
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
    const std::size_t early = t.form(s.form)->copy(0)->fieldCount();
    state.ResumeTiming();
    t.addForm(s.form);
    state.PauseTiming();
    completed = t.form(s.form)->copy(0)->fieldCount() - early;
    state.ResumeTiming();
  }
  state.counters["fields"] = static_cast<double>(completed);
  state.counters["per_field_ns"] = benchmark::Counter(
      static_cast<double>(completed) * 1e-9,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  platform.clear();
}
BENCHMARK_CAPTURE(BM_StatementFirstUse, T2125, kBusiness)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StatementFirstUse, T1273, kFarmProgram)->Unit(benchmark::kMicrosecond);

// One entry and its read-back, apart so that an instruction count (callgrind
// --toggle-collect) takes it alone.
[[gnu::noinline]] void enterIncome(const Statement& s, int i) {
  setFieldValue(std::to_string(40000 + (i % 1000)) + ".25", s.entered, s.form);
  benchmark::DoNotOptimize(getFieldValue(s.readBack, "T1").num());
}

void BM_StatementEntry(benchmark::State& state, const Statement& s) {
  startedCouple();
  engine().taxpayer(0).addForm(s.form);
  for (const auto& [field, value] : s.setUp) setFieldValue(value, field, s.form);
  int i = 0;
  const std::uint64_t before = calculationsRun();
  for (auto _ : state) {
    enterIncome(s, ++i);
  }
  state.counters["calculations"] = benchmark::Counter(static_cast<double>(calculationsRun() - before),
                                                      benchmark::Counter::kAvgIterations);
  platform.clear();
}
BENCHMARK_CAPTURE(BM_StatementEntry, T2125, kBusiness)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StatementEntry, T1273, kFarmProgram)->Unit(benchmark::kMicrosecond);

}  // namespace
