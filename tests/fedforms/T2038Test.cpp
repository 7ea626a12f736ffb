// Form T2038(IND): the investment tax credit. Credits of 15 % (Atlantic
// property, resource property, mining), 10 % (Atlantic research; apprentices,
// at most 2,000 each) and 25 % of child care spaces (at most 40,000 a
// space); the claim against federal tax, with or without minimum tax; the
// refund of 40 % of the credit left; the balance. Worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/fedforms/FedFormsFixture.h"
#include "tests/support/InputsRegistry.h"

namespace ledger::testing {
namespace {

constexpr const char* kForm = "T2038(IND)";

// Only the form (and the partnership slips) calculate; the T1 and T691
// lines it reads are set as they would stand.
class T2038 : public ScheduleTest {
 protected:
  void SetUp() override {
    boot(registryCalculating({"T2038(IND)", "T5013"}));
    use(kForm);
  }
  double itc(const std::string& line) { return num(line, kForm); }
  bool put(const char* field, const char* value) { return enter(kForm, field, value); }
};

TEST_F(T2038, ChildCareSpacesAreLimitedBySpace) {
  EXPECT_TRUE(put("line67190_1", "100000"));
  EXPECT_DOUBLE_EQ(itc("line67190"), 0);  // no spaces
  EXPECT_TRUE(put("line67190_3", "2"));
  EXPECT_DOUBLE_EQ(itc("line67190_2"), 80000);
  EXPECT_DOUBLE_EQ(itc("line67190"), 80000);
  EXPECT_DOUBLE_EQ(itc("lineD"), 20000);
}

// Each apprentice's credit is 10 % of the salary, at most 2,000.
TEST_F(T2038, EachApprenticeHasItsOwnLimit) {
  EXPECT_TRUE(put("payable1", "15000"));
  EXPECT_TRUE(put("payable2", "30000"));
  EXPECT_DOUBLE_EQ(itc("line67180"), 45000);
  EXPECT_DOUBLE_EQ(itc("lineC"), 3500);  // 1,500 + 2,000, not 4,500
}

// An empty limit claims the most; an entered one holds the claim, an entered
// 0 to nothing.
TEST_F(T2038, TheClaimWithinTheEnteredLimit) {
  EXPECT_TRUE(put("col1", "800"));
  EXPECT_TRUE(enter("T1", "line40600", "1000"));
  EXPECT_DOUBLE_EQ(itc("lineF"), 800);
  EXPECT_DOUBLE_EQ(itc("lineG"), 1000);
  const struct {
    const char* limit;
    double lineH;
  } cases[] = {{"", 800}, {"500", 500}, {"900", 800}, {"0", 0}};
  for (const auto& c : cases) {
    EXPECT_TRUE(put("lineH_1", c.limit));
    EXPECT_DOUBLE_EQ(itc("lineH"), c.lineH) << c.limit;
    EXPECT_DOUBLE_EQ(itc("col6"), c.lineH) << c.limit;
  }
  EXPECT_FALSE(disp("lineH_1", kForm).empty());  // the entered 0 stays shown

  // With minimum tax the claim moves to line J: the minimum amount lowers
  // what the credit can reduce, the dividend credit adds to it.
  EXPECT_TRUE(put("lineH_1", ""));
  EXPECT_TRUE(enter("T691", "line98", "50"));
  EXPECT_TRUE(enter("T1", "line40500", "100"));
  EXPECT_TRUE(enter("T691", "line61", "600"));
  EXPECT_DOUBLE_EQ(itc("col6"), 0);
  EXPECT_EQ(disp("col6", kForm), "");
  EXPECT_DOUBLE_EQ(itc("partD_line7"), 1100);  // 1,000 + 100
  EXPECT_DOUBLE_EQ(itc("lineI"), 500);         // less 600
  EXPECT_DOUBLE_EQ(itc("lineJ"), 500);
  EXPECT_DOUBLE_EQ(itc("col7"), 500);
  EXPECT_TRUE(put("lineJ_1", "300"));
  EXPECT_DOUBLE_EQ(itc("col7"), 300);
}

// An opening balance of 5,000; credits of 10,000 (10 % of 100,000) and
// 2,000 (one apprentice of 20,000); 1,000 used against federal tax and
// 3,000 carried back.
TEST_F(T2038, TheRefundAndTheBalance) {
  EXPECT_TRUE(put("col1", "5000"));
  EXPECT_TRUE(put("line67140", "100000"));
  EXPECT_TRUE(put("payable1", "20000"));
  EXPECT_TRUE(enter("T1", "line40600", "1000"));
  EXPECT_DOUBLE_EQ(itc("col5"), 17000);
  EXPECT_DOUBLE_EQ(itc("col6"), 1000);
  EXPECT_DOUBLE_EQ(itc("lineK"), 12000);  // 17,000 - 5,000
  EXPECT_TRUE(put("line67200", "3000"));
  // The opening balance is more than the claim: line 4 stays at 0, so the
  // credit used of the year's investments is 3,000 - 2,000.
  EXPECT_DOUBLE_EQ(itc("partE_line4"), 0);
  EXPECT_DOUBLE_EQ(itc("partE_line8"), 1000);
  EXPECT_DOUBLE_EQ(itc("lineM"), 9000);
  EXPECT_DOUBLE_EQ(itc("lineN"), 3600);   // 40 %
  EXPECT_DOUBLE_EQ(itc("col8"), 6600);
  EXPECT_DOUBLE_EQ(itc("col9"), 9400);    // 17,000 - 1,000 - 6,600
  EXPECT_EQ(printNum(kForm), 0);
  // A refund chosen below the most; then none.
  EXPECT_TRUE(put("partE_line9_1", "5000"));
  EXPECT_DOUBLE_EQ(itc("lineN"), 2000);
  EXPECT_TRUE(put("partE_line9_1", "0"));
  EXPECT_DOUBLE_EQ(itc("lineN"), 0);
}

// The credit carried back is held to the year's unused credit, line K.
TEST_F(T2038, CarryingBackMoreThanLineKIsRefused) {
  EXPECT_TRUE(put("line67140", "100000"));  // line K 10,000
  EXPECT_DOUBLE_EQ(itc("lineK"), 10000);
  EXPECT_TRUE(put("line67200", "6000"));
  EXPECT_TRUE(put("line67210", "4000"));    // exactly line K
  EXPECT_FALSE(put("line67220", "0.01"));
  EXPECT_EQ(lastAlert(), "Total can't be more than line K.");
  EXPECT_DOUBLE_EQ(itc("lineL"), 10000);
}

TEST_F(T2038, PartnershipCreditsOfEverySlip) {
  for (int copy : {0, 1}) {
    copies("T5013", static_cast<std::size_t>(copy) + 1);
    EXPECT_TRUE(enter("T5013", "add_box1_num", "186", copy));
    EXPECT_TRUE(enter("T5013", "add_box1_amount", copy == 0 ? "100" : "50", copy));
  }
  EXPECT_DOUBLE_EQ(itc("line67135"), 150);
  EXPECT_DOUBLE_EQ(itc("lineA"), 150);
}

// Waiting for its first use, the form reads as nothing and is not printed.
TEST_F(FedFormTest, T2038WaitsForItsFirstUse) {
  EXPECT_EQ(printNum(kForm), -1);
  EXPECT_DOUBLE_EQ(t1("line41200"), 0);
}

// With the whole return calculating: the claim reaches T1 line 41200 and
// the refund line 45400, and the return settles.
TEST_F(FedFormTest, T2038ClaimAndRefundOnTheReturn) {
  EXPECT_TRUE(enter(kForm, "col1", "300"));
  EXPECT_TRUE(enter(kForm, "line67140", "1000"));  // 100
  EXPECT_DOUBLE_EQ(t1("line41200"), 0);            // no federal tax to reduce
  EXPECT_DOUBLE_EQ(num("lineN", kForm), 40);       // 40 % of the 100 of the year
  EXPECT_DOUBLE_EQ(t1("line45400"), 40);
  for (const std::string& line : platform.logLines)
    EXPECT_EQ(line.find("Calculation stopped"), std::string::npos) << line;
}

}  // namespace
}  // namespace ledger::testing
