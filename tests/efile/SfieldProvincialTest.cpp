// The provincial and territorial credit lines of "Sfield", worked by hand:
// each applies to its jurisdiction only, four of them also to a
// jurisdiction with income allocated on T2203.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/model/FormBase.h"
#include "engine/model/JurisdictionNames.h"
#include "forms/common/FilingLines.h"
#include "print/core/Condense.h"
#include "tests/efile/FilingFixture.h"

namespace ledger::testing {
namespace {

using SfieldProvincial = FilingTest;

// Every line of the provincial credits with something to report.
const std::vector<std::string> kLines = {
    "line60100", "line60101", "line60102", "line60103", "line60104", "line60855", "line68850", "line61690",
    "line61700", "line61710", "line61720", "line61740", "line61770", "line61780", "line61790", "line61800",
    "line61830", "line61840", "line61850", "line68820", "line68830", "line68840", "line61060", "line61070",
    "line61020", "line61040", "line63790", "line63045", "line63047", "line63430", "line63440", "line63450",
    "line63460", "line63470", "line63480", "line63490", "line62480", "line68800", "line62450", "line61255",
    "line61120", "line61140", "line61080", "line60999", "line60970", "line60969", "line60835", "line60940",
    "line63265", "line63270", "line60890"};
const std::vector<std::string> kGated = {"line60835", "line60940", "line63265", "line63270"};

TEST_F(SfieldProvincial, NothingOutsideItsJurisdictionButTheGatedLines) {
  reopenCheck = false;
  ASSERT_TRUE(enter("ID", "married", "X"));
  for (const std::string& line : kLines) {
    // the form each line reads, with something on it
    for (const char* form : {"S14", "T12561", "T1241", "T1258", "T1297", "T1272", "T1231", "ON-BEN", "YT(S14)",
                             "ON479-A", "T1014", "T10141", "NT479", "NU479", "MB479", "NS428", "PE428", "ON428",
                             "T1256", "T12562", "ON479", "BC479", "NB(S12)"})
      if (engine().current().form(form)->internalField) use(form);
  }
  given({{"S14", "line7", "1"},        {"S14", "line60100", "10"},     {"T12561", "line60855", "5"},
         {"ON-BEN", "line61060", "X"}, {"T1231", "line9", "1"},        {"T1231", "line68800", "7"},
         {"MB479", "line60970", "3"},  {"ON428", "line60970", "4"},    {"T1256", "line60835", "8"},
         {"T12562", "line60940", "9"}, {"ON479", "line63265_yes", "X"}, {"ON479", "line63270", "123456789"},
         {"MB479", "line60890", "X"},  {"T1", "line14500", "1"},       {"NT479", "line62450", "2"}});
  for (const char* province : {"QC", "", "YT"}) {
    if (*province) resident(province);
    for (const std::string& line : kLines) EXPECT_EQ(value(line), "0") << province << " " << line;
  }
  // a multiple-jurisdiction return with income in Manitoba and Ontario
  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  EXPECT_TRUE(enter("T2203", lineFromProvMJ("MB"), "1000"));
  EXPECT_TRUE(enter("T2203", lineFromProvMJ("ON"), "2000"));
  EXPECT_EQ(value("line60835"), "8.00");
  EXPECT_EQ(value("line60940"), "9.00");
  EXPECT_EQ(value("line63265"), "1");
  EXPECT_EQ(value("line63270"), "123456789");
  for (const std::string& line : kLines)
    if (std::find(kGated.begin(), kGated.end(), line) == kGated.end()) { EXPECT_EQ(value(line), "0") << line; }
  // Every line read where it applies: no field its form lacks.
  ASSERT_TRUE(enter("ID", "self_employ_province", ""));
  given({{"ON479-A", "line8", "1"}, {"T1014", "line16", "1"}, {"T10141", "line4", "1"}, {"NT479", "line7", "1"},
         {"NT479", "line62470", "1"}, {"ON-BEN", "line61070", "X"}});
  for (const char* province : {"AB", "BC", "MB", "NB", "NL", "NS", "NT", "NU", "ON", "PE", "SK", "YT"}) {
    resident(province);
    for (const std::string& line : kLines) value(line);
  }
  expectNoMessages();
}

TEST_F(SfieldProvincial, ClimateActionIncentiveLines) {
  given({{"S14", "line60100", "100"}, {"S14", "line60103", "2"}, {"S14", "line60104_yes", "X"}});
  stored({{"S14", "line60104_no", "X"}});  // both boxes of the pair, which no entry leaves
  resident("AB");
  for (const char* l : {"line60100", "line60101", "line60102", "line60103", "line60104"}) EXPECT_EQ(value(l), "0") << l;
  given({{"S14", "line7", "300"}});
  EXPECT_EQ(value("line60100"), "100.00");
  EXPECT_EQ(value("line60101"), "0.00");  // a zero amount on a form that applies
  EXPECT_EQ(value("line60103"), "2.00");
  EXPECT_EQ(value("line60104"), "1");  // yes and no both set: yes
  given({{"S14", "line60104_yes", ""}});
  EXPECT_EQ(value("line60104"), "2");
  resident("QC");
  EXPECT_EQ(value("line60100"), "0");
  expectNoMessages();
}

TEST_F(SfieldProvincial, OntarioLinesOfTheSpouseWithTheHigherIncome) {
  reopenCheck = false;  // the spouse's net income is set as the spouse's return would give it
  resident("ON");
  given({{"ON428", "line60970", "250"}, {"ON428", "line60969", "90"}, {"T1", "line23600", "30000"}});
  EXPECT_EQ(value("line60970"), "250.00");  // single
  ASSERT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "50000"));
  EXPECT_EQ(value("line60970"), "0");
  EXPECT_EQ(value("line60969"), "0");
  EXPECT_TRUE(enter("ID", "spouse_net_income", "30000"));
  EXPECT_EQ(value("line60970"), "250.00");
  EXPECT_EQ(value("line60969"), "90.00");
  EXPECT_FALSE(condenseFlags().condenseNoField);
  // the multiple-jurisdiction form's, left off the condensed return
  given({{"ON428MJ", "line60970", "120"}});
  ASSERT_TRUE(enter("ID", "self_employ_province", "MJ"));
  EXPECT_EQ(value("line60970"), "120.00");
  EXPECT_TRUE(condenseFlags().condenseNoField);
  expectNoMessages();
}

TEST_F(SfieldProvincial, TheOntarioCreditNumberIsCutToNineCharacters) {
  resident("ON");
  given({{"ON479", "line63265_yes", "X"}});
  struct Case {
    const char *stored, *filed;
  };
  const Case cases[] = {{"123456789", "123456789"}, {"1234567890", "123456789"}, {"", ""},
                        {"ééééééééééé", "ééééééééé"}};
  for (const Case& c : cases) {
    stored({{"ON479", "line63270", c.stored}});  // held as stored: the entry check refuses the longer ones
    EXPECT_EQ(value("line63270"), c.filed) << c.stored;
  }
  given({{"ON479", "line63265_yes", ""}});
  EXPECT_EQ(value("line63270"), "0");
}

TEST_F(SfieldProvincial, ManitobaAndTerritorialAmounts) {
  resident("MB");
  ASSERT_TRUE(enter("MB479", "line61255", "50"));
  EXPECT_EQ(value("line61255"), "0");  // no line 14500
  given({{"T1", "line14500", "1200"}});
  EXPECT_EQ(value("line61255"), "50.00");
  resident("NT");
  // the two amounts as the form holds them, each rounded to its own decimals
  given({{"NT479", "line62450", "100"}, {"NT479", "line62450_1", "50.10"}});
  EXPECT_EQ(value("line62450"), "150.10");
  resident("NU");
  EXPECT_EQ(value("line62450"), "0.00");
  expectNoMessages();
}

TEST_F(SfieldProvincial, TheSpouseFlagOfTheCreditForms) {
  resident("MB");
  given({{"MB479", "line60890_2", "X"}});
  EXPECT_EQ(value("line60890"), "0");  // no spouse
  ASSERT_TRUE(enter("ID", "married", "X"));
  EXPECT_EQ(value("line60890"), "1");
  stored({{"APPENDIX", "spouseNonResident", "X"}});  // refused as entered with line 60890 ticked
  EXPECT_EQ(value("line60890"), "0");
  expectNoMessages();
}

}  // namespace
}  // namespace ledger::testing
