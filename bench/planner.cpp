// The couple's planners on a real couple's return: both Ontario residents of
// 69 with pensions of 40,000 and 5,000 and medical expenses of 3,000 and
// 1,000. A sweep (21 trials of both returns) and a best-value search (about
// a hundred), each through the whole engine.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Access.h"
#include "engine/Engine.h"
#include "engine/Entry.h"
#include "engine/FieldData.h"
#include "engine/FormBase.h"
#include "engine/Taxpayer.h"
#include "planner/core/CouplePlanners.h"
#include "platform/ScriptedPlatform.h"
#include "storage/CoreStartup.h"
#include "storage/WorkBook.h"

namespace {

using namespace ledger;

ScriptedPlatform platform;

void enter(int ret, const char* form, const char* field, const char* text) {
  Engine& e = engine();
  e.currTaxpayer = ret;
  Taxpayer& t = e.taxpayer(ret);
  if (FormBase* type = t.form(form); type && type->internalField) t.addForm(form);
  if (FieldData* f = findField(field, form, "0", std::to_string(ret))) enterValue(*f, text);
}

void pensioners() {
  resetEngine();
  resetWorkBook();
  engine().ui = &platform;
  installLedgerCore();
  startEngine();
  for (int ret = 0; ret < 2; ++ret) enter(ret, "ID", "married", "X");
  engine().taxpayerNumber = 2;
  const char* pensions[] = {"40000", "5000"};
  const char* expenses[] = {"3000", "1000"};
  for (int ret = 0; ret < 2; ++ret) {
    enter(ret, "ID", "DOB_year", "1950");
    enter(ret, "ID", "dec31_province", "ON");
    enter(ret, "T4A", "box016", pensions[ret]);
    enter(ret, "MEDICAL", "amount1", expenses[ret]);
    enter(ret, "T1032", "lineG", "");
  }
  engine().currTaxpayer = 0;
}

template <class Planner>
void bestValue(benchmark::State& state) {
  pensioners();
  auto returns = planner::engineReturns();
  Planner planner(*returns);
  planner.genList(560, 300);
  for (auto _ : state) {
    planner.bestValue();
    benchmark::DoNotOptimize(planner.sweep().currValue);
  }
  state.counters["trials"] = planner.evaluations();
  planner.close();
  platform.clear();
}

void BM_PensionBestValue(benchmark::State& state) { bestValue<planner::PensionPlanner>(state); }
void BM_MedicalBestValue(benchmark::State& state) { bestValue<planner::MedicalPlanner>(state); }
BENCHMARK(BM_PensionBestValue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MedicalBestValue)->Unit(benchmark::kMillisecond);

void BM_PensionSweep(benchmark::State& state) {
  pensioners();
  auto returns = planner::engineReturns();
  planner::PensionPlanner planner(*returns);
  for (auto _ : state) planner.genList(560, 300);
  platform.clear();
}
BENCHMARK(BM_PensionSweep)->Unit(benchmark::kMillisecond);

}  // namespace
