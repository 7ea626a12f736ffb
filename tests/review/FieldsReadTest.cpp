// Every field a check reads exists on its form, for every form in use, on
// both returns of a couple: a misspelt name would read empty for ever.
#include "tests/review/ReviewFixture.h"

#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"

namespace ledger::testing {
namespace {

TEST_F(ReviewTest, EveryFieldTheChecksReadIsDeclared) {
  engine().taxpayerNumber = 2;
  for (int ret : {0, 1}) {
    Taxpayer& t = engine().taxpayer(ret);
    for (int i = 0; i < t.formList->iFormcount; ++i) use(t.formList->getForm(i), ret);
  }
  std::string targets;
  for (int ret : {0, 1}) {
    engine().currTaxpayer = ret;
    // A re-filed return runs its own chain too.
    set("ID", "ReFile", "Ready", 0, ret);
    // Checks read the forms of the province of residence.
    for (const char* code : {"", "NL", "PE", "NS", "NB", "QC", "ON", "MB", "SK", "AB", "BC", "YT", "NT", "NU"}) {
      province(code, ret);
      review::review_return();
    }
    for (const review::FieldKey& k : review::reviewList().jumps)
      if (!review::resolve(k)) targets += k.form + "+" + k.field + "\n";
  }
  std::string missing;
  for (const std::string& name : review::unresolvedReads()) missing += name + "\n";
  EXPECT_EQ(missing, "");
  EXPECT_EQ(targets, "");
}

}  // namespace
}  // namespace ledger::testing
