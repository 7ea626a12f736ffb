#pragma once
// The storage tests' registration of the shared fixture forms, and the
// fixtures that start the program on them or on its own forms.

#include <optional>
#include <string>
#include <vector>

#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FixtureForms.h"

namespace ledger::testing {

// The shared set, with TOT line10100 entered (a file's amount), the
// provincial forms' tax read from it, and a slip's share its box14 at the
// slip's percentage.
void registerStorageForms(Taxpayer& t);
std::string storageCatalogue();

// Adds a child copy of form "MOTOR" (slot 3) to a copy, as the form editor does.
FormDataChild* addMotorChild(FormData& parentCopy);

// Every piece of state a tax file carries, as one comparable text.
std::string returnsSnapshot();

// A fresh engine on the storage forms and a freshly opened workbook.
class StorageTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Starts the program again (a new engine and workbook), as a new run would.
  void restart();
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  static std::string readFile(const std::string& path);
  static void writeFile(const std::string& path, const std::string& text);
  // What a folder holds, sorted, but the program's private data folder, which
  // stands under the test's home (the test folder).
  static std::vector<std::string> filesIn(const std::string& folder);

  std::string dir_;

 private:
  std::optional<std::string> dataHome_;  // the session's, put back after the test
};

// The same on the program's own forms and catalogue.
class ProgramFormsTest : public StorageTest {
 protected:
  void SetUp() override;
  // Starts the program again on its own forms, as a new run would.
  void startAgain();
};

}  // namespace ledger::testing
