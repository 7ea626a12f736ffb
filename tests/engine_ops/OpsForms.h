#pragma once
// The operations tests' registration of the shared fixture forms, and a
// fixture that boots the engine with them.

#include <set>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/FixtureForms.h"

namespace ledger::testing {

// The shared set, with TOT line10100 entered, the provincial forms' tax read
// from TOT "base", and a slip's share its scaled amount.
void registerOpsForms(Taxpayer& t);
std::string opsCatalogue();

// Descriptions of every link, in either return, that names a field of one of
// the removed copies, and of every link a removed copy still holds.
std::vector<std::string> linksTouching(const std::set<const FormData*>& removed);

class OpsTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  FormBase* form(const std::string& name, int ret = 0);
  std::size_t copies(const std::string& name, int ret = 0);
  // Adds copies until the form has `n` (as the navigator's "add" does).
  void addCopies(const std::string& name, std::size_t n, int ret = 0);
  // Marks a return filed (its ID "ReFile" mark set, as a re-filed return).
  void markFiled(int ret);
};

}  // namespace ledger::testing
