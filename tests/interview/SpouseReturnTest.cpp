// Adding the spouse's return from the interview's question about it.

#include <gtest/gtest.h>

#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "tests/interview/InterviewFixture.h"

namespace ledger {
namespace {

class SpouseReturn : public testing::InterviewTest {
 protected:
  // A married principal who asks for the spouse's return to be prepared.
  void marriedPrincipal(const std::string& province = "ON") {
    identify(0, "married", province);
    EXPECT_TRUE(enter("ID", "spouse_first_name", "Ann"));
    EXPECT_TRUE(enter("ID", "spouse_SIN", "046454286"));
    EXPECT_TRUE(enter("ID", "city", "Kingston"));
    setFlag(0, "spouse_together");
    standOn("I2mn2");
    platform.statuses.clear();  // what identifying the principal showed
  }
  std::string stored(const std::string& field, const std::string& form, int ret) {
    FieldData* f = findField(field, form, std::string("0"), std::to_string(ret));
    return f ? valueOf(f) : "(absent)";
  }
};

TEST_F(SpouseReturn, ForwardFromTheQuestionAddsTheSpouse) {
  marriedPrincipal();
  EXPECT_EQ(forward(), std::make_pair(std::string("I2mn1"), 1));
  Engine& e = engine();
  EXPECT_EQ(e.taxpayerNumber, 2);
  EXPECT_EQ(e.currTaxpayer, 1);
  for (int ret : {0, 1}) {
    EXPECT_TRUE(flagSet(ret, "spouse_together")) << ret;
    EXPECT_TRUE(flagNode(ret, "spouse_together")->disabled) << ret;
    EXPECT_FALSE(flagSet(ret, "only_person")) << ret;
  }
  EXPECT_TRUE(tree(1).getShowed("I2mn2"));
  EXPECT_EQ(engine().maritalStatus, 10);
  EXPECT_EQ(stored("married", "ID", 1), "X");
  EXPECT_EQ(stored("first_name", "ID", 1), "Ann");
  EXPECT_EQ(stored("city", "ID", 1), "Kingston");
  EXPECT_EQ(stored("dec31_province", "ID", 1), "ON");
  EXPECT_EQ(e.taxpayer(1).form("APPENDIX")->formDatas.size(), 1u) << "the spouse's one APPENDIX";
  // No spouse date of birth: the spouse's return gets zeros, not blanks.
  EXPECT_EQ(num("DOB_year", "ID", 0, 1), 0);
  EXPECT_EQ(stored("DOB_month", "ID", 1), "0");
  // No net income given for the spouse: the spouse amount is claimed.
  EXPECT_EQ(stored("claim30300", "T1", 0), "X");
  EXPECT_TRUE(platform.formSpouseEnabled);
  EXPECT_EQ(platform.taxpayerTitles.back(), std::make_pair(1, std::string("Taxpayer 2")));
  EXPECT_EQ(platform.statuses.front(), "Please wait. The system is adding a new taxpayer...");
  // The province's forms come into use in the spouse's return, but not the
  // worksheet of a particular credit or the multiple-jurisdiction variants.
  formlist& list = *e.taxpayer(1).formList;
  int provincial = 0;
  for (int i = 0; i < list.iFormcount; ++i) {
    const std::string& name = list.getForm(i);
    if (name.compare(0, 2, "ON") != 0) continue;
    const bool kept = name == "ON-WSA" || (name.size() > 2 && name.substr(name.size() - 2) == "MJ");
    EXPECT_EQ(list.getFormUsed(i), !kept) << name;
    ++provincial;
  }
  EXPECT_GT(provincial, 3);
}

TEST_F(SpouseReturn, NotAddedWithoutTheAnswerOrASpouse) {
  marriedPrincipal();
  setFlag(0, "spouse_together", false);
  EXPECT_EQ(forward(), std::make_pair(std::string("I2mn5"), 0));
  EXPECT_EQ(engine().taxpayerNumber, 1);
}

TEST_F(SpouseReturn, ZerosTheCoupleAmountsThePrincipalCarries) {
  marriedPrincipal("BC");
  use("BC479");
  EXPECT_TRUE(enter("BC479", "line60330", "150"));
  forward();
  EXPECT_EQ(stored("line60330", "BC479", 1), "0");
  EXPECT_EQ(num("line60330", "BC479", 0, 0), 150);
}

TEST_F(SpouseReturn, MarriedDuringTheYear) {
  marriedPrincipal();
  use("APPENDIX");
  EXPECT_TRUE(enter("APPENDIX", "marriageChange", "X"));
  EXPECT_TRUE(enter("APPENDIX", "marriedThisYear", "X"));
  EXPECT_TRUE(enter("S6", "line38102_yes", "X"));
  forward();
  EXPECT_EQ(engine().maritalStatus, 11);
  EXPECT_EQ(stored("marriedThisYear", "APPENDIX", 1), "X");
  EXPECT_EQ(stored("marriageChange", "APPENDIX", 1), "X");
  EXPECT_EQ(stored("line38102_yes", "S6", 1), "");
  EXPECT_EQ(stored("line38101_yes", "S6", 1), "X");
  EXPECT_EQ(stored("line38101_yes", "S6", 0), "X");
}

}  // namespace
}  // namespace ledger
