// Saving and reopening a couple's tax file with every form of the catalogue
// in use (two copies of each multi-copy form) and every entry field filled.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/FormBase.h"
#include "engine/Taxpayer.h"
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

void fillEverything(CoupleFile& out) {
  Engine& e = engine();
  e.taxpayerNumber = 2;
  for (int ret = 0; ret < 2; ++ret) {
    Taxpayer& t = e.taxpayer(ret);
    e.currTaxpayer = ret;
    for (int k = 0; k < t.formList->iFormcount; ++k) {
      const std::string name = t.formList->getForm(k);
      const std::string& type = t.formList->getFormType(k);
      if (type == "C") continue;
      if (type != "D") t.addForm(name);
      if (t.formList->getMulti(k) == "Y") t.addForm(name);
    }
    for (FormBase* type : t.allForms.values())
      for (FormData* copy : type->formDatas) out.fields += testing::fillEntryFields(*copy, ret * 7 + 3);
  }
  e.currTaxpayer = 0;
}

CoupleFile& coupleFile() {
  static CoupleFile file = [] {
    CoupleFile f;
    char templ[] = "/tmp/ledger-bench-storage-XXXXXX";
    f.folder = ::mkdtemp(templ);
    f.path = f.folder + "/couple.X19";
    resetEngine();
    engine().ui = &platform;
    startEngine();
    resetWorkBook();
    thisWorkBook().Workbook_Open();
    fillEverything(f);
    writeXML(f.path);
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
void BM_OpenCoupleFile(benchmark::State& state) {
  CoupleFile& f = coupleFile();
  for (auto _ : state) benchmark::DoNotOptimize(loadXML(f.path));
  if (!platform.alerts.empty()) state.SkipWithError(platform.alerts.front().text.c_str());
}
BENCHMARK(BM_OpenCoupleFile)->Unit(benchmark::kMillisecond);

}  // namespace
