// Form T1175, the capital cost allowance and home expenses of a farm program
// statement copy: its totals reach the parent's lines at once, each child
// feeds only its own parent, and taking it off leaves the parent as without
// it. Figures worked out by hand.
#include <gtest/gtest.h>

#include "tests/business/FarmProgramFixture.h"

namespace ledger::testing {
namespace {

constexpr const char* kParentFields[] = {"T1175_line_i", "T1175_line_ii", "T1175_areaB_line8", "home_expense",
                                         "line9925",     "line9927",      "line9926",          "line9928",
                                         "line9923",     "line9924",      "line9929",          "line9930",
                                         "line9931",     "line9932",      "line9933"};

class T1175 : public FarmProgramTest {
 protected:
  void SetUp() override {
    FarmProgramTest::SetUp();
    farm("T1163", "province_of_main_farmstead", "SK");
    farm("T1163", "cca", "X");
    ASSERT_EQ(lastAlert(), "Child form T1175 is added.");
  }
  void child(const std::string& field, const std::string& value, int copy = 0) { farm("T1175", field, value, copy); }
  double parent(const std::string& field) { return amountOf("T1163", field); }
};

TEST_F(T1175, AnEmptyChildChangesNothingAndIsNotPrinted) {
  EXPECT_EQ(printNum("T1175"), -1);
  for (const char* field : kParentFields) EXPECT_DOUBLE_EQ(parent(field), 0) << field;
  EXPECT_DOUBLE_EQ(parent("line9936"), 0);
}

TEST_F(T1175, TheAllowanceLessLineEightIsTheParentsLine9936) {
  // Class 8 at 20 % on 5,000: 1,000, in row 8 as in row 1.
  child("areaA_class_number8", "8");
  child("start_UCC8", "5000");
  child("rate8", "20");
  EXPECT_DOUBLE_EQ(amountOf("T1175", "CCA8"), 1000);
  EXPECT_DOUBLE_EQ(amountOf("T1175", "total_CCA"), 1000);
  EXPECT_DOUBLE_EQ(parent("T1175_line_i"), 1000);
  EXPECT_DOUBLE_EQ(parent("line9936"), 1000);
  EXPECT_EQ(printNum("T1175"), 0);
  // Line 8 of area B (the home's share of the allowance) leaves line 9936
  // the moment it is entered, and follows each change.
  child("areaB_line8", "400");
  EXPECT_DOUBLE_EQ(parent("T1175_areaB_line8"), 400);
  EXPECT_DOUBLE_EQ(parent("line9936"), 600);
  child("areaB_line8", "250");
  EXPECT_DOUBLE_EQ(parent("line9936"), 750);
  // A personal part above the allowance: line i below 0, line 9936 at 0.
  child("areaB_line8", "");
  child("rate8", "6");
  EXPECT_DOUBLE_EQ(amountOf("T1175", "total_CCA"), 300);
  child("personal_part", "500");
  EXPECT_DOUBLE_EQ(parent("T1175_line_i"), -200);
  EXPECT_DOUBLE_EQ(parent("line9936"), 0);
}

TEST_F(T1175, PartSeventeenRowsPrintTheChildOnTheirOwn) {
  child("areaA_partXVII_CCA1", "100");
  child("areaA_partXVII_CCA3", "50");
  child("areaA_partXVII_cost2", "9999");  // only the allowances add up
  EXPECT_DOUBLE_EQ(amountOf("T1175", "areaA_partXVII_total_CCA"), 150);
  EXPECT_DOUBLE_EQ(parent("T1175_line_ii"), 150);
  EXPECT_DOUBLE_EQ(parent("line9936"), 150);
  EXPECT_DOUBLE_EQ(amountOf("T1175", "total_CCA"), 0);
  EXPECT_EQ(printNum("T1175"), 0);
}

TEST_F(T1175, HomeExpensesAndTheAssetAreasReachTheParent) {
  const char* home[] = {"200", "150", "100", "50", "300", "100", "60", "40"};  // 1,000 in all
  for (int line = 1; line <= 8; ++line) child("areaB_line" + std::to_string(line), home[line - 1]);
  child("areaB_line10", "250");
  EXPECT_DOUBLE_EQ(amountOf("T1175", "areaB_subtotal"), 1000);
  EXPECT_DOUBLE_EQ(amountOf("T1175", "areaB_total"), 1250);
  EXPECT_DOUBLE_EQ(parent("home_expense"), 1250);
  EXPECT_DOUBLE_EQ(parent("line9896"), 1250);
  EXPECT_EQ(printNum("T1175"), 0);

  // Each area's business parts, a personal part above the amount giving 0.
  struct Row {
    const char* area;
    int row;
    const char* amount;
    const char* personal;
  };
  const Row rows[] = {{"areaC", 1, "1000", "200"}, {"areaC", 7, "500", "600"}, {"areaD", 3, "900", ""},
                      {"areaE", 7, "400", "100"},  {"areaF", 1, "250", "50"}};
  for (const Row& r : rows) {
    const std::string n = std::to_string(r.row);
    child(std::string(r.area) + "_col3_line" + n, r.amount);
    child(std::string(r.area) + "_col4_line" + n, r.personal);
  }
  EXPECT_DOUBLE_EQ(amountOf("T1175", "areaC_col5_line7"), 0);
  const struct {
    const char* line;
    double total;
  } totals[] = {{"line9925", 800}, {"line9927", 900}, {"line9926", 300}, {"line9928", 200}};
  for (const auto& t : totals) {
    EXPECT_DOUBLE_EQ(amountOf("T1175", t.line), t.total) << t.line;
    EXPECT_DOUBLE_EQ(parent(t.line), t.total) << t.line;
  }
  child("line9924", "700");
  child("line9933", "80");
  EXPECT_DOUBLE_EQ(parent("line9924"), 700);
  EXPECT_DOUBLE_EQ(parent("line9933"), 80);

  // Taken off: all fifteen parent fields back at 0, the lines without it.
  child("areaA_class_number1", "10");
  child("start_UCC1", "1000");
  child("rate1", "30");
  child("areaA_partXVII_CCA2", "10");
  ASSERT_NE(parent("T1175_line_i"), 0);
  farm("T1163", "cca", "");
  EXPECT_EQ(lastAlert(), "Child form T1175 is deleted.");
  EXPECT_EQ(childCopies("T1175"), 0u);
  for (const char* field : kParentFields) EXPECT_DOUBLE_EQ(parent(field), 0) << field;
  EXPECT_DOUBLE_EQ(parent("line9896"), 0);
  // Ticked again: an empty child.
  farm("T1163", "cca", "X");
  EXPECT_DOUBLE_EQ(amountOf("T1175", "areaB_total"), 0);
  EXPECT_DOUBLE_EQ(parent("home_expense"), 0);
}

TEST_F(T1175, EachChildFeedsItsOwnStatement) {
  copies("T1164", 2);
  farm("T1164", "cca", "X", 0);
  farm("T1164", "cca", "X", 1);
  ASSERT_EQ(childCopies("T1175"), 3u);
  // The T1164 copies' children come after T1163's, in the order made.
  engine().currForm = "T1164";
  engine().currCopy = 0;
  child("areaB_line3", "300", 2);
  EXPECT_DOUBLE_EQ(amountOf("T1164", "home_expense", 1), 300);
  EXPECT_DOUBLE_EQ(amountOf("T1164", "line9896", 1), 300);
  EXPECT_DOUBLE_EQ(amountOf("T1164", "home_expense", 0), 0);
  EXPECT_DOUBLE_EQ(parent("home_expense"), 0);
  child("areaA_partXVII_CCA4", "75", 1);
  EXPECT_DOUBLE_EQ(amountOf("T1164", "line9936", 0), 75);
  EXPECT_DOUBLE_EQ(amountOf("T1164", "line9936", 1), 0);
}

TEST_F(T1175, AClaimOfZeroClaimsNothing) {
  // An entered claim of 0 keeps its text and claims nothing.
  child("areaA_class_number2", "1");
  child("start_UCC2", "10000");
  child("rate2", "4");
  child("CCA_claim2", "0");
  EXPECT_EQ(stored("T1175", "CCA_claim2"), "0");
  EXPECT_DOUBLE_EQ(amountOf("T1175", "CCA2"), 0);
  child("CCA_claim2", "");
  EXPECT_DOUBLE_EQ(amountOf("T1175", "CCA2"), 400);
}

}  // namespace
}  // namespace ledger::testing
