// Saving and reopening a couple's tax file with every form of the catalogue
// in use (two copies of each multi-copy form) and every entry field filled.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/core/CoreStartup.h"
#include "bench/BenchReturns.h"
#include "engine/Start.h"
#include "engine/cascade/Clearing.h"
#include "engine/field/Calculations.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "platform/ScriptedPlatform.h"
#include "storage/TaxFileFormat.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/FillFields.h"

namespace {

using namespace ledger;

ScriptedPlatform platform;

struct CoupleFile {
  std::string folder;
  std::string path;
  std::size_t bytes = 0;
  int fields = 0;
};

CoupleFile& coupleFile() {
  static CoupleFile file = [] {
    CoupleFile f;
    f.folder = bench::benchFolder("storage");
    f.path = f.folder + "/couple.X19";
    resetEngine();
    engine().ui = &platform;
    installLedgerCore();
    startEngine();
    resetWorkBook();
    thisWorkBook().Workbook_Open();
    f.fields = testing::fillEveryForm();
    if (!writeXML(f.path)) std::abort();  // a return that cannot be saved measures nothing
    f.bytes = std::filesystem::file_size(f.path);
    return f;
  }();
  return file;
}

void BM_SaveCoupleFile(benchmark::State& state) {
  CoupleFile& f = coupleFile();
  for (auto _ : state) benchmark::DoNotOptimize(writeXML(f.path));
  state.counters["file_kB"] = static_cast<double>(f.bytes) / 1024.0;
  state.counters["entries"] = f.fields;
}
BENCHMARK(BM_SaveCoupleFile)->Unit(benchmark::kMillisecond);

// Parse and check only: the work done before the returns are touched.
void BM_CheckCoupleFile(benchmark::State& state) {
  CoupleFile& f = coupleFile();
  for (auto _ : state) {
    TaxFile file;
    std::string message;
    benchmark::DoNotOptimize(readTaxFile(f.path, file, message));
  }
}
BENCHMARK(BM_CheckCoupleFile)->Unit(benchmark::kMillisecond);

// The whole Open: check, clear the returns, read.
// Counted: the calculations of one open, against the fields the returns hold.
void BM_OpenCoupleFile(benchmark::State& state) {
  CoupleFile& f = coupleFile();
  std::uint64_t calculations = 0;
  for (auto _ : state) {
    const std::uint64_t before = calculationsRun();
    benchmark::DoNotOptimize(loadXML(f.path));
    calculations = calculationsRun() - before;
  }
  if (!platform.alerts.empty()) state.SkipWithError(platform.alerts.front().text.c_str());
  state.counters["calculations"] = static_cast<double>(calculations);
  state.counters["fields"] = static_cast<double>(shownFields());
}
BENCHMARK(BM_OpenCoupleFile)->Unit(benchmark::kMillisecond);

// File > Open as the filer takes it: the open and the stamp of what it read,
// which a later save compares with the file.
void BM_OpenCommandCoupleFile(benchmark::State& state) {
  CoupleFile& f = coupleFile();
  for (auto _ : state) benchmark::DoNotOptimize(thisWorkBook().openPanelDidEnd(f.path));
  if (!platform.alerts.empty()) state.SkipWithError(platform.alerts.front().text.c_str());
}
BENCHMARK(BM_OpenCommandCoupleFile)->Unit(benchmark::kMillisecond);

// Hostile files: each is refused (or opened) in well under a second, within
// a small multiple of its size in memory.
std::string hostileFile(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<file decimalSep=\".\" groupSep=\",\"><return>" + body +
         "</return></file>";
}

void readHostile(benchmark::State& state, const std::string& bytes, bool opens) {
  for (auto _ : state) {
    TaxFile file;
    std::string message;
    if (readTaxFileFromMemory(bytes, "hostile.X19", file, message) != opens) state.SkipWithError(message.c_str());
  }
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
}

// 80,000 attributes on one field (0.9 MB).
void BM_RefuseManyAttributes(benchmark::State& state) {
  static const std::string bytes = [] {
    std::string field = "<form name=\"T1\"><formData><field name=\"x\" type=\"0\"";
    for (int i = 0; i < 80000; ++i) field += " a" + std::to_string(i) + "=\"\"";
    return hostileFile(field + "/></formData></form>");
  }();
  readHostile(state, bytes, false);
}
BENCHMARK(BM_RefuseManyAttributes)->Unit(benchmark::kMillisecond);

// A file near the size limit made of passed-over (calculated) fields.
void BM_ReadPassedOverFields(benchmark::State& state) {
  static const std::string bytes = [] {
    coupleFile();  // the engine booted on the program's forms
    std::string body = "<form name=\"T1\"><formData>";
    const std::string field = "<field name=\"line15000\" type=\"1\">1</field>";
    while (body.size() + field.size() < kMaxTaxFileBytes - 200) body += field;
    return hostileFile(body + "</formData></form>");
  }();
  readHostile(state, bytes, true);
}
BENCHMARK(BM_ReadPassedOverFields)->Unit(benchmark::kMillisecond);

// One field name of a megabyte.
void BM_RefuseLongName(benchmark::State& state) {
  static const std::string bytes =
      hostileFile("<form name=\"T1\"><formData><field name=\"" + std::string(1 << 20, 'n') +
                  "\" type=\"0\">1</field></formData></form>");
  coupleFile();
  readHostile(state, bytes, false);
}
BENCHMARK(BM_RefuseLongName)->Unit(benchmark::kMillisecond);

}  // namespace
