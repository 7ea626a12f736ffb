// Form T2203: its fields and constants, the allocation of income, the
// federal surtax and the Quebec abatement, Part 5 and the entry checks.
// Figures are worked out by hand from the form's rules: column 4 is columns
// 2 and 3 while line 1 covers line 2, else line 1 × column 2 ÷ line 2;
// column 5 is column 4 ÷ line 1; the surtax is 48 % and the abatement
// 16.5 % of the greater of lines 4 and 5 times the share.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/cascade/Clearing.h"
#include "engine/model/FieldAccess.h"
#include "forms/provincial/mj/MultiJurisdiction.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "tests/provincial/ProvincialFixture.h"
#include "tests/support/AmountText.h"

namespace ledger::testing {
namespace {

FieldData* t2203Field(const std::string& name, int ret = 0) {
  return findField(name, "T2203", std::string("0"), std::to_string(ret));
}

// ------------------------------------------------------------ declarations

class T2203Fields : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("ON", {"T2203"}); }
};

TEST_F(T2203Fields, EveryBlockDeclaresItsFieldsOnItsPage) {
  // The count of each block's fields, its two rates included.
  const struct {
    const char* code;
    std::size_t fields;
  } kCounts[] = {{"NL", 36}, {"PE", 34}, {"NS", 33}, {"NB", 32}, {"ON", 36}, {"MB", 38},
                 {"SK", 35}, {"AB", 33}, {"BC", 41}, {"YT", 37}, {"NT", 32}, {"NU", 33}};
  std::set<std::string> seen;
  for (const auto& c : kCounts) {
    const mj::CreditBlock* b = mj::blockOf(c.code);
    ASSERT_NE(b, nullptr) << c.code;
    std::size_t n = 0;
    std::set<std::string> names;
    for (const mj::BlockField& field : mj::blockFields(*b)) {
      const std::string& name = field.name;
      ++n;
      names.insert(name);
      EXPECT_TRUE(seen.insert(name).second) << name << " belongs to two blocks";
      FieldData* f = t2203Field(name);
      ASSERT_NE(f, nullptr) << name;
      EXPECT_EQ(pageNumOf(f), b->page) << name;
    }
    EXPECT_EQ(n, c.fields) << c.code;
    // Every line named by its role is one of the block's.
    for (const char* role : {b->line58200, b->line58400, b->line58440, b->line58480, b->line58600, b->schedule2,
                             b->line58729, b->total})
      if (*role) EXPECT_TRUE(names.count(role)) << c.code << " " << role;
    for (const char* own : {"_line58040", "_rate1", "_rate2", "_lineA", "_lineB", "_lineC", "_subtotal"})
      EXPECT_TRUE(names.count(c.code + std::string(own))) << c.code << own;
  }
}

TEST_F(T2203Fields, RatesAndStartingAmountsComeFromEachJurisdiction) {
  const struct {
    const char* code;
    const char* rate1;
    const char* rate2;
    double basic, spouse;  // XX_line58040 and XX_line58120_1 of an open block, -1 where there is none
  } kRows[] = {
      {"NL", "8.7", "18.3", 9414, 8462},     {"PE", "9.8", "16.7", 9160, 8558},
      {"NS", "8.79", "21", 8481, 9329},      {"NB", "9.68", "17.95", 10264, 9588},
      {"ON", "5.05", "11.16", 10582, 9883},  {"MB", "10.8", "17.4", 9626, 9134},
      {"SK", "10.50", "14.50", 16065, 17672}, {"AB", "10", "21", 19369, 19369},
      {"BC", "5.06", "16.8", 10682, 10062},  {"YT", "6.40", "12.80", 12069, -1},
      {"NT", "5.9", "14.05", 14811, 14811},  {"NU", "4", "11.5", 16000, 16000},
  };
  // Nova Scotia's basic amount is its worksheet's.
  set("NS(WS)MJ", "line58040_line9", "8481");
  // The spouse amount claimed, so that its base amount is worked out.
  ASSERT_TRUE(enter("T1", "claim30300", "X"));
  ASSERT_TRUE(enter("ID", "spouse_net_income", "0"));
  for (const auto& r : kRows) {
    const std::string code = r.code;
    EXPECT_EQ(disp(code + "_rate1", "T2203"), r.rate1 + std::string("%")) << code;
    EXPECT_EQ(disp(code + "_rate2", "T2203"), r.rate2 + std::string("%")) << code;
    EXPECT_DOUBLE_EQ(num(code + "_rate1", "T2203"), amountOf(r.rate1) / 100) << code;
    // A fresh block shows its amounts once its column 2 shows an entry.
    EXPECT_DOUBLE_EQ(num(code + "_line58040", "T2203"), 0) << code;
    ASSERT_TRUE(enter("T2203", "column2_" + code, "0"));
    EXPECT_DOUBLE_EQ(num(code + "_line58040", "T2203"), r.basic) << code;
    if (r.spouse < 0) {
      EXPECT_EQ(t2203Field(code + "_line58120_1"), nullptr);
      continue;
    }
    // Nova Scotia's working line has no calculation and keeps its start.
    EXPECT_DOUBLE_EQ(num(code + "_line58120_1", "T2203"), r.spouse) << code;
    EXPECT_DOUBLE_EQ(num(code + "_line58160_1", "T2203"), 0) << code;  // no dependant claimed
    EXPECT_EQ(pageNumOf(t2203Field(code + "_line58120_1")), 0) << code;
  }
  EXPECT_DOUBLE_EQ(num("line9", "T2203"), 0.48);
  EXPECT_DOUBLE_EQ(num("line14", "T2203"), 0.165);
}

TEST_F(T2203Fields, PagesOfTheParts) {
  const struct {
    const char* field;
    int page;
  } kPages[] = {{"line1", 1},      {"column2_QC", 1}, {"line52200", 1},   {"column5_NR", 1},
                {"column5_total", 1}, {"line4", 2},  {"line15", 2},      {"line59200", 3},
                {"line58209", 5},  {"line63710", 6}, {"part5_line1", 7}, {"part5_line13", 7},
                {"line5000", 0},   {"NU_line63710", 0}, {"BC_line58120_3", 0}, {"YT_subtotal_noSpouse", 0},
                {"line59440_dependent", 0}};
  for (const auto& p : kPages) {
    FieldData* f = t2203Field(p.field);
    ASSERT_NE(f, nullptr) << p.field;
    EXPECT_EQ(pageNumOf(f), p.page) << p.field;
  }
  EXPECT_EQ(dispValueOf(t2203Field("AB_line58160_1")), "");
  EXPECT_EQ(t2203Field("YT_line58160_1"), nullptr);
}

TEST_F(T2203Fields, ClearingKeepsTheTwoFederalRatesAndStartsTheBlocksAgain) {
  ASSERT_TRUE(enter("T2203", "column2_ON", "100"));
  ASSERT_TRUE(enter("T2203", "column2_NL", "0"));
  ASSERT_EQ(num("NL_line58040", "T2203"), 9414);
  clearForms();
  EXPECT_DOUBLE_EQ(num("line9", "T2203"), 0.48);
  EXPECT_DOUBLE_EQ(num("line14", "T2203"), 0.165);
  EXPECT_DOUBLE_EQ(num("NL_line58040", "T2203"), 0);  // its guard closed again
  EXPECT_DOUBLE_EQ(num("ON_line58040", "T2203"), 0);
  EXPECT_DOUBLE_EQ(num("NS_line58120_1", "T2203"), 9329);
  EXPECT_EQ(disp("column2_ON", "T2203"), "");
  EXPECT_TRUE(noAutoClearOf(t2203Field("column2_ON")));
}

// ------------------------------------------------------------ entries

TEST_F(T2203Fields, EntryChecksOfTheTwoBlockLinesAndTheColumns) {
  const struct {
    const char* field;
    const char* value;
    const char* refusal;  // nullptr: accepted
  } kEntries[] = {
      {"PE_line58500", "500", nullptr},
      {"PE_line58500", "500.01", "Line 58500 can't be greater than $500."},
      {"SK_line58357", "10000", nullptr},
      {"SK_line58357", "10,000.01", "Line 58357 can't be greater than $10,000."},
      {"column2_ON", "-1", "Amounts in columns 2 and 3 of T2203 can't be negative. Enter 0 for a loss."},
      {"column3_NR", "-0.01", "Amounts in columns 2 and 3 of T2203 can't be negative. Enter 0 for a loss."},
      {"column3_NR", "0", nullptr},
  };
  for (const auto& e : kEntries) {
    const std::string before = disp(e.field, "T2203");
    const std::size_t alerts = alertCount();
    EXPECT_EQ(enter("T2203", e.field, e.value), e.refusal == nullptr) << e.field << " " << e.value;
    if (!e.refusal) continue;
    ASSERT_EQ(alertCount(), alerts + 1);
    EXPECT_EQ(lastAlert(), e.refusal);
    EXPECT_EQ(disp(e.field, "T2203"), before) << e.field;
  }
  EXPECT_DOUBLE_EQ(num("PE_line58500", "T2203"), 500);
  EXPECT_DOUBLE_EQ(num("SK_line58357", "T2203"), 10000);
}

TEST_F(T2203Fields, AFileHoldingAnAmountBeyondALimitIsRefusedNamingIt) {
  // An amount the entry check accepts, then raised in the file beyond it.
  const struct {
    const char* field;
    const char* entered;
    const char* saved;
    const char* refusal;
  } kFiles[] = {
      {"PE_line58500", "417", "500.01", "Line 58500 can't be greater than $500."},
      {"SK_line58357", "9876.5", "10000.01", "Line 58357 can't be greater than $10,000."},
      {"column2_ON", "4321", "-4321", "Amounts in columns 2 and 3 of T2203 can't be negative."},
  };
  for (const auto& c : kFiles) {
    SCOPED_TRACE(c.field);
    ASSERT_TRUE(enter("T2203", c.field, c.entered));
    std::string bytes = taxFileText();
    const std::string shown = disp(c.field, "T2203");
    const std::size_t at = bytes.find(">" + shown + "<");
    ASSERT_NE(at, std::string::npos) << shown;
    bytes.replace(at + 1, shown.size(), c.saved);
    TaxFile file;
    std::string message;
    EXPECT_FALSE(readTaxFileFromMemory(bytes, "m.X19", file, message));
    EXPECT_NE(message.find(std::string("field ") + c.field + " on form T2203"), std::string::npos) << message;
    EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
    ASSERT_TRUE(enter("T2203", c.field, ""));
  }
}

TEST_F(T2203Fields, AnEnteredZeroInColumnTwoStaysShownAndCounts) {
  ASSERT_TRUE(enter("T2203", "column2_ON", "0"));
  ASSERT_TRUE(enter("T2203", "column3_ON", "0"));
  EXPECT_EQ(disp("column2_ON", "T2203"), "0.00");
  EXPECT_EQ(disp("column3_ON", "T2203"), "");
  expectReopensAsSaved();
  EXPECT_EQ(disp("column2_ON", "T2203"), "0.00");
  EXPECT_TRUE(noAutoClearOf(t2203Field("column2_ON")));
}

// ------------------------------------------------------------ Part 1

class T2203Allocation : public ProvincialTest {
 protected:
  void SetUp() override { bootProvince("ON", {"T2203"}); }
  // Line 1 from T1 line 23600, line 2 from the business statements.
  void incomes(const char* net, const char* business, const char* line12200 = "0") {
    set("T1", "line23600", net);
    set("T2125", "only_income", business);
    set("T1", "line12200", line12200);
  }
  double t(const std::string& line) { return value("T2203", line); }
};

TEST_F(T2203Allocation, ColumnFourAndFiveByHand) {
  const struct {
    const char* name;
    const char* net;
    const char* business;
    const char* line12200;
    const char* onColumn2;
    const char* onColumn3;
    const char* abColumn2;
    double line2, on, ab, onShare, abShare;
  } kCases[] = {
      // Line 1 covers line 2: columns 2 and 3.
      {"covered", "50000", "40000", "0", "30000", "10000", "10000", 40000, 40000, 10000, 80, 20},
      // 30,000 × 30,000 ÷ 40,000 and 30,000 × 10,000 ÷ 40,000; column 3 dropped.
      {"short", "30000", "40000", "0", "30000", "5000", "10000", 40000, 22500, 7500, 75, 25},
      {"equal", "40000", "40000", "0", "30000", "5000", "5000", 40000, 35000, 5000, 87.5, 12.5},
      {"no business", "20000", "0", "0", "15000", "1000", "4000", 0, 16000, 4000, 80, 20},
      // A business loss on line 12200 adds nothing.
      {"line 12200 loss", "20000", "0", "-2000", "15000", "0", "5000", 0, 15000, 5000, 75, 25},
      // Line 12200 positive counts: 10,000 × 6,000 ÷ 12,000.
      {"line 12200", "10000", "0", "12000", "6000", "0", "6000", 12000, 5000, 5000, 50, 50},
      // Nothing to share: the percentages are 0 whatever column 4 holds.
      {"no income", "0", "0", "0", "100", "0", "0", 0, 100, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    if (c.line12200[0] == '-') noReopenCheck("a partnership loss stored on a T1 line that takes none");
    incomes(c.net, c.business, c.line12200);
    ASSERT_TRUE(enter("T2203", "column2_ON", c.onColumn2));
    ASSERT_TRUE(enter("T2203", "column3_ON", c.onColumn3));
    ASSERT_TRUE(enter("T2203", "column2_AB", c.abColumn2));
    EXPECT_DOUBLE_EQ(t("line1"), amountOf(c.net));
    EXPECT_DOUBLE_EQ(t("line2"), c.line2);
    EXPECT_DOUBLE_EQ(t("line52150"), c.on);
    EXPECT_DOUBLE_EQ(t("line52180"), c.ab);
    EXPECT_NEAR(t("column5_ON"), c.onShare / 100, 1e-9);
    EXPECT_NEAR(t("column5_AB"), c.abShare / 100, 1e-9);
    EXPECT_DOUBLE_EQ(t("column4_total"), c.on + c.ab);
    EXPECT_NEAR(t("column5_total"), (c.onShare + c.abShare) / 100, 1e-9);
    EXPECT_DOUBLE_EQ(t("column2_total"), amountOf(c.onColumn2) + amountOf(c.abColumn2));
    EXPECT_DOUBLE_EQ(t("column3_total"), amountOf(c.onColumn3));
    EXPECT_DOUBLE_EQ(t("line3"), std::max(0.0, amountOf(c.net) - c.line2));
  }
}

TEST_F(T2203Allocation, TheCoveredCaseShowsItsPercentages) {
  incomes("50000", "40000");
  ASSERT_TRUE(enter("T2203", "column2_ON", "30000"));
  ASSERT_TRUE(enter("T2203", "column3_ON", "10000"));
  ASSERT_TRUE(enter("T2203", "column2_AB", "10000"));
  EXPECT_EQ(disp("column5_ON", "T2203"), "80.0000%");
  EXPECT_EQ(disp("column5_AB", "T2203"), "20.0000%");
  EXPECT_EQ(disp("column5_total", "T2203"), "100.0000%");
  EXPECT_EQ(disp("line52150", "T2203"), "40,000.00");
}

TEST_F(T2203Allocation, PrintedOnlyWithIncomeAllocated) {
  EXPECT_EQ(printNum("T2203"), -1);
  ASSERT_TRUE(enter("T2203", "column2_ON", "0"));
  EXPECT_EQ(printNum("T2203"), -1);  // an entered 0 allocates nothing
  ASSERT_TRUE(enter("T2203", "column2_ON", "100"));
  EXPECT_EQ(printNum("T2203"), 0);
}

TEST_F(T2203Allocation, StatementsOfEveryKindMakeUpLineTwo) {
  const char* kForms[] = {"T1163", "T1164", "T1273", "T1274", "T2042", "T2121", "T2125", "T5013"};
  double expected = 0, amount = 100;
  for (const char* form : kForms) {
    set(form, "only_income", std::to_string(static_cast<int>(amount)));
    expected += amount;
    amount *= 2;
  }
  // A second copy of a statement counts as well.
  copies("T2125", 2);
  set("T2125", "only_income", "7", 1);
  set("T1", "line12200", "1000");
  EXPECT_DOUBLE_EQ(t("line2"), expected + 7 + 1000);
}

// Mend: with line 1 below 0 and no business income the proportional rule
// would divide by 0 and spread inf or nan into every reader.
TEST_F(T2203Allocation, ANegativeLineOneWithNoBusinessIncomeAllocatesNothing) {
  noReopenCheck("a negative net income stored on a line that takes none");
  set("T1206", "line68360", "-1000");
  ASSERT_TRUE(enter("T2203", "column2_ON", "500"));
  ASSERT_TRUE(enter("T2203", "column2_NR", "500"));
  EXPECT_DOUBLE_EQ(t("line1"), -1000);
  EXPECT_DOUBLE_EQ(t("line52150"), 0);
  EXPECT_DOUBLE_EQ(t("line52220"), 0);
  EXPECT_DOUBLE_EQ(t("column5_ON"), 0);
  EXPECT_DOUBLE_EQ(t("column4_total"), 0);
  EXPECT_EQ(disp("line52150", "T2203"), "");
  EXPECT_EQ(disp("column4_total", "T2203"), "");
}

// ------------------------------------------------------------ surtax and abatement

TEST_F(T2203Allocation, SurtaxOnIncomeOutsideCanadaAndTheQuebecAbatement) {
  const struct {
    const char* name;
    const char* nrColumn, *qcColumn, *onColumn;
    const char* line42900, *line20, *line98, *line105;
    double line6, line7, line8, line10, line11, line13, line15;
  } kCases[] = {
      // NR 10,000 of 40,000: 6,000 × 25 % × 48 %.
      {"outside Canada", "10000", "0", "30000", "6000", "0", "0", "0", 6000, 0.25, 1500, 720, 0, 0, 0},
      // Minimum tax payable: T691 works the surtax out.
      {"minimum tax", "10000", "0", "30000", "6000", "0", "1", "0", 0, 0.25, 0, 0, 0, 0, 0},
      // QC 30 %: 12,000 × 30 % × 16.5 %.
      {"Quebec", "0", "12000", "28000", "12000", "0", "0", "0", 0, 0, 0, 0, 12000, 3600, 594},
      // QC 50 % with minimum tax: T691 line 105 of 9,000 × 50 % × 16.5 %.
      {"Quebec, minimum tax", "0", "20000", "20000", "12000", "0", "1", "9000", 0, 0, 0, 0, 9000, 4500, 742.5},
      // Lines 4 and 5 equal: the amount they share.
      {"equal lines", "10000", "10000", "20000", "5000", "5000", "0", "0", 5000, 0.25, 1250, 600, 5000, 1250,
       206.25},
      // Line 5 greater.
      {"split income", "10000", "0", "30000", "1000", "4000", "0", "0", 4000, 0.25, 1000, 480, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    incomes("40000", "0");
    set("T1", "line42900", c.line42900);
    set("T1206", "line20", c.line20);
    set("T691", "line98", c.line98);
    set("T691", "line105", c.line105);
    ASSERT_TRUE(enter("T2203", "column2_NR", c.nrColumn));
    ASSERT_TRUE(enter("T2203", "column2_QC", c.qcColumn));
    ASSERT_TRUE(enter("T2203", "column2_ON", c.onColumn));
    EXPECT_DOUBLE_EQ(t("line4"), amountOf(c.line42900));
    EXPECT_DOUBLE_EQ(t("line6"), c.line6);
    EXPECT_NEAR(t("line7"), c.line7, 1e-9);
    EXPECT_NEAR(t("line8"), c.line8, 1e-9);
    EXPECT_NEAR(t("line10"), c.line10, 1e-9);
    EXPECT_DOUBLE_EQ(t("line11"), c.line11);
    EXPECT_NEAR(t("line13"), c.line13, 1e-9);
    EXPECT_NEAR(t("line15"), c.line15, 1e-9);
  }
}

TEST_F(T2203Allocation, SummaryLines) {
  const char* kTen[] = {"AB(S11)", "BC(S11)", "MB(S11)", "NB(S11)", "NL(S11)",
                        "NS(S11)", "NT(S11)", "NU(S11)", "PE(S11)", "YT(S11)"};
  double expected = 0;
  int k = 1;
  for (const char* form : kTen) {
    // Stored: the schedules stand in, with no line of their own to hold the
    // transfer within.
    set(form, "line59200", std::to_string(k));
    expected += k;
    k *= 2;
  }
  EXPECT_DOUBLE_EQ(t("line59200"), expected);
  set("T1", "line30400_1", "1234");
  EXPECT_DOUBLE_EQ(t("line56120"), 1234);
}

// ------------------------------------------------------------ Part 5

TEST_F(T2203Allocation, PartFiveTakesEachTaxWhileIncomeIsAllocated) {
  incomes("60000", "0");
  // Every jurisdiction's tax line holds an amount; only allocated ones count.
  double k = 1;
  for (const mj::CreditBlock& b : mj::creditBlocks()) {
    set(b.taxForm(), b.taxLine, std::to_string(static_cast<int>(k)));
    k *= 2;
  }
  ASSERT_TRUE(enter("T2203", "column2_BC", "20000"));
  EXPECT_DOUBLE_EQ(t("part5_line9"), 256);  // BC428MJ line 52, the ninth block
  EXPECT_DOUBLE_EQ(t("part5_line13"), 256);
  EXPECT_EQ(disp("part5_line5", "T2203"), "");
  // Yukon is line 10 from line 52210, the Northwest Territories line 11 from 52200.
  ASSERT_TRUE(enter("T2203", "column2_YT", "10000"));
  EXPECT_DOUBLE_EQ(t("part5_line10"), 512);
  EXPECT_DOUBLE_EQ(t("part5_line11"), 0);
  ASSERT_TRUE(enter("T2203", "column2_NT", "10000"));
  EXPECT_DOUBLE_EQ(t("part5_line11"), 1024);
  // Quebec and outside Canada have no line of Part 5.
  ASSERT_TRUE(enter("T2203", "column2_QC", "10000"));
  ASSERT_TRUE(enter("T2203", "column2_NR", "10000"));
  EXPECT_DOUBLE_EQ(t("part5_line13"), 256 + 512 + 1024);
  // An entered 0 brings the forms in but allocates nothing.
  ASSERT_TRUE(enter("T2203", "column2_NL", "0"));
  EXPECT_DOUBLE_EQ(t("part5_line1"), 0);
  // A change of the tax line reaches the total.
  set("BC428MJ", "line52", "300");
  EXPECT_DOUBLE_EQ(t("part5_line13"), 300 + 512 + 1024);
  // Clearing the allocation takes the tax out.
  ASSERT_TRUE(enter("T2203", "column2_BC", ""));
  EXPECT_DOUBLE_EQ(t("part5_line9"), 0);
  EXPECT_DOUBLE_EQ(t("part5_line13"), 512 + 1024);
}

// ------------------------------------------------------------ the whole return

class T2203Return : public ProvincialReturnTest {};

// An Alberta resident with a T4 of 50,000 owes 2,744.95 of Alberta tax
// (tests/provincial/ABBCReturnTest.cpp); choosing "MJ" makes the return take
// Part 5, and leaving it takes T1206 line 49 again.
TEST_F(T2203Return, LineFortyTwoEightHundredFollowsTheChoiceOfMJ) {
  resident("AB");
  slip("50000", "2371.50", "810.00", "7000");
  EXPECT_DOUBLE_EQ(t1("line42800"), 2744.95);
  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  ASSERT_TRUE(enter("T2203", "column2_BC", "20000"));
  // BC428MJ works out British Columbia's tax (tests/provincial/BC428MJTest.cpp):
  // Part 5 carries it to the return.
  const double bcTax = value("BC428MJ", "line52");
  EXPECT_GT(bcTax, 0);
  EXPECT_DOUBLE_EQ(value("T2203", "part5_line9"), bcTax);
  EXPECT_DOUBLE_EQ(t1("line42800"), bcTax);
  ASSERT_TRUE(enter("T2203", "column2_BC", ""));
  EXPECT_DOUBLE_EQ(t1("line42800"), 0);
  ASSERT_TRUE(enter("ID", "self_employ_province", ""));
  EXPECT_DOUBLE_EQ(t1("line42800"), 2744.95);
}

TEST_F(T2203Return, TheReturnTakesTheSurtaxAndTheAbatement) {
  resident("ON");
  slip("50000", "2371.50", "810.00", "7000");
  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  const double line1 = value("T2203", "line1");
  ASSERT_GT(line1, 40000);
  ASSERT_TRUE(enter("T2203", "column2_NR", "10000"));
  ASSERT_TRUE(enter("T2203", "column2_QC", "10000"));
  const double federal = t1("line42900");
  const double share = 10000 / line1;
  EXPECT_NEAR(value("T2203", "line10"), federal * share * 0.48, 0.005);
  EXPECT_DOUBLE_EQ(t1("federal_surtax_outside"), value("T2203", "line10"));
  EXPECT_NEAR(value("T2203", "line15"), value("T2203", "line11") * value("T2203", "line12") * 0.165, 0.005);
  EXPECT_DOUBLE_EQ(t1("line44000"), value("T2203", "line15"));
}

}  // namespace
}  // namespace ledger::testing
