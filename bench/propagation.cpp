// One entry that reaches a chain of 60 dependants and a fan of 200; a change
// of one dependant's S5A field on a multiple-jurisdiction return with one
// S5AMJ copy, and with ten dependants of two copies each (the copies of the
// other dependants find no change: the time should stay within twice).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchReturns.h"
#include "engine/Start.h"
#include "engine/model/Taxpayer.h"

#include "app/core/CoreStartup.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "platform/ScriptedPlatform.h"
#include "tests/engine/TestForms.h"
#include "tests/support/EngineFixture.h"

namespace {

void BM_EntryReachesChainAndFan(benchmark::State& state) {
  ledger::ScriptedPlatform platform;
  ledger::testing::freshEngine(platform, ledger::testing::registerTestForms,
                               ledger::testing::testCatalogue());
  ledger::installLedgerCore();
  ledger::startEngine();
  // Counts up so that each entry differs from the one before it.
  int i = 0;
  for (auto _ : state) {
    ledger::setFieldValue(std::to_string(++i), "in", "CHAIN");
    benchmark::DoNotOptimize(ledger::getFieldValue("c59", "CHAIN"));
  }
  // The platform is a local of this function, so the engine must let go of it before it is
  // destroyed.
  ledger::engine().ui = nullptr;
}
BENCHMARK(BM_EntryReachesChainAndFan);

void BM_S5AChangeReachesItsS5AMJCopies(benchmark::State& state) {
  using namespace ledger;
  // The arguments are the number of dependants and the S5AMJ copies of each: {10, 2} fills S5A
  // copies 0 to 9 and S5AMJ copies 0 to 19.
  const int dependants = static_cast<int>(state.range(0));
  const int perDependant = static_cast<int>(state.range(1));
  ScriptedPlatform platform;
  bench::startProgram(platform);
  Taxpayer& t = engine().taxpayer(0);
  setFieldValue("MJ", "self_employ_province", "ID");
  {
    // The batch covers only the adding of forms and ends before the dependants' fields are
    // entered.
    BatchMode batch;
    for (int d = 0; d < dependants; ++d) t.addForm("S5A");
    for (int c = 0; c < dependants * perDependant; ++c) t.addForm("S5AMJ");
  }
  const char* const codes[] = {"NL", "PE"};
  for (int d = 0; d < dependants; ++d) {
    // The last name is the same for all, so the numbered first name is what tells dependants
    // apart. The two names are the only entries an S5A copy and its S5AMJ copies have in common.
    const std::string copy = std::to_string(d), first = "First" + copy;
    setFieldValue(first, "chart2_first_name", "S5A", copy, "0");
    setFieldValue("Dependant", "chart2_last_name", "S5A", copy, "0");
    setFieldValue("parent", "chart2_relationship", "S5A", copy, "0");
    setFieldValue("1950", "chart2_year", "S5A", copy, "0");
    setFieldValue("X", "chart2_infirmity_yes", "S5A", copy, "0");
    setFieldValue("X", "chart2_claim30450", "S5A", copy, "0");
    for (int j = 0; j < perDependant; ++j) {
      // A dependant's copies lie side by side: with two each, dependant 3 has copies 6 (NL) and 7
      // (PE).
      const std::string mj = std::to_string(d * perDependant + j);
      setFieldValue(first, "chart2_first_name", "S5AMJ", mj, "0");
      setFieldValue("Dependant", "chart2_last_name", "S5AMJ", mj, "0");
      setFieldValue(codes[j % 2], "part3_province", "S5AMJ", mj, "0");
    }
  }
  int i = 0;
  for (auto _ : state) {
    // Alternates 7000 and 6500, starting with 7000, so every iteration is a real change.
    setFieldValue(std::to_string(6500 + (++i % 2) * 500), "chart2_net_income", "S5A", "0", "0");
    benchmark::DoNotOptimize(getFieldValue("NL_chart58200_line5", "S5AMJ", "0", "0"));
  }
  // Copy 0 is dependant 0's NL copy, the one the entry above must reach; zero there means the
  // timing measured no propagation.
  if (perDependant > 0 && getFieldValue("NL_chart58200_line5", "S5AMJ", "0", "0").num() == 0)
    state.SkipWithError("the dependant's amount did not reach its S5AMJ copy");
  engine().ui = nullptr;
}
// From {1, 2} to {10, 2} the changed dependant keeps two copies while 18 copies of others are
// added.
BENCHMARK(BM_S5AChangeReachesItsS5AMJCopies)->Args({1, 1})->Args({1, 2})->Args({10, 2});

}  // namespace
