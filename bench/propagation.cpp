// One entry that reaches a chain of 60 dependants and a fan of 200.
#include <benchmark/benchmark.h>

#include "engine/Access.h"
#include "engine/Engine.h"
#include "platform/ScriptedPlatform.h"
#include "tests/engine/TestForms.h"
#include "tests/support/EngineFixture.h"
#include "storage/CoreStartup.h"

namespace {

void BM_EntryReachesChainAndFan(benchmark::State& state) {
  ledger::ScriptedPlatform platform;
  ledger::testing::freshEngine(platform, ledger::testing::registerTestForms,
                               ledger::testing::testCatalogue());
  ledger::installLedgerCore();
  ledger::startEngine();
  int i = 0;
  for (auto _ : state) {
    ledger::setFieldValue(std::to_string(++i), "in", "CHAIN");
    benchmark::DoNotOptimize(ledger::getFieldValue("c59", "CHAIN"));
  }
  ledger::engine().ui = nullptr;
}
BENCHMARK(BM_EntryReachesChainAndFan);

}  // namespace
