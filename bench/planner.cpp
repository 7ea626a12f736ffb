// The planners on a real couple's return. The couple's planners: both
// Ontario residents of 69 with pensions of 40,000 and 5,000 and medical
// expenses of 3,000 and 1,000, a sweep (21 trials of both returns) and a
// best-value search (about a hundred). The donation planner: below.
#include <benchmark/benchmark.h>

#include <string>

#include "app/core/CoreStartup.h"
#include "bench/BenchReturns.h"
#include "engine/Start.h"
#include "engine/cascade/Access.h"
#include "engine/cascade/Entry.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "planner/core/CouplePlanners.h"
#include "planner/core/DonationPlanner.h"
#include "platform/ScriptedPlatform.h"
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

// The donation and gift planner on a couple's return like the real entry's,
// with 6,000 and 4,000 of donations (a top level of 5,000): the sweep of
// 441 points and the search, each point ten DONATION writes through the
// whole engine and both balances read.
void donors() {
  const char* donations[] = {"6000", "4000"};
  int ret = 0;
  bench::startCouple(platform, {"T4", "S8", "S6", "S14", "DONATION"}, [&] {
    setFieldValue("ON", "province", "T4");
    setFieldValue("1500", "box16", "T4");
    setFieldValue("60000", "box14", "T4");
    setFieldValue(donations[ret++], "chart01_amount2", "DONATION");
  });
}

void BM_DonationBestValue(benchmark::State& state) {
  donors();
  auto returns = planner::engineReturns();
  planner::DonationPlanner planner(*returns);
  planner.genList(560, 300);
  int evaluations = 0;
  for (auto _ : state) {
    platform.answer(AlertAnswer::Yes);
    planner.beginBestValue();
    while (planner.bestValueStep()) {
    }
    benchmark::DoNotOptimize(planner.currValue());
  }
  // The points of one search (the search's own count ends with it).
  {
    platform.answer(AlertAnswer::Yes);
    planner.beginBestValue();
    while (planner.bestValueStep()) evaluations = planner.search()->evaluations();
  }
  state.counters["evaluations"] = evaluations + 1;
  planner.close();
  platform.clear();
}
BENCHMARK(BM_DonationBestValue)->Unit(benchmark::kMillisecond);

void BM_DonationSweep(benchmark::State& state) {
  donors();
  auto returns = planner::engineReturns();
  planner::DonationPlanner planner(*returns);
  for (auto _ : state) planner.genList(560, 300);
  state.counters["evaluations"] = planner::DonationPlanner::kSweepPoints;
  platform.clear();
}
BENCHMARK(BM_DonationSweep)->Unit(benchmark::kMillisecond);

}  // namespace
