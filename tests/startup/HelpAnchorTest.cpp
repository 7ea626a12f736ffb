// The anchor table itself, and its fields on the forms.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/HelpAnchors.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

TEST(HelpAnchorTable, Has88T1FieldsAndOneS3Field) {
  int t1 = 0, s3 = 0;
  std::set<std::string> fields;
  for (const HelpAnchor& a : helpAnchors()) {
    const std::string form = a.form;
    EXPECT_TRUE(form == "T1" || form == "S3") << form;
    for (const char* f : a.fields) {
      EXPECT_TRUE(fields.insert(form + "+" + f).second) << "twice: " << f;
      (form == "T1" ? t1 : s3) += 1;
    }
  }
  EXPECT_EQ(t1, 88);
  EXPECT_EQ(s3, 1);
}

class HelpAnchorStartup : public EngineTest {};

// Every anchored field exists on its form and carries its anchor in both
// returns.
TEST_F(HelpAnchorStartup, BuiltFormsCarryEveryAnchor) {
  for (int r = 0; r < 2; ++r) {
    for (const HelpAnchor& a : helpAnchors()) {
      FormBase* form = engine().taxpayer(r).form(a.form);
      ASSERT_NE(form, nullptr);
      for (const char* f : a.fields) {
        FieldData* field = form->copy(0)->field(f);
        ASSERT_NE(field, nullptr) << a.form << " " << f;
        EXPECT_EQ(helpFileOf(field), a.anchor) << a.form << " " << f;
      }
    }
  }
}

}  // namespace
}  // namespace ledger::testing
