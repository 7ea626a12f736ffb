// The multiple-jurisdiction tuition schedules of Newfoundland and Labrador,
// Prince Edward Island and the territories, with the forms they read holding
// what a test stores. Figures worked by hand from each schedule's amounts:
//   NL 60 a part-time month, 200 a full-time month;
//   PE, NT 120 and 400; NU 120 and 400 with textbooks of 20 and 65 a month;
//   YT this year's tuition fees only;
// at most 5,000 of this year's amounts transferred (PE has no transfer). The
// room for the claim is the jurisdiction's taxable income on its 428MJ form
// (up to the top of its first bracket) less the credits of T2203's block and
// RC269; the earlier years' amounts are claimed first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/BatchLimits.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

struct Schedule {
  const char* code;
  const char* form;
  const char* allocation;  // the jurisdiction's T2203 allocation line
  const char* thisYear;    // this year's amounts
  const char* available;   // the earlier years' amounts plus this year's
  const char* base;        // the income the room is worked out from
  const char* credits;     // the block's other credits with RC269
  const char* room;
  const char* carriedClaimed;  // nullptr: the schedule claims both at once
  const char* claimed;         // the total claimed, for the block's line 58560
  const char* maximum;         // nullptr: no transfer
  const char* transfer;
  const char* message;  // the refusal of a transfer above the maximum
  const char* firstCredit, *lastCredit;  // the first and last block lines of the credits
};

const Schedule kSchedules[] = {
    {"NL", "NL(S11)MJ", "line52100", "line5", "line6", "line7", "line8", "line9", "line10", "line13", "line16",
     "line17", "Line 17 can't be greater than line 16.", "NL_line58040", "line56360"},
    {"PE", "PE(S11)MJ", "line52110", "line5", "line6", "line7", "line8", "line9", nullptr, "line10", nullptr, nullptr,
     nullptr, "PE_line58040", "line56370"},
    {"NT", "NT(S11)MJ", "line52200", "line5", "line6", "line7", "line8", "line9", "line10", "line13", "line16",
     "line17", "Line 17 can't be greater than line 16.", "NT_line58040", "line56820"},
    {"NU", "NU(S11)MJ", "line52230", "line9", "line10", "line11", "line12", "line13", "line14", "line17", "line20",
     "line21", "Line 21 can't be greater than line 20.", "NU_line58040", "line56830"},
    {"YT", "YT(S11)MJ", "line52210", "line2", "line3", "line4", "line5", "line6", "line7", "line10", "line13",
     "line14", "Line 14 can't be greater than line 13.", "YT_line58040", "line59440"},
};

class MJAtlanticTuition : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("ON", {"ID", "NL(S11)MJ", "PE(S11)MJ", "NT(S11)MJ", "NU(S11)MJ", "YT(S11)MJ"});
  }
  // The room the jurisdiction's tax leaves before the block's credits: its
  // taxable income, below the top of the first bracket.
  void room(const Schedule& s, double amount) {
    const std::string form = std::string(s.code) + "428MJ";
    EXPECT_TRUE(enter(form, "col2_line2", "40000"));
    set(form, "line1", formatNumber(amount, 2));
  }
  void rooms(double amount) {
    for (const Schedule& s : kSchedules) room(s, amount);
  }
  double line(const Schedule& s, const std::string& field) { return value(s.form, field); }
};

// Earlier years' amounts first, then this year's, within the room; what this
// year's amounts leave is transferable, at most 5,000. The earlier years'
// amounts are the provincial balance, not the larger federal one (PE: the
// lesser of both balances).
TEST_F(MJAtlanticTuition, EarlierYearsAmountsAreClaimedFirstAndTheRestMayBeTransferred) {
  const struct {
    double room, carried, fees;
    double carriedClaimed, claimed, maximum;
  } cases[] = {
      // 2,000 + min(4,000, 1,000) = 3,000; min(4,000, 5,000) - 1,000 = 3,000
      {3000, 2000, 4000, 2000, 3000, 3000},
      // no room: nothing claimed, this year's 6,000 transferable up to 5,000
      {0, 2000, 6000, 0, 0, 5000},
      // room for everything: 6,000 claimed, 4,000 - 4,000 left to transfer
      {10000, 2000, 4000, 2000, 6000, 0},
      // room below the earlier years' amounts: they take it all
      {1500, 2000, 4000, 1500, 1500, 4000},
      // this year's 6,000 claimed above the 5,000 ceiling: nothing left, never below 0
      {10000, 2000, 6000, 2000, 8000, 0},
  };
  EXPECT_TRUE(enter("CARRY", "federalTuition1", "9000"));
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("CARRY", "provincialTuition1", formatNumber(c.carried, 2)));
    set("S11", "line32000", formatNumber(c.fees, 2));
    rooms(c.room);
    for (const Schedule& s : kSchedules) {
      SCOPED_TRACE(std::string(s.code) + " room " + formatNumber(c.room, 2));
      EXPECT_DOUBLE_EQ(line(s, "line1"), c.carried);
      EXPECT_DOUBLE_EQ(line(s, s.thisYear), c.fees);
      EXPECT_DOUBLE_EQ(line(s, s.available), c.carried + c.fees);
      EXPECT_DOUBLE_EQ(line(s, s.room), c.room);
      if (s.carriedClaimed) { EXPECT_DOUBLE_EQ(line(s, s.carriedClaimed), c.carriedClaimed); }
      EXPECT_DOUBLE_EQ(line(s, s.claimed), c.claimed);
      if (s.maximum) { EXPECT_DOUBLE_EQ(line(s, s.maximum), c.maximum); }
    }
  }
  EXPECT_EQ(copyOf("PE(S11)MJ")->field("line13"), nullptr);
  EXPECT_EQ(copyOf("PE(S11)MJ")->field("line17"), nullptr);
}

TEST_F(MJAtlanticTuition, ATransferAboveTheMaximumIsRefused) {
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "2000"));
  set("S11", "line32000", "4000");
  rooms(3000);
  for (const Schedule& s : kSchedules) {
    if (!s.transfer) continue;
    EXPECT_FALSE(enter(s.form, s.transfer, "3001")) << s.code;
    EXPECT_EQ(lastAlert(), s.message) << s.code;
    EXPECT_DOUBLE_EQ(line(s, s.transfer), 0) << s.code;
    EXPECT_TRUE(enter(s.form, s.transfer, "3000")) << s.code;
    EXPECT_DOUBLE_EQ(line(s, s.transfer), 3000) << s.code;
  }
}

// 4 part-time and 8 full-time months; a student marked on S11 line 32005
// counts the part-time months as full-time.
TEST_F(MJAtlanticTuition, TheMonthlyAmountsAndTheStudentsMark) {
  const struct {
    const char* code;
    double unmarked, marked;
  } cases[] = {
      {"NL", 4 * 60 + 8 * 200, 12 * 200},                // 1,840 and 2,400
      {"PE", 4 * 120 + 8 * 400, 12 * 400},               // 3,680 and 4,800
      {"NT", 4 * 120 + 8 * 400, 12 * 400},               // 3,680 and 4,800
      {"NU", 4 * (120 + 20) + 8 * (400 + 65), 12 * 465},  // 4,280 and 5,580
      {"YT", 0, 0},                                      // fees only
  };
  set("S11", "line32010", "4");
  set("S11", "line32020", "8");
  for (const auto& c : cases)
    for (const Schedule& s : kSchedules)
      if (std::string(s.code) == c.code) { EXPECT_DOUBLE_EQ(line(s, s.thisYear), c.unmarked) << c.code; }
  EXPECT_TRUE(enter("S11", "line32005", "X"));
  for (const auto& c : cases)
    for (const Schedule& s : kSchedules)
      if (std::string(s.code) == c.code) { EXPECT_DOUBLE_EQ(line(s, s.thisYear), c.marked) << c.code; }
  for (const char* form : {"NL(S11)MJ", "PE(S11)MJ", "NT(S11)MJ", "NU(S11)MJ"}) {
    EXPECT_EQ(valueOf(copyOf(form)->field("line3_1")), "0") << form;
  }
  EXPECT_DOUBLE_EQ(value("NL(S11)MJ", "line4_1"), 12);
  EXPECT_DOUBLE_EQ(value("NL(S11)MJ", "line4"), 2400);
}

// Nunavut's textbook amounts stand beside the education amounts of the
// same months; with fees of 1,000 this year's amounts are 5,280.
TEST_F(MJAtlanticTuition, NunavutAddsTextbookAmountsToEachMonth) {
  set("S11", "line32010", "4");
  set("S11", "line32020", "8");
  set("S11", "line32000", "1000");
  const struct {
    const char* line;
    double amount;
  } lines[] = {
      {"line3_1", 4}, {"line3", 480},  {"line4_1", 4}, {"line4", 80},   {"line5", 560},  {"line6_1", 8},
      {"line6", 3200}, {"line7_1", 8}, {"line7", 520}, {"line8", 3720}, {"line2", 1000}, {"line9", 5280},
      {"line10", 5280},
  };
  for (const auto& l : lines) EXPECT_DOUBLE_EQ(value("NU(S11)MJ", l.line), l.amount) << l.line;
  // No room: this year's 5,280 transferable up to 5,000.
  EXPECT_DOUBLE_EQ(value("NU(S11)MJ", "line18"), 5000);
  EXPECT_DOUBLE_EQ(value("NU(S11)MJ", "line20"), 5000);
}

// The block's credits and RC269 come off the income before the claim; more
// credits than income leave no room at all.
TEST_F(MJAtlanticTuition, TheBlocksCreditsAndRC269LeaveLessRoom) {
  set("S11", "line32000", "9000");
  rooms(10000);
  set("RC269", "line51200", "500");
  for (const Schedule& s : kSchedules) {
    set("T2203", s.firstCredit, "5000");
    set("T2203", s.lastCredit, "1000");
    EXPECT_DOUBLE_EQ(line(s, s.credits), 6500) << s.code;
    EXPECT_DOUBLE_EQ(line(s, s.room), 3500) << s.code;
    EXPECT_DOUBLE_EQ(line(s, s.claimed), 3500) << s.code;
    set("T2203", s.firstCredit, "12000");
    EXPECT_DOUBLE_EQ(line(s, s.room), 0) << s.code;
    EXPECT_DOUBLE_EQ(line(s, s.claimed), 0) << s.code;
    if (s.maximum) { EXPECT_DOUBLE_EQ(line(s, s.maximum), 5000) << s.code; }
  }
  // Prince Edward Island's block also counts its line 58500 (at most 500).
  set("T2203", "PE_line58040", "5000");
  EXPECT_TRUE(enter("T2203", "PE_line58500", "400"));
  EXPECT_DOUBLE_EQ(value("PE(S11)MJ", "line8"), 6900);
}

// Up to the top of the first bracket the income is the taxable income;
// above it the tax at the lowest rate, each with the split income of T1206.
// PE: 40,000 is taxed 31,984 x 9.8 % + 8,016 x 13.8 % = 4,240.64, which is
// 43,271.84 at 9.8 %.
TEST_F(MJAtlanticTuition, AboveTheFirstBracketTheTaxAtTheLowestRateIsTheIncome) {
  EXPECT_TRUE(enter("PE428MJ", "col2_line2", "31984"));
  EXPECT_TRUE(enter("PE428MJ", "col1_line4", "9.8"));
  set("T1206", "line31C", "200");
  set("PE428MJ", "line1", "31984");
  set("PE428MJ", "line9", "3134.43");
  EXPECT_DOUBLE_EQ(value("PE(S11)MJ", "line7"), 32184);
  set("PE428MJ", "line1", "40000");
  set("PE428MJ", "line9", "4240.64");
  EXPECT_NEAR(value("PE(S11)MJ", "line7"), 43471.84, 0.005);
}

// PE claims the lesser of the federal and the provincial balance; a resident
// of Quebec, who has no provincial balance, the federal one.
TEST_F(MJAtlanticTuition, PrinceEdwardIslandTakesTheLesserBalanceAndTheFederalOneInQuebec) {
  const struct {
    double federal, provincial, carried;
  } cases[] = {{3000, 2000, 2000}, {1000, 2000, 1000}, {1500, 1500, 1500}, {0, 2000, 0}};
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("CARRY", "federalTuition1", formatNumber(c.federal, 2)));
    EXPECT_TRUE(enter("CARRY", "provincialTuition1", formatNumber(c.provincial, 2)));
    EXPECT_DOUBLE_EQ(value("PE(S11)MJ", "line1"), c.carried) << c.federal << " " << c.provincial;
  }
  EXPECT_TRUE(enter("CARRY", "federalTuition1", "3000"));
  province("QC");
  EXPECT_DOUBLE_EQ(value("PE(S11)MJ", "line1"), 3000);
  EXPECT_DOUBLE_EQ(value("PE(S11)MJ", "line6"), 3000);
  // The others keep the provincial balance wherever the taxpayer lives.
  EXPECT_DOUBLE_EQ(value("NL(S11)MJ", "line1"), 2000);
  province("ON");
  EXPECT_DOUBLE_EQ(value("PE(S11)MJ", "line1"), 2000);
}

// A falling maximum lowers the transfer at once in the editor; while a file
// is loaded the transfer keeps its value, and it is lowered once the file
// is in.
TEST_F(MJAtlanticTuition, AFallingMaximumLowersTheTransferOutsideBatchWork) {
  set("S11", "line32000", "4000");
  rooms(0);
  for (const Schedule& s : kSchedules)
    if (s.transfer) { ASSERT_TRUE(enter(s.form, s.transfer, "3500")) << s.code; }
  rooms(1500);  // the maximum falls to 4,000 - 1,500
  for (const Schedule& s : kSchedules) {
    if (!s.transfer) continue;
    EXPECT_DOUBLE_EQ(line(s, s.maximum), 2500) << s.code;
    EXPECT_DOUBLE_EQ(line(s, s.transfer), 2500) << s.code;
  }
  {
    BatchMode batch;
    rooms(3000);
  }
  for (const Schedule& s : kSchedules) {
    if (!s.transfer) continue;
    EXPECT_DOUBLE_EQ(line(s, s.maximum), 1000) << s.code;
    EXPECT_DOUBLE_EQ(line(s, s.transfer), 2500) << s.code;
  }
  applyLimitsAfterBatch();  // what opening or importing a file runs when it ends
  for (const Schedule& s : kSchedules)
    if (s.transfer) { EXPECT_DOUBLE_EQ(line(s, s.transfer), 1000) << s.code; }
  // A rising maximum leaves the transfer as it is.
  rooms(0);
  for (const Schedule& s : kSchedules)
    if (s.transfer) { EXPECT_DOUBLE_EQ(line(s, s.transfer), 1000) << s.code; }
}

// A file holding transfers above their maximums reopens with them lowered.
TEST_F(MJAtlanticTuition, AFileHoldingTheTransferAboveItsMaximumReopensWithItLowered) {
  set("S11", "line32000", "4000");
  rooms(0);
  for (const Schedule& s : kSchedules)
    if (s.transfer) { ASSERT_TRUE(enter(s.form, s.transfer, "3500")) << s.code; }
  {
    BatchMode batch;
    rooms(2000);
  }
  const std::string text = taxFileText();
  ASSERT_FALSE(text.empty());
  TaxFile file;
  std::string message;
  ASSERT_TRUE(readTaxFileFromMemory(text, "held.X19", file, message)) << message;
  openTaxFile(file, "held.X19");
  for (const Schedule& s : kSchedules) {
    if (!s.transfer) continue;
    EXPECT_DOUBLE_EQ(line(s, s.maximum), 2000) << s.code;
    EXPECT_DOUBLE_EQ(line(s, s.transfer), 2000) << s.code;
  }
}

// Printed while T2203 allocates income to the jurisdiction and the total
// available amounts are not 0.
TEST_F(MJAtlanticTuition, PrintedOnlyWhileTheJurisdictionIsAllocatedWithAmountsAvailable) {
  EXPECT_TRUE(enter("CARRY", "federalTuition1", "3000"));
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "3000"));
  for (const Schedule& s : kSchedules) EXPECT_EQ(copyOf(s.form)->printNum(), -1) << s.code;
  for (const Schedule& s : kSchedules) set("T2203", s.allocation, "1000");
  for (const Schedule& s : kSchedules) EXPECT_EQ(copyOf(s.form)->printNum(), 0) << s.code;
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "0"));
  for (const Schedule& s : kSchedules) EXPECT_EQ(copyOf(s.form)->printNum(), -1) << s.code;
}

// Deferred: before the first use only the lines other forms read exist and
// no source is declared; the first use brings the working lines and every
// source.
TEST_F(MJAtlanticTuition, OnlyTheResultsExistBeforeTheFirstUse) {
  boot(registryCalculating({"ID", "NL(S11)MJ", "PE(S11)MJ", "NT(S11)MJ", "NU(S11)MJ", "YT(S11)MJ"}));
  const struct {
    const char* form;
    std::vector<const char*> results;
  } forms[] = {
      {"NL(S11)MJ", {"line6", "line10", "line13", "line17", "line17_1"}},
      {"PE(S11)MJ", {"line6", "line10"}},
      {"NT(S11)MJ", {"line6", "line10", "line13", "line17", "line17_1"}},
      {"NU(S11)MJ", {"line10", "line14", "line17", "line21", "line21_1"}},
      {"YT(S11)MJ", {"line3", "line7", "line10", "line14", "line14_1"}},
  };
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "2000"));
  EXPECT_TRUE(enter("CARRY", "federalTuition1", "2000"));
  for (const auto& f : forms) {
    FormBase* type = engine().taxpayer(0).form(f.form);
    ASSERT_NE(type, nullptr) << f.form;
    EXPECT_TRUE(type->internalField) << f.form;
    FormData* copy = copyOf(f.form);
    for (const char* line : f.results) EXPECT_NE(copy->field(line), nullptr) << f.form << " " << line;
    EXPECT_EQ(copy->field("line1"), nullptr) << f.form;
    EXPECT_EQ(copy->field("line2"), nullptr) << f.form;
  }
  // Nothing declared yet: the carried amounts reach none of them.
  for (const Schedule& s : kSchedules) EXPECT_DOUBLE_EQ(line(s, s.claimed), 0) << s.code;
  rooms(10000);
  for (const Schedule& s : kSchedules) {
    use(s.form);
    EXPECT_FALSE(engine().taxpayer(0).form(s.form)->internalField) << s.code;
    EXPECT_DOUBLE_EQ(line(s, "line1"), 2000) << s.code;
    EXPECT_DOUBLE_EQ(line(s, s.claimed), 2000) << s.code;
  }
  set("S11", "line32000", "1000");
  for (const Schedule& s : kSchedules) EXPECT_DOUBLE_EQ(line(s, s.claimed), 3000) << s.code;
}

// T2203's blocks take each schedule's total claimed as their line 58560.
class MJAtlanticTuitionOnT2203 : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("ON", {"ID", "T2203", "NL(S11)MJ", "PE(S11)MJ", "NT(S11)MJ", "NU(S11)MJ", "YT(S11)MJ"});
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    set("T1", "line26000", "60000");
    set("T2125", "only_income", "60000");
    for (const Schedule& s : kSchedules) {
      ASSERT_TRUE(enter("T2203", std::string("column2_") + s.code, "10000"));
      EXPECT_TRUE(enter(std::string(s.code) + "428MJ", "col2_line2", "70000"));
      set(std::string(s.code) + "428MJ", "line1", "60000");
    }
  }
};

TEST_F(MJAtlanticTuitionOnT2203, EachBlockTakesItsSchedulesClaim) {
  EXPECT_TRUE(enter("CARRY", "federalTuition1", "1000"));
  EXPECT_TRUE(enter("CARRY", "provincialTuition1", "1000"));
  set("S11", "line32000", "500");
  for (const Schedule& s : kSchedules) {
    EXPECT_DOUBLE_EQ(value("T2203", std::string(s.code) + "_line58560"), 1500) << s.code;
    EXPECT_DOUBLE_EQ(value(s.form, s.claimed), 1500) << s.code;
  }
}

// The claim through to the tax: a single resident of Prince Edward Island
// with a taxable income of 100,000, 60 % of it allocated to one other
// jurisdiction at a time and 40 % to the island, 2,000 of earlier years'
// amounts on both balances and 4,000 of fees this year. Each schedule claims
// all 6,000 (the room is the tax at the lowest rate, far above it), which the
// block credits at its lowest rate before the share. Worked by hand from the
// charts and the blocks' basic amounts:
//   PE428MJ: 13,565.18 - (9,160 + 6,000) x 9.8 % (1,485.68) = 12,079.50,
//     below the 12,500 of the surtax; 40 % = 4,831.80;
//   NL428MJ: 12,642.40 - (9,414 + 6,000) x 8.7 % (1,341.02) = 11,301.38
//     x 60 % = 6,780.83;
//   YT428MJ: 7,851.77 - (12,069 + 6,000) x 6.4 % (1,156.42) = 6,695.35
//     x 60 % = 4,017.21;
//   NT428MJ: 7,929.21 - (14,811 + 6,000) x 5.9 % (1,227.85) = 6,701.36
//     x 60 % = 4,020.82;
//   NU428MJ: 5,821.39 - (16,000 + 6,000) x 4 % (880) = 4,941.39 x 60 %
//     = 2,964.83.
class MJAtlanticTuitionReturn : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("PE", {"ID", "T1", "T2203", "S5AMJ", "PE428MJ", "NL428MJ", "YT428MJ", "NT428MJ", "NU428MJ",
                        "NL(S11)MJ", "PE(S11)MJ", "NT(S11)MJ", "NU(S11)MJ", "YT(S11)MJ"});
    ASSERT_TRUE(enter("ID", "single", "X"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    set("APPENDIX", "line13000_3", "100000");
    set("T1206", "line6", "100000");
    set("T2125", "only_income", "60000");
    ASSERT_TRUE(enter("T2203", "column3_PE", "40000"));
    EXPECT_TRUE(enter("CARRY", "federalTuition1", "2000"));
    EXPECT_TRUE(enter("CARRY", "provincialTuition1", "2000"));
    set("S11", "line32000", "4000");
  }
};

TEST_F(MJAtlanticTuitionReturn, TheClaimLowersEachJurisdictionsTax) {
  constexpr double kIsland = 4831.80;
  const struct {
    const char* code;
    const char* schedule;
    const char* claimed;
    const char* taxLine;
    double tax;
  } cases[] = {
      {"NL", "NL(S11)MJ", "line13", "line62", 6780.83},
      {"YT", "YT(S11)MJ", "line10", "line31", 4017.21},
      {"NT", "NT(S11)MJ", "line13", "line31", 4020.82},
      {"NU", "NU(S11)MJ", "line17", "line30", 2964.83},
  };
  for (const auto& c : cases) {
    const std::string code = c.code;
    ASSERT_TRUE(enter("T2203", "column2_" + code, "60000")) << code;
    EXPECT_DOUBLE_EQ(value(c.schedule, c.claimed), 6000) << code;
    EXPECT_DOUBLE_EQ(value("T2203", code + "_line58560"), 6000) << code;
    EXPECT_DOUBLE_EQ(value("PE(S11)MJ", "line10"), 6000) << code;
    EXPECT_NEAR(value("PE428MJ", "line69"), kIsland, 0.005) << code;
    EXPECT_NEAR(value(code + "428MJ", c.taxLine), c.tax, 0.005) << code;
    EXPECT_NEAR(value("T1", "line42800"), kIsland + c.tax, 0.005) << code;
    ASSERT_TRUE(enter("T2203", "column2_" + code, "")) << code;
  }
}

}  // namespace
}  // namespace ledger::testing
