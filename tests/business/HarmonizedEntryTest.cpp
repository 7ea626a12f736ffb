// What the harmonized statements T1273 and T1274 take of an entry: program
// codes checked against the shipped code lists (inventory codes for the
// province of main farmstead), no ending inventory for a perishable crop, the
// reminder to designate the province, the yes/no pairs, the children, and
// which copies print; and what a damaged code list leaves them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Start.h"
#include "engine/cascade/Entry.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "forms/common/IndustryCodes.h"
#include "tests/business/FarmProgramFixture.h"

namespace ledger::testing {

namespace {

const std::string kReminder =
    "Designate your province/territory of main farmstead. Otherwise, you can't input inventory valuation code for "
    "AgriStability and AgriInvest Programs.\nIf your province/territory of main farmstead is not BC, MB, NB, NS, NL "
    "or YT, use form T1163 instead of T1273.";
const std::string kInventory =
    "Code can't be found in Inventory Code Lists A and B in Farming Income and the AgriStability and AgriInvest "
    "Programs Harmonized Guide for current province.";
const std::string kPerishable = "Perishable crop inventory valuation codes can't have an ending inventory value.";
const std::string kExpense =
    "Code can't be found in Expense Code List and Commodity List in Farming Income and the AgriStability and "
    "AgriInvest Programs Harmonized Guide.";
const std::string kPayment =
    "Code can't be found in Commodity List and Program Payment Lists in Farming Income and the AgriStability and "
    "AgriInvest Programs Harmonized Guide.";
const std::string kCapacity =
    "Code can't be found in Productive Capacity Inventory Codes List in Farming Income and the AgriStability and "
    "AgriInvest Programs Harmonized Guide.";

class HarmonizedEntry : public FarmProgramTest, public ::testing::WithParamInterface<const char*> {
 protected:
  const std::string form = GetParam();
  // The province of main farmstead is T1273's; T1274 follows it.
  void farmstead(const std::string& province) { farm("T1273", "province_of_main_farmstead", province); }
  // The alerts an entry shows, and whether it was taken.
  bool entered(const std::string& field, const std::string& value, std::vector<std::string>& shown) {
    use(form);
    platform.alerts.clear();
    const bool taken = enter(form, field, value);
    shown = platform.alertTexts();
    return taken;
  }
};

TEST_P(HarmonizedEntry, CodesAreCheckedAgainstTheirListsForTheFarmstead) {
  struct Case {
    const char* province;
    const char* field;
    const char* code;
    bool reminded;
    std::string refusal;  // "" when taken
  };
  const Case cases[] = {
      // 5105 may be used in British Columbia and Manitoba only.
      {"BC", "section7_code1", "5105", false, ""},
      {"MB", "section8_code12", "5105", false, ""},
      {"NB", "section7_code1", "5105", false, kInventory},
      {"AB", "section7_code1", "5105", true, kInventory},
      {"", "section8_code3", "5105", true, kInventory},
      // List B (list 10): 8452 in Yukon, not in Newfoundland and Labrador.
      {"YT", "section7_code50", "8452", false, ""},
      {"NL", "section7_code50", "8452", false, kInventory},
      // Each section's own exempt code, taken with no province at all.
      {"", "section7_code3", "4001", true, ""},
      {"", "section8_code3", "4000", true, ""},
      {"BC", "section7_code3", "4000", false, kInventory},
      {"BC", "section8_code3", "4001", false, kInventory},
      // Codes compared exactly, after the blanks around an entry go: no
      // other width.
      {"BC", "section7_code2", "5105 ", false, ""},
      {"BC", "section7_code2", "05105", false, kInventory},
      // Sections 10 and 12: expense codes (list 6) and commodities (list 7).
      {"BC", "section10_code1", "9661", false, ""},
      {"BC", "section10_code8", "002", false, ""},
      {"BC", "section10_code8", "2", false, kExpense},
      {"BC", "section10_code2", "401", false, kExpense},  // a program payment code only
      {"BC", "section10_code2", "4020", false, kExpense},
      {"BC", "section10_code2", "4002", false, ""},
      {"BC", "section12_code4", "9953", false, ""},
      {"BC", "section12_code4", "4004", false, ""},
      {"BC", "section12_code4", "4002", false, kExpense},
      // Section 11: commodities and program payments (list 8).
      {"BC", "section11_code1", "401", false, ""},
      {"BC", "section11_code2", "4020", false, ""},
      {"", "section11_code2", "4003", true, ""},
      {"BC", "section11_code2", "9661", false, kPayment},
      // Section 9: productive capacity codes (list 11).
      {"BC", "section9_code6", "100", false, ""},
      {"BC", "section9_code6", "4005", false, ""},
      {"BC", "section9_code6", "107", false, kCapacity},
      // Any other entry is taken, with the reminder while no province is set.
      {"", "line9540", "100", true, ""},
      {"AB", "farm_name", "Roy Farms", true, ""},
      {"BC", "farm_name", "Roy Farms", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.province) + " " + c.field + " '" + c.code + "'");
    farmstead(c.province);
    std::vector<std::string> shown;
    const bool taken = entered(c.field, c.code, shown);
    EXPECT_EQ(taken, c.refusal.empty());
    std::vector<std::string> expected;
    if (c.reminded) expected.push_back(kReminder);
    if (!c.refusal.empty()) expected.push_back(c.refusal);
    EXPECT_EQ(shown, expected);
  }
}

TEST_P(HarmonizedEntry, APerishableCropKeepsNoEndingInventory) {
  farmstead("BC");
  farm(form, "section8_ending_inventory12", "120");
  farm(form, "section8_ending_inventory1", "50");
  farm(form, "section8_ending_inventory2", "30");
  // A crop that is not perishable keeps its inventory.
  farm(form, "section8_code2", "5001");
  EXPECT_EQ(stored(form, "section8_ending_inventory2"), "30");
  // 4990 is perishable (and may be used in British Columbia): row 12 loses
  // its inventory, row 1 keeps its own.
  farm(form, "section8_code12", "4990");
  EXPECT_EQ(stored(form, "section8_ending_inventory12"), "0");
  EXPECT_EQ(stored(form, "section8_ending_inventory1"), "50");
  for (const char* amount : {"0", "5", "4000"}) {
    std::vector<std::string> shown;
    EXPECT_FALSE(entered("section8_ending_inventory12", amount, shown)) << amount;
    EXPECT_EQ(shown, std::vector<std::string>{kPerishable});
  }
  EXPECT_EQ(stored(form, "section8_ending_inventory12"), "0");
  farm(form, "section8_ending_inventory12", "");
  EXPECT_EQ(stored(form, "section8_ending_inventory12"), "");
  // Another code on the row lets it hold an inventory again.
  farm(form, "section8_code12", "5001");
  farm(form, "section8_ending_inventory12", "75");
  EXPECT_EQ(stored(form, "section8_ending_inventory12"), "75");
  // Section 7 has no such rule.
  farm(form, "section7_ending_inventory12", "40");
  farm(form, "section7_code12", "4990");
  EXPECT_EQ(stored(form, "section7_ending_inventory12"), "40");
}

TEST_P(HarmonizedEntry, NoReminderForTheProvinceItselfNorInBatchWork) {
  use(form);
  use("T1273");
  platform.alerts.clear();
  farm("T1273", "province_of_main_farmstead", "ON");
  EXPECT_TRUE(platform.alerts.empty());
  // An import or a carry-forward takes a valid code without the reminder,
  // and still refuses one the lists do not hold.
  FieldData* code = findField("section7_code1", form, "0", "0");
  ASSERT_NE(code, nullptr);
  {
    BatchMode batch;
    engine().importing = true;
    EXPECT_TRUE(enterImportedValue(*code, "4001").accepted);
    EXPECT_FALSE(enterImportedValue(*code, "5105").accepted);
    engine().importing = false;
  }
  EXPECT_EQ(platform.alertTexts().size(), 1u);
  EXPECT_EQ(platform.lastAlertText().find(kInventory) != std::string::npos, true);
  EXPECT_EQ(stored(form, "section7_code1"), "4001");
}

TEST_P(HarmonizedEntry, YesNoPairsAndChildren) {
  farmstead("BC");
  const std::vector<std::pair<std::string, std::string>> own = {
      {"letter2contact_yes", "letter2contact_no"},
      {"last_year_farming_yes", "last_year_farming_no"},
      {"sole_proprietorship", "partnership"},
      {"cycle_once_yes", "cycle_once_no"},
      {"disaster_yes", "disaster_no"},
      {"public_yes", "public_no"},
      {"combined_operation_yes", "combined_operation_no"},
      {"add1", "remove1"},
      {"add2", "remove2"},
      {"add3", "remove3"},
      {"add4", "remove4"},
      {"disaster_decrease_crops_yes", "disaster_decrease_crops_no"},
      {"disaster_decrease_livestock_yes", "disaster_decrease_livestock_no"},
  };
  const std::vector<std::pair<std::string, std::string>> additional = {
      {"sole_proprietorship", "partnership"},
      {"disaster_decrease_crops_yes", "disaster_decrease_crops_no"},
      {"disaster_decrease_livestock_yes", "disaster_decrease_livestock_no"},
  };
  const auto& pairs = form == "T1273" ? own : additional;
  for (const auto& [a, b] : pairs) {
    SCOPED_TRACE(a + " / " + b);
    farm(form, a, "X");
    farm(form, b, "X");
    EXPECT_EQ(stored(form, a), "");
    EXPECT_EQ(stored(form, b), "X");
    farm(form, a, "X");
    EXPECT_EQ(stored(form, b), "");
  }
  if (form == "T1274") { EXPECT_EQ(copyOf(form)->field("letter2contact_yes"), nullptr); }

  struct Child {
    const char* trigger;
    const char* child;
  };
  for (const Child& c : {Child{"reconciliation", "T1139"}, Child{"cca", "T1175"}, Child{"motor", "MOTOR"}}) {
    SCOPED_TRACE(c.child);
    const std::size_t before = childCopies(c.child);
    farm(form, c.trigger, "X");
    EXPECT_EQ(platform.lastAlertText(), std::string("Child form ") + c.child + " is added.");
    EXPECT_EQ(childCopies(c.child), before + 1);
    farm(form, c.trigger, "");
    EXPECT_EQ(platform.lastAlertText(), std::string("Child form ") + c.child + " is deleted.");
    EXPECT_EQ(childCopies(c.child), before);
  }
}

TEST_P(HarmonizedEntry, OnlyACopyWithGrossIncomeOrANetAmountPrints) {
  FormData* copy = copyOf(form);
  EXPECT_EQ(copy->printNum(), -1) << "still waiting for its first use";
  farmstead("BC");
  use(form);
  EXPECT_EQ(copyOf(form)->printNum(), -1);
  farm(form, "line9661", "200");  // no income, 200 of expenses: line 9969 is -200
  EXPECT_DOUBLE_EQ(amountOf(form, "line9959"), 0);
  EXPECT_DOUBLE_EQ(amountOf(form, "line9969"), -200);
  EXPECT_EQ(copyOf(form)->printNum(), 0);
  farm(form, "commodity_sale_amount1", "200");  // 200 - 200: line 9969 is 0
  EXPECT_DOUBLE_EQ(amountOf(form, "line9969"), 0);
  EXPECT_EQ(copyOf(form)->printNum(), 0);
  farm(form, "line9661", "");
  farm(form, "commodity_sale_amount1", "");
  EXPECT_EQ(copyOf(form)->printNum(), -1);
}

INSTANTIATE_TEST_SUITE_P(Statements, HarmonizedEntry, ::testing::Values("T1273", "T1274"));

// A start-up whose code lists are damaged: said once, and the code checks
// refuse what they can't look up.
class DamagedCodeLists : public FarmProgramTest {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("ledger-damaged-lists-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    const std::filesystem::path shipped = std::filesystem::path(engine().configDir);
    std::filesystem::create_directories(dir_ / "Forms");
    std::filesystem::copy(shipped / "form.lst", dir_ / "form.lst");
    std::filesystem::copy(shipped / "Forms" / "CAIS", dir_ / "Forms" / "CAIS");
    std::ofstream(dir_ / "Forms" / "CAIS" / "list9.txt", std::ios::binary | std::ios::trunc)
        << "count 2\n4990-4991\n49x2\n";
    freshEngine(platform);
    engine().configDir = dir_.string();
    startEngine();
  }
  void TearDown() override {
    FarmProgramTest::TearDown();
    std::filesystem::remove_all(dir_);
    // The next start reads the shipped lists again.
    resetEngine();
    readIndustryCodes(engine().configDir);
  }
  std::filesystem::path dir_;
};

TEST_F(DamagedCodeLists, AreReportedOnceAndTheCodesAreRefused) {
  ASSERT_EQ(platform.alertTexts().size(), 1u);
  const std::string said = platform.alertTexts().front();
  EXPECT_NE(said.find("\"list9.txt\", line 3: \"49x2\" is not a code or a range of codes"), std::string::npos) << said;
  // The program started: both returns and their forms are there.
  EXPECT_EQ(engine().taxpayers.size(), 2u);
  farm("T1273", "province_of_main_farmstead", "BC");
  platform.alerts.clear();
  EXPECT_FALSE(enter("T1273", "section7_code1", "4990"));
  ASSERT_EQ(platform.alertTexts().size(), 1u);
  EXPECT_EQ(platform.alertTexts().front().find("Code can't be found"), std::string::npos);
  EXPECT_NE(platform.alertTexts().front().find("could not be read"), std::string::npos);
  for (const char* field : {"section10_code1", "section11_code2", "section9_code1"}) {
    platform.alerts.clear();
    EXPECT_FALSE(enter("T1273", field, "100")) << field;
    EXPECT_NE(platform.alertTexts().front().find("could not be read"), std::string::npos);
  }
  // The exempt codes need no list.
  farm("T1273", "section7_code1", "4001");
  farm("T1273", "section11_code2", "4020");
  farm("T1273", "section8_ending_inventory1", "10");
}

}  // namespace
}  // namespace ledger::testing
