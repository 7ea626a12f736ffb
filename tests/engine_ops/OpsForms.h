#pragma once
// Small forms for the tests of clearing, deleting, option boxes and child
// copies, and a fixture that boots the engine with them.
//
//   "ID"     identification: filing marks, amendment dates, marital boxes,
//            option pair, province; a spouse field
//   "SLIP"   several copies: entries, a default on a page and one on no page,
//            a percentage share with a scaled amount, a same-copy calculation,
//            a spouse field reading the other return's first slip
//   "TOT"    one copy reading SLIP: copy 0 (first, firstNote, share), sums
//            over all copies (sum, fixedSum)
//   "OWNER"  a statement whose "motor" box adds a "MOTOR" child (slot 3)
//   "MOTOR"  the child: reads its owner, writes its claim into the owner
//   "CLIST"  several copies with copy-local links (catalogue type "C"),
//            its first copy read by TOT
//   provincial and multiple-jurisdiction forms for the provincial sheets

#include <set>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace ledger::testing {

void registerOpsForms(Taxpayer& t);
std::string opsCatalogue();
// How often the deferred form "LATER" received its initial values.
int& laterInitCount();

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
