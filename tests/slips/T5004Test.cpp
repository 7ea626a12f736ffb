// Form T5004: its nine rows rebuilt from the T5013 and T5003 slips, the
// acquisition dates the user gives staying with their shelter, and the
// total that makes it printed.
#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/Clearing.h"
#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

class T5004 : public SlipsTest {
 protected:
  std::string row(const char* base, int n) { return disp(base + std::to_string(n), "T5004"); }
  double loss(int n) { return num("loss" + std::to_string(n), "T5004"); }
  // A T5013 copy of shelter `id` with one coded amount.
  void partnership(int copy, const std::string& id, const std::string& code,
                   const std::string& amount) {
    on("T5013", copy, "tax_shelter_id", id);
    on("T5013", copy, "partnership_name", "Shelter " + id);
    on("T5013", copy, "add_box1_num", code);
    on("T5013", copy, "add_box1_amount", amount);
  }
  void shelter(int copy, const std::string& id, const std::string& box, const std::string& amount) {
    on("T5003", copy, "box1", id);
    on("T5003", copy, "tax_shelter_name1", "Fund " + id);
    on("T5003", copy, box, amount);
  }
};

TEST_F(T5004, APartnershipLossOfATaxShelterFillsARow) {
  use("T5004");
  EXPECT_EQ(printNum("T5004"), -1);
  partnership(0, "TS111", "104", "-1500");
  EXPECT_EQ(row("tax_shelter_id_number", 1), "TS111");
  EXPECT_EQ(row("tax_shelter_name", 1), "Shelter TS111");
  EXPECT_NEAR(loss(1), 1500, kCent);
  EXPECT_EQ(row("line", 1), "12200");
  EXPECT_NEAR(num("line67650", "T5004"), 1500, kCent);
  EXPECT_EQ(printNum("T5004"), 0);
  // Without a shelter number the slip is no shelter's.
  on("T5013", 0, "tax_shelter_id", "");
  EXPECT_EQ(row("tax_shelter_id_number", 1), "");
  EXPECT_DOUBLE_EQ(num("line67650", "T5004"), 0);
}

TEST_F(T5004, WhichPartnershipAmountsMakeARow) {
  use("T5004");
  struct Case {
    const char* first;
    const char* firstAmount;
    const char* second;
    const char* secondAmount;
    double loss;  // 0: no row
    const char* line;
  } cases[] = {
      {"101", "-300", "124", "100", 200, "14100"}, {"101", "-300", "124", "400", 0, ""},
      {"137", "250", "", "", 250, "21700"},        {"137", "-250", "", "", 0, ""},
      {"107", "-100", "110", "-50", 150, "12600"}, {"210", "90", "", "", 90, "22100"},
  };
  on("T5013", 0, "tax_shelter_id", "TS1");
  for (const Case& c : cases) {
    on("T5013", 0, "add_box1_num", c.first);
    on("T5013", 0, "add_box1_amount", c.firstAmount);
    on("T5013", 0, "add_box2_num", c.second);
    on("T5013", 0, "add_box2_amount", c.secondAmount);
    EXPECT_NEAR(loss(1), c.loss, kCent) << c.first << " " << c.second;
    EXPECT_EQ(row("line", 1), c.line) << c.first << " " << c.second;
    EXPECT_EQ(row("line", 2), "");
  }
}

TEST_F(T5004, TaxShelterSlipAmountsAsOnTheSlip) {
  use("T5004");
  on("T5003", 0, "box1", "TS9");
  on("T5003", 0, "tax_shelter_name1", "Fund TS9");
  set("T5003", "box10", "-80");  // a negative, which no entry accepts
  shelter(1, "TS8", "box11", "500");
  on("T5003", 1, "box12", "221");
  EXPECT_NEAR(loss(1), -80, kCent);
  EXPECT_EQ(row("line", 1), "22100");
  EXPECT_NEAR(loss(2), 500, kCent);
  EXPECT_EQ(row("line", 2), "221");
  EXPECT_EQ(row("tax_shelter_name", 2), "Fund TS8");
  EXPECT_NEAR(num("line67650", "T5004"), 420, kCent);
}

// Eleven candidates: the first nine in order (T5013 copies first), and the
// user is told once that rows are left out.
TEST_F(T5004, MoreThanNineCandidatesAreDroppedWithAMessage) {
  use("T5004");
  for (int c = 0; c < 7; ++c) partnership(c, "P" + std::to_string(c), "116", "-100");
  for (int c = 0; c < 2; ++c) shelter(c, "S" + std::to_string(c), "box14", "10");
  EXPECT_EQ(row("tax_shelter_id_number", 9), "S1");
  const std::size_t before = alertCount();
  shelter(2, "S2", "box14", "10");
  EXPECT_EQ(alertCount(), before + 1);
  EXPECT_EQ(lastAlert(),
            "Form T5004 has room for nine tax shelter amounts and your slips give 10: only the "
            "first nine are listed. Claim the others on a second statement.");
  shelter(2, "S2", "box13", "10");
  EXPECT_EQ(alertCount(), before + 1);
  EXPECT_EQ(row("tax_shelter_id_number", 9), "S1");
  EXPECT_NEAR(num("line67650", "T5004"), 720, kCent);  // 7 x 100 + 2 x 10
}

// Deleting the slip of the first row moves the others up; the dates typed
// for each shelter go with it, and the emptied last row keeps none.
TEST_F(T5004, AcquisitionDatesStayWithTheirShelter) {
  use("T5004");
  partnership(0, "A", "116", "-100");
  partnership(1, "B", "116", "-200");
  partnership(2, "C", "116", "-300");
  EXPECT_TRUE(enter("T5004", "purchase_year1", "2015"));
  EXPECT_TRUE(enter("T5004", "purchase_month1", "3"));
  EXPECT_TRUE(enter("T5004", "purchase_year2", "2016"));
  EXPECT_TRUE(enter("T5004", "purchase_year3", "2017"));
  deleForm("T5013", 0);
  EXPECT_EQ(row("tax_shelter_id_number", 1), "B");
  EXPECT_EQ(row("purchase_year", 1), "2016");
  EXPECT_EQ(row("purchase_month", 1), "");
  EXPECT_EQ(row("tax_shelter_id_number", 2), "C");
  EXPECT_EQ(row("purchase_year", 2), "2017");
  EXPECT_EQ(row("tax_shelter_id_number", 3), "");
  EXPECT_EQ(row("purchase_year", 3), "");
  EXPECT_DOUBLE_EQ(loss(3), 0);
  EXPECT_NEAR(num("line67650", "T5004"), 500, kCent);
}

TEST_F(T5004, InvestorNameAndNumber) {
  EXPECT_TRUE(enter("ID", "first_name", "Ana"));
  EXPECT_TRUE(enter("ID", "last_name", "Roy"));
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  use("T5004");
  EXPECT_EQ(disp("investor_name", "T5004"), "Ana Roy");
  EXPECT_EQ(disp("investor_id_number", "T5004"), "046-454-286");
}

}  // namespace
}  // namespace ledger::testing
