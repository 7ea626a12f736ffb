// Last year's files carried forward into this year's return: every value
// taken over is checked against what it must be, worked out by hand from
// the fixtures in data/.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <utility>

#include "app/core/SpouseReturn.h"
#include "engine/model/Dates.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "storage/WorkBook.h"
#include "tests/carryforward/CarryFixture.h"

namespace ledger::testing {
namespace {

TEST_F(CarryTest, ASingleReturnTakesOverIdentificationBalancesAndTheSummary) {
  carry(data("single.X18"));
  // The terms of online mail, as the e-mail address comes in, then the
  // closing note: last year's oldest farm row (11) has no row this year but
  // has not run out.
  ASSERT_EQ(platform.alertTexts().size(), 2u) << platform.alertsSaid();
  EXPECT_EQ(platform.alertTexts()[0].rfind("By providing an email address", 0), 0u);
  const std::string note = closingNote();
  EXPECT_TRUE(names(note, "Field farm_amount1 of last year's form LOSS: its balance of 11.00 can still be claimed in "
                          "2019"))
      << note;
  EXPECT_EQ(std::count(note.begin(), note.end(), '\n'), 1) << "one note: " << note;

  // Identification, as entered last year.
  EXPECT_EQ(disp("first_name", "ID"), "ANNA");
  EXPECT_EQ(disp("last_name", "ID"), "KOWALSKI");
  EXPECT_EQ(disp("street", "ID"), "12 MAPLE ST");
  EXPECT_EQ(disp("PO_box", "ID"), "44");
  EXPECT_EQ(disp("city", "ID"), "CALGARY");
  EXPECT_EQ(disp("prov", "ID"), "AB");
  EXPECT_EQ(disp("postal_code", "ID"), "T2P1J9");
  EXPECT_EQ(getFieldValue("SIN", "ID", "0", "0").text(), "046454286");
  EXPECT_EQ(num("DOB_year", "ID"), 1961);
  EXPECT_EQ(num("DOB_month", "ID"), 4);
  EXPECT_EQ(num("DOB_day", "ID"), 17);
  EXPECT_EQ(disp("language_english", "ID"), "X");
  EXPECT_EQ(disp("email_address", "ID"), "anna@example.com");
  EXPECT_EQ(disp("single", "ID"), "X");
  EXPECT_EQ(disp("dec31_province", "ID"), "AB");
  EXPECT_EQ(disp("curr_province", "ID"), "AB");
  EXPECT_EQ(disp("rural_route", "ID"), "") << "the rural route is not carried";
  EXPECT_EQ(disp("dec31_province_prior", "CARRY"), "AB");

  const Held amounts[] = {
      // Carry-forward balances: what last year left for this year.
      {"CARRY", "RRSP1", 3100},
      {"CARRY", "moving1", 450},
      {"CARRY", "GST1", 0},
      {"CARRY", "federalTuition1", 1200},
      {"CARRY", "provincialTuition1", 1300},
      {"CARRY", "CNIL1", 700},
      {"CARRY", "CNIL3", 800},
      {"CARRY", "IR", 0.625},
      {"CARRY", "AMT1", 90},
      // Limited partnership: 100 claimed from the older row of 250.
      {"LOSS", "limit_amount8687", 150},
      {"LOSS", "limit_amount1", 400},
      // Non-capital: 500 claimed uses up row 1 (300) and 200 of row 2; the
      // rows move one year and last year's new loss (T1A) is the newest.
      {"LOSS", "nonCapital_amount1", 200},
      {"LOSS", "nonCapital_amount2", 1000},
      {"LOSS", "nonCapital_amount3", 0},
      {"LOSS", "nonCapital_amount9", 77},
      {"LOSS", "nonCapital_amount10", 900},
      // Farm: nothing claimed, row 1 (11) has no row left and is named, row
      // 2 moves to row 1.
      {"LOSS", "farm_amount1", 22},
      {"LOSS", "farm_amount2", 0},
      {"LOSS", "farm_amount10", 80},
      {"LOSS", "restrictFarm_amount1", 0},
      {"LOSS", "restrictFarm_amount10", 3},
      // Net capital losses stay in place at their original amounts:
      // 750 / 0.75, 300 / (2/3), 1,250 x 62.5 x 2 / 100, row 5 plus T1A.
      {"LOSS", "capital_amount1_1", 100},
      {"LOSS", "capital_amount2_1", 1000},
      {"LOSS", "capital_amount3_1", 450},
      {"LOSS", "capital_amount4_1", 1562.5},
      {"LOSS", "capital_amount5_1", 100},
      // Listed personal property: 10 claimed uses up row 1 exactly.
      {"LOSS", "personal_amount1", 35},
      {"LOSS", "personal_amount2", 0},
      {"LOSS", "personal_amount7", 5},
      // Donations: 150 left covers last year's 100 and 50 of the 80 before.
      {"DONATION", "chart03_amount1", 0},
      {"DONATION", "chart03_amount3", 0},
      {"DONATION", "chart03_amount4", 50},
      {"DONATION", "chart03_amount5", 100},
      // U.S.: 30 + 10 left covers last year's 25 and 15 of the 20 of row 4.
      {"DONATION", "chart03_amount5_1", 25},
      {"DONATION", "chart03_amount4_1", 0},
      {"DONATION", "chart03_amount3_1", 15},
      {"DONATION", "chart03_amount1_1", 0},
      // Column 4 of the summary: last year's lines.
      {"SUM", "employment_income4", 53500.25},
      {"SUM", "pension_income4", 3000},
      {"SUM", "other_income4", 15.5},
      {"SUM", "total_income4", 56515.75},
      {"SUM", "EI4", 0},
      {"SUM", "federal_credits4", 2610.40},
      {"SUM", "provincial_credits4", 2036.37},
      {"SUM", "balance4", -1234.56},
  };
  for (const Held& x : amounts) EXPECT_NEAR(num(x.field, x.form), x.amount, 1e-9) << x.form << " " << x.field;

  EXPECT_FALSE(thisWorkBook().saved);
  ASSERT_FALSE(platform.taxpayerTitles.empty());
  EXPECT_EQ(platform.taxpayerTitles.back(), std::make_pair(0, std::string("ANNA KOWALSKI")));
  EXPECT_NE(std::find(engine().visitedProvince.begin(), engine().visitedProvince.end(), "AB"),
            engine().visitedProvince.end());
}

TEST_F(CarryTest, TheSameFileCarriedForwardAgainChangesNothing) {
  carry(data("single.X18"));
  const std::string once = snapshot();
  carry(data("single.X18"));
  EXPECT_EQ(snapshot(), once);
  // Last year's new net capital loss is in the newest row once.
  EXPECT_EQ(num("capital_amount5_1", "LOSS"), 100);
}

TEST_F(CarryTest, LastYearsNewCapitalLossIsCountedOnceWhenEveryOlderRowIsUsedUp) {
  // 2,000 claimed last year uses up all five rows (100 + 200 + 300 + 400 +
  // 500): what is left is last year's new loss alone, however often the
  // file is carried forward.
  const std::string path = file(
      "capital.X18",
      "<file><return><form name=\"LOSS\"><formData index=\"1\">"
      "<field name=\"capital_thisyear\" type=\"0\">2000</field>"
      "<field name=\"capital_amount1\" type=\"0\">100</field>"
      "<field name=\"capital_amount2\" type=\"0\">200</field>"
      "<field name=\"capital_amount3\" type=\"0\">300</field>"
      "<field name=\"capital_amount4\" type=\"0\">400</field>"
      "<field name=\"capital_amount5\" type=\"0\">500</field>"
      "</formData></form><form name=\"T1A\"><formData index=\"1\">"
      "<field name=\"sectionIII_result\" type=\"1\">60.00</field>"
      "</formData></form></return></file>");
  carry(path);
  EXPECT_EQ(num("capital_amount5_1", "LOSS"), 60);
  carry(path);
  EXPECT_EQ(num("capital_amount5_1", "LOSS"), 60);
  EXPECT_EQ(num("capital_amount1_1", "LOSS"), 0);
}

// A year-2000 balance carried from a file with no rate on CARRY is converted
// at that year's highest rate (1,250 x 0.75 x 2 = 1,875), the rate LOSS uses
// to convert it back (1,875 / 1.5 = 1,250): nothing is dropped.
TEST_F(CarryTest, AYear2000BalanceWithNoRateCarriesAtTheHighestRate) {
  carry(file("norate.X18",
             "<file><return><form name=\"LOSS\"><formData index=\"1\">"
             "<field name=\"capital_amount4\" type=\"0\">1250</field>"
             "</formData></form></return></file>"));
  EXPECT_EQ(num("capital_amount4_1", "LOSS"), 1875);
  EXPECT_EQ(num("capital_amount4", "LOSS"), 1250);
}

// An entered rate of 0 still gives 0.
TEST_F(CarryTest, AYear2000BalanceWithAZeroRateCarriesNothing) {
  carry(file("zerorate.X18",
             "<file><return><form name=\"LOSS\"><formData index=\"1\">"
             "<field name=\"capital_amount4\" type=\"0\">1250</field>"
             "</formData></form><form name=\"CARRY\"><formData index=\"1\">"
             "<field name=\"IR\" type=\"0\">0</field></formData></form></return></file>"));
  EXPECT_EQ(num("capital_amount4_1", "LOSS"), 0);
}

TEST_F(CarryTest, AnEnteredProvinceStaysWhileLastYearsIsStillRecorded) {
  ASSERT_TRUE(enter("ID", "dec31_province", "ON"));
  carry(data("single.X18"));
  EXPECT_EQ(disp("dec31_province", "ID"), "ON");
  EXPECT_EQ(disp("dec31_province_prior", "CARRY"), "AB");
}

TEST_F(CarryTest, AFiledReturnGetsTodayAsItsAmendmentDate) {
  set("ID", "returnNetfiled", "2019-04-30");
  carry(data("single.X18"));
  EXPECT_EQ(disp("returnAmended", "ID"), todayEST().text());
}

TEST_F(CarryTest, ACoupleFileAsksWhichReturnAndBringsDependantsAndStatements) {
  platform.answer(AlertAnswer::Yes);
  carry(data("couple.X18"));
  ASSERT_FALSE(platform.alerts.empty());
  const auto& ask = platform.alerts.front();
  EXPECT_EQ(ask.title, " ");
  EXPECT_EQ(ask.text, "Two taxpayers found in file \n    " + data("couple.X18") +
                          ".\nPlease select the taxpayer that you want to load into current tax return.");
  EXPECT_EQ(ask.yesButton, "ANNA KOWALSKI(046-454-286)");
  EXPECT_EQ(ask.noButton, "PIOTR KOWALSKI(130-692-544)");
  // Anna's return of the file holds no balances, losses, donations or
  // return: the closing note says those forms were left as they are.
  ASSERT_EQ(platform.alerts.size(), 2u);
  for (const char* form : {"no form CARRY", "no form LOSS or T1A", "no form DONATION", "no form T1"})
    EXPECT_NE(platform.alerts[1].text.find(form), std::string::npos) << platform.alerts[1].text;

  EXPECT_EQ(disp("first_name", "ID"), "ANNA");
  EXPECT_EQ(disp("married", "ID"), "X");

  // Three dependants, the third after a gap in last year's copy numbers.
  ASSERT_EQ(copyCount("S5A"), 3u);
  EXPECT_EQ(disp("chart2_first_name", "S5A", 0), "ADAM");
  EXPECT_EQ(disp("chart2_first_name", "S5A", 1), "EVA");
  EXPECT_EQ(disp("chart2_first_name", "S5A", 2), "JAN");
  EXPECT_EQ(disp("chart2_relationship", "S5A", 2), "parent");  // "FATHER" in last year's file
  EXPECT_EQ(disp("chart2_infirmity_yes", "S5A", 2), "X");
  EXPECT_EQ(num("chart2_year", "S5A", 1), 2008);
  EXPECT_EQ(disp("chart2_address2", "S5A", 0), "CALGARY AB");

  // The older business statements first, then last year's own.
  ASSERT_EQ(copyCount("T2125"), 4u);
  EXPECT_EQ(disp("business_name", "T2125", 0), "ANNA CONSULTING");
  EXPECT_EQ(disp("business_name", "T2125", 1), "ANNA CRAFTS");
  EXPECT_EQ(disp("business_name", "T2125", 2), "ANNA BAKERY");
  EXPECT_EQ(disp("business_name", "T2125", 3), "ANNA DESIGN");
  // Renamed fields of the professional statement.
  EXPECT_EQ(disp("city", "T2125", 0), "CALGARY");
  EXPECT_EQ(disp("main_product", "T2125", 0), "ADVICE");
  EXPECT_EQ(num("part2_line_ii", "T2125", 0), 300) << "work in progress at the end opens this year";
  EXPECT_EQ(num("fiscal_from_year", "T2125", 0), 2019);
  for (int c = 1; c < 4; ++c) {
    EXPECT_EQ(num("fiscal_from_year", "T2125", c), 2019) << c;
    EXPECT_EQ(num("fiscal_to_year", "T2125", c), 2019) << c;
    EXPECT_EQ(num("fiscal_to_month", "T2125", c), 12) << c;
    EXPECT_EQ(num("line8300", "T2125", c), 1250) << "closing inventory opens this year";
    EXPECT_EQ(num("start_UCC1", "T2125", c), 4000) << c;
    EXPECT_EQ(disp("areaA_class_number1", "T2125", c), "8") << c;
    EXPECT_EQ(num("rate1", "T2125", c), 0.2) << c;
    EXPECT_EQ(num("percentage_of_partnership", "T2125", c), 1) << c;
    EXPECT_EQ(disp("last_year_business_no", "T2125", c), "") << "last year's answer is not taken over";
    EXPECT_EQ(disp("line8299", "T2125", c), "") << "the year's amounts start empty";
  }

  // Two rental statements; a year of nothing is not moved on.
  ASSERT_EQ(copyCount("T776"), 2u);
  EXPECT_EQ(disp("property1_address", "T776", 0), "5 OAK AVE");
  EXPECT_EQ(num("property1_number_of_units", "T776", 0), 2);
  EXPECT_EQ(num("percentage_of_partnership", "T776", 0), 0.5);
  EXPECT_EQ(num("from_year", "T776", 0), 2019);
  EXPECT_EQ(num("start_UCC1", "T776", 0), 150000);
  EXPECT_EQ(disp("areaA_class_number1", "T776", 0), "1");
  EXPECT_EQ(num("rate1", "T776", 0), 0.04);
  EXPECT_EQ(disp("property1_address", "T776", 1), "9 ELM RD");
  EXPECT_EQ(disp("from_year", "T776", 1), "");

  // Carried forward again: the same copies, none added.
  const std::string once = snapshot();
  platform.answer(AlertAnswer::Yes);
  carry(data("couple.X18"));
  EXPECT_EQ(snapshot(), once);
}

TEST_F(CarryTest, TheAlternateButtonTakesTheSecondReturn) {
  platform.answer(AlertAnswer::No);
  carry(data("couple.X18"));
  EXPECT_EQ(disp("first_name", "ID"), "PIOTR");
  EXPECT_EQ(getFieldValue("SIN", "ID", "0", "0").text(), "130692544");
  EXPECT_EQ(num("RRSP1", "CARRY"), 2000);
  ASSERT_EQ(copyCount("T2125"), 1u);
  EXPECT_EQ(disp("business_name", "T2125", 0), "PIOTR PLUMBING");
  EXPECT_EQ(copyCount("S5A"), 1u);
  EXPECT_EQ(disp("chart2_first_name", "S5A", 0), "");
}

TEST_F(CarryTest, FormsAlreadyInUseKeepTheUsersCopiesAndGainLastYears) {
  ASSERT_TRUE(enter("S5A", "chart2_first_name", "MARTA"));
  ASSERT_TRUE(enter("S5A", "chart2_year", "2012"));
  use("T2125");
  ASSERT_TRUE(enter("T2125", "business_name", "MY SHOP"));
  ASSERT_TRUE(enter("T2125", "fiscal_from_year", "2019"));
  platform.answer(AlertAnswer::Yes);
  carry(data("couple.X18"));

  ASSERT_EQ(copyCount("S5A"), 4u);
  EXPECT_EQ(disp("chart2_first_name", "S5A", 0), "MARTA");
  EXPECT_EQ(num("chart2_year", "S5A", 0), 2012);
  EXPECT_EQ(disp("chart2_first_name", "S5A", 1), "ADAM");
  EXPECT_EQ(disp("chart2_first_name", "S5A", 3), "JAN");

  ASSERT_EQ(copyCount("T2125"), 5u);
  EXPECT_EQ(disp("business_name", "T2125", 0), "MY SHOP");
  EXPECT_EQ(disp("business_name", "T2125", 1), "ANNA CONSULTING");
  EXPECT_EQ(disp("business_name", "T2125", 2), "ANNA CRAFTS");
  EXPECT_EQ(disp("business_name", "T2125", 4), "ANNA DESIGN");
}

TEST_F(CarryTest, AFileWithoutTheIdentificationFormLeavesNameSinAndAddressAndSaysSo) {
  ASSERT_TRUE(enter("ID", "first_name", "ANNA"));
  ASSERT_TRUE(enter("ID", "street", "3 BIRCH LANE"));
  ASSERT_TRUE(enter("ID", "SIN", "046454286"));
  ASSERT_TRUE(enter("ID", "married", "X"));
  const std::string path = file("noid.X18",
                                "<file><return><form name=\"CARRY\"><formData index=\"1\">"
                                "<field name=\"RRSP3\" type=\"1\">500.00</field>"
                                "</formData></form></return></file>");
  carry(path);
  EXPECT_EQ(disp("first_name", "ID"), "ANNA");
  EXPECT_EQ(disp("street", "ID"), "3 BIRCH LANE");
  EXPECT_EQ(getFieldValue("SIN", "ID", "0", "0").text(), "046454286");
  EXPECT_EQ(disp("married", "ID"), "X");
  EXPECT_EQ(num("RRSP1", "CARRY"), 500);
  ASSERT_EQ(platform.alertTexts().size(), 1u);
  EXPECT_NE(platform.alertTexts()[0].find("holds no identification form"), std::string::npos);
}

TEST_F(CarryTest, AnotherPersonsFileIsRefusedAndChangesNothing) {
  ASSERT_TRUE(enter("ID", "SIN", "130692544"));
  const std::string before = snapshot();
  carry(data("single.X18"));
  EXPECT_EQ(snapshot(), before);
  ASSERT_EQ(platform.alertTexts().size(), 1u);
  EXPECT_EQ(platform.alertTexts()[0],
            "Different SIN found: 130692544 - 046454286\nCan't load carry forward information.\n\n"
            "First add joint spousal return if you'd like to carry forward second return of joint "
            "spouse returns.\nYou can then carry forward from the same file again.");
  EXPECT_TRUE(thisWorkBook().saved);
}

TEST_F(CarryTest, TextsOfTheFileInMessagesAreCutToALength) {
  ASSERT_TRUE(enter("ID", "SIN", "130692544"));
  const std::string longSin(5000, '7');
  const std::string path = file("long.X18", "<file><return><form name=\"ID\"><formData>"
                                            "<field name=\"SIN\">" + longSin + "</field>"
                                            "</formData></form></return><return/></file>");
  platform.answer(AlertAnswer::Yes);
  carry(path);
  ASSERT_EQ(platform.alerts.size(), 2u);
  EXPECT_LT(platform.alerts[0].yesButton.size(), 100u);
  EXPECT_LT(platform.alerts[1].text.size(), 400u);
  EXPECT_EQ(platform.alerts[1].text.rfind("Different SIN found: 130692544 - 7777", 0), 0u);
  EXPECT_EQ(getFieldValue("SIN", "ID", "0", "0").text(), "130692544");
}

TEST_F(CarryTest, TheSameSinWrittenWithDashesIsTheSamePerson) {
  ASSERT_TRUE(enter("ID", "SIN", "046454286"));
  carry(data("single.X18"));
  for (const std::string& text : platform.alertTexts()) EXPECT_EQ(text.find("SIN"), std::string::npos) << text;
  EXPECT_EQ(disp("first_name", "ID"), "ANNA");
}

TEST_F(CarryTest, TheSpousesReturnCannotTakeThePrincipalsLastYear) {
  engine().taxpayerNumber = 2;
  ASSERT_TRUE(enter("ID", "SIN", "046454286", 0, 0));
  engine().currTaxpayer = 1;
  const std::string before = snapshot();
  platform.answer(AlertAnswer::Yes);
  carry(data("couple.X18"));
  EXPECT_EQ(snapshot(), before);
  ASSERT_EQ(platform.alertTexts().size(), 2u);
  EXPECT_EQ(platform.alertTexts()[1],
            "SIN can't be the same as spouse's SIN: 046454286 - 046454286\nCan't load carry forward "
            "information.");
  engine().currTaxpayer = 0;
}

TEST_F(CarryTest, ACouplePreparedTogetherKeepsItsMaritalFields) {
  ASSERT_TRUE(enter("ID", "SIN", "046454286"));
  ASSERT_TRUE(enter("ID", "common_law", "X"));
  ASSERT_TRUE(enter("ID", "dec31_province", "AB"));
  // The spouse's ID names no province yet: it is added without a question.
  ASSERT_EQ(chooseReturn(2), ReturnChoice::Added);  // the spouse's return, now the one being prepared
  platform.answer(AlertAnswer::No);
  carry(data("couple.X18"));
  EXPECT_EQ(disp("first_name", "ID", 0, 1), "PIOTR");
  EXPECT_EQ(num("DOB_year", "ID", 0, 1), 1959);
  EXPECT_EQ(disp("married", "ID", 0, 1), "") << "last year's marital status is not taken for a couple";
  EXPECT_EQ(disp("common_law", "ID", 0, 1), "X");
  EXPECT_EQ(num("RRSP1", "CARRY", 0, 1), 2000);
  EXPECT_EQ(num("RRSP1", "CARRY", 0, 0), 0) << "the principal's return is not touched";
  engine().currTaxpayer = 0;
}

// Balances are carried only from last year's forms they are worked out
// from: a file without CARRY leaves the RRSP room typed before the carry,
// and with it Schedule 7 and the return, and says what was not carried.
TEST_F(CarryTest, AFileWithoutTheBalanceFormsLeavesWhatWasTypedAndSaysSo) {
  ASSERT_TRUE(enter("CARRY", "RRSP1", "777"));
  ASSERT_TRUE(enter("DONATION", "chart03_amount1", "120"));
  const double schedule7 = num("line20800", "T1");
  const std::string path = file("nobalances.X18",
                                "<file><return><form name=\"ID\"><formData index=\"1\">"
                                "<field name=\"first_name\" type=\"0\">ANNA</field>"
                                "</formData></form></return></file>");
  carry(path);
  EXPECT_EQ(disp("first_name", "ID"), "ANNA");
  EXPECT_EQ(num("RRSP1", "CARRY"), 777);
  EXPECT_EQ(num("chart03_amount1", "DONATION"), 120);
  EXPECT_EQ(num("line20800", "T1"), schedule7);
  ASSERT_EQ(platform.alertTexts().size(), 1u);
  const std::string note = platform.alertTexts()[0];
  for (const char* named : {"no form CARRY for this return: form CARRY was left as it is",
                            "no form LOSS or T1A for this return: form LOSS was left as it is",
                            "no form DONATION for this return", "no form T1 for this return: form SUM"})
    EXPECT_NE(note.find(named), std::string::npos) << named << "\n" << note;
}

// This year's file chosen as last year's is refused whole, by its name or
// by the five-digit lines it holds.
TEST_F(CarryTest, ATaxFileOfThisYearIsRefusedNamingTheYear) {
  ASSERT_TRUE(enter("CARRY", "RRSP1", "777"));
  const std::string body = "<file><return><form name=\"T1\"><formData index=\"1\">"
                           "<field name=\"line15000\" type=\"1\">50,000.00</field>"
                           "</formData></form><form name=\"CARRY\"><formData index=\"1\">"
                           "<field name=\"RRSP3\" type=\"1\">500.00</field></formData></form></return></file>";
  // The same line written twice is there all the same.
  std::string twice = body;
  const std::string line = "<field name=\"line15000\" type=\"1\">50,000.00</field>";
  twice.replace(twice.find(line), line.size(), line + "<field name=\"line15000\" type=\"1\">60,000.00</field>");
  for (const auto& [name, text] : {std::pair<const char*, std::string>{"thisyear.X19", body},
                                   {"renamed.X18", body},
                                   {"twice.X18", twice}}) {
    SCOPED_TRACE(name);
    platform.clear();
    carry(file(name, text));
    ASSERT_EQ(platform.alertTexts().size(), 1u);
    EXPECT_EQ(platform.alertTexts()[0], std::string("Can't load carry forward information from ") + name +
                                            ".\nIt is a tax file of 2019, this year's return, not last year's (2018).");
    EXPECT_EQ(num("RRSP1", "CARRY"), 777);
  }
}

}  // namespace
}  // namespace ledger::testing
namespace ledger::testing {
namespace {

// Each statement of last year brings every balance this year's statement
// starts from: the reserve claimed last year (deducted this year), the work
// in progress at the end, the business-use-of-home expenses it could not
// claim, the inventory adjustments last year's income included, the lease
// payments deducted before this year (line 2 plus line 8 of last year's
// chart), and the same of the statements' motor vehicle and capital cost
// child copies.
TEST_F(CarryTest, EveryBalanceAStatementTakesFromLastYearArrives) {
  carry(data("statements.X18"));
  struct Carried {
    const char* form;
    int slot;            // the child copy's place, from 1; 0 for the statement itself
    const char* field;
    double amount;       // an amount or rate (a percent as a fraction)
    const char* text;    // or a text; nullptr for an amount
  } cases[] = {
      {"T2125", 0, "part1_line_ii", 500, nullptr},
      {"T2125", 0, "part1_line_iii", 0, nullptr},  // this year's own reserve
      {"T2125", 0, "part2_line_ii", 750, nullptr},
      {"T2125", 0, "home_expense12", 420, nullptr},
      {"T2125", 0, "home_expense_subtotal3", 420, nullptr},
      {"T2125", 0, "line8300", 1250, nullptr},
      {"T2125", 0, "start_UCC1", 12000, nullptr},
      {"T2125", 0, "rate1", 0.30, nullptr},
      {"T2125", 0, "areaA_class_number1", 0, "10.1"},
      {"T2125", 0, "chartC_line2", 3000 + 2400, nullptr},
      {"T2125", 0, "chartC_line1", 0, nullptr},  // the year's lease charges
      {"T2125", 0, "chartC_line3", 0, nullptr},  // days since the lease began, this year's with them
      {"T2125", 0, "chartC_line4", 38000, nullptr},
      {"T2125", 0, "lease_year", 0, "2018"},
      {"T2125", 0, "gst", 0.05, nullptr},
      {"T2125", 0, "chartC_line2v1", 1000 + 800, nullptr},
      {"T2125", 0, "chartC_line4v1", 25000, nullptr},
      {"T2125", 0, "motor", 0, "X"},
      {"T2125", 3, "chartC_line2", 600 + 1200, nullptr},
      {"T2125", 3, "chartC_line4", 31000, nullptr},
      {"T2125", 3, "lease_year", 0, "2017"},
      {"T2125", 3, "chartA_line1", 0, nullptr},  // the year's kilometres
      {"T776", 0, "motor", 0, "X"},
      {"T776", 3, "chartC_line2", 0 + 900, nullptr},
      {"T776", 3, "chartC_line4", 29500, nullptr},
      {"T2042", 0, "line9937", 2000, nullptr},
      {"T2042", 0, "line9938", 1500, nullptr},
      {"T2042", 0, "line9941", 0, nullptr},
      {"T2042", 0, "home_expense12", 300, nullptr},
      {"T2042", 0, "areaA_partXVII_year1", 0, "1968"},
      {"T2042", 0, "areaA_partXVII_property1", 0, "BARN"},
      {"T2042", 0, "areaA_partXVII_cost1", 40000, nullptr},
      {"T2042", 0, "areaA_partXVII_rate1", 0.10, nullptr},
      {"T2042", 0, "areaA_partXVII_month1", 0, nullptr},
      {"T2042", 0, "areaA_partXVII_CCA1", 0, nullptr},
      {"T2042", 0, "chartC_line2", 500 + 700, nullptr},
      {"T2042", 0, "chartC_line2v1", 0, ""},  // no second vehicle last year
      {"T2042", 3, "chartC_line4", 45000, nullptr},
      {"T2121", 0, "home_expense12", 250, nullptr},
      {"T2121", 0, "chartC_line2", 100 + 200, nullptr},
      {"T2121", 0, "chartC_line4", 28000, nullptr},
      {"T1163", 0, "line9937", 1100, nullptr},
      {"T1163", 0, "line9938", 900, nullptr},
      {"T1163", 0, "cca", 0, "X"},
      {"T1163", 2, "areaA_class_number1", 0, "8"},
      {"T1163", 2, "rate1", 0.20, nullptr},
      {"T1163", 2, "start_UCC1", 7000, nullptr},
      {"T1163", 2, "CCA_claim1", 0, nullptr},
      {"T1163", 2, "areaA_partXVII_year1", 0, "1970"},
      {"T1163", 2, "areaA_partXVII_property1", 0, "SILO"},
      {"T1163", 2, "areaA_partXVII_cost1", 15000, nullptr},
      {"T1163", 2, "areaA_partXVII_rate1", 0.05, nullptr},
      {"T1163", 3, "chartC_line2", 200 + 400, nullptr},
      {"T1164", 0, "line9937", 50, nullptr},
      {"T1164", 0, "line9938", 60, nullptr},
      {"T1164", 2, "areaA_class_number1", 0, "10"},
      {"T1164", 2, "rate1", 0.30, nullptr},
      {"T1164", 2, "start_UCC1", 2500, nullptr},
  };
  for (const Carried& c : cases) {
    SCOPED_TRACE(std::string(c.form) + (c.slot ? " child " + std::to_string(c.slot) : "") + " " + c.field);
    ASSERT_EQ(copyCount(c.form), 1u);
    FormData* copy = engine().current().form(c.form)->copy(0);
    if (c.slot) copy = copy->childForms[static_cast<std::size_t>(c.slot - 1)];
    ASSERT_NE(copy, nullptr) << "no child copy";
    const FieldData* f = copy->field(c.field);
    ASSERT_NE(f, nullptr);
    if (c.text) {
      EXPECT_EQ(dispValueOf(f), c.text);
    } else {
      EXPECT_NEAR(numValueOf(f), c.amount, 1e-9);
    }
  }
  // The children are each statement's own: T1164's capital cost form is
  // not T1163's.
  EXPECT_NE(engine().current().form("T1163")->copy(0)->childForms[1],
            engine().current().form("T1164")->copy(0)->childForms[1]);
}

}  // namespace
}  // namespace ledger::testing
