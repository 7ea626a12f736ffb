// The whole engine start-up with both returns and every registered form
// type: once per program start and once per test fixture.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/core/CoreStartup.h"
#include "bench/BenchMemory.h"
#include "engine/Start.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "forms/common/IndustryCodes.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "platform/ScriptedPlatform.h"

namespace {

void BM_Startup(benchmark::State& state) {
  ledger::ScriptedPlatform platform;
  for (auto _ : state) {
    // Tearing down the previous engine is not part of a start-up.
    state.PauseTiming();
    ledger::resetEngine();
    ledger::engine().ui = &platform;
    platform.clear();
    state.ResumeTiming();
    ledger::installLedgerCore();
    ledger::startEngine();
    benchmark::DoNotOptimize(ledger::engine().taxpayers.data());
  }
  // What a start declares, so that a start can be compared per field.
  std::size_t fields = 0;
  for (auto& t : ledger::engine().taxpayers)
    for (ledger::FormBase* type : t->allForms.values())
      if (type)
        for (ledger::FormData* c : type->formDatas) fields += c->fieldCount();
  state.counters["fields"] = static_cast<double>(fields);
  state.counters["per_field_ns"] = benchmark::Counter(
      static_cast<double>(fields) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  ledger::engine().ui = nullptr;
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);

// The farm program code lists and the postal table, as every start-up reads
// them before the returns: a small part of BM_Startup.
void BM_FarmProgramCodeLists(benchmark::State& state) {
  const std::string folder = ledger::engine().configDir + "/Forms/CAIS";
  for (auto _ : state) {
    ledger::Industry_code lists = ledger::Industry_code::read(folder);
    if (!lists.readable()) state.SkipWithError(lists.damage().c_str());
    benchmark::DoNotOptimize(&lists);
  }
}
BENCHMARK(BM_FarmProgramCodeLists)->Unit(benchmark::kMicrosecond);

// A return's two interview trees, as its first use of the interview builds them.
void buildTrees(std::unique_ptr<ledger::InterviewPages>& pages,
                std::unique_ptr<ledger::InterviewFlags>& flags) {
  pages = std::make_unique<ledger::InterviewPages>();
  flags = std::make_unique<ledger::InterviewFlags>();
  pages->init_pages();
  flags->init_flags();
  benchmark::DoNotOptimize(pages.get());
  benchmark::DoNotOptimize(flags.get());
}

void BM_InterviewTreesOfAReturn(benchmark::State& state) {
  std::unique_ptr<ledger::InterviewPages> pages;
  std::unique_ptr<ledger::InterviewFlags> flags;
  for (auto _ : state) {
    buildTrees(pages, flags);
    // Freeing them is not part of building them.
    state.PauseTiming();
    pages.reset();
    flags.reset();
    state.ResumeTiming();
  }
  // What the trees hold, measured once outside the timed builds.
  const double before = ledger::bench::heapInUse();
  buildTrees(pages, flags);
  state.counters["heap_MB"] = (ledger::bench::heapInUse() - before) / 1e6;
}
BENCHMARK(BM_InterviewTreesOfAReturn)->Unit(benchmark::kMicrosecond);

}  // namespace
