// Batch work holds the cascades back: each field the batch's stores reach
// is calculated once at its end, after the fields it reads, to the same
// figures as the stores made one by one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/cascade/BatchCascade.h"
#include "engine/cascade/CalcReads.h"
#include "engine/field/Calculations.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "tests/engine/TestForms.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// Entries x, y and z, each read by one line of the first level (q, r and
// p), two lines above them (t reads p and r, u reads t); each calculation
// notes its turn.
std::vector<std::string>& turns() {
  static std::vector<std::string> t;
  return t;
}
class FormORDER : public FormData {
 public:
  void add_fields() override {
    FormData::add_fields();
    for (const char* n : {"x", "y", "z", "p", "q", "r", "t", "u"}) new_field(n, kMoney);
  }
  void turn(const char* name, const Value& v) {
    turns().push_back(name);
    store(v);
  }
  void p_cal() { turn("p", fieldValue("z") + 1); }
  void q_cal() { turn("q", fieldValue("x") + 1); }
  void r_cal() { turn("r", fieldValue("y") + 1); }
  void t_cal() { turn("t", fieldValue("p") + fieldValue("r")); }
  void u_cal() { turn("u", fieldValue("t") * 2); }
  const MethodTable& methods() const override {
    static const MethodTable t = [] {
      MethodTable m;
      m.add("p_cal", &FormORDER::p_cal);
      m.add("q_cal", &FormORDER::q_cal);
      m.add("r_cal", &FormORDER::r_cal);
      m.add("t_cal", &FormORDER::t_cal);
      m.add("u_cal", &FormORDER::u_cal);
      return m;
    }();
    return t;
  }
};
class FormORDERs : public FormTypeOf<FormORDER> {
 public:
  FormORDERs() : FormTypeOf("ORDER") {}
  void add_cal_srcs() override {
    add_field_src("p", "z");
    add_field_src("q", "x");
    add_field_src("r", "y");
    add_field_src("t", "p");
    add_field_src("t", "r");
    add_field_src("u", "t");
  }
};

class BatchCascadeTest : public EngineTest {
 protected:
  void SetUp() override {
    boot(
        [](Taxpayer& t) {
          registerTestForms(t);
          t.add_form(std::make_unique<FormORDERs>(), "ORDER");
        },
        testCatalogue() + "ORDER D N Order\r\n");
  }
};

// A batch's end takes the fields it reached level by level, after every
// source they read, and those of one level in the order the stores
// reached them, as the cascades of the stores one by one would have.
TEST_F(BatchCascadeTest, TheEndTakesLevelsInTurnAndALevelInTheOrderReached) {
  turns().clear();
  {
    BatchCascade batch;
    set("ORDER", "z", "3");
    set("ORDER", "x", "1");
    set("ORDER", "y", "2");
    EXPECT_TRUE(turns().empty());
  }
  EXPECT_EQ(turns(), (std::vector<std::string>{"p", "q", "r", "t", "u"}));
  EXPECT_DOUBLE_EQ(num("u", "ORDER"), 14);  // t = (3 + 1) + (2 + 1) = 7

  turns().clear();
  {
    BatchCascade batch;
    set("ORDER", "y", "5");
    set("ORDER", "z", "4");
  }
  EXPECT_EQ(turns(), (std::vector<std::string>{"r", "p", "t", "u"}));
  EXPECT_DOUBLE_EQ(num("u", "ORDER"), 22);  // t = (4 + 1) + (5 + 1) = 11
}

// Three slips (1,000, 2,000 and 3,000.25) and 250.50 on line 10400: the sum
// 6,000.25 and the total 6,250.75, each worked out once for the batch where
// the stores one by one work the sum out three times.
TEST_F(BatchCascadeTest, EachReachedFieldIsCalculatedOnceAtTheEnd) {
  copies("SLIP", 3);
  const char* boxes[] = {"1000", "2000", "3000.25"};
  sumRecalculations() = totalRecalculations() = 0;
  {
    BatchCascade batch;
    for (int c = 0; c < 3; ++c) set("SLIP", "box14", boxes[c], c);
    set("TOT", "line10400", "250.50");
    EXPECT_EQ(sumRecalculations(), 0);  // held back until the end
    EXPECT_DOUBLE_EQ(num("line15000", "TOT"), 0);
  }
  EXPECT_EQ(sumRecalculations(), 1);
  EXPECT_EQ(totalRecalculations(), 1);
  EXPECT_DOUBLE_EQ(num("line10100", "TOT"), 6000.25);
  EXPECT_DOUBLE_EQ(num("line15000", "TOT"), 6250.75);
  EXPECT_DOUBLE_EQ(num("doubled", "SLIP", 2), 6000.50);

  // Outside a batch each store passes its change on at once.
  const std::uint64_t before = calculationsRun();
  set("SLIP", "box14", "500", 1);
  EXPECT_DOUBLE_EQ(num("line15000", "TOT"), 4750.75);
  EXPECT_GT(calculationsRun(), before);
}

// Two fields that read each other: the batch's end gives up after a few
// rounds and works the rest out as a change outside a batch, whose
// nesting limit stops the cycle and logs it.
TEST_F(BatchCascadeTest, ACycleEndsInTheNestingLimit) {
  noReopenCheck("two fields reading each other have no value to come back to");
  {
    BatchCascade batch;
    set("LOOP", "a", "1");
  }
  EXPECT_EQ(engine().counter, 0);
  bool reported = false;
  for (const auto& l : platform.logLines) reported = reported || l.find("Calculation stopped") == 0;
  EXPECT_TRUE(reported);
}

// An entry in a form whose changes pass on in dependency order: "c" reads
// "a" and "b", which reads "a"; the depth-first way works "c" out before
// "b" and once more after it, this way once, after both. x = 4: a = 5,
// b = 10, c = 15.
TEST_F(BatchCascadeTest, AnOrderedEntryWorksAFieldReachedTwoWaysOutOnce) {
  noReopenCheck("the form's two fields reading each other have no value to come back to");
  diamondJoins() = 0;
  set("DIAMOND", "x", "4");
  EXPECT_EQ(diamondJoins(), 1);
  EXPECT_DOUBLE_EQ(num("a", "DIAMOND"), 5);
  EXPECT_DOUBLE_EQ(num("b", "DIAMOND"), 10);
  EXPECT_DOUBLE_EQ(num("c", "DIAMOND"), 15);
  EXPECT_EQ(BatchCascade::active(), nullptr);
  EXPECT_EQ(engine().counter, 0);
}

// The two fields that feed each other in such a form: the rounds give up
// and the nesting limit stops the cycle and logs it, as in a batch.
TEST_F(BatchCascadeTest, AnOrderedEntryEndsACycleInTheNestingLimit) {
  noReopenCheck("two fields reading each other have no value to come back to");
  set("DIAMOND", "x", "1");
  EXPECT_EQ(engine().counter, 0);
  EXPECT_EQ(BatchCascade::active(), nullptr);
  bool reported = false;
  for (const auto& l : platform.logLines) reported = reported || l.find("Calculation stopped") == 0;
  EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace ledger::testing
