#pragma once
// The print tests' engine: a booted registry whose state a print changes
// (the WorkBook's print lists, the barcode texts, the filing-code tables)
// starting fresh, and a private folder for templates and written pages.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "print/core/Condense.h"
#include "print/core/PrintLists.h"
#include "storage/WorkBook.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {

class PrintTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    reopenCheck = false;  // the print tests set calculated lines directly
    resetWorkBook();
    barcodes() = {};
    static std::atomic<int> serial{0};
    folder = std::filesystem::temp_directory_path() /
             ("ledger-print-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    condenseTables() = {};
    barcodes() = {};
    std::filesystem::remove_all(folder);
    EngineTest::TearDown();
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  // The folder as the print core takes it, ending in "/".
  std::string dir() const { return folder.string() + "/"; }

  std::filesystem::path folder;
};

}  // namespace ledger::testing
