// The multiple-jurisdiction schedules 2 of Newfoundland and Labrador, Prince
// Edward Island, Yukon, the Northwest Territories and Nunavut: the entry
// checks of a single return, the spouse lines of a couple's file on the
// branch the residence gives, the test of the return's own credits, and the
// form's first use. Figures worked by hand from each schedule's caps and each
// jurisdiction's lowest rate (NL 8.7 %, PE 9.8 %, YT 6.4 %, NT 5.9 %, NU 4 %).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/field/SrcFields.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Helpers.h"
#include "engine/model/Taxpayer.h"
#include "tests/provincial/ProvincialFixture.h"

namespace ledger::testing {
namespace {

const char kMarried[] =
    "You must be married or living common-law to claim the credit (form ID).\n"
    "If your marital status changed in this tax year, designate it on form APPENDIX.";
const char kNoBirth[] = "Date of birth for your spouse on form ID has not been entered.";
const char kTooYoung[] = "Your spouse must be 65 or older to claim the credit. (Form ID)";
const char kChildren[] = "You can't claim more than 22 children (maximum $1,200 for each child).";

constexpr const char* kForms[] = {"NL(S2)MJ", "PE(S2)MJ", "YT(S2)MJ", "NT(S2)MJ", "NU(S2)MJ"};

struct EntryCase {
  const char* name;
  const char* form;
  const char* field;
  const char* spouseBorn;
  const char* value;
  const char* message;  // nullptr: accepted
  bool married = true;
  const char* residence = "ON";
  bool notOnTheIsland = false;  // PE(S2)MJ's spouse_not_PE
};

class MJNorthSpouseEntry : public ProvincialTest, public ::testing::WithParamInterface<EntryCase> {
 protected:
  void SetUp() override { bootProvince("ON", {"ID", "NL(S2)MJ", "PE(S2)MJ", "YT(S2)MJ", "NT(S2)MJ", "NU(S2)MJ"}); }
};

TEST_P(MJNorthSpouseEntry, EntryChecks) {
  const EntryCase& c = GetParam();
  if (std::string(c.residence) != "ON") province(c.residence);
  if (c.spouseBorn) EXPECT_TRUE(enter("ID", "spouse_DOB_year", c.spouseBorn));
  if (c.married) EXPECT_TRUE(enter("ID", "married", "X"));
  if (c.notOnTheIsland) ASSERT_TRUE(enter("PE(S2)MJ", "spouse_not_PE", "X"));
  EXPECT_EQ(enter(c.form, c.field, c.value), c.message == nullptr);
  if (c.message) EXPECT_EQ(lastAlert(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MJNorthSpouseEntry,
    ::testing::Values(
        // 0 is always accepted, with no date of birth and no spouse.
        EntryCase{"nl_zero", "NL(S2)MJ", "line1", nullptr, "0", nullptr, false},
        EntryCase{"pe_zero", "PE(S2)MJ", "line3", nullptr, "0", nullptr, false, "PE"},
        EntryCase{"yt_zero", "YT(S2)MJ", "line7", nullptr, "0", nullptr, false},
        EntryCase{"nt_zero", "NT(S2)MJ", "line4", nullptr, "0", nullptr, false},
        EntryCase{"nu_zero", "NU(S2)MJ", "line1", nullptr, "0", nullptr, false},
        // Yukon: 7,494; 8,416, or 13,325 for a spouse under 18; 5,000.
        EntryCase{"yt_age_no_birth", "YT(S2)MJ", "line1", nullptr, "100", kNoBirth},
        EntryCase{"yt_age_1954", "YT(S2)MJ", "line1", "1954", "7494", nullptr},
        EntryCase{"yt_age_cap", "YT(S2)MJ", "line1", "1954", "7495", "Line 1 can't be more than $7,494."},
        EntryCase{"yt_age_1955", "YT(S2)MJ", "line1", "1955", "1", kTooYoung},
        EntryCase{"yt_age_single", "YT(S2)MJ", "line1", "1954", "7494", kMarried, false},
        EntryCase{"yt_disability_2002", "YT(S2)MJ", "line4", "2002", "13325", nullptr},
        EntryCase{"yt_disability_2002_cap", "YT(S2)MJ", "line4", "2002", "13326", "Line 4 can't be more than $13,325."},
        EntryCase{"yt_disability_2001", "YT(S2)MJ", "line4", "2001", "8417", "Line 4 can't be more than $8,416."},
        EntryCase{"yt_tuition", "YT(S2)MJ", "line5", nullptr, "5000", nullptr},
        EntryCase{"yt_tuition_cap", "YT(S2)MJ", "line5", nullptr, "5001", "Line 5 can't be more than $5,000."},
        EntryCase{"yt_credits_single", "YT(S2)MJ", "line8", nullptr, "100", kMarried, false},
        // Nunavut: young children 26,400 (the marriage asked first); 10,214;
        // 13,618, or 18,527 for a spouse under 18; 5,000.
        EntryCase{"nu_children", "NU(S2)MJ", "line1", nullptr, "26400", nullptr},
        EntryCase{"nu_children_cap", "NU(S2)MJ", "line1", nullptr, "26401", kChildren},
        EntryCase{"nu_children_single", "NU(S2)MJ", "line1", nullptr, "30000", kMarried, false},
        EntryCase{"nu_age_1954", "NU(S2)MJ", "line2", "1954", "10214", nullptr},
        EntryCase{"nu_age_cap", "NU(S2)MJ", "line2", "1954", "10215", "Line 2 can't be more than $10,214."},
        EntryCase{"nu_age_1955", "NU(S2)MJ", "line2", "1955", "1", kTooYoung},
        EntryCase{"nu_disability_2001", "NU(S2)MJ", "line4", "2001", "13618", nullptr},
        EntryCase{"nu_disability_2001_cap", "NU(S2)MJ", "line4", "2001", "13619", "Line 4 can't be more than $13,618."},
        EntryCase{"nu_disability_2002", "NU(S2)MJ", "line4", "2002", "18528", "Line 4 can't be more than $18,527."},
        EntryCase{"nu_tuition_cap", "NU(S2)MJ", "line5", nullptr, "5001", "Line 5 can't be more than $5,000."},
        EntryCase{"nu_income_single", "NU(S2)MJ", "line7", nullptr, "100", kMarried, false},
        // Northwest Territories: 7,245; 12,011, or 16,920 for a spouse under 18.
        EntryCase{"nt_age_cap", "NT(S2)MJ", "line1", "1954", "7246", "Line 1 can't be more than $7,245."},
        EntryCase{"nt_age", "NT(S2)MJ", "line1", "1954", "7245", nullptr},
        EntryCase{"nt_disability_2001", "NT(S2)MJ", "line3", "2001", "12011", nullptr},
        EntryCase{"nt_disability_2001_cap", "NT(S2)MJ", "line3", "2001", "12012", "Line 3 can't be more than $12,011."},
        EntryCase{"nt_disability_2002", "NT(S2)MJ", "line3", "2002", "16920", nullptr},
        EntryCase{"nt_disability_no_birth", "NT(S2)MJ", "line3", nullptr, "1", kNoBirth},
        EntryCase{"nt_tuition_cap", "NT(S2)MJ", "line4", nullptr, "5001", "Line 4 can't be more than $5,000."},
        // Newfoundland and Labrador: 6,009; 6,352, or 9,341 for a spouse under 18.
        EntryCase{"nl_age", "NL(S2)MJ", "line1", "1954", "6009", nullptr},
        EntryCase{"nl_age_cap", "NL(S2)MJ", "line1", "1954", "6010", "Line 1 can't be more than $6,009."},
        EntryCase{"nl_disability_2001_cap", "NL(S2)MJ", "line3", "2001", "6353", "Line 3 can't be more than $6,352."},
        EntryCase{"nl_disability_2002", "NL(S2)MJ", "line3", "2002", "9341", nullptr},
        EntryCase{"nl_disability_2002_cap", "NL(S2)MJ", "line3", "2002", "9342", "Line 3 can't be more than $9,341."},
        EntryCase{"nl_credits_single", "NL(S2)MJ", "line7", nullptr, "100", kMarried, false},
        // Prince Edward Island, for a resident: 3,764 (7,494 with the mark);
        // 6,890, or 10,909 for a spouse under 18 (no limit with the mark);
        // 5,000. Anyone else meets no limit on lines 1 and 3.
        EntryCase{"pe_age", "PE(S2)MJ", "line1", "1954", "3764", nullptr, true, "PE"},
        EntryCase{"pe_age_cap", "PE(S2)MJ", "line1", "1954", "3765", "Line 1 can't be more than $3,764.", true, "PE"},
        EntryCase{"pe_age_marked", "PE(S2)MJ", "line1", "1954", "7494", nullptr, true, "PE", true},
        EntryCase{"pe_age_marked_cap", "PE(S2)MJ", "line1", "1954", "7495", "Line 1 can't be more than $7,494.", true,
                  "PE", true},
        EntryCase{"pe_age_1955", "PE(S2)MJ", "line1", "1955", "1", kTooYoung, true, "PE"},
        EntryCase{"pe_age_elsewhere", "PE(S2)MJ", "line1", "1954", "9000", nullptr},
        EntryCase{"pe_age_elsewhere_1955", "PE(S2)MJ", "line1", "1955", "1", kTooYoung},
        EntryCase{"pe_disability_2001", "PE(S2)MJ", "line3", "2001", "6890", nullptr, true, "PE"},
        EntryCase{"pe_disability_2001_cap", "PE(S2)MJ", "line3", "2001", "6891", "Line 3 can't be more than $6,890.",
                  true, "PE"},
        EntryCase{"pe_disability_2002_cap", "PE(S2)MJ", "line3", "2002", "10910",
                  "Line 3 can't be more than $10,909.", true, "PE"},
        EntryCase{"pe_disability_marked", "PE(S2)MJ", "line3", "2001", "20000", nullptr, true, "PE", true},
        EntryCase{"pe_disability_elsewhere", "PE(S2)MJ", "line3", "2001", "20000", nullptr},
        EntryCase{"pe_disability_elsewhere_no_birth", "PE(S2)MJ", "line3", nullptr, "1", kNoBirth},
        EntryCase{"pe_tuition", "PE(S2)MJ", "line4", nullptr, "5000", nullptr},
        EntryCase{"pe_tuition_cap", "PE(S2)MJ", "line4", nullptr, "5000.01", "Line 4 can't be more than $5,000.", true,
                  "PE"},
        EntryCase{"pe_income_single", "PE(S2)MJ", "line6", nullptr, "100", kMarried, false, "PE"}),
    [](const auto& info) { return std::string(info.param.name); });

// Nunavut's young children of the spouse: not while this return claims its
// own on NU428 line 63710, a refusal asked only once the marriage is.
TEST_F(MJNorthSpouseEntry, NunavutsYoungChildrenAreRefusedWhileNU428ClaimsThem) {
  set("NU428", "line63710", "1200");
  EXPECT_FALSE(enter("NU(S2)MJ", "line1", "1200"));
  EXPECT_EQ(lastAlert(), kMarried);
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_FALSE(enter("NU(S2)MJ", "line1", "1200"));
  EXPECT_EQ(lastAlert(), "You have claimed line 63710 of NU428. You can't claim line 1.");
  set("NU428", "line63710", "0");
  EXPECT_TRUE(enter("NU(S2)MJ", "line1", "1200"));
}

// On a single return the entered lines make the transfer, with no test of
// the return's own credits: Nunavut's children and age amounts at the share
// of the year, Yukon's infirm children's amount too.
TEST_F(MJNorthSpouseEntry, ASingleReturnWorksTheEnteredLines) {
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  set("T2203", "NU_subtotal_noSpouse", "50000");
  set("NU428MJ", "line11", "100");
  ASSERT_TRUE(enter("NU(S2)MJ", "line1", "2400"));
  ASSERT_TRUE(enter("NU(S2)MJ", "line2", "10214"));
  // Stored: 2,500 is over the 2,000 the entry check holds the line to.
  set("S2", "line35500", "2500");
  EXPECT_TRUE(enter("S2", "line35300", "2000"));
  ASSERT_TRUE(enter("NU(S2)MJ", "line5", "1000"));
  ASSERT_TRUE(enter("NU(S2)MJ", "line7", "20000"));
  ASSERT_TRUE(enter("NU(S2)MJ", "line8", "18000"));
  // 2,400 + 10,214 + 2,500 + 1,000 = 16,114 less 20,000 - 18,000
  EXPECT_DOUBLE_EQ(value("NU(S2)MJ", "line3"), 2500);
  EXPECT_DOUBLE_EQ(value("NU(S2)MJ", "line6"), 16114);
  EXPECT_DOUBLE_EQ(value("NU(S2)MJ", "line9_1"), 2000);
  EXPECT_DOUBLE_EQ(value("NU(S2)MJ", "line10"), 14114);
  // Yukon: 7,494 + 2,000 + 2,500 (no pension cap) = 11,994.
  ASSERT_TRUE(enter("YT(S2)MJ", "line1", "7494"));
  EXPECT_DOUBLE_EQ(value("YT(S2)MJ", "line2"), 2000);
  EXPECT_DOUBLE_EQ(value("YT(S2)MJ", "line6"), 11994);
  EXPECT_DOUBLE_EQ(value("YT(S2)MJ", "line10"), 11994);
  noReopenCheck("a share of the year for the spouse's amounts that no dates give");
  set("ID", "rateS2", "0.5");
  // (2,400 + 10,214) x 0.5 + 2,500 + 1,000; (7,494 + 2,000) x 0.5 + 2,500
  EXPECT_DOUBLE_EQ(value("NU(S2)MJ", "line6"), 9807);
  EXPECT_DOUBLE_EQ(value("YT(S2)MJ", "line6"), 7247);
  // An entered zero of the spouse's income stays shown.
  EXPECT_TRUE(enter("NU(S2)MJ", "line7", "0"));
  EXPECT_EQ(disp("line7", "NU(S2)MJ"), "0.00");
}

// The island's mark: the pension amount passes whole while it is set;
// clearing it brings the entered age and disability amounts back within the
// resident's limits.
TEST_F(MJNorthSpouseEntry, ClearingTheIslandMarkLowersLinesOneAndThree) {
  province("PE");
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_TRUE(enter("S2", "line35500", "1500"));
  EXPECT_DOUBLE_EQ(value("PE(S2)MJ", "line2"), 1000);
  ASSERT_TRUE(enter("PE(S2)MJ", "spouse_not_PE", "X"));
  EXPECT_DOUBLE_EQ(value("PE(S2)MJ", "line2"), 1500);
  ASSERT_TRUE(enter("PE(S2)MJ", "line1", "5000"));
  ASSERT_TRUE(enter("PE(S2)MJ", "line3", "8000"));
  ASSERT_TRUE(enter("PE(S2)MJ", "spouse_not_PE", ""));
  EXPECT_DOUBLE_EQ(value("PE(S2)MJ", "line1"), 3764);
  EXPECT_DOUBLE_EQ(value("PE(S2)MJ", "line3"), 6890);
  EXPECT_DOUBLE_EQ(value("PE(S2)MJ", "line2"), 1000);
  EXPECT_DOUBLE_EQ(value("PE(S2)MJ", "line5"), 3764 + 1000 + 6890);
  // A spouse under 18 keeps a disability amount within 10,909.
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "2005"));
  ASSERT_TRUE(enter("PE(S2)MJ", "spouse_not_PE", "X"));
  ASSERT_TRUE(enter("PE(S2)MJ", "line3", "8000"));
  ASSERT_TRUE(enter("PE(S2)MJ", "spouse_not_PE", ""));
  EXPECT_DOUBLE_EQ(value("PE(S2)MJ", "line3"), 8000);
}

// A resident of Alberta with income allocated to the five jurisdictions, on
// a single return: each schedule's result is what its T2203 block takes as
// the amount transferred from the spouse.
class MJNorthSpouseSingle : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("AB", {"ID", "T2203", "NL(S2)MJ", "PE(S2)MJ", "YT(S2)MJ", "NT(S2)MJ", "NU(S2)MJ"});
    ASSERT_TRUE(enter("ID", "married", "X"));
    EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
    ASSERT_TRUE(enter("ID", "spouse_net_income", "20000"));
    ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
    set("T1", "line23600", "50000");
    set("T1", "line26000", "50000");
    set("T2125", "only_income", "50000");
    for (const char* code : {"NL", "PE", "YT", "NT", "NU"})
      ASSERT_TRUE(enter("T2203", std::string("column2_") + code, "10000")) << code;
  }
};

TEST_F(MJNorthSpouseSingle, EachResultIsItsBlocksSpouseTransfer) {
  struct Case {
    const char* form;
    const char* age;
    const char* amount;
    const char* income;
    const char* credits;
    const char* result;
    const char* block;
  };
  const Case cases[] = {
      {"NL(S2)MJ", "line1", "6009", "line6", "line7", "line9", "line56430"},
      {"PE(S2)MJ", "line1", "7000", "line6", "line7", "line9", "line56440"},
      {"YT(S2)MJ", "line1", "7494", "line7", "line8", "line10", "line59460"},
      {"NT(S2)MJ", "line1", "7245", "line6", "line7", "line9", "line56840"},
      {"NU(S2)MJ", "line2", "10214", "line7", "line8", "line10", "line56850"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_DOUBLE_EQ(value("T2203", c.block), 0);
    ASSERT_TRUE(enter(c.form, c.age, c.amount));
    ASSERT_TRUE(enter(c.form, c.income, "15000"));
    ASSERT_TRUE(enter(c.form, c.credits, "14000"));
    // The amount less 15,000 - 14,000.
    const double transfer = leadingNumber(c.amount) - 1000;
    EXPECT_DOUBLE_EQ(value(c.form, c.result), transfer);
    EXPECT_DOUBLE_EQ(value("T2203", c.block), transfer);
    EXPECT_EQ(copyOf(c.form)->printNum(), 0);
  }
  // Without the allocation the block takes nothing and the form is not printed.
  ASSERT_TRUE(enter("T2203", "column2_NT", ""));
  EXPECT_DOUBLE_EQ(value("T2203", "line56840"), 0);
  EXPECT_EQ(copyOf("NT(S2)MJ")->printNum(), -1);
}

// Deferred: before the first use only the result exists and no source is
// declared; the first use says so and brings every line, in the form's
// order, with its sources.
class MJNorthSpouseFirstUse : public ProvincialTest {};

TEST_F(MJNorthSpouseFirstUse, OnlyTheResultExistsBeforeTheFirstUse) {
  boot(registryCalculating({"ID", "NL(S2)MJ", "PE(S2)MJ", "YT(S2)MJ", "NT(S2)MJ", "NU(S2)MJ"}));
  struct Case {
    const char* form;
    const char* result;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"NL(S2)MJ", "line9", {"line9", "line1", "line2", "line3", "line4", "line5", "line6", "line7", "line8", "line8_1"}},
      {"NT(S2)MJ", "line9", {"line9", "line1", "line2", "line3", "line4", "line5", "line6", "line7", "line8", "line8_1"}},
      {"PE(S2)MJ",
       "line9",
       {"line9", "spouse_not_PE", "line1", "line2", "line3", "line4", "line5", "line6", "line7", "line8", "line8_1"}},
      {"YT(S2)MJ",
       "line10",
       {"line10", "line1", "line2", "line3", "line4", "line5", "line6", "line7", "line8", "line9", "line9_1"}},
      {"NU(S2)MJ",
       "line10",
       {"line10", "line1", "line2", "line3", "line4", "line5", "line6", "line7", "line8", "line9", "line9_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    FormBase* type = engine().taxpayer(0).form(c.form);
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->internalField);
    ASSERT_EQ(copyOf(c.form)->fields().size(), 1u);
    EXPECT_EQ(nameOf(copyOf(c.form)->fields()[0]), c.result);
    EXPECT_EQ(sourcesOf(copyOf(c.form)->fields()[0]).srcField.size(), 0u);
    platform.statuses.clear();
    use(c.form);
    ASSERT_FALSE(platform.statuses.empty());
    EXPECT_EQ(platform.statuses.front(), std::string("Init form ") + c.form + "...");
    EXPECT_FALSE(type->internalField);
    std::vector<std::string> names;
    for (const FieldData* f : copyOf(c.form)->fields()) names.push_back(nameOf(f));
    EXPECT_EQ(names, c.order);
    // Every line but the island's mark is worked out from its sources; the
    // result reads its total, the balance and the couple test's lines.
    for (const FieldData* f : copyOf(c.form)->fields())
      if (nameOf(f) != "spouse_not_PE") EXPECT_FALSE(sourcesOf(f).srcField.empty()) << nameOf(f);
    EXPECT_GE(sourcesOf(copyOf(c.form)->field(c.result)).srcField.size(), 9u);
    // Printed only while T2203 allocates to the jurisdiction.
    EXPECT_EQ(copyOf(c.form)->printNum(), -1);
  }
  // The spouse's lines are the spouse's; the pension amount is this return's.
  EXPECT_TRUE(isSpouseField(copyOf("NU(S2)MJ")->field("line1")));
  EXPECT_TRUE(isSpouseField(copyOf("NU(S2)MJ")->field("line2")));
  EXPECT_FALSE(isSpouseField(copyOf("NU(S2)MJ")->field("line3")));
  EXPECT_FALSE(isSpouseField(copyOf("YT(S2)MJ")->field("line2")));
  EXPECT_TRUE(isSpouseField(copyOf("PE(S2)MJ")->field("line7")));
  EXPECT_FALSE(isSpouseField(copyOf("PE(S2)MJ")->field("spouse_not_PE")));
}

// A couple's file whose returns live in `residence()`: the spouse lines come
// from the spouse's return. The spouse has a taxable income of 20,000, below
// every jurisdiction's first bracket, and allocates nothing on T2203, so the
// spouse's income is that taxable income.
class MJNorthSpouseCouple : public ProvincialTest {
 protected:
  virtual const char* residence() const { return "ON"; }
  void SetUp() override {
    bootProvince(residence(), {"ID", "NL(S2)MJ", "PE(S2)MJ", "YT(S2)MJ", "NT(S2)MJ", "NU(S2)MJ"});
    for (int ret = 0; ret < 2; ++ret)
      for (const char* form : {"NL(S11)MJ", "NT(S11)MJ", "NU(S11)MJ", "YT(S11)MJ", "NL(S11)", "NT(S11)", "NU(S11)",
                               "YT(S11)", "PE(S11)", "AB(S11)", "S11"})
        use(form, ret);
    couple();
    province(residence(), 1);
    engine().currTaxpayer = 0;
    EXPECT_TRUE(enter("APPENDIX", "spouseT2201", "X"));
    set("APPENDIX", "spouseT2201_spouse", "X", 0, 1);
    set("T1", "line26000", "20000", 0, 1);
    // The spouse's blocks work out their amounts (column 2 shown, an entered
    // 0), which the tests store as the blocks would hold them; a spouse whose
    // blocks stay closed has the amounts worked out on the schedules (see
    // MJSpouseNotFiling).
    for (const char* code : {"NL", "YT", "NT", "NU"}) set("T2203", std::string("column2_") + code, "0", 0, 1);
  }
  // A line of the spouse's return as the spouse's forms, which calculate
  // nothing here, would hold it: stored.
  void spouse(const std::string& form, const std::string& line, const char* amount) { set(form, line, amount, 0, 1); }
  double s2(const char* form, const char* line) { return value(form, line); }
};

TEST_F(MJNorthSpouseCouple, TheNorthwestTerritoriesFromTheSpousesBlock) {
  set("NT428MJ", "line11", "1000");  // this return's tax, which its own credits leave
  spouse("T2203", "NT_line58080", "7245");
  spouse("T2203", "line56800", "12011");
  spouse("NT(S11)MJ", "line17", "1500");
  EXPECT_TRUE(enter("S2", "line35500", "1500"));
  spouse("T2203", "NT_line58040", "15093");
  spouse("T2203", "NT_line58560", "1000");
  EXPECT_DOUBLE_EQ(s2("NT(S2)MJ", "line1"), 7245);
  EXPECT_DOUBLE_EQ(s2("NT(S2)MJ", "line2"), 1000);
  EXPECT_DOUBLE_EQ(s2("NT(S2)MJ", "line3"), 12011);
  EXPECT_DOUBLE_EQ(s2("NT(S2)MJ", "line4"), 1500);
  EXPECT_DOUBLE_EQ(s2("NT(S2)MJ", "line5"), 21756);
  EXPECT_DOUBLE_EQ(s2("NT(S2)MJ", "line6"), 20000);
  EXPECT_DOUBLE_EQ(s2("NT(S2)MJ", "line7"), 16093);
  EXPECT_DOUBLE_EQ(s2("NT(S2)MJ", "line8"), 3907);
  // 21,756 - (20,000 - 16,093)
  EXPECT_DOUBLE_EQ(s2("NT(S2)MJ", "line9"), 17849);
  // A transfer the spouse's schedule 11 keeps for someone else is not here.
  EXPECT_TRUE(enter("NT(S11)MJ", "line17_1", "X", 0, 1));
  EXPECT_EQ(valueOf(copyOf("NT(S2)MJ")->field("line4")), "0");
  EXPECT_DOUBLE_EQ(s2("NT(S2)MJ", "line9"), 16349);
  // The resident forms are not read.
  spouse("NT428", "line58080", "1234");
  EXPECT_DOUBLE_EQ(s2("NT(S2)MJ", "line1"), 7245);
}

TEST_F(MJNorthSpouseCouple, NewfoundlandAndLabradorFromTheSpousesBlock) {
  set("NL428MJ", "line11", "1000");
  spouse("T2203", "NL_line58080", "6009");
  spouse("T2203", "line56290", "6352");
  spouse("NL(S11)MJ", "line17", "2000");
  EXPECT_TRUE(enter("S2", "line35500", "800"));
  spouse("T2203", "NL_line58040", "9498");
  spouse("T2203", "NL_line58320", "500");
  // 6,009 + 800 + 6,352 + 2,000 = 15,161 less 20,000 - 9,998
  EXPECT_DOUBLE_EQ(s2("NL(S2)MJ", "line5"), 15161);
  EXPECT_DOUBLE_EQ(s2("NL(S2)MJ", "line7"), 9998);
  EXPECT_DOUBLE_EQ(s2("NL(S2)MJ", "line8_1"), 10002);
  EXPECT_DOUBLE_EQ(s2("NL(S2)MJ", "line9"), 5159);
}

// Yukon's disability amount is the spouse's YT428 line 58440 whatever the
// residence; the infirm children's and pension amounts are this return's
// Schedule 2, the pension uncapped.
TEST_F(MJNorthSpouseCouple, YukonFromTheSpousesBlockAndYT428) {
  set("YT428MJ", "line11", "1000");
  spouse("T2203", "YT_line58080", "7494");
  spouse("YT428", "line58440", "8416");
  spouse("YT(S11)MJ", "line14", "1000");
  EXPECT_TRUE(enter("S2", "line35300", "2000"));
  EXPECT_TRUE(enter("S2", "line35500", "1500"));
  spouse("T2203", "YT_line58040", "12069");
  spouse("T2203", "YT_line58310", "500");
  EXPECT_DOUBLE_EQ(s2("YT(S2)MJ", "line4"), 8416);
  // 7,494 + 2,000 + 1,500 + 8,416 + 1,000 = 20,410 less 20,000 - 12,569
  EXPECT_DOUBLE_EQ(s2("YT(S2)MJ", "line6"), 20410);
  EXPECT_DOUBLE_EQ(s2("YT(S2)MJ", "line8"), 12569);
  EXPECT_DOUBLE_EQ(s2("YT(S2)MJ", "line9_1"), 7431);
  EXPECT_DOUBLE_EQ(s2("YT(S2)MJ", "line10"), 12979);
  // Without the certificate on the appendix, no disability amount.
  spouse("APPENDIX", "spouseT2201_spouse", "");
  EXPECT_EQ(valueOf(copyOf("YT(S2)MJ")->field("line4")), "0");
}

TEST_F(MJNorthSpouseCouple, NunavutFromTheSpousesBlock) {
  set("NU428MJ", "line11", "1000");
  spouse("T2203", "NU_line58230", "2400");
  spouse("T2203", "NU_line58080", "10214");
  spouse("T2203", "line56810", "13618");
  spouse("NU(S11)MJ", "line21", "1200");
  // Stored: 2,500 is over the 2,000 the entry check holds the line to.
  noReopenCheck("a pension amount over the 2,000 the entry check holds it to");
  set("S2", "line35500", "2500");
  spouse("T2203", "NU_line58040", "13618");
  // 2,400 + 10,214 + 2,500 + 13,618 + 1,200 = 29,932 less 20,000 - 13,618
  EXPECT_DOUBLE_EQ(s2("NU(S2)MJ", "line1"), 2400);
  EXPECT_DOUBLE_EQ(s2("NU(S2)MJ", "line6"), 29932);
  EXPECT_DOUBLE_EQ(s2("NU(S2)MJ", "line9"), 6382);
  EXPECT_DOUBLE_EQ(s2("NU(S2)MJ", "line10"), 23550);
  EXPECT_TRUE(enter("NU(S11)MJ", "line21_1", "X", 0, 1));
  EXPECT_DOUBLE_EQ(s2("NU(S2)MJ", "line10"), 22350);
}

// Off the island the amounts are the spouse's federal ones: the T1's age and
// disability amounts, and the federal tuition transfer within the provincial
// one of the province of residence, which Ontario does not have.
TEST_F(MJNorthSpouseCouple, PrinceEdwardIslandFromTheSpousesFederalLines) {
  set("PE428MJ", "line11", "1000");
  spouse("T1", "line30100", "7494");
  spouse("T1", "line31600", "8416");
  spouse("S11", "line32700", "3000");
  EXPECT_TRUE(enter("S2", "line35500", "1500"));
  spouse("T1", "line30000", "12069");
  spouse("T1", "line30800", "500");
  EXPECT_DOUBLE_EQ(s2("PE(S2)MJ", "line1"), 7494);
  EXPECT_DOUBLE_EQ(s2("PE(S2)MJ", "line2"), 1000);
  EXPECT_DOUBLE_EQ(s2("PE(S2)MJ", "line3"), 8416);
  EXPECT_DOUBLE_EQ(s2("PE(S2)MJ", "line4"), 0);
  EXPECT_DOUBLE_EQ(s2("PE(S2)MJ", "line6"), 20000);
  EXPECT_DOUBLE_EQ(s2("PE(S2)MJ", "line7"), 12569);
  // 7,494 + 1,000 + 8,416 = 16,910 less 20,000 - 12,569
  EXPECT_DOUBLE_EQ(s2("PE(S2)MJ", "line9"), 9479);
}

// With both returns nothing is transferred while this return's own credits
// at the jurisdiction's lowest rate reach its tax: 20,000 of credits cover a
// tax of exactly 20,000 times the rate, not a cent more.
TEST_F(MJNorthSpouseCouple, OwnCreditsThatCoverTheTaxTakeNoTransfer) {
  struct Case {
    const char* code;
    const char* result;
    const char* tax;  // 20,000 x the lowest rate
    const char* over;
  };
  const Case cases[] = {
      {"NL", "line9", "1740", "1740.01"},  {"PE", "line9", "1960", "1960.01"},
      {"YT", "line10", "1280", "1280.01"}, {"NT", "line9", "1180", "1180.01"},
      {"NU", "line10", "800", "800.01"},
  };
  spouse("T1", "line26000", "0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string code = c.code, form = code + "(S2)MJ", mj = code + "428MJ";
    // The spouse's age amount, all of it transferable.
    if (code == "PE")
      spouse("T1", "line30100", "3000");
    else
      spouse("T2203", (code + "_line58080").c_str(), "3000");
    set("T2203", code + "_subtotal_noSpouse", "20000");
    set(mj, "line11", c.tax);
    EXPECT_DOUBLE_EQ(value(form, c.result), 0);
    set(mj, "line11", c.over);
    EXPECT_DOUBLE_EQ(value(form, c.result), 3000);
  }
}

// Printed only while T2203 allocates to the jurisdiction and the form
// transfers something.
TEST_F(MJNorthSpouseCouple, PrintedOnlyWhileAllocatedAndTransferring) {
  spouse("T1", "line26000", "0");
  for (const char* code : {"NL", "PE", "YT", "NT", "NU"}) {
    SCOPED_TRACE(code);
    const std::string form = code + std::string("(S2)MJ");
    set(code + std::string("428MJ"), "line11", "1000");
    EXPECT_EQ(copyOf(form)->printNum(), -1);
    set("T2203", lineFromProvMJ(code), "5000");
    EXPECT_EQ(copyOf(form)->printNum(), -1);  // nothing transferred
    if (std::string(code) == "PE")
      spouse("T1", "line30100", "2000");
    else
      spouse("T2203", code + std::string("_line58080"), "2000");
    EXPECT_EQ(copyOf(form)->printNum(), 0);
    set("T2203", lineFromProvMJ(code), "0");
    EXPECT_EQ(copyOf(form)->printNum(), -1);
  }
}

// The spouse's income: taxable income up to the top of the first bracket,
// above it the tax on taxable income at the lowest rate, plus split income
// taxed on T1206 (line 31C). A resident's measure is the spouse's 428
// form's; anyone else's the spouse's 428MJ while the spouse allocates to the
// jurisdiction. Taxes chosen to give round incomes: 3,480 at 8.7 %, 3,920 at
// 9.8 %, 3,200 at 6.4 %, 2,950 at 5.9 %, 2,000 at 4 %.
struct Bracket {
  const char* code;
  const char* income;  // the schedule's line
  const char* taxable;  // the 428 form's taxable income and tax lines
  const char* tax;
  const char* top;  // the top of the first bracket
  const char* rate;
  const char* tax40000;
  double atLowestRate;
};

constexpr Bracket kBrackets[] = {
    {"NL", "line6", "line41", "line49", "37591", "8.7", "3480", 40000},
    {"PE", "line6", "line39", "line47", "31984", "9.8", "3920", 40000},
    {"YT", "line7", "line36", "line44", "47630", "6.4", "3200", 50000},
    {"NT", "line6", "line37", "line45", "43137", "5.9", "2950", 50000},
    {"NU", "line7", "line38", "line46", "45414", "4", "2000", 50000},
};

TEST_F(MJNorthSpouseCouple, TheSpousesIncomeOnTheSpouses428MJ) {
  spouse("T1206", "line31C", "100");
  for (const Bracket& b : kBrackets) {
    SCOPED_TRACE(b.code);
    const std::string code = b.code, form = code + "(S2)MJ", mj = code + "428MJ";
    spouse("T2203", lineFromProvMJ(code), "1000");
    spouse(mj, "col2_line2", b.top);
    spouse(mj, "col1_line4", b.rate);
    spouse(mj, "line1", b.top);
    EXPECT_NEAR(value(form, b.income), leadingNumber(b.top) + 100, 0.005);
    spouse(mj, "line1", (std::string(b.top) + ".01").c_str());
    spouse(mj, "line9", b.tax40000);
    EXPECT_NEAR(value(form, b.income), b.atLowestRate + 100, 0.005);
  }
}

class MJNorthSpouseResidentIncome : public MJNorthSpouseCouple, public ::testing::WithParamInterface<Bracket> {
 protected:
  const char* residence() const override { return GetParam().code; }
};

TEST_P(MJNorthSpouseResidentIncome, TheSpousesIncomeOnTheSpouses428) {
  const Bracket& b = GetParam();
  const std::string f428 = std::string(b.code) + "428", form = std::string(b.code) + "(S2)MJ";
  spouse("T1206", "line31C", "100");
  spouse(f428, "col2_line2", b.top);
  spouse(f428, "col1_line4", b.rate);
  spouse(f428, b.taxable, b.top);
  EXPECT_NEAR(value(form, b.income), leadingNumber(b.top) + 100, 0.005);
  spouse(f428, b.taxable, (std::string(b.top) + ".01").c_str());
  spouse(f428, b.tax, b.tax40000);
  EXPECT_NEAR(value(form, b.income), b.atLowestRate + 100, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Jurisdictions, MJNorthSpouseResidentIncome, ::testing::ValuesIn(kBrackets),
                         [](const auto& info) { return std::string(info.param.code); });

// A resident of the jurisdiction: the spouse's resident forms, not the block.
class MJNorthSpouseResident : public MJNorthSpouseCouple, public ::testing::WithParamInterface<const char*> {
 protected:
  const char* residence() const override { return GetParam(); }
};

TEST_P(MJNorthSpouseResident, ReadsTheSpousesResidentForms) {
  const std::string code = GetParam(), form = code + "(S2)MJ", f428 = code + "428", s11 = code + "(S11)";
  const bool nunavut = code == "NU", yukon = code == "YT";
  const char* age = nunavut ? "line2" : "line1";
  const char* tuition = nunavut || yukon ? "line5" : "line4";
  // What the other branch would read.
  if (code == "PE")
    spouse("T1", "line30100", "1000");
  else
    spouse("T2203", (code + "_line58080").c_str(), "1000");
  spouse(f428.c_str(), "line58080", "3000");
  spouse(s11.c_str(), "line59200", "700");
  EXPECT_DOUBLE_EQ(value(form, age), 3000);
  EXPECT_DOUBLE_EQ(value(form, tuition), 700);
  spouse(s11.c_str(), "line59200_1", "X");
  EXPECT_EQ(valueOf(copyOf(form)->field(tuition)), "0");
}

// A resident's own credits are those of this return's 428 form, against its
// tax before credits there: 20,000 at the lowest rate covers exactly that.
TEST_P(MJNorthSpouseResident, OwnCreditsOnThe428FormCoverItsTax) {
  struct Own {
    const char* code;
    const char* result;
    const char* taxLine;
    const char* rate;
    const char* tax;
    const char* over;
  };
  constexpr Own kOwn[] = {
      {"NL", "line9", "line52", "8.7", "1740", "1740.01"}, {"PE", "line9", "line49", "9.8", "1960", "1960.01"},
      {"YT", "line10", "line46", "6.4", "1280", "1280.01"}, {"NT", "line9", "line47", "5.9", "1180", "1180.01"},
      {"NU", "line10", "line48", "4", "800", "800.01"},
  };
  const std::string code = GetParam();
  for (const Own& o : kOwn) {
    if (code != o.code) continue;
    const std::string f428 = code + "428", form = code + "(S2)MJ";
    spouse("T1", "line26000", "0");
    spouse(f428, "line58080", "3000");
    set(f428, "line58800_noSpouse", "20000");
    EXPECT_TRUE(enter(f428, "col1_line4", o.rate));
    set(f428, o.taxLine, o.tax);
    EXPECT_DOUBLE_EQ(value(form, o.result), 0);
    set(f428, o.taxLine, o.over);
    EXPECT_DOUBLE_EQ(value(form, o.result), 3000);
  }
}

INSTANTIATE_TEST_SUITE_P(Jurisdictions, MJNorthSpouseResident, ::testing::Values("NL", "PE", "YT", "NT", "NU"));

}  // namespace
}  // namespace ledger::testing

namespace ledger::testing {
namespace {

// A resident of the island on a couple's file: PE(S2)MJ and PE(S2) measure
// the spouse alike, split income taxed on T1206 included (line 31C).
class MJIslandSpouseCouple : public ProvincialTest {
 protected:
  void SetUp() override {
    bootProvince("PE", {"ID", "PE(S2)", "PE(S2)MJ"});
    couple();
    province("PE", 1);
    engine().currTaxpayer = 0;
  }
};

TEST_F(MJIslandSpouseCouple, SplitIncomeCountsAsOnTheResidentSchedule) {
  set("PE428", "line49", "500");  // this return's tax, which its own credits leave
  set("PE428", "line39", "25000", 0, 1);
  set("PE428", "line58080", "3764", 0, 1);
  set("PE428", "line58040", "24000", 0, 1);
  set("T1206", "line31C", "1000", 0, 1);
  // 25,000 + 1,000 less 24,000 leaves 2,000 of the 3,764.
  const std::pair<const char*, const char*> same[] = {{"line6", "line6"}, {"line8_1", "line59120_1"}, {"line9", "line9"}};
  for (const auto& [mj, resident] : same) EXPECT_DOUBLE_EQ(value("PE(S2)MJ", mj), value("PE(S2)", resident)) << mj;
  EXPECT_DOUBLE_EQ(value("PE(S2)MJ", "line6"), 26000);
  EXPECT_DOUBLE_EQ(value("PE(S2)MJ", "line9"), 1764);
  // Above the first bracket (31,984) the spouse's tax at 9.8 %: 4,900 is 50,000.
  set("PE428", "line39", "40000", 0, 1);
  set("PE428", "line47", "4900", 0, 1);
  EXPECT_DOUBLE_EQ(value("PE(S2)MJ", "line6"), 51000);
  EXPECT_DOUBLE_EQ(value("PE(S2)", "line6"), 51000);
}

// Off the island: the spouse's federal credit amounts are the spouse's own,
// as this return's Schedule 2 counts them (line 8), not those the spouse's
// Schedule 2 counts of this return.
class MJIslandSpouseElsewhere : public ProvincialTest {
 protected:
  virtual const char* residence() const { return "ON"; }
  void SetUp() override {
    bootProvince(residence(), {"ID", "S2", "PE(S2)MJ"});
    for (int ret = 0; ret < 2; ++ret)
      for (const char* form : {"S11", "AB(S11)", "NS(S11)"}) use(form, ret);
    couple();
    province(residence(), 1);
    engine().currTaxpayer = 0;
  }
};

TEST_F(MJIslandSpouseElsewhere, TheSpousesOwnFederalCredits) {
  set("T1", "line30000", "12069", 0, 1);
  set("T1", "line30800", "500", 0, 1);
  set("RC269", "line51200", "100", 0, 1);
  set("T1", "line30000", "12069");
  set("T1", "line31260", "1222");
  // 12,069 + 500 + 100
  EXPECT_DOUBLE_EQ(value("PE(S2)MJ", "line7"), 12669);
  EXPECT_DOUBLE_EQ(value("S2", "line8"), 12669);
  EXPECT_DOUBLE_EQ(value("S2", "line8", 1), 13291);
}

// The spouse's federal tuition transfer (unless the spouse's schedule 11
// designates a parent or grandparent) within the transfer on the schedule 11 of
// the province of residence; Quebec has none and takes the federal amount;
// Ontario, Saskatchewan and a residence outside Canada transfer nothing.
struct ElsewhereCase {
  const char* residence;
  bool toSpouse;
  double line4;
};

class MJIslandTuitionElsewhere : public MJIslandSpouseElsewhere,
                                 public ::testing::WithParamInterface<ElsewhereCase> {
 protected:
  const char* residence() const override { return GetParam().residence; }
};

TEST_P(MJIslandTuitionElsewhere, TheFederalTransferWithinTheProvincialOne) {
  const ElsewhereCase& c = GetParam();
  // The schedules 11 stand in, with no lines worked out to hold the
  // transfers within: the transfers are stored.
  set("S11", "line32700", "3000", 0, 1);
  if (!c.toSpouse) EXPECT_TRUE(enter("S11", "line32700_1", "X", 0, 1));
  for (const char* s11 : {"AB(S11)", "NS(S11)"}) set(s11, "line59200", "2000", 0, 1);
  EXPECT_DOUBLE_EQ(value("PE(S2)MJ", "line4"), c.line4);
  EXPECT_DOUBLE_EQ(value("PE(S2)MJ", "line5"), c.line4);
}

INSTANTIATE_TEST_SUITE_P(Residences, MJIslandTuitionElsewhere,
                         ::testing::Values(ElsewhereCase{"AB", true, 2000}, ElsewhereCase{"NS", true, 2000},
                                           ElsewhereCase{"AB", false, 0}, ElsewhereCase{"QC", true, 3000},
                                           ElsewhereCase{"QC", false, 0}, ElsewhereCase{"ON", true, 0},
                                           ElsewhereCase{"SK", true, 0}, ElsewhereCase{"NR", true, 0}),
                         [](const auto& info) {
                           return std::string(info.param.residence) + (info.param.toSpouse ? "_to_spouse" : "_kept");
                         });

}  // namespace
}  // namespace ledger::testing
