// Carrying forward last year's file of many dependants: the time per copy
// stays flat as the copies grow (each field is found without walking the
// file again, each copy placed without looking over every copy).
#include <benchmark/benchmark.h>

#include "bench/BenchReturns.h"
#include <stdlib.h>

#include <fstream>
#include <map>
#include <string>

#include "app/core/CoreStartup.h"
#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "platform/ScriptedPlatform.h"
#include "storage/WorkBook.h"

namespace {

using namespace ledger;

// Lives as long as the program because startProgram leaves its address in the engine.
ScriptedPlatform platform;

void freshProgram() { bench::startProgram(platform); }

// Last year's file of one return with `count` dependants, written once per count.
const std::string& lastYearFile(int count) {
  // Keeps the path by count, so a repeated call writes no second file. References into a std::map
  // survive later inserts, so a returned path stays usable.
  static std::map<int, std::string> files;
  auto it = files.find(count);
  if (it != files.end()) return it->second;
  const std::string& folder = bench::benchFolder("carry");
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<file decimalSep=\".\" groupSep=\",\">\n<return>\n"
      "<form name=\"ID\"><formData index=\"1\">\n<field name=\"first_name\" type=\"0\">ANNA</field>\n"
      "<field name=\"dec31_province\" type=\"0\">AB</field>\n</formData></form>\n<form name=\"S5A\">\n";
  // Copies are numbered from 1 and differ only in index and first name.
  for (int c = 1; c <= count; ++c) {
    const std::string n = std::to_string(c);
    text += "<formData index=\"" + n + "\">\n<field name=\"chart2_last_name\" type=\"0\">KOWALSKI</field>\n"
            "<field name=\"chart2_first_name\" type=\"0\">CHILD" + n + "</field>\n"
            "<field name=\"chart2_relationship\" type=\"0\">SON</field>\n"
            "<field name=\"chart2_year\" type=\"0\">2005</field>\n"
            "<field name=\"chart2_month\" type=\"0\">06</field>\n"
            "<field name=\"chart2_day\" type=\"0\">01</field>\n</formData>\n";
  }
  text += "</form>\n</return>\n</file>\n";
  const std::string path = folder + "/dependants-" + std::to_string(count) + ".X18";
  // The temporary stream closes at the end of this statement, so the file is complete before its
  // path is handed out.
  std::ofstream(path, std::ios::binary) << text;
  return files.emplace(count, path).first->second;
}

void BM_CarryForwardDependants(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string& path = lastYearFile(count);
  for (auto _ : state) {
    state.PauseTiming();
    // Starting afresh, with the timer paused, keeps the copies of an earlier pass out of this one.
    freshProgram();
    platform.openAnswers.push_back(path);
    state.ResumeTiming();
    thisWorkBook().openCarryForward();
  }
  // Looks at what the last pass left; a run that lost dependants is reported as an error, not as a
  // fast time.
  const FormBase* s5a = engine().taxpayer(0).form("S5A");
  if (!s5a || static_cast<int>(s5a->formDatas.size()) != count) state.SkipWithError("not every dependant came in");
  // Inverting the rate gives time per copy in microseconds: 1000 copies in 0.05 s make 0.001 /
  // 0.05 = 0.02, inverted 50.
  state.counters["per_copy_us"] =
      benchmark::Counter(count * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  platform.clear();
}
// The three sizes are there to compare per_copy_us, each from a single load.
BENCHMARK(BM_CarryForwardDependants)->Arg(100)->Arg(1000)->Arg(4999)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
