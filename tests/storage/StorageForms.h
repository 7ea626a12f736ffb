#pragma once
// A small set of forms that has every kind of thing a tax file holds: a
// return-wide form with a declared default and a spouse field, a multi-copy
// slip with a share, a child form type, "CARRY", a provincial form, and a
// small "ID" with the fields the file commands use.

#include <optional>
#include <string>
#include <vector>

#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {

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
