// A real entry: a couple's return with ID, T4, S8, S6, S14 and the T1 forms
// in use; employment income typed into T4 box 14 and line 48400 read back,
// the whole cascade of the slip through the return.
#include <benchmark/benchmark.h>

#include <string>

#include "app/core/CoreStartup.h"
#include "bench/BenchMemory.h"
#include "bench/BenchReturns.h"
#include "engine/cascade/Access.h"
#include "engine/field/Calculations.h"
#include "engine/field/FieldDecl.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "platform/ScriptedPlatform.h"

namespace {

using namespace ledger;

ScriptedPlatform platform;

void coupleInUse() {
  bench::startCouple(platform, {"T4", "S8", "S6", "S14"}, [] {
    setFieldValue("ON", "province", "T4");
    setFieldValue("1500", "box16", "T4");
  });
}

// One entry and its read-back, apart so that an instruction count (callgrind
// --toggle-collect) takes it alone.
[[gnu::noinline]] void enterBox14(int i) {
  setFieldValue(std::to_string(40000 + (i % 1000)) + ".25", "box14", "T4");
  benchmark::DoNotOptimize(getFieldValue("line48400", "T1").num());
}

// The first entries after a start make what later entries find made (the
// places of names read by pattern, first reads' marks): entered apart, so
// that the timing and an instruction count take the steady entry.
[[gnu::noinline]] void warmUp(int& i) {
  for (int k = 0; k < 20; ++k) {
    setFieldValue(std::to_string(40000 + (++i % 1000)) + ".25", "box14", "T4");
    benchmark::DoNotOptimize(getFieldValue("line48400", "T1").num());
  }
}

// Counted: the calculations of one entry.
void BM_RealEntryT4Box14(benchmark::State& state) {
  coupleInUse();
  int i = 0;
  warmUp(i);
  const std::uint64_t before = calculationsRun();
  for (auto _ : state) {
    enterBox14(++i);
  }
  state.counters["calculations"] = benchmark::Counter(static_cast<double>(calculationsRun() - before),
                                                      benchmark::Counter::kAvgIterations);
  platform.clear();
}
BENCHMARK(BM_RealEntryT4Box14)->Unit(benchmark::kMicrosecond);

// The same entry on a multiple-jurisdiction return allocating to Alberta and
// British Columbia: every credit block of T2203 follows the change, the two
// open ones in full.
void BM_RealEntryT4Box14MultipleJurisdictions(benchmark::State& state) {
  bench::startCouple(platform, {"T4", "S8", "S6", "S14", "T2203"}, [] {
    setFieldValue("ON", "province", "T4");
    setFieldValue("1500", "box16", "T4");
    setFieldValue("MJ", "self_employ_province", "ID");
    setFieldValue("20000", "column2_AB", "T2203");
    setFieldValue("10000", "column2_BC", "T2203");
  });
  int i = 0;
  for (auto _ : state) {
    setFieldValue(std::to_string(40000 + (++i % 1000)) + ".25", "box14", "T4");
    benchmark::DoNotOptimize(getFieldValue("line57950", "T2203").num());
  }
  platform.clear();
}
BENCHMARK(BM_RealEntryT4Box14MultipleJurisdictions)->Unit(benchmark::kMicrosecond);

// What a started couple keeps in memory: both returns started on every
// form, as the entries above start them. It starts the program itself, so
// run alone it measures the same.
void BM_StartedEngineMemory(benchmark::State& state) {
  double heap = 0;
  for (auto _ : state) {
    state.PauseTiming();
    resetEngine();
    engine().taxpayers.clear();
    const double before = bench::heapInUse();
    state.ResumeTiming();
    bench::startCouple(platform, {}, [] {});
    state.PauseTiming();
    heap = bench::heapInUse() - before;
    state.ResumeTiming();
  }
  // The fields of both returns' copies, what the memory is counted per.
  std::size_t fields = 0;
  for (int ret = 0; ret < 2; ++ret)
    for (const FormBase* type : engine().taxpayer(ret).allForms.values())
      for (const FormData* copy : type->formDatas) fields += copy->fieldCount();
  const double declarations = static_cast<double>(declarationBytes());
  state.counters["heap_MB"] = heap / 1e6;
  state.counters["forms"] = static_cast<double>(engine().taxpayer(0).allForms.count());
  state.counters["fields"] = static_cast<double>(fields);
  state.counters["heap_per_field"] = fields ? heap / static_cast<double>(fields) : 0;
  // The declarations are shared with every engine of the process and made
  // by the first start only: the first start holds them on top of heap_MB.
  state.counters["declarations_MB"] = declarations / 1e6;
  state.counters["declarations_per_field"] = fields ? declarations / static_cast<double>(fields) : 0;
  platform.clear();
}
BENCHMARK(BM_StartedEngineMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
