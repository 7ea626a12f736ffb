// The frame every slip shares: the SIN copy, the distribution of the
// other-information pairs, the exclusive tick boxes, advice and printing.
// The T4 shows it with number codes; a small slip of this file, declared the
// way later slips declare themselves, shows text codes, an exclusive pair
// and a slip printed when one of its lines holds an amount.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "forms/Registry.h"
#include "forms/common/FieldRows.h"
#include "forms/common/LineReads.h"
#include "forms/slips/SlipForm.h"
#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

// ---------------------------------------------------------------- the T4

class SlipFrame : public SlipsTest {};

TEST_F(SlipFrame, NewSlipCopiesTheSinAndPublishesNothing) {
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  copies("T4", 2);
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(disp("SIN", "T4", c), "046-454-286") << c;
    EXPECT_EQ(disp("CRATDDHTML", "T4", c), "");
    EXPECT_EQ(disp("AFRMsg", "T4", c), "");
    EXPECT_DOUBLE_EQ(slip("box42", c), 0);
  }
  // A corrected SIN on the identification form reaches every slip.
  EXPECT_TRUE(enter("ID", "SIN", "130692544"));
  EXPECT_EQ(disp("SIN", "T4", 1), "130-692-544");
}

TEST_F(SlipFrame, PairsWithOneCodeAddUpAndMoveWithTheirCode) {
  t4(0, "add_box1_num", "42");
  t4(0, "add_box1_amount", "300");
  t4(0, "add_box2_num", "42");
  t4(0, "add_box2_amount", "200");
  EXPECT_DOUBLE_EQ(slip("box42"), 500);
  // The return reads the code over every slip: 500 on line 10120.
  EXPECT_DOUBLE_EQ(t1("line10120"), 500);

  t4(0, "add_box1_amount", "");
  EXPECT_DOUBLE_EQ(slip("box42"), 200);

  t4(0, "add_box1_amount", "300");
  t4(0, "add_box2_num", "43");
  EXPECT_DOUBLE_EQ(slip("box42"), 300);
  EXPECT_DOUBLE_EQ(slip("box43"), 200);

  // Code 57 is not on the T4: nothing changes.
  t4(0, "add_box2_num", "57");
  EXPECT_DOUBLE_EQ(slip("box43"), 0);
  EXPECT_DOUBLE_EQ(slip("box42"), 300);
  EXPECT_EQ(copyOf("T4")->field("box57"), nullptr);
}

TEST_F(SlipFrame, CodesOfEachSlipStayOnThatSlip) {
  t4(0, "add_box1_num", "42");
  t4(0, "add_box1_amount", "300");
  t4(1, "add_box6_num", "42");
  t4(1, "add_box6_amount", "150");
  EXPECT_DOUBLE_EQ(slip("box42", 0), 300);
  EXPECT_DOUBLE_EQ(slip("box42", 1), 150);
  EXPECT_DOUBLE_EQ(t1("line10120"), 450);
}

// The last pair and the codes at both ends of the T4A's table, on the
// spouse's second slip: "196" twice (40 + 10), "014" once; "14" is no code.
TEST_F(SlipFrame, TheLastPairAndTheTablesEndsOnTheSpousesSecondSlip) {
  engine().taxpayerNumber = 2;
  on("T4A", 1, "add_box12_num", "196", 1);
  on("T4A", 1, "add_box12_amount", "40", 1);
  set("T4A", "add_box11_num", "014", 1, 1);  // the agency's own code: refused as entered
  on("T4A", 1, "add_box11_amount", "25", 1);
  on("T4A", 1, "add_box10_num", "196", 1);
  on("T4A", 1, "add_box10_amount", "10", 1);
  on("T4A", 1, "add_box9_num", "14", 1);
  on("T4A", 1, "add_box9_amount", "1000", 1);
  EXPECT_DOUBLE_EQ(num("box196", "T4A", 1, 1), 50);
  EXPECT_DOUBLE_EQ(num("box014", "T4A", 1, 1), 25);
  EXPECT_DOUBLE_EQ(num("box196", "T4A", 0, 1), 0);
  on("T4A", 1, "add_box12_num", "", 1);
  EXPECT_DOUBLE_EQ(num("box196", "T4A", 1, 1), 10);
  EXPECT_EQ(engine().taxpayer(0).form("T4A")->formDatas.size(), 1u);
}

// ------------------------------------------------------ a slip of its own

// A slip with text codes, two exclusive boxes and a claim line that makes
// it printed; declared like any later slip.
class FormTSLIP : public SlipForm {
 public:
  FormTSLIP();
  const MethodTable& methods() const override;
  void claim_cal() { store(lines::amount("box040") + lines::amount("box14")); }
};

const FieldSpec kPage1[] = {
    slipRows::yearNumber(),
    slipRows::sinCopy("box12"),
    rows::money("box14", 1),
    rows::text("resident_yes", 1),
    rows::text("resident_no", 1),
};
const FieldSpec kPage0[] = {rows::money("claim", 0)};
constexpr const char* kCodes[] = {"040", "A1"};
const SlipExclusivePair kPairs[] = {{"resident_yes", "resident_no"}};
const SlipTickAdvice kTicks[] = {{"resident_no", "Non-resident slip."}};
const SlipCodeAdvice kCodeAdvice[] = {{{"A1"}, "Code A1 goes on form X."}};

const SlipLayout kLayout = {
    .download = false,
    .notes = false,
    .sinCopy = "box12",
    .pairs = 3,
    .codeKind = SlipCodeKind::Text,
    .codes = kCodes,
    .page1 = kPage1,
    .page1AfterPairs = {},
    .page0 = kPage0,
    .exclusive = kPairs,
    .tickAdvice = kTicks,
    .codeAdvice = kCodeAdvice,
    .printedWhen = "claim",
};

const Calc<FormTSLIP> kCalcs[] = {{"claim", &FormTSLIP::claim_cal, {"box040", "box14"}}};

FormTSLIP::FormTSLIP() : SlipForm(kLayout) {}
const MethodTable& FormTSLIP::methods() const {
  static const MethodTable t = slipMethods<FormTSLIP>(kLayout, kCalcs);
  return t;
}

class FormTSLIPs : public SlipForms<FormTSLIP> {
 public:
  FormTSLIPs() : SlipForms("TSLIP", kLayout, kCalcs) {}
};

class OwnSlip : public SlipsTest {
 protected:
  void SetUp() override {
    boot([](Taxpayer& t) {
      registerAllForms(t);
      t.add_form(std::make_unique<FormTSLIPs>(), "TSLIP");
    });
  }
  double own(const std::string& field) { return num(field, "TSLIP"); }
};

TEST_F(OwnSlip, FieldsComeInTheFramesOrder) {
  FormData* c = copyOf("TSLIP");
  ASSERT_NE(c, nullptr);
  std::string names;
  for (const FieldData* f : c->fields()) names += nameOf(f) + " ";
  EXPECT_EQ(names,
            "year box12 box14 resident_yes resident_no add_box1_num add_box1_amount add_box2_num "
            "add_box2_amount add_box3_num add_box3_amount ibox040 iboxA1 trigger box040 boxA1 "
            "claim ");
  EXPECT_EQ(fieldTypeOf(c->field("add_box1_num")), kText);
  EXPECT_EQ(fieldTypeOf(c->field("year")), kYear);
  EXPECT_EQ(fieldTypeOf(c->field("box12")), kSIN);
}

TEST_F(OwnSlip, TextCodesAreMatchedAsWritten) {
  EXPECT_TRUE(enter("TSLIP", "add_box1_num", "040"));
  EXPECT_TRUE(enter("TSLIP", "add_box1_amount", "120"));
  EXPECT_TRUE(enter("TSLIP", "add_box2_num", "40"));  // not the code "040"
  EXPECT_TRUE(enter("TSLIP", "add_box2_amount", "55"));
  EXPECT_TRUE(enter("TSLIP", "add_box3_num", "A1"));
  EXPECT_TRUE(enter("TSLIP", "add_box3_amount", "7"));
  EXPECT_DOUBLE_EQ(own("box040"), 120);
  EXPECT_DOUBLE_EQ(own("boxA1"), 7);
  // The slip's own line reads the published code: 120 + 0.
  EXPECT_DOUBLE_EQ(own("claim"), 120);
}

TEST_F(OwnSlip, ExclusiveBoxesAndAdvice) {
  ASSERT_TRUE(enter("TSLIP", "resident_yes", "X"));
  ASSERT_TRUE(enter("TSLIP", "resident_no", "X"));
  EXPECT_EQ(disp("resident_yes", "TSLIP"), "");
  EXPECT_EQ(lastAlert(), "Non-resident slip.");
  ASSERT_TRUE(enter("TSLIP", "resident_yes", "X"));
  EXPECT_EQ(disp("resident_no", "TSLIP"), "");
  ASSERT_TRUE(enter("TSLIP", "add_box2_num", "A1"));
  EXPECT_EQ(lastAlert(), "Code A1 goes on form X.");
}

TEST_F(OwnSlip, PrintedOnlyWithItsClaim) {
  EXPECT_EQ(printNum("TSLIP"), -1);
  EXPECT_TRUE(enter("TSLIP", "box14", "10"));
  EXPECT_EQ(printNum("TSLIP"), 0);
}

}  // namespace
}  // namespace ledger::testing
