// The whole engine start-up with both returns and every registered form
// type: once per program start and once per test fixture.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Taxpayer.h"
#include "platform/ScriptedPlatform.h"
#include "storage/CoreStartup.h"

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
  ledger::engine().ui = nullptr;
}
BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);

}  // namespace
