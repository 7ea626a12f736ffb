// What T1164 takes from the first T1163 copy, the reminder of the province
// of main farmstead, and a statement with its three children saved and
// reopened.
#include <gtest/gtest.h>

#include "app/core/FormExchange.h"
#include "engine/cascade/Clearing.h"
#include "tests/business/FarmProgramFixture.h"
#include "tests/support/ReopenCheck.h"

namespace ledger::testing {
namespace {

// Compared whole with each alert's text, line break included, so a change of wording in the
// program must be repeated here.
constexpr const char* kReminder =
    "Designate your province/territory of main farmstead.\nIf your province/territory of main farmstead is BC, MB, "
    "NB, NS, NL or YT, use form T1273 instead of T1163.";

// The count runs from the start of a test and nothing here resets it: a test either compares it
// with an earlier count or expects the running total.
class FarmStatements : public FarmProgramTest {
 protected:
  std::size_t reminders() {
    std::size_t n = 0;
    // The comparison adds 1 for an exact match and 0 for any other alert, so other messages do not
    // disturb the count.
    for (const std::string& text : platform.alertTexts()) n += text == kReminder;
    return n;
  }
};

TEST_F(FarmStatements, TheReminderLooksAtTheStoredProvince) {
  struct Case {
    const char* province;
    bool reminded;
  };
  // "ab" is accepted as an entry but still reminds: the province is matched with its case, and
  // only the capital "AB" stops the reminder.
  const Case cases[] = {{"", true}, {"BC", true}, {"ab", true}, {"AB", false},
                        {"ON", false}, {"PE", false}, {"SK", false}, {"MB", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.province);
    // Entering the province itself never reminds.
    const std::size_t before = reminders();
    farm("T1163", "province_of_main_farmstead", c.province);
    farm("T1163", "line9661", "100");
    EXPECT_EQ(reminders() - before, c.reminded ? 1u : 0u);
    EXPECT_DOUBLE_EQ(amountOf("T1163", "line9661"), 100) << "the entry is stored all the same";
    // Emptied after the checks, so that each round enters 100 into an empty line; a reminder
    // raised here falls before the next round's starting count.
    farm("T1163", "line9661", "");
  }
  const std::size_t before = reminders();
  farm("T1163", "province_of_main_farmstead", "QC");
  EXPECT_EQ(reminders(), before);
}

TEST_F(FarmStatements, NoReminderWhileImportingOrInBatchWork) {
  // No province is entered in this test, so each of these entries would remind if it were typed.
  FormData& t1163 = *copyOf("T1163");
  use("T1163");
  const exchange::Import plan =
      exchange::readImport("[T1163]\r\nline9661= 100\r\nline9662= 200\r\nline9663= 300\r\n", "T1163", t1163);
  ASSERT_TRUE(plan.message.empty()) << plan.message;
  std::string refusal;
  ASSERT_TRUE(exchange::applyImport(plan, refusal)) << refusal;
  EXPECT_EQ(reminders(), 0u);
  EXPECT_DOUBLE_EQ(amountOf("T1163", "allowable_expenses_totalD"), 600);
  {
    // Batch work lasts as long as this object: the entry of line9714 has to stay outside the
    // braces to count as typed.
    BatchMode batch;
    ASSERT_TRUE(enter("T1163", "line9713", "50"));
  }
  EXPECT_EQ(reminders(), 0u);
  farm("T1163", "line9714", "5");
  EXPECT_EQ(reminders(), 1u) << "a typed entry still reminds";
}

TEST_F(FarmStatements, AdditionalStatementsFollowTheFirstT1163) {
  copies("T1164", 2);
  // T1163 never used: no province, so every typed T1164 entry reminds.
  farm("T1164", "line9661", "100", 0);
  farm("T1164", "line9662", "100", 1);
  EXPECT_EQ(reminders(), 2u);
  EXPECT_EQ(stored("T1164", "province_of_main_farmstead", 1), "");
  farm("T1163", "province_of_main_farmstead", "SK");
  // One entry on T1163 reaches both copies of T1164, which had none of their own; the count then
  // stays at 2.
  for (int copy : {0, 1}) EXPECT_EQ(stored("T1164", "province_of_main_farmstead", copy), "SK");
  farm("T1164", "line9663", "100", 1);
  EXPECT_EQ(reminders(), 2u);

  farm("T1163", "participant_id", "11111119");
  for (int copy : {0, 1}) EXPECT_EQ(stored("T1164", "your_PIN", copy), "11111119");
  // Emptying the number has to travel too, or the copies would keep one that T1163 no longer
  // holds.
  farm("T1163", "participant_id", "");
  for (int copy : {0, 1}) EXPECT_EQ(stored("T1164", "your_PIN", copy), "");

  // This one stays within its copy: row 2 fills the rows after it, and copy 0 is untouched.
  farm("T1164", "operation_number2", "2", 1);
  EXPECT_EQ(stored("T1164", "operation_number3", 1), "2");
  EXPECT_EQ(stored("T1164", "operation_number4", 1), "2");
  EXPECT_EQ(stored("T1164", "operation_number3", 0), "");
  farm("T1164", "operation_number2", "", 1);
  EXPECT_EQ(stored("T1164", "operation_number4", 1), "");
}

TEST_F(FarmStatements, AnAdditionalStatementIsFiledOnlyWithTheFirst) {
  farm("T1163", "province_of_main_farmstead", "ON");
  farm("T1164", "commodity_sale_amount1", "4000");
  // T1163 holds nothing to file: T1164 has amounts, but is not filed; its
  // income reaches the return all the same.
  EXPECT_EQ(stored("T1164", "netfile1"), "1");
  // "netfile1" depends on the copy's own amounts alone, while "netfile" also needs T1163 to be
  // filed.
  EXPECT_EQ(stored("T1164", "netfile"), "");
  EXPECT_DOUBLE_EQ(t1("line14100"), 4000);
  EXPECT_DOUBLE_EQ(t1("line14099"), 4000);
  // An income of 10 makes T1163 fit to file, which turns T1164's "netfile" to "1" with no entry on
  // T1164.
  farm("T1163", "line9540", "10");
  EXPECT_EQ(stored("T1163", "netfile"), "1");
  EXPECT_EQ(stored("T1164", "netfile"), "1");
  // A copy without amounts is never filed.
  copies("T1164", 2);
  farm("T1164", "farm_name", "North quarter", 1);
  EXPECT_EQ(stored("T1164", "netfile1", 1), "");
  EXPECT_EQ(stored("T1164", "netfile", 1), "");
  farm("T1163", "line9540", "");
  EXPECT_EQ(stored("T1164", "netfile"), "");
}

TEST_F(FarmStatements, AT1163TakenOffLeavesNothingForT1164ToRead) {
  farm("T1163", "province_of_main_farmstead", "SK");
  farm("T1163", "participant_id", "12345674");
  farm("T1163", "line9540", "10");
  farm("T1164", "commodity_sale_amount1", "500");
  ASSERT_EQ(stored("T1164", "netfile"), "1");
  engine().currForm = "T1163";
  deleForm("T1163", 0);
  EXPECT_EQ(stored("T1164", "province_of_main_farmstead"), "");
  EXPECT_EQ(stored("T1164", "your_PIN"), "");
  EXPECT_EQ(stored("T1164", "netfile"), "");
  // The copy's own sales of 500 are still there, so only what came from T1163 is lost.
  EXPECT_EQ(stored("T1164", "netfile1"), "1");
}

TEST_F(FarmStatements, AStatementWithItsThreeChildrenReopensAsSaved) {
  farm("T1163", "province_of_main_farmstead", "AB");
  farm("T1163", "commodity_sale_amount1", "50000");
  farm("T1163", "fiscal_to_month", "12");
  farm("T1163", "fiscal_to_day", "31");
  // The boxes come before the entries below, since each adds the child copy that those entries go
  // into.
  for (const char* box : {"reconciliation", "cca", "motor"}) farm("T1163", box, "X");
  farm("T1139", "business_lineK", "1000");
  farm("T1175", "areaA_class_number1", "8");
  farm("T1175", "start_UCC1", "10000");
  farm("T1175", "rate1", "20");
  farm("T1175", "areaB_line1", "600");
  farm("T1175", "areaB_line8", "100");
  // A distance of 1 out of 1 makes the share whole, so the 900 counts in full.
  farm("MOTOR", "chartA_line1", "1");
  farm("MOTOR", "chartA_line2", "1");
  farm("MOTOR", "chartA_line3", "900");
  // Allowance 2,000 less line 8's 100; home 700; vehicle 900: expenses
  // 3,500, net 46,500; line L: 46,500 less 1,000.
  EXPECT_DOUBLE_EQ(amountOf("T1163", "line9936"), 1900);
  EXPECT_DOUBLE_EQ(amountOf("T1163", "line9896"), 700);
  EXPECT_DOUBLE_EQ(amountOf("T1163", "line9819"), 900);
  EXPECT_DOUBLE_EQ(amountOf("T1163", "line9946"), 46500);
  EXPECT_DOUBLE_EQ(amountOf("T1163", "line14100"), 45500);

  expectReopensAsSaved();
  // Still one copy of each child: reopening with the boxes marked must not add a second.
  EXPECT_EQ(childCopies("T1139"), 1u);
  EXPECT_EQ(childCopies("T1175"), 1u);
  EXPECT_EQ(childCopies("MOTOR"), 1u);
  EXPECT_DOUBLE_EQ(amountOf("T1163", "T1175_areaB_line8"), 100);
  EXPECT_DOUBLE_EQ(amountOf("T1163", "line9936"), 1900);
  EXPECT_DOUBLE_EQ(amountOf("T1163", "line9946"), 46500);
  EXPECT_DOUBLE_EQ(t1("line14100"), 45500);
}

}  // namespace
}  // namespace ledger::testing
