// An amount one form sends to another that waits for its first use: the
// receiving form comes into use as soon as a non-zero amount reaches it, as
// adding it does, and the amount counts everywhere it goes. With the whole
// registry; figures by hand from the forms' rates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cascade/FirstUse.h"
#include "engine/field/SrcFields.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "forms/provincial/mj/OtherJurisdictions.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

class FirstUse : public EngineTest {
 protected:
  bool inUse(const std::string& form, int ret = 0) {
    Taxpayer& t = engine().taxpayer(ret);
    const int row = t.formList->indexOf(form);
    FormBase* type = t.form(form);
    return row >= 0 && t.formList->getFormUsed(row) && type && !type->internalField;
  }
};

// A resident of British Columbia with a partnership's mining exploration
// expenses of 50,000 in column 1 and a share of 100 %: T1249 line 14
// 50,000 x 20 % = 10,000 = line 20 = line 22. T88, never opened, takes it
// on line 22 and line 23, and BC479 line 60510 with it.
TEST_F(FirstUse, APartnershipsMiningCreditReachesT88AndBC479) {
  ASSERT_TRUE(enter("ID", "dec31_province", "BC"));
  EXPECT_FALSE(inUse("T88"));
  ASSERT_TRUE(enter("T1249", "col1_line1", "50000"));
  EXPECT_FALSE(inUse("T88")) << "no share yet: nothing reaches T88";
  ASSERT_TRUE(enter("T1249", "line21", "100"));
  EXPECT_DOUBLE_EQ(num("line22", "T1249"), 10000);
  EXPECT_TRUE(inUse("T88"));
  EXPECT_DOUBLE_EQ(num("line22", "T88"), 10000);
  EXPECT_DOUBLE_EQ(num("line23", "T88"), 10000);
  EXPECT_DOUBLE_EQ(num("line60510", "BC479"), 10000);
  EXPECT_DOUBLE_EQ(num("line60530", "BC479"), 10000);
  // The share taken back: T88 stays in use and follows.
  ASSERT_TRUE(enter("T1249", "line21", "50"));
  EXPECT_DOUBLE_EQ(num("line23", "T88"), 5000);
  EXPECT_DOUBLE_EQ(num("line60510", "BC479"), 5000);
}

// Every form that waits for its first use and reads an amount of another
// waiting optional form that nothing else in use reads, found by walking the
// sources its calculations declare: a non-zero amount stored in the sending
// field works the receiving form out, reaching the field that reads it, and
// puts it in use when that sends an amount on. Each pair on a fresh return
// of the receiving form's jurisdiction.
TEST_F(FirstUse, EveryAmountSentToAFormWaitingForItsFirstUseReachesIt) {
  struct Pair {
    std::string receiver, sender, field;
  };
  std::vector<Pair> pairs;
  {
    Taxpayer& t = engine().taxpayer(0);
    for (FormBase* d : t.allForms.values()) {
      if (!watchesFirstUse(*d)) continue;
      for (const std::string& key : otherFormSources(*d)) {
        if (!sentAmount(t, *d, key)) continue;
        const std::size_t plus = key.find('+');
        pairs.push_back({d->formName, key.substr(0, plus), key.substr(plus + 1)});
      }
    }
  }
  ASSERT_FALSE(pairs.empty());
  bool t88 = false;
  for (const Pair& p : pairs) t88 = t88 || (p.receiver == "T88" && p.sender == "T1249" && p.field == "line22");
  EXPECT_TRUE(t88);

  int waiting = 0;
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.sender + "+" + p.field + " -> " + p.receiver);
    boot();
    noReopenCheck("amounts stored straight into the sending forms' lines");
    Taxpayer& t = engine().taxpayer(0);
    const std::string_view place = jurisdictionOfForm(*t.form(p.receiver));
    if (place.size() == 2) { ASSERT_TRUE(enter("ID", "dec31_province", std::string(place))); }
    use(p.sender);
    if (inUse(p.receiver)) continue;  // in use with the province or the sender: not waiting
    ++waiting;
    set(p.sender, p.field, "1234");
    FormBase* receiver = t.form(p.receiver);
    EXPECT_FALSE(receiver->internalField) << "the receiving form's lines are worked out";
    // The receiving form reads the amount through its first use's links.
    const FormData* c0 = receiver->copy(0);
    bool reads = false, sendsOn = false;
    for (const FieldData* f : c0->fields()) {
      for (const auto& [key, src] : sourcesOf(f).srcField)
        reads = reads || (nameOf(f) != kFirstUseWatch && src && parentOf(src) &&
                          parentOf(src)->parent == t.form(p.sender) && nameOf(src) == p.field);
      if (numValueOf(f) != 0 && calculationOf(f))
        for (const auto& [key, dep] : calculationOf(f)->destField)
          sendsOn = sendsOn || (dep && parentOf(dep) && parentOf(dep)->parent != receiver);
    }
    EXPECT_TRUE(reads);
    // In use once what it works out reaches another form: a form taking
    // the amount only as a limit of what is entered on it (the earned
    // income of T778) waits for the user.
    EXPECT_EQ(inUse(p.receiver), sendsOn);
    if (p.receiver == "T88") { EXPECT_TRUE(inUse(p.receiver)); }
  }
  EXPECT_GT(waiting, 0);
}

}  // namespace
}  // namespace ledger::testing
