// Leaving a large return: New after a file of many business statements, each
// with a vehicle (a child copy), and opening a couple with every multi-copy
// form at many copies. The time per copy stays flat as the copies grow.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "bench/BenchReturns.h"
#include "engine/cascade/Access.h"
#include "engine/cascade/Clearing.h"
#include "engine/cascade/Entry.h"
#include "engine/field/Calculations.h"
#include "engine/field/SrcFields.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "platform/ScriptedPlatform.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/FillFields.h"

namespace {

using namespace ledger;

ScriptedPlatform platform;

void freshProgram() { bench::startProgram(platform); }

void perCopy(benchmark::State& state, int copies) {
  state.counters["copies"] = copies;
  state.counters["per_copy_us"] =
      benchmark::Counter(copies * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A file of `count` T2125 statements, each with a vehicle holding an amount,
// written once per count.
const std::string& statementsFile(int count) {
  static std::map<int, std::string> files;
  auto it = files.find(count);
  if (it != files.end()) return it->second;
  const std::string path = bench::benchFolder("clearing") + "/statements-" + std::to_string(count) + ".X19";
  freshProgram();
  Taxpayer& t = engine().taxpayer(0);
  {
    BatchMode batch;
    t.addForm("T2125");
    while (static_cast<int>(t.form("T2125")->formDatas.size()) < count) t.addForm("T2125");
  }
  for (int c = 0; c < count; ++c) {
    const std::string copy = std::to_string(c);
    enterValue(*findField("motor", "T2125", copy, "0"), "X");
    enterValue(*findField("chartA_line13", "MOTOR", copy, "0"), std::to_string(100 + c));
  }
  if (!writeXML(path) && !platform.alerts.empty()) fprintf(stderr, "%s\n", platform.alerts.back().text.c_str());
  return files.emplace(count, path).first->second;
}

// Statements and vehicles together: `count` of each.
void BM_NewAfterStatementsWithVehicles(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string& path = statementsFile(count);
  freshProgram();
  std::string fault;
  for (auto _ : state) {
    state.PauseTiming();
    if (!loadXML(path)) fault = "the file did not open";
    const std::size_t vehicles = engine().taxpayer(0).form("MOTOR")->formDatas.size();
    if (fault.empty() && static_cast<int>(vehicles) != count)
      fault = "not every vehicle came back: " + std::to_string(vehicles);
    state.ResumeTiming();
    thisWorkBook().saved = true;
    thisWorkBook().newTaxFile();
  }
  if (fault.empty() && engine().taxpayer(0).form("T2125")->formDatas.size() != 1) fault = "the statements stayed";
  if (!fault.empty()) state.SkipWithError(fault.c_str());
  perCopy(state, 2 * count);
  platform.clear();
}
BENCHMARK(BM_NewAfterStatementsWithVehicles)
    ->Arg(250)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void fillOneAmount(FormData& copy, int salt) {
  for (FieldData* f : copy.fields())
    if (pageNumOf(f) != 0 && sourcesOf(f).srcField.empty() && fieldTypeOf(f) == kMoney) {
      setValueOf(f, testing::sampleValue(*f, salt));
      return;
    }
}

// A couple with every form in use, `count` copies of each multi-copy form,
// the entry fields of its first two copies filled; written once per count.
// Returns the copies held.
std::pair<std::string, int> everyFormFile(int count) {
  static std::map<int, std::pair<std::string, int>> files;
  auto it = files.find(count);
  if (it != files.end()) return it->second;
  const std::string path = bench::benchFolder("clearing") + "/couple-" + std::to_string(count) + ".X19";
  freshProgram();
  Engine& e = engine();
  e.taxpayerNumber = 2;
  int held = 0;
  for (int ret = 0; ret < 2; ++ret) {
    Taxpayer& t = e.taxpayer(ret);
    e.currTaxpayer = ret;
    BatchMode batch;
    testing::useEveryForm(t, static_cast<std::size_t>(count));
  }
  for (int ret = 0; ret < 2; ++ret) {
    e.currTaxpayer = ret;
    Taxpayer& t = e.taxpayer(ret);
    for (FormBase* type : t.allForms.values())
      for (FormData* copy : type->formDatas) {
        // Two copies of each form full, the others with one amount: the
        // largest couple fits in a tax file.
        if (copy->copyIndex() < 2)
          testing::fillEntryFields(*copy, ret * 7 + 3);
        else
          fillOneAmount(*copy, held);
        ++held;
      }
  }
  e.currTaxpayer = 0;
  if (!writeXML(path)) {
    held = -1;
    if (!platform.alerts.empty()) fprintf(stderr, "%s\n", platform.alerts.back().text.c_str());
  }
  return files.emplace(count, std::make_pair(path, held)).first->second;
}

// Counted: the calculations of one open, against the fields the returns hold.
void BM_OpenEveryFormCouple(benchmark::State& state) {
  const auto [path, held] = everyFormFile(static_cast<int>(state.range(0)));
  if (held < 0) state.SkipWithError("the couple could not be saved");
  freshProgram();
  std::uint64_t calculations = 0;
  for (auto _ : state) {
    const std::uint64_t before = calculationsRun();
    if (!loadXML(path)) state.SkipWithError("the file did not open");
    calculations = calculationsRun() - before;
  }
  perCopy(state, held);
  state.counters["calculations"] = static_cast<double>(calculations);
  state.counters["fields"] = static_cast<double>(shownFields());
  platform.clear();
}
BENCHMARK(BM_OpenEveryFormCouple)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same file opened over itself: every copy of the open return is
// removed first.
void BM_OpenEveryFormCoupleOverItself(benchmark::State& state) {
  const auto [path, held] = everyFormFile(static_cast<int>(state.range(0)));
  if (held < 0) state.SkipWithError("the couple could not be saved");
  freshProgram();
  bool opened = true;
  for (auto _ : state) {
    state.PauseTiming();
    opened = loadXML(path) && opened;
    state.ResumeTiming();
    opened = loadXML(path) && opened;
  }
  if (!opened) state.SkipWithError("the file did not open");
  perCopy(state, held);
  platform.clear();
}
BENCHMARK(BM_OpenEveryFormCoupleOverItself)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
