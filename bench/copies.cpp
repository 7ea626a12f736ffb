// Opening files of many T4 copies, each holding box 14: the time per copy
// stays flat as the copies grow, and repeated opens keep no memory. And an
// entry on one of many rental statements, which share one allowance limit:
// every statement's limit is looked at again, but no more than that.
#include <benchmark/benchmark.h>

#include "bench/BenchReturns.h"
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/core/CoreStartup.h"
#include "bench/BenchMemory.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/Taxpayer.h"
#include "platform/ScriptedPlatform.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"

namespace {

using namespace ledger;

ScriptedPlatform platform;

void freshProgram() { bench::startProgram(platform); }

// A file of `count` T4 copies, written once per count.
const std::string& t4File(int count) {
  static std::map<int, std::string> files;
  auto it = files.find(count);
  if (it != files.end()) return it->second;
  const std::string& folder = bench::benchFolder("copies");
  const std::string path = folder + "/t4-" + std::to_string(count) + ".X19";
  freshProgram();
  Taxpayer& t = engine().taxpayer(0);
  {
    BatchMode batch;
    t.addForm("T4");
    while (static_cast<int>(t.form("T4")->formDatas.size()) < count) t.addForm("T4");
  }
  for (int c = 0; c < count; ++c)
    setFieldValue(std::to_string(1000 + c) + ".50", "box14", "T4", std::to_string(c), "0");
  writeXML(path);
  return files.emplace(count, path).first->second;
}

void BM_OpenT4Copies(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string& path = t4File(count);
  freshProgram();
  for (auto _ : state) {
    if (!loadXML(path)) state.SkipWithError("the file did not open");
  }
  const double copies = getFieldCountValue("box14", "T4", std::string("0"));
  if (copies != count) state.SkipWithError("not every copy came back");
  state.counters["per_copy_us"] =
      benchmark::Counter(count * 1e-6, benchmark::Counter::kIsIterationInvariantRate |
                                           benchmark::Counter::kInvert);
  platform.clear();
}
BENCHMARK(BM_OpenT4Copies)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

// Ten opens of a 100-copy file: the heap after the tenth against the first.
void BM_TenOpensKeepNoMemory(benchmark::State& state) {
  const std::string& path = t4File(100);
  double first = 0, last = 0;
  for (auto _ : state) {
    freshProgram();
    for (int i = 0; i < 10; ++i) {
      loadXML(path);
      if (i == 0) first = bench::heapInUse();
    }
    last = bench::heapInUse();
  }
  state.counters["heap_first_MB"] = first / 1e6;
  state.counters["heap_tenth_MB"] = last / 1e6;
  state.counters["growth_pct"] = first > 0 ? 100.0 * (last - first) / first : 0;
  platform.clear();
}
BENCHMARK(BM_TenOpensKeepNoMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// `count` rental statements, each with its rents, then the rents of one in
// the middle typed again and again: the entry changes what every statement
// is left of the limit they share, and reaches their allowance rows only
// where the limit cuts a claim (here none claims any).
void BM_RentOnOneOfManyRentals(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  freshProgram();
  Taxpayer& t = engine().taxpayer(0);
  {
    BatchMode batch;
    t.addForm("T776");
    while (static_cast<int>(t.form("T776")->formDatas.size()) < count) t.addForm("T776");
  }
  for (int c = 0; c < count; ++c) setFieldValue("6000", "line8141", "T776", std::to_string(c), "0");
  const std::string middle = std::to_string(count / 2);
  int rent = 6000;
  for (auto _ : state) setFieldValue(std::to_string(++rent), "line8141", "T776", middle, "0");
  if (getFieldValue("line8141", "T776", middle, "0").num() != rent)
    state.SkipWithError("the entry did not take");
  platform.clear();
}
BENCHMARK(BM_RentOnOneOfManyRentals)->Arg(50)->Arg(200)->Arg(800)->Arg(3200)->Unit(benchmark::kMicrosecond);

}  // namespace
