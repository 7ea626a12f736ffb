#pragma once
// The program's own forms with a freshly opened workbook, and last year's
// files of the data folder carried forward through the open panel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/EngineFixture.h"

namespace ledger::testing {

// An amount a field of this year's form holds after a carry.
struct Held {
  const char* form;
  const char* field;
  double amount;
};

class CarryTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A fresh engine and workbook, as at the start of a test (a table of cases
  // each carried into a return of its own).
  void restart();

  // A file of the data folder.
  static std::string data(const std::string& name);
  // Writes a file of its own for the test and gives its path.
  std::string file(const std::string& name, const std::string& text);
  // Chooses `path` in the open panel of last year's file.
  void carry(const std::string& path);

  // The closing note (the last alert), "" when none was shown.
  std::string closingNote() const;

  // Every field shown, every copy and every mark of use, of both returns.
  static std::string snapshot();
  // Number of copies of a form of a return.
  static std::size_t copyCount(const std::string& form, int ret = 0);

  std::filesystem::path dir_;

 private:
  void fresh();
};

// The program's data folder, where the notes file goes, is the test's own
// while it lives.
class DataFolderIn {
 public:
  explicit DataFolderIn(const std::filesystem::path& dir) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    had_ = xdg != nullptr;
    if (had_) saved_ = xdg;
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  ~DataFolderIn() {
    if (had_)
      ::setenv("XDG_DATA_HOME", saved_.c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
  }
  DataFolderIn(const DataFolderIn&) = delete;
  DataFolderIn& operator=(const DataFolderIn&) = delete;

 private:
  bool had_ = false;
  std::string saved_;
};

// Whether a note holds a line.
inline bool names(const std::string& note, const std::string& line) { return note.find(line) != std::string::npos; }

}  // namespace ledger::testing
