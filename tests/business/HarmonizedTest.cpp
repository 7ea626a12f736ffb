// The harmonized AgriStability and AgriInvest statements T1273 and T1274:
// their fields at creation and at first use, the lines from the commodity
// sales to the farming income of the return, the filing marks, and the code
// descriptions read from their list files. Figures worked out by hand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/cascade/Clearing.h"
#include "engine/field/SrcFields.h"
#include "forms/business/CodeDescriptions.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "tests/business/FarmProgramFixture.h"

namespace ledger::testing {
namespace {

// Enters figures in the T1273 and T1274 statements and compares the lines, marks and descriptions
// that follow with results worked out by hand. A test enters a value with farm() and reads the
// dependent lines straight afterwards with stored(), amountOf() or disp(). Harmonized adds a count
// of a statement's fields, HarmonizedLines runs one body for both statements, and Descriptions
// points the engine at list files written for the test. Entries pile up on the same statement
// within a test, so later figures rest on earlier ones and the order of the steps matters.
struct Shape {
  std::size_t fields = 0, chart = 0, pageZero = 0, sources = 0;
};

class Harmonized : public FarmProgramTest {
 protected:
  // Walks the copy once and adds up yes-or-no answers as 1 or 0. Sources are counted per declaring
  // field, so a source declared by two fields counts twice.
  Shape shape(const std::string& form, int copy = 0) {
    Shape s;
    for (const FieldData* f : copyOf(form, copy)->fields()) {
      ++s.fields;
      s.chart += inChartOf(f);
      s.pageZero += pageNumOf(f) == 0;
      s.sources += sourcesOf(f).srcField.size();
    }
    return s;
  }
  std::size_t alerts() const { return platform.alerts.size(); }
};

TEST_F(Harmonized, EachStatementWaitsForItsFirstUseThenHasEveryField) {
  struct Case {
    const char* form;
    // Filled in the order fields, chart, pageZero, sources: {1178, 822, 33, 568} is 1178 fields,
    // 822 of them in the chart, 33 on page 0, and 568 declared sources.
    Shape before, after;
  };
  const Case cases[] = {
      {"T1273", {29, 0, 14, 16}, {1178, 822, 33, 568}},
      {"T1274", {29, 0, 16, 17}, {1114, 822, 36, 465}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    const Shape before = shape(c.form);
    EXPECT_EQ(before.fields, c.before.fields);
    EXPECT_EQ(before.pageZero, c.before.pageZero);
    EXPECT_EQ(before.sources, c.before.sources);
    // Displaying a field that doesn't exist yet gives empty text. The null field right after shows
    // that asking for it did not set off the first use.
    EXPECT_EQ(disp("commodity_sale_amount1", c.form), "");
    EXPECT_EQ(copyOf(c.form)->field("commodity_sale_amount1"), nullptr);
    // Emptied so that the front message below is the first one posted by use(), not one left from
    // an earlier step or from the other statement.
    platform.statuses.clear();
    use(c.form);
    EXPECT_EQ(platform.statuses.front(), std::string("Init form ") + c.form + "...");
    const Shape after = shape(c.form);
    EXPECT_EQ(after.fields, c.after.fields);
    EXPECT_EQ(after.chart, c.after.chart);
    EXPECT_EQ(after.pageZero, c.after.pageZero);
    EXPECT_EQ(after.sources, c.after.sources);
    // What a new statement starts with.
    EXPECT_EQ(stored(c.form, "fiscal_to_year"), "2019");
    // Row 1 of the purchases is filled in from the start, words and code both. The tests of
    // purchases and of descriptions below count on this row.
    EXPECT_EQ(stored(c.form, "commodity_purchase1"), "Point of Sale Adjustments");
    EXPECT_EQ(stored(c.form, "commodity_purchase_code1"), "575");
    EXPECT_EQ(stored(c.form, "method_of_accounting"), "1");
    EXPECT_EQ(stored(c.form, "section11_code1"), "4020");
    // Ticks of this kind are stored as the words True and False, so a comparison with 1 or X would
    // fail.
    EXPECT_EQ(stored(c.form, "Dec31"), "True");
    EXPECT_EQ(stored(c.form, "fiscalYearChange"), "False");
  }
  // Only T1273 carries the participant's number and the contact page; only
  // T1274 its own filing mark and the program's operation numbers.
  EXPECT_EQ(copyOf("T1274")->field("participant_id"), nullptr);
  EXPECT_EQ(copyOf("T1274")->field("contact_address"), nullptr);
  EXPECT_EQ(copyOf("T1273")->field("netfile1"), nullptr);
  EXPECT_EQ(copyOf("T1273")->field("operation_num2"), nullptr);
  // The same field name has a different type on each statement, so code that handles SIN by its
  // type can't treat the two alike.
  EXPECT_EQ(fieldTypeOf(copyOf("T1273")->field("SIN")), kSIN);
  EXPECT_EQ(fieldTypeOf(copyOf("T1274")->field("SIN")), kText);
  EXPECT_EQ(fieldSubTypeOf(copyOf("T1273")->field("partner3_last_name")), kName);
  EXPECT_EQ(fieldSubTypeOf(copyOf("T1274")->field("partner3_last_name")), 0);
  EXPECT_TRUE(noAutoClearOf(copyOf("T1273")->field("participant_id")));
  EXPECT_TRUE(noAutoClearOf(copyOf("T1274")->field("partner8_first_name")));
}

// Copies are numbered from 0, so copy 1 is the second. It has all 1114 fields without a call of
// use(), unlike a first copy, which starts with 29.
TEST_F(Harmonized, ALaterCopyIsCompleteAtOnceAndClearingKeepsOneCompleteCopy) {
  copies("T1274", 2);
  const Shape second = shape("T1274", 1);
  EXPECT_EQ(second.fields, 1114u);
  EXPECT_EQ(second.sources, 465u);
  EXPECT_EQ(stored("T1274", "section11_code1", 1), "4020");
  EXPECT_EQ(stored("T1274", "fiscal_to_year", 1), "2019");

  // Values that differ from what a new statement holds (2018 against 2019, 4003 against 4020), so
  // that the checks after clearing can tell a reset from an untouched field.
  farm("T1273", "fiscal_to_year", "2018");
  farm("T1273", "section11_code1", "4003");
  farm("T1273", "commodity_sale_amount4", "500");
  clearForms();
  // Clearing leaves one copy of each form, also of T1274, which had two. That copy is already
  // complete: the count is 1178, not the 29 of a statement waiting for its first use.
  EXPECT_EQ(engine().taxpayer(0).form("T1273")->formDatas.size(), 1u);
  EXPECT_EQ(engine().taxpayer(0).form("T1274")->formDatas.size(), 1u);
  EXPECT_EQ(shape("T1273").fields, 1178u);
  EXPECT_EQ(stored("T1273", "fiscal_to_year"), "2019");
  EXPECT_EQ(stored("T1273", "section11_code1"), "4020");
  // The sale of 500 would still show here if clearing emptied the entries without working the
  // totals out again.
  EXPECT_DOUBLE_EQ(amountOf("T1273", "line9959"), 0);
}

// Runs each body on the statement named by the test parameter. A field used in these bodies must
// therefore exist under the same name on both T1273 and T1274.
class HarmonizedLines : public Harmonized, public ::testing::WithParamInterface<const char*> {
 protected:
  const std::string form = GetParam();
  void on(const std::string& field, const std::string& value) { farm(form, field, value); }
  double line(const std::string& field) { return amountOf(form, field); }
};

TEST_P(HarmonizedLines, IncomeAndExpensesAddUp) {
  // The first row and row 29 together show that the total takes in rows at both ends: 100 + 100 =
  // 200, carried unchanged through the four lines below while there is no other income.
  on("commodity_sale_amount1", "100");
  on("commodity_sale_amount29", "100");
  for (const char* l : {"line9950", "summary_of_income_totalA", "gross_farming_income", "line9959"})
    EXPECT_DOUBLE_EQ(line(l), 200) << l;
  on("other_farming_income_amount3", "40");
  on("line9601", "60");
  EXPECT_DOUBLE_EQ(line("line9600"), 40);
  EXPECT_DOUBLE_EQ(line("farming_income_totalB"), 100);
  EXPECT_DOUBLE_EQ(line("line9959"), 300);

  // The preset purchase row, line 9935 (which the harmonized total E has)
  // and other expenses in rows 2 and 15.
  on("commodity_purchase_amount1", "25");
  EXPECT_DOUBLE_EQ(line("line9960"), 25);
  on("line9935", "70");
  on("other_non_allowable_expenses_amount2", "10");
  on("other_non_allowable_expenses_amount15", "5");
  EXPECT_DOUBLE_EQ(line("line9896"), 15);
  EXPECT_DOUBLE_EQ(line("non_allowable_expenses_totalE"), 85);
  on("line9953", "300");
  EXPECT_DOUBLE_EQ(line("allowable_expenses_totalD"), 300);
  EXPECT_DOUBLE_EQ(line("total_expenses"), 410);  // 25 + 300 + 85
  EXPECT_DOUBLE_EQ(line("line9968"), 410);
  // 300 - 410 = -110; less 100 of other deductions, plus inventory
  // adjustments of 50 and 30.
  on("line9940", "100");
  on("line9941", "50");
  on("line9942", "30");
  EXPECT_DOUBLE_EQ(line("line9969"), -110);
  EXPECT_DOUBLE_EQ(line("subtotal2"), -210);
  EXPECT_DOUBLE_EQ(line("inventory_adjustment_total_1"), 80);
  EXPECT_DOUBLE_EQ(line("line_a"), -130);
  // No share entered: the whole of line a.
  EXPECT_DOUBLE_EQ(line("line_b"), -130);
  EXPECT_DOUBLE_EQ(line("line9944"), -130);
  // The line holds a stored 0, not empty text, when there are no home expenses to bring back.
  EXPECT_EQ(stored(form, "line9934"), "0") << "no T1175";
  on("line9974", "20");
  EXPECT_DOUBLE_EQ(line("line9946"), -110);
}

TEST_P(HarmonizedLines, TheShareIsKeptToTheCent) {
  on("commodity_sale_amount3", "1001");
  on("your_share", "50");
  EXPECT_NEAR(line("line_b"), 500.50, 1e-9);
  EXPECT_NEAR(line("line9944"), 500.50, 1e-9);
  EXPECT_NEAR(line("line9946"), 500.50, 1e-9);
  EXPECT_EQ(disp("line9946", form), "501");
  // A share of 0 counts as no share entered, so the whole 1,001 passes through instead of nothing.
  on("your_share", "0");
  EXPECT_DOUBLE_EQ(line("line_b"), 1001);
}

TEST_P(HarmonizedLines, TheVehicleLinesFollowTheMotorBox) {
  on("motor", "X");
  ASSERT_EQ(childCopies("MOTOR"), 1u);
  // Parking of 900 (all business) and interest of 100 within 10 a day;
  // with no kilometres the interest has no business part in chart A.
  farm("MOTOR", "chartA_line13", "900");
  // 365 days at 10 a day allow up to 3,650 of interest, so both amounts used here, 100 and 1,000,
  // count in full.
  farm("MOTOR", "chartB_lineB_2", "365");
  farm("MOTOR", "chartB_lineB_1", "10");
  farm("MOTOR", "chartB_lineA", "100");
  // Asserted, not just expected: the two lines below are split from these amounts, and their
  // figures would mean nothing if these were wrong.
  ASSERT_DOUBLE_EQ(line("motor_expense"), 900);
  ASSERT_DOUBLE_EQ(line("motor_interest"), 100);
  EXPECT_DOUBLE_EQ(line("line9819"), 800);
  EXPECT_DOUBLE_EQ(line("line9829"), 100);
  farm("MOTOR", "chartB_lineA", "1000");
  // 900 - 1,000 = -100. Holding this at 0 would overstate total E, which has to come back to the
  // whole expense: -100 + 1,000 = 900.
  EXPECT_DOUBLE_EQ(line("line9819"), -100) << "not held at 0";
  EXPECT_DOUBLE_EQ(line("non_allowable_expenses_totalE"), 900);
  // Emptying the box takes the vehicle amounts out of the statement, although the test leaves the
  // entries on MOTOR as they were.
  on("motor", "");
  EXPECT_DOUBLE_EQ(line("line9819"), 0);
  EXPECT_DOUBLE_EQ(line("line9829"), 0);
}

TEST_P(HarmonizedLines, CapitalCostAndHomeExpensesOfT1175) {
  on("cca", "X");
  ASSERT_EQ(childCopies("T1175"), 1u);
  // Class 8 at 20 % on 2,500: 500 on line i, less 700 of area B line 8,
  // held at 0.
  farm("T1175", "areaA_class_number8", "8");
  farm("T1175", "start_UCC8", "2500");
  farm("T1175", "rate8", "20");
  farm("T1175", "areaB_line8", "700");
  ASSERT_DOUBLE_EQ(line("T1175_line_i"), 500);
  ASSERT_DOUBLE_EQ(line("T1175_areaB_line8"), 700);
  // 500 - 700 would be -200. Unlike the vehicle line above, this one stops at 0.
  EXPECT_DOUBLE_EQ(line("line9936"), 0);
  farm("T1175", "areaB_line8", "");
  EXPECT_DOUBLE_EQ(line("line9936"), 500);
  farm("T1175", "areaA_class_number8", "");
  farm("T1175", "start_UCC8", "");
  farm("T1175", "rate8", "");

  // The home expenses count in line 9896 and come back on line 9934 up to
  // the loss of line 9944.
  struct Case {
    const char* sales;
    const char* allowable;
    const char* share;
    const char* home;
    double line9944, line9934, line9946;
  };
  const Case cases[] = {
      {"100", "", "", "300", -200, 200, 0},     // 100 - 300
      {"", "50", "", "150", -200, 150, -50},    // -50 - 150
      {"", "", "", "200", -200, 200, 0},        // equal: the loss itself
      {"", "100", "50", "300", -200, 200, 0},   // half of -400
      {"1000", "", "", "300", 700, 0, 700},     // income: nothing comes back
  };
  // Each case enters all four values, and an empty one wipes what the case before left. The last
  // case leaves sales of 1,000 and home expenses of 300, which the checks after the loop use.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.home);
    on("commodity_sale_amount1", c.sales);
    on("line9661", c.allowable);
    on("your_share", c.share);
    farm("T1175", "areaB_line1", c.home);
    EXPECT_DOUBLE_EQ(line("line9944"), c.line9944);
    EXPECT_DOUBLE_EQ(line("line9934"), c.line9934);
    EXPECT_DOUBLE_EQ(line("line9946"), c.line9946);
  }
  EXPECT_EQ(stored(form, "line9934"), "0");
  on("other_non_allowable_expenses_amount2", "10");
  on("other_non_allowable_expenses_amount15", "5");
  // 300 of home expenses plus 10 and 5 of other expenses. Emptying the cca box then takes out the
  // 300 and leaves 15.
  EXPECT_DOUBLE_EQ(line("line9896"), 315);
  on("cca", "");
  EXPECT_DOUBLE_EQ(line("line9896"), 15);
  EXPECT_DOUBLE_EQ(line("line9936"), 0);
}

TEST_P(HarmonizedLines, TheRestrictedFarmLoss) {
  struct Case {
    const char* expenses;
    const char* sales;
    const char* type;
    // The deducted part, the part not allowed, and the income kept, which is 0 for a loss. For
    // type P the first two add up to the whole loss: -6,250 - 3,750 = -10,000.
    double line14100, disallowed, kept;
    // Compared as text because the line is stored in whole dollars: a loss of 1,234.56 gives 1235.
    // It is 0 for income and for a type that doesn't begin with a capital P.
    const char* line54950;
  };
  // With type P the first 2,500 of a loss counts in full and the rest by half, up to 17,500 in
  // all. That limit is reached exactly at 32,500; at 40,000 the formula would give 21,250, so
  // 17,500 is deducted and 22,500 is not. An empty type or a small p deducts the whole loss, and N
  // deducts nothing.
  const Case cases[] = {
      {"10000", "", "P", -6250, -3750, 0, "10000"},        // -2,500 - 7,500 / 2
      {"2000", "", "P", -2000, 0, 0, "2000"},
      {"2500", "", "P", -2500, 0, 0, "2500"},
      {"32500", "", "P", -17500, -15000, 0, "32500"},      // -2,500 - 30,000 / 2
      {"40000", "", "P", -17500, -22500, 0, "40000"},      // held at 17,500
      {"10001", "", "P", -6250.50, -3750.50, 0, "10001"},  // -2,500 - 7,501 / 2
      {"1234.56", "", "P", -1234.56, 0, 0, "1235"},
      {"10000", "", "Pa", -6250, -3750, 0, "10000"},       // the first letter counts
      {"10000", "", "p", -10000, 0, 0, "0"},
      {"10000", "", "N", 0, 0, 0, "0"},
      {"10000", "", "", -10000, 0, 0, "0"},
      {"", "5000", "P", 5000, 0, 5000, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.expenses) + " " + c.type);
    on("line9661", c.expenses);
    on("commodity_sale_amount1", c.sales);
    on("farm_loss_type", c.type);
    EXPECT_NEAR(line("line14100"), c.line14100, 1e-9);
    EXPECT_NEAR(line("line14100_1"), c.disallowed, 1e-9);
    EXPECT_DOUBLE_EQ(line("only_income"), c.kept);
    EXPECT_DOUBLE_EQ(line("earnedIncome"), c.kept);
    EXPECT_EQ(stored(form, "line54950"), c.line54950);
  }
}

// Adding a name here runs all the bodies above for it, with the name also shown in the test's own
// name.
INSTANTIATE_TEST_SUITE_P(Statements, HarmonizedLines, ::testing::Values("T1273", "T1274"));

TEST_F(Harmonized, BothStatementsReachTheReturn) {
  // A restricted loss of 10,000 on T1273 (6,250 deducted) and an income of
  // 5,000 on each of two T1274 copies.
  farm("T1273", "line9661", "10000");
  farm("T1273", "farm_loss_type", "P");
  copies("T1274", 2);
  farm("T1274", "commodity_sale_amount1", "5000", 0);
  farm("T1274", "line9607", "5000", 1);
  // Net: -6,250 + 5,000 + 5,000 = 3,750. Gross below: 5,000 + 5,000 = 10,000, to which T1273 adds
  // nothing because it has expenses alone.
  EXPECT_DOUBLE_EQ(t1("line14100"), 3750);
  EXPECT_DOUBLE_EQ(t1("line14099"), 10000);
  EXPECT_DOUBLE_EQ(num("lineK", "T1A"), 3750);
}

TEST_F(Harmonized, TheFilingMarks) {
  use("T1273");
  EXPECT_EQ(stored("T1273", "netfile"), "");
  // A figure for the program isn't enough by itself: the CAIS mark also needs an amount on the
  // statement, and one cent is enough.
  farm("T1273", "section7_endofyear_price10", "4");
  EXPECT_EQ(stored("T1273", "CAIS"), "") << "nothing to file";
  farm("T1273", "commodity_sale_amount2", "0.01");
  EXPECT_EQ(stored("T1273", "netfile"), "1");
  EXPECT_EQ(stored("T1273", "CAIS"), "3");
  // Only the rows the program record holds count.
  farm("T1273", "section7_endofyear_price10", "");
  EXPECT_EQ(stored("T1273", "CAIS"), "");
  farm("T1273", "section7_endofyear_price12", "4");
  EXPECT_EQ(stored("T1273", "CAIS"), "");
  // From here each section is tried alone. The entry is emptied before the next one is made, or
  // the mark would already be on for the earlier reason.
  farm("T1273", "section9_number6", "2");
  EXPECT_EQ(stored("T1273", "CAIS"), "3");
  farm("T1273", "section9_number6", "");
  farm("T1273", "section9_line145", "3");
  EXPECT_EQ(stored("T1273", "CAIS"), "3");
  farm("T1273", "section9_line145", "");
  farm("T1273", "section11_ending_receivable8", "10");
  EXPECT_EQ(stored("T1273", "CAIS"), "3");
  // The receivable of section 11 stays in place, so the mark goes out because the last amount has
  // gone, not for want of program data.
  farm("T1273", "commodity_sale_amount2", "");
  EXPECT_EQ(stored("T1273", "CAIS"), "");

  // A T1274 with amounts beside a T1273 with none is not filed.
  farm("T1274", "line9540", "300");
  farm("T1274", "section8_unseedable_acres3", "12");
  EXPECT_EQ(stored("T1274", "netfile1"), "1");
  EXPECT_EQ(stored("T1274", "netfile"), "");
  EXPECT_EQ(stored("T1274", "CAIS"), "");
  // The amount on T1273 releases both marks of T1274, which had its own netfile1 mark and its
  // program figures all along.
  farm("T1273", "line9540", "1");
  EXPECT_EQ(stored("T1274", "netfile"), "1");
  EXPECT_EQ(stored("T1274", "CAIS"), "3");
}

TEST_F(Harmonized, AdditionalStatementsFollowTheFirstT1273) {
  ASSERT_TRUE(enter("ID", "first_name", "Anne"));
  ASSERT_TRUE(enter("ID", "SIN", "046454286"));
  copies("T1274", 2);
  farm("T1273", "province_of_main_farmstead", "MB");
  // One entry on T1273 feeds the three number fields there and on both T1274 copies. The operation
  // numbers are different: each statement repeats its own entry, 2 on T1273 and 3 on the second
  // T1274.
  farm("T1273", "participant_id", "12345674");
  farm("T1273", "operation_number2", "2");
  farm("T1274", "operation_num2", "7", 1);
  farm("T1274", "operation_number2", "3", 1);
  for (const char* field : {"PIN4", "PIN5", "your_PIN"}) {
    EXPECT_EQ(stored("T1273", field), "12345674") << field;
    for (int copy : {0, 1}) EXPECT_EQ(stored("T1274", field, copy), "12345674") << field << copy;
  }
  for (int copy : {0, 1}) EXPECT_EQ(stored("T1274", "province_of_main_farmstead", copy), "MB");
  for (const char* field : {"operation_number3", "operation_number4", "operation_number5"}) {
    EXPECT_EQ(stored("T1273", field), "2");
    EXPECT_EQ(stored("T1274", field, 1), "3");
  }
  for (const char* field : {"operation_num3", "operation_num4", "operation_num5"})
    EXPECT_EQ(stored("T1274", field, 1), "7");
  EXPECT_EQ(stored("T1274", "SIN"), "046454286");
  EXPECT_EQ(stored("T1274", "your_first_name", 1), "Anne");
  EXPECT_EQ(stored("T1273", "first_name"), "Anne");
  EXPECT_EQ(stored("T1273", "deceased_year_ID"), "0");

  // The copied values must follow a later change too, including emptying, so that no old number or
  // province stays behind on an additional statement.
  farm("T1273", "participant_id", "");
  for (int copy : {0, 1}) EXPECT_EQ(stored("T1274", "PIN5", copy), "");
  farm("T1273", "province_of_main_farmstead", "YT");
  for (int copy : {0, 1}) EXPECT_EQ(stored("T1274", "province_of_main_farmstead", copy), "YT");
}

// Exactly 30 characters fill the first line and leave the second empty. With 75 characters and no
// space among them the cut comes after the 30th, and the other 45 go to the second line.
TEST_F(Harmonized, TheContactAddressOnTwoLines) {
  const std::string thirty(30, 'a');
  farm("T1273", "contact_address", thirty);
  EXPECT_EQ(stored("T1273", "contact_address1"), thirty);
  EXPECT_EQ(stored("T1273", "contact_address2"), "");
  farm("T1273", "contact_address", thirty + std::string(45, 'b'));
  EXPECT_EQ(stored("T1273", "contact_address1"), thirty);
  EXPECT_EQ(stored("T1273", "contact_address2"), std::string(45, 'b'));
}

// The code descriptions, from list files of the test's own.
class Descriptions : public Harmonized {
 protected:
  // The folder name carries the process number and the test's name, so tests running side by side
  // don't share list files. The engine is pointed at the folder once the files are in it.
  void SetUp() override {
    Harmonized::SetUp();
    dir_ = std::filesystem::temp_directory_path() /
           ("ledger-cais-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_ / "Forms" / "CAIS");
    // The entry of 123 comes first; 12 has its own, after a dash.
    list(1, "<option value=''>575 Seed</option>\n<option value=''>123 Apples</option>"
            "<option value=''>12-B\xC5\x93uf</option>\n<option value=''>77 </option>");
    // Mixes the separators a code may be followed by: space, dash and colon. 5009 has a separator
    // but no words, which must give an empty description.
    list(7, "<select><option value=''>5001 Hogs</option><option value=''>5004-B\xC5\x93uf</option>\n"
            "<option value=''>4001:Other</option><option value=''>5009 </option>");
    // Tabs divide the second entry into code, description and unit, so 101 gives Hogs and head.
    // 100 has no tab and therefore no unit.
    list(9, "<option value=''>100 Cattle</option>\n<option value=''>101\tHogs\thead\tsold</option>\n");
    list(8, "<option value=''>4000 Wheat</option>\n");
    list(11, "<option value=''>4020 Accounts receivable</option>\n");
    saved_ = engine().configDir;
    engine().configDir = dir_.string();
  }
  // The same list files in a folder no description has been read from.
  void movePages() {
    const std::filesystem::path moved = dir_.string() + "-moved";
    // A folder left under this name by a broken-off run would make the copy fail, since copying
    // doesn't overwrite existing files by default.
    std::filesystem::remove_all(moved);
    std::filesystem::copy(dir_, moved, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(dir_);
    // TearDown removes whatever dir_ names, so it has to follow the move.
    dir_ = moved;
    engine().configDir = dir_.string();
  }
  void TearDown() override {
    // The return reopens with the same list files.
    Harmonized::TearDown();
    // The setting belongs to the shared engine and would otherwise point the next test at a
    // deleted folder.
    engine().configDir = saved_;
    std::filesystem::remove_all(dir_);
  }
  // Written in binary so that the bytes and line ends reach the disk unchanged. The unnamed stream
  // closes at the end of the statement, so the file is complete on return.
  void list(int file, const std::string& text) {
    std::ofstream(dir_ / "Forms" / "CAIS" / ("agri" + std::to_string(file) + ".js"), std::ios::binary) << text;
  }

 private:
  std::filesystem::path dir_;
  std::string saved_;
};

TEST_F(Descriptions, EachCodeShowsItsOwnEntry) {
  // The counter runs on across tests, so the checks compare it with its value at the start and not
  // with fixed totals.
  const int before = code_descriptions::filesRead();
  use("T1273");
  // Only section 11 holds a code at first: one file read.
  EXPECT_EQ(code_descriptions::filesRead(), before + 1);
  EXPECT_EQ(stored("T1273", "section11_description1"), "Accounts receivable");
  // A farmstead the codes are valid in, so that every code below is taken.
  farm("T1273", "province_of_main_farmstead", "BC");

  struct Case {
    const char* field;
    const char* description;
    const char* code;
    const char* value;
  };
  // The cases run in order on one statement. When 5005 is tried, row 1 of section 7 still shows
  // Hogs from 5001, so the empty result proves that an unknown code clears the old words.
  const Case cases[] = {
      {"commodity_sale_code1", "commodity_sale1", "12", "B\xC5\x93uf"},  // not the entry of 123
      {"commodity_sale_code1", "commodity_sale1", "123", "Apples"},
      {"commodity_sale_code29", "commodity_sale29", "77", ""},
      {"section7_code1", "section7_description1", "5004", "B\xC5\x93uf"},
      {"section7_code1", "section7_description1", "5001", "Hogs"},
      {"section7_code50", "section7_description50", "4001", "Other"},
      {"section7_code2", "section7_description2", "5009", ""},
      {"section7_code1", "section7_description1", "5005", ""},  // no entry: cleared
      {"commodity_purchase_code2", "commodity_purchase2", "575", "Seed"},
      {"section9_code1", "section9_description1", "100", "Cattle"},
      {"section9_code1", "section9_unit1", "100", ""},  // no tab: no unit
      {"section9_code6", "section9_description6", "101", "Hogs"},
      {"section9_code6", "section9_unit6", "101", "head"},
      {"section12_code1", "section12_description1", "4004", ""},  // no list file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.code);
    farm("T1273", c.field, c.code);
    EXPECT_EQ(stored("T1273", c.description), c.value);
  }
  // Files 1, 7, 9 and the missing 12, each looked for once.
  EXPECT_EQ(code_descriptions::filesRead(), before + 4);
  // Neither a code without an entry nor a list file that doesn't exist bothers the user with a
  // message.
  EXPECT_EQ(alerts(), 0u);
  // Emptying a code empties its description without reading anything.
  farm("T1273", "section7_code50", "");
  EXPECT_EQ(stored("T1273", "section7_description50"), "");
  // The preset purchase row keeps its own words.
  farm("T1273", "commodity_purchase_code1", "123");
  EXPECT_EQ(stored("T1273", "commodity_purchase1"), "Point of Sale Adjustments");
  farm("T1273", "commodity_purchase_code1", "575");

  // T1274 reads the same files, already read.
  farm("T1274", "section7_code3", "5001");
  EXPECT_EQ(stored("T1274", "section7_description3"), "Hogs");
  EXPECT_EQ(stored("T1274", "section11_description1"), "Accounts receivable");
  // Still four: file 11 at the first use, then 1, 7 and 9. The absent file for section 12 adds
  // nothing to the count.
  EXPECT_EQ(code_descriptions::filesRead(), before + 4);
}

TEST_F(Descriptions, OpeningAFileReadsEachListFileOnce) {
  farm("T1273", "province_of_main_farmstead", "MB");
  // Every row of sections 7 and 8 coded.
  for (int row = 1; row <= 50; ++row) {
    // Odd rows get 5001 and even rows 5004, which is why row 50 and row 49 are checked for
    // different words.
    farm("T1273", "section7_code" + std::to_string(row), row % 2 ? "5001" : "5004");
    farm("T1273", "section8_code" + std::to_string(row), "4000");
  }
  EXPECT_EQ(stored("T1273", "section7_description50"), "B\xC5\x93uf");
  EXPECT_EQ(stored("T1273", "section8_crop50"), "Wheat");
  const std::string text = taxFileText();
  TaxFile file;
  std::string message;
  ASSERT_TRUE(readTaxFileFromMemory(text, "farm.X19", file, message)) << message;
  // The same lists in a folder not read yet.
  movePages();
  // Taken after the move and just before the opening, so that the reads made while the rows were
  // entered don't count. A hundred coded rows must then cost three reads.
  const int before = code_descriptions::filesRead();
  openTaxFile(file, "farm.X19");
  EXPECT_EQ(code_descriptions::filesRead(), before + 3) << "files 7, 8 and 11, once each";
  EXPECT_EQ(stored("T1273", "section7_description49"), "Hogs");
  EXPECT_EQ(stored("T1273", "section11_description1"), "Accounts receivable");
}

}  // namespace
}  // namespace ledger::testing
