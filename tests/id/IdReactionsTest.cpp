// Form "ID": what a change of one of its fields does elsewhere. Each entry is
// made as the editor makes it; prompts are answered through the scripted
// message boxes.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/model/FieldAccess.h"
#include "interview/model/InterviewPages.h"
#include "tests/id/IdFixture.h"

namespace ledger::testing {
namespace {

const char* const kMarital[] = {"married", "common_law", "widowed", "divorced", "separated", "single"};


class IdReactionTest : public IdTest {
 protected:
  std::string ticked() {
    std::string out;
    for (const char* b : kMarital)
      if (!disp(b, "ID").empty()) out += std::string(out.empty() ? "" : ",") + b;
    return out;
  }
};

TEST_F(IdReactionTest, YesNoPairsAndMaritalBoxesAreExclusive) {
  enter("ID", "sameAddress_no", "X");
  enter("ID", "sameAddress_yes", "X");
  EXPECT_EQ(disp("sameAddress_no", "ID"), "");
  enter("ID", "sameAddress_yes", "");  // emptying a box never ticks the other
  EXPECT_EQ(disp("sameAddress_no", "ID"), "");
  enter("ID", "citizen_yes", "X");
  enter("ID", "citizen_no", "X");
  EXPECT_EQ(disp("citizen_yes", "ID"), "");
  EXPECT_EQ(disp("citizen_no", "ID"), "X");

  enter("ID", "married", "X");
  enter("ID", "widowed", "x");  // a small x counts
  EXPECT_EQ(ticked(), "widowed");
  EXPECT_FALSE(enter("ID", "divorced", "Y"));  // any other mark is refused
  EXPECT_EQ(ticked(), "widowed");
}

TEST_F(IdReactionTest, ForeignPropertyPointsToTheT1135Command) {
  enter("ID", "foreign_property_no", "X");
  platform.clear();
  enter("ID", "foreign_property_yes", "X");
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"You can now send form T1135 to CRA by using menu Tax Return->NETFILE "
                                     "Options->Directly Send T1135 to CRA."});
  EXPECT_EQ(disp("foreign_property_no", "ID"), "");
}

TEST_F(IdReactionTest, CoupleKeepsTheSavedMaritalStatus) {
  makeCouple();
  EXPECT_TRUE(enter("ID", "common_law", "X"));
  platform.maritalStatus = 21;  // common-law, married this year
  platform.clear();
  enter("ID", "single", "X");
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"You cannot change marital status since you have spousal return."});
  EXPECT_EQ(ticked(), "common_law");
  // Nothing further runs: the claim of the spouse amount is left alone.
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  enter("ID", "widowed", "X");
  EXPECT_EQ(disp("claim30300", "T1"), "X");
  EXPECT_EQ(ticked(), "common_law");
}

// The survivor of a spouse whose final return shares the file (its ID gives
// the date of death 2019-07-15) is widowed on December 31: the box is
// taken, and the couple's claims stay. Any other status is still held to
// the couple's, and the final return itself is held as before.
TEST_F(IdReactionTest, SurvivorOfASpouseWhoDiedIsWidowed) {
  const char* const kLock = "You cannot change marital status since you have spousal return.";
  makeCouple();
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "married", "X", 0, 1));
  platform.maritalStatus = 10;
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_TRUE(enter("ID", "deceased_year", "2019", 0, 1));
  EXPECT_TRUE(enter("ID", "deceased_month", "7", 0, 1));
  // Half a date of death is no death: the lock holds.
  platform.clear();
  enter("ID", "widowed", "X");
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{kLock});
  EXPECT_EQ(ticked(), "married");

  EXPECT_TRUE(enter("ID", "deceased_day", "15", 0, 1));
  platform.clear();
  enter("ID", "widowed", "X");
  EXPECT_TRUE(platform.alertTexts().empty());
  EXPECT_EQ(ticked(), "widowed");
  EXPECT_EQ(disp("claim30300", "T1"), "X");
  enter("ID", "single", "X");
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{kLock});
  EXPECT_EQ(ticked(), "married");
  platform.clear();
  enter("ID", "widowed", "X");
  enter("ID", "married", "X");  // and back to the couple's status
  EXPECT_TRUE(platform.alertTexts().empty());
  EXPECT_EQ(ticked(), "married");

  // The deceased's own return has no spouse who died: held to married.
  engine().currTaxpayer = 1;
  enter("ID", "widowed", "X", 0, 1);
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{kLock});
  EXPECT_EQ(disp("married", "ID", 0, 1), "X");
  EXPECT_EQ(disp("widowed", "ID", 0, 1), "");
  engine().currTaxpayer = 0;
}

TEST_F(IdReactionTest, MarriedOnASingleReturn) {
  ASSERT_TRUE(enter("ID", "dec31_province", "MB"));
  EXPECT_TRUE(enter("APPENDIX", "marriedLastYear", "X"));
  EXPECT_TRUE(enter("APPENDIX", "currYearSeparation", "X"));
  EXPECT_TRUE(enter("ID", "spouse_net_income", "20000"));
  platform.clear();
  enter("ID", "married", "X");
  EXPECT_EQ(disp("claim30300", "T1"), "X");
  // Schedule 14 claims the spouse too: Manitoba's 2019 spouse amount.
  EXPECT_EQ(num("line60101", "S14"), 121);
  EXPECT_EQ(num("line7", "MB479"), 195);
  EXPECT_EQ(disp("marriedLastYear", "APPENDIX"), "");
  EXPECT_EQ(disp("currYearSeparation", "APPENDIX"), "");
  EXPECT_TRUE(platform.alerts.empty());
}

TEST_F(IdReactionTest, CommonLawWithoutSpouseIncomeLeavesTheClaimAsItWas) {
  for (const char* claim : {"", "X"}) {
    boot();
    ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
    EXPECT_TRUE(enter("T1", "claim30300", claim));
    EXPECT_TRUE(enter("ID", "spouse_net_income", "0"));
    enter("ID", "common_law", "X");
    EXPECT_EQ(disp("claim30300", "T1"), claim);
    EXPECT_EQ(num("line60101", "S14"), 0);
  }
}

TEST_F(IdReactionTest, SingleClearsTheSpouseAmounts) {
  // The schedules' spouse amounts, marked as spouse fields.
  for (const char* form : {"S2", "ON(S2)", "YT(S2)"}) use(form);
  for (const char* form : {"S2", "ON(S2)", "YT(S2)"})
    if (FieldData* f = findField("line59020", form, "0", "0")) spouseFieldOf(f) = true;
  spouseFieldOf(findField("line35700", "S2", "0", "0")) = true;
  use("NT479");
  // Married first, as the spouse amounts ask.
  EXPECT_TRUE(enter("ID", "married", "X"));
  EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1950"));
  EXPECT_TRUE(enter("S2", "line35700", "8000"));
  EXPECT_TRUE(enter("ON(S2)", "line59020", "400"));
  EXPECT_TRUE(enter("YT(S2)", "line59020", "400"));
  EXPECT_TRUE(enter("T1", "claim30300", "X"));
  EXPECT_TRUE(enter("S14", "line60101", "250"));
  EXPECT_TRUE(enter("PE428", "line63370", "0"));  // not claimed with line 63360
  EXPECT_TRUE(enter("PE428", "line63360", "100"));
  EXPECT_TRUE(enter("NT479", "line62480", "100"));
  EXPECT_TRUE(enter("APPENDIX", "singleThisYear", "X"));
  enter("ID", "married", "X");
  enter("ID", "single", "X");
  EXPECT_EQ(ticked(), "single");
  EXPECT_EQ(disp("claim30300", "T1"), "");
  EXPECT_EQ(num("line60101", "S14"), 0);
  EXPECT_EQ(num("line63360", "PE428"), 0);
  EXPECT_EQ(num("line62480", "NT479"), 0);
  EXPECT_EQ(disp("singleThisYear", "APPENDIX"), "");
  EXPECT_EQ(num("line35700", "S2"), 0);
  EXPECT_EQ(disp("line35700", "S2"), "");  // shown blank
  EXPECT_EQ(num("line59020", "ON(S2)"), 0);
  // Yukon's schedule is cleared like the others: an amount entered for a
  // spouse must not stay on the return of a single taxpayer.
  EXPECT_EQ(num("line59020", "YT(S2)"), 0);
  EXPECT_EQ(disp("line59020", "YT(S2)"), "");
}

struct BirthYear {
  const char* year;
  // Which of T1272 line61770, BC479 line60330, YT479 line63810, NS428
  // line61950, NT479 line7 are zeroed.
  bool t1272, bc479, yt479, ns428, nt479;
};

class IdBirthYearTest : public IdTest, public ::testing::WithParamInterface<BirthYear> {};

TEST_P(IdBirthYearTest, AgeCreditsOfTheYoung) {
  const BirthYear& b = GetParam();
  const std::pair<const char*, const char*> credits[] = {
      {"T1272", "line61770"}, {"BC479", "line60330"}, {"YT479", "line63810"}, {"NS428", "line61950"}, {"NT479", "line7"}};
  // The credits are entered for a taxpayer born in 1970, whose year then changes.
  enter("ID", "DOB_year", "1970");
  for (const auto& [form, field] : credits) {
    use(form);
    EXPECT_TRUE(enter(form, field, "100"));
  }
  enter("ID", "DOB_year", b.year);
  const bool zeroed[] = {b.t1272, b.bc479, b.yt479, b.ns428, b.nt479};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(num(credits[i].second, credits[i].first), zeroed[i] ? 0 : 100) << credits[i].first;
}

INSTANTIATE_TEST_SUITE_P(
    Years, IdBirthYearTest,
    ::testing::Values(BirthYear{"2006", true, true, true, true, true},     // after 2005: all
                      BirthYear{"2005", true, false, true, false, true},   // after 2001 and 2000
                      BirthYear{"2002", true, false, true, false, true},
                      BirthYear{"2001", false, false, true, false, false},  // after 2000 only
                      BirthYear{"2000", false, false, false, false, false},
                      BirthYear{"", true, false, true, false, false}));     // no year

// British Columbia's sales tax credit is preset when BC479 comes into use,
// but not for a child under 14 nor for a person who died in the year, whose
// dates were given before the form came into use.
TEST_F(IdTest, SalesTaxCreditIsNotPresetForWhomItIsBarred) {
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> dates;
    double line60330;
  } cases[] = {
      {"adult", {{"DOB_year", "1970"}}, 75},
      {"born_2006", {{"DOB_year", "2006"}}, 0},
      {"died_2019_07_15", {{"DOB_year", "1950"}, {"deceased_year", "2019"}, {"deceased_month", "7"}, {"deceased_day", "15"}}, 0},
      {"date_of_death_without_its_day", {{"DOB_year", "1950"}, {"deceased_year", "2019"}, {"deceased_month", "7"}}, 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    for (const auto& [field, value] : c.dates) EXPECT_TRUE(enter("ID", field, value));
    ASSERT_FALSE(inUse("BC479"));
    use("BC479");
    EXPECT_DOUBLE_EQ(num("line60330", "BC479"), c.line60330);
  }
}

struct SpouseBirth {
  const char* year;
  double line35200;  // from 500
  double line35700;  // from 9,000
  double ab59070;    // from 20,000
  double nu59070;    // from 13,000
};

class IdSpouseBirthTest : public IdTest, public ::testing::WithParamInterface<SpouseBirth> {};

TEST_P(IdSpouseBirthTest, SpouseAgeAmountsAreZeroedAndCapped) {
  const SpouseBirth& s = GetParam();
  for (const char* form : {"S2", "AB(S2)", "NU(S2)", "SK(S2)", "YT(S2)"}) use(form);
  // Amounts above the caps the reaction applies, which no entry accepts (and
  // none of them is accepted before the marital status and the spouse's year).
  set("S2", "line35200", "500");
  set("S2", "line35700", "9000");
  set("AB(S2)", "line59070", "20000");
  set("AB(S2)", "line59020", "300");
  set("NU(S2)", "line59070", "13000");
  set("SK(S2)", "line59030", "200");
  set("YT(S2)", "line59020", "250");
  set("YT(S2)", "line59070", "9000");
  // An entry reacts only when it changes the field: clearing needs a year first.
  if (!*s.year) { EXPECT_TRUE(enter("ID", "spouse_DOB_year", "1990")); }
  enter("ID", "spouse_DOB_year", s.year);
  EXPECT_EQ(num("line35200", "S2"), s.line35200);
  EXPECT_EQ(num("line59020", "AB(S2)"), s.line35200 == 0 ? 0 : 300);
  EXPECT_EQ(num("line59030", "SK(S2)"), s.line35200 == 0 ? 0 : 200);
  EXPECT_EQ(num("line59020", "YT(S2)"), s.line35200 == 0 ? 0 : 250);  // Yukon's too
  EXPECT_EQ(num("line59070", "YT(S2)"), s.line35700);                 // capped at 8,416 as on S2
  EXPECT_EQ(num("line35700", "S2"), s.line35700);
  EXPECT_EQ(num("line59070", "AB(S2)"), s.ab59070);
  EXPECT_EQ(num("line59070", "NU(S2)"), s.nu59070);
}

INSTANTIATE_TEST_SUITE_P(
    Years, IdSpouseBirthTest,
    ::testing::Values(SpouseBirth{"1950", 500, 8416, 14940, 13000},  // 65 or older: capped only
                      SpouseBirth{"1954", 500, 8416, 14940, 13000},
                      SpouseBirth{"1960", 0, 8416, 14940, 13000},  // under 65: zeroed and capped
                      SpouseBirth{"2001", 0, 8416, 14940, 13000},
                      SpouseBirth{"2003", 0, 9000, 20000, 13000},  // under 18: nothing capped
                      SpouseBirth{"", 0, 8416, 14940, 13000}));

TEST_F(IdReactionTest, SpouseBirthYearFromTheOtherReturnCapsThisReturnsSchedule) {
  makeCouple();
  use("S2", 0);
  use("S2", 1);
  set("S2", "line35700", "9000", 0, 0);
  set("S2", "line35700", "9000", 0, 1);
  EXPECT_TRUE(enter("ID", "DOB_year", "1960", 0, 1));  // the spouse's own birth year
  EXPECT_EQ(num("spouse_DOB_year", "ID", 0, 0), 1960);
  EXPECT_EQ(num("line35700", "S2", 0, 0), 8416);
  EXPECT_EQ(num("line35700", "S2", 0, 1), 9000);
}

TEST_F(IdReactionTest, NamesRenameTheReturnInTheNavigator) {
  enter("ID", "first_name", "John");
  enter("ID", "last_name", "Smith");
  ASSERT_FALSE(platform.taxpayerTitles.empty());
  EXPECT_EQ(platform.taxpayerTitles.back(), (std::pair<int, std::string>{0, "John Smith"}));
  makeCouple();
  enter("ID", "first_name", "Ann", 0, 1);
  enter("ID", "first_name", "", 0, 1);
  EXPECT_EQ(platform.taxpayerTitles.back(), (std::pair<int, std::string>{1, "Taxpayer 2"}));
}

TEST_F(IdReactionTest, SpouseIncomeClaimsTheSpouseAmount) {
  EXPECT_TRUE(enter("ID", "married", "X"));
  enter("ID", "spouse_net_income", "5000");
  EXPECT_EQ(disp("claim30300", "T1"), "X");
  // No province of residence yet: the spouse line keeps its claim mark.
  EXPECT_EQ(num("line60101", "S14"), 1);
  EXPECT_TRUE(enter("S14", "line60101", "100"));
  enter("ID", "spouse_net_income", "");
  EXPECT_EQ(disp("claim30300", "T1"), "");
  EXPECT_EQ(num("line60101", "S14"), 0);

  // On a couple's file, only when the other return does not claim it.
  makeCouple();
  EXPECT_TRUE(enter("T1", "claim30300", "X", 0, 1));
  enter("ID", "spouse_net_income", "5000");
  EXPECT_EQ(disp("claim30300", "T1"), "");
}

TEST_F(IdReactionTest, EntryDayRemindsOfTheNewcomerIncome) {
  enter("ID", "entry_day", "15");
  EXPECT_EQ(lastAlert(), "Make sure to enter different types of income at section Newcomers to Canada on form APPENDIX.");
  platform.clear();
  enter("ID", "entry_day", "");
  EXPECT_TRUE(platform.alerts.empty());
}

TEST_F(IdReactionTest, OnlineMailTermsMustBeAccepted) {
  const std::pair<AlertAnswer, const char*> cases[] = {{AlertAnswer::Yes, "ann@example.com"},
                                                       {AlertAnswer::No, ""}};
  for (const auto& [answer, kept] : cases) {
    EXPECT_TRUE(enter("ID", "email_address", ""));
    platform.clear();
    platform.answer(answer);
    enter("ID", "email_address", "ann@example.com");
    ASSERT_EQ(platform.alerts.size(), 1u);
    const auto& a = platform.alerts[0];
    EXPECT_EQ(a.title, "Go green by going online!");
    EXPECT_EQ(a.yesButton, "I agree");
    EXPECT_EQ(a.noButton, "I don't agree");
    EXPECT_EQ(a.text.rfind("By providing an email address, I understand I am registering for online mail", 0), 0u);
    EXPECT_NE(a.text.find("\n\nTerms and Conditions\n\n"), std::string::npos);
    EXPECT_EQ(disp("email_address", "ID"), kept);
  }
}

TEST_F(IdReactionTest, SINOfADeceasedPersonIsConfirmed) {
  const char kAsk[] = "Ensure the SIN information is for the deceased person.";
  // SIN entered after the date of death.
  enter("ID", "deceased_year", "2019");
  platform.answer(AlertAnswer::No);
  enter("ID", "SIN", "046454286");
  EXPECT_EQ(lastAlert(), kAsk);
  EXPECT_EQ(disp("SIN", "ID"), "");
  platform.answer(AlertAnswer::Yes);
  enter("ID", "SIN", "046454286");
  EXPECT_EQ(disp("SIN", "ID"), "046-454-286");
  // Date of death entered after the SIN.
  boot();
  platform.clear();
  enter("ID", "SIN", "046454286");
  EXPECT_TRUE(platform.alerts.empty());
  platform.answer(AlertAnswer::No);
  enter("ID", "deceased_year", "2019");
  EXPECT_EQ(lastAlert(), kAsk);
  EXPECT_EQ(disp("SIN", "ID"), "");
}

TEST_F(IdReactionTest, ProvinceChangeFollowsThroughFormsWindowsAndInterview) {
  EXPECT_TRUE(enter("APPENDIX", "spouseNonResident", "X"));
  use("AB428");
  EXPECT_TRUE(enter("T2203", "column2_BC", "1000"));  // income allocated to British Columbia
  InterviewPages& pages = *engine().taxpayer(0).interviewPages;
  pages.currPage = pages.findPage2("I5mn1");
  ASSERT_NE(pages.currPage, nullptr);
  platform.nextPages = {{"I4mn30", "I4mn31"}};
  platform.clear();

  enter("ID", "dec31_province", "ON");
  EXPECT_EQ(engine().currProvince, "ON");
  EXPECT_EQ(disp("spouseNonResident", "APPENDIX"), "");
  EXPECT_NE(std::find(engine().visitedProvince.begin(), engine().visitedProvince.end(), "ON"),
            engine().visitedProvince.end());
  EXPECT_TRUE(inUse("ON428"));
  EXPECT_TRUE(inUse("ON479"));
  EXPECT_TRUE(inUse("S14"));
  EXPECT_FALSE(inUse("AB428"));
  EXPECT_FALSE(inUse("S10"));
  // A return that is not multiple-jurisdiction never brings another
  // jurisdiction's credit form in, whatever T2203 still holds.
  EXPECT_FALSE(inUse("BC479"));
  EXPECT_GE(platform.formListRebuilds, 1);
  EXPECT_EQ(platform.nextPageRequests, std::vector<std::string>{"I4mn30"});
  EXPECT_EQ(platform.interviewLoads, std::vector<std::string>{"I4mn31"});
  EXPECT_TRUE(pages.getShowed("I4mn31"));
  EXPECT_EQ(platform.quickJumpHides, 1);
  EXPECT_EQ(platform.reviewCloses, 1);
  EXPECT_EQ(platform.idLoads, 1);
}

// Income allocated to other jurisdictions brings only their own credit
// forms: Yukon's two, none for the Northwest Territories or Alberta.
TEST_F(IdReactionTest, ProvinceChangeBringsTheCreditFormsOfAllocatedJurisdictions) {
  noReopenCheck("T2203's columns stored without their reaction: no multiple-jurisdiction form is in use, "
                "which opening the file puts right");
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  EXPECT_TRUE(enter("T2203", "column2_YT", "300"));
  EXPECT_TRUE(enter("T2203", "column3_NT", "500"));
  EXPECT_TRUE(enter("T2203", "column2_AB", "200"));
  EXPECT_TRUE(enter("T2203", "column2_ON", "100"));  // the new province of residence itself
  enter("ID", "dec31_province", "ON");
  EXPECT_TRUE(inUse("YT479"));
  EXPECT_TRUE(inUse("YT(S14)"));
  EXPECT_FALSE(inUse("NT479"));
  EXPECT_FALSE(inUse("AB479"));
  EXPECT_TRUE(inUse("ON479"));    // as the province of residence
  EXPECT_TRUE(inUse("ON479-A"));
}

TEST_F(IdReactionTest, InterviewMovesOnlyFromPagesTheNewProvinceNoLongerFits) {
  const std::pair<const char*, bool> cases[] = {
      {"I4mn40ON", false},  // a page of the new province
      {"I4mn43ON", false},
      {"I4mn40AB", true},   // a page of another province
      {"I5mn1", true},      // a later part of the interview
      {"I4mn30", false},    // the province question itself
  };
  for (const auto& [page, moves] : cases) {
    boot();
    platform.clear();
    InterviewPages& pages = *engine().taxpayer(0).interviewPages;
    // Province pages join the tree with their province: stand one up here.
    const auto standing = InterviewPages::newPage(page, "", "", &pages);
    pages.currPage = standing.get();
    platform.nextPages = {{"I4mn30", "I4mn31"}};
    enter("ID", "dec31_province", "ON");
    EXPECT_EQ(platform.interviewLoads.size(), moves ? 1u : 0u) << page;
  }
}

}  // namespace
}  // namespace ledger::testing
