// Self-employment income, the statements and the slips of the self-employed.
#include "tests/review/ReviewFixture.h"

#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"

namespace ledger::testing {
namespace {

using SelfEmploymentTest = ReviewTest;
using Targets = std::vector<std::string>;

// Income on two lines gives two sets of rows, and the review does not merge them even where both
// point at the same box, so ID/self_employ_province is expected twice. The eight "You entered
// field 1" rows come grouped by line: 13500 starts at index 0 and 14300 at index 4. A change in
// the number or order of questions breaks these indexes.
TEST_F(SelfEmploymentTest, EachSelfEmploymentLineAsksItsQuestions) {
  given({{"T1", "line13500", "500"}, {"T1", "line14300", "300"}});
  EXPECT_EQ(targets("You claimed self-employment income on line"),
            (Targets{"ID/self_employ_province#0", "ID/self_employ_province#0"}));
  const auto rows = reviewFor("You entered field 1");
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0].message.substr(0, 24), "You entered field 13500 ");
  EXPECT_EQ(rows[4].message.substr(0, 24), "You entered field 14300 ");
}

// The postal code sits on copy 1 of T2125 and is held against the province of residence. K2A1B1
// raises nothing in ON, but the same code is named once residence moves to QC.
TEST_F(SelfEmploymentTest, TheBusinessIsInTheProvinceOfResidence) {
  given({{"T2125", "netfile", "1", 1}, {"T2125", "postal_code", "K2A1B1", 1}, {"ID", "dec31_province", "ON"},
         {"ID", "self_employ_province", "ON"}});
  const char* start = "The first 3 characters of the postal code";
  EXPECT_TRUE(targets(start).empty());
  province("QC");
  EXPECT_EQ(targets(start), (Targets{"T2125/postal_code#1"}));
  // Self-employment province "MJ" silences the postal code question although residence is still QC
  // and the code still starts with K.
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  EXPECT_TRUE(targets(start).empty());
  // NU and NT share the first letter X, so the letter alone can't decide. X0A0H0 fits NU and is
  // named under NT, which takes the three characters the message speaks of.
  EXPECT_TRUE(enter("ID", "self_employ_province", "NU"));
  province("NU");
  EXPECT_TRUE(enter("T2125", "postal_code", "X0A0H0", 1));
  EXPECT_TRUE(targets(start).empty());
  province("NT");
  EXPECT_EQ(targets(start).size(), 1u);
}

TEST_F(SelfEmploymentTest, FarmStatementsSharesAndPins) {
  // Three shares of 33.3333 add up to 99.9999 and are still named, so rounding a third to four
  // decimals does not count as 100. The single row lands on your_share, whichever share is short.
  given({{"T1163", "your_share", "33.3333"}, {"T1163", "partner1_share", "33.3333"},
         {"T1163", "partner2_share", "33.3333"}});
  EXPECT_EQ(targets("The sum of the percentage share fields"), (Targets{"T1163/your_share#0"}));
  // 60 + 40 with the third share emptied makes exactly 100, so an empty partner share does not
  // stand in the way.
  EXPECT_TRUE(enter("T1163", "your_share", "60"));
  EXPECT_TRUE(enter("T1163", "partner1_share", "40"));
  EXPECT_TRUE(enter("T1163", "partner2_share", ""));
  EXPECT_TRUE(targets("The sum of the percentage share fields").empty());

  // Two separate pairs share a PIN. Each pair gives one row, placed on its first holder: your_PIN
  // for the pair with partner3, partner5_PIN for the pair with partner6.
  given({{"T1163", "your_PIN", "12345674"}, {"T1163", "partner3_PIN", "12345674"}, {"T1163", "partner5_PIN", "11111119"},
         {"T1163", "partner6_PIN", "11111119"}});
  EXPECT_EQ(targets("Duplicate partner PIN"), (Targets{"T1163/your_PIN#0", "T1163/partner5_PIN#0"}));

  // The repeated contract number is on copy 2 of T1274, and the row must carry that copy as well
  // as the first of the two fields.
  given({{"T1274", "contract_number2", "A7", 2}, {"T1274", "contract_number5", "A7", 2}});
  EXPECT_EQ(targets("Duplicate contract"), (Targets{"T1274/contract_number2#2"}));
}

TEST_F(SelfEmploymentTest, T2125IncomeBoxesWalkedByKind) {
  // Copy 0 has line_D alone, while copy 1 has both line_A and line_D. The expected order is by
  // kind first and copy second: part1 of copy 1, then part2 of copies 0 and 1. A walk copy by copy
  // would give another order and fail.
  given({{"T2125", "line_D", "100", 0}, {"T2125", "line_A", "100", 1}, {"T2125", "line_D", "100", 1}});
  EXPECT_EQ(targets("Tick box in part 3"), (Targets{"T2125/part1#1", "T2125/part2#0", "T2125/part2#1"}));
  const auto partA = reviewFor("Tick box in part 3A");
  ASSERT_EQ(partA.size(), 1u);
  // Copies count from 0 in the entries but from 1 in the text the filer reads, so copy 1 appears
  // as "T2125 (2)".
  EXPECT_EQ(partA[0].message,
            "Tick box in part 3A of form T2125 (2) if you have business income.");
  // Marking the form as unused through the form list is enough to end its questions; no amount is
  // taken out by the test first.
  formlist& list = *engine().current().formList;
  list.setFormUsed(list.indexOf("T2125"), false);
  EXPECT_TRUE(targets("Tick box in part 3").empty());
}

TEST_F(SelfEmploymentTest, T4SlipsOfTheSelfEmployed) {
  // Employment code 11 without an amount asks for the placement agency income. Once box 81 holds
  // 500, the finding turns into advice about that income on the same field, and a second one
  // points at employer_id of the same slip.
  given({{"T4", "employment_code", "11", 1}});
  EXPECT_EQ(targets("Enter the self-employed placement agency income"), (Targets{"T4/add_box1_num#1"}));
  set("T4", "box81", "500", 1);
  EXPECT_EQ(targets("You have entered the self-employed placement agency income"), (Targets{"T4/add_box1_num#1"}));
  EXPECT_EQ(targets("You have entered box 81, 82 or 83 of T4."), (Targets{"T4/employer_id#1"}));

  // Both forms name an employer, but E1 on the slip and E2 on T2121 don't match, so the filer is
  // told to select the same one. Giving T2121 the ID E1 ends it.
  given({{"T4", "box78", "700", 2}, {"T4", "employer_id", "E1", 2}, {"T2121", "employer_id", "E2"}});
  auto rows = reviewFor("You have entered field Employer ID on T4.");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].message,
            "You have entered field Employer ID on T4. You also need to use form T2121 to provide detail of the "
            "fishing income. Plus, select the same Employer ID on T2121.");
  EXPECT_EQ(rows[0].copy, 2);
  EXPECT_TRUE(enter("T2121", "employer_id", "E1"));
  EXPECT_TRUE(reviewFor("You have entered field Employer ID on T4.").empty());
  // Without an Employer ID on the slip there is nothing to match, and box 78 brings the more
  // general fishing message instead. The two texts are chosen by whether that ID is filled.
  EXPECT_TRUE(enter("T4", "employer_id", "", 2));
  const auto fishing = reviewFor("You have entered box 78, 79 or 80 of T4.");
  ASSERT_EQ(fishing.size(), 1u);
  EXPECT_EQ(fishing[0].message,
            "You have entered box 78, 79 or 80 of T4. Please make sure to use form T2121 to calculate your net fishing "
            "income. Also, select the same Employer ID on the T4 and corresponding T2121.");

  province("QC");
  // The limit is tested from both sides: 2000 in box 14 asks for no premium, 2000.01 does. An
  // amount in box 55 then answers the question.
  given({{"T4", "province", "QC"}, {"T4", "box14", "2000"}});
  EXPECT_TRUE(targets("Enter employee's PPIP premiums").empty());
  EXPECT_TRUE(enter("T4", "box14", "2000.01"));
  EXPECT_EQ(targets("Enter employee's PPIP premiums"), (Targets{"T4/box55#0"}));
  EXPECT_TRUE(enter("T4", "box55", "10"));
  EXPECT_TRUE(targets("Enter employee's PPIP premiums").empty());
}

TEST_F(SelfEmploymentTest, PartnershipLossesAndInvestmentExpenses) {
  given({{"T1", "line12200", "900"}});
  EXPECT_EQ(targets("You entered line 12200, net partnership income"), (Targets{"APPENDIX/limitPartnerLoss#0"}));
  given({{"T936", "line68080", "30"}});
  EXPECT_EQ(targets("You entered field 68080"), (Targets{"T936/line68080#0"}));
  // The question on field 68100 leads to the box the filer enters, not to
  // the line worked out from the slips.
  given({{"T1", "line13500", "900"}});
  // The phrase may stand anywhere in a message, so the lambda goes through the whole review rather
  // than asking by opening words. It keeps repeats, so the comparison also fails if a second
  // finding mentions field 68100.
  const std::vector<std::string> asked68100 = [&] {
    std::vector<std::string> out;
    for (const Found& f : review())
      if (f.message.find("enter field 68100") != std::string::npos) out.push_back(f.form + "/" + f.field);
    return out;
  }();
  EXPECT_EQ(asked68100, (std::vector<std::string>{"T936/line68100_1"}));
  given({{"T4A", "box048", "100", 1}});
  EXPECT_EQ(targets("You have entered box 048 of T4A"), (Targets{"T4A/box048#1"}));
}

// Rental income asks for the limited partnership box only where it comes
// from a partnership: a partnership's slip, or a rental statement naming a
// partnership. A rental the filer owns alone asks nothing.
TEST_F(SelfEmploymentTest, TheLimitedPartnershipBoxIsAskedOnlyOfAPartnersRentalIncome) {
  const char* asked = "You entered line 12200, net partnership income";
  given({{"T1", "line12600", "900"}});
  EXPECT_TRUE(targets(asked).empty());
  given({{"T776", "partnership_id_number", "123456789"}});
  EXPECT_EQ(targets(asked), (Targets{"APPENDIX/limitPartnerLoss#0"}));
  // The statement's partnership number is emptied and the question seen to stop before the T5013
  // slip is added. Otherwise the slip's result could come from the statement.
  EXPECT_TRUE(enter("T776", "partnership_id_number", ""));
  EXPECT_TRUE(targets(asked).empty());
  given({{"T5013", "box107", "900"}});
  EXPECT_EQ(targets(asked), (Targets{"APPENDIX/limitPartnerLoss#0"}));
  EXPECT_TRUE(enter("APPENDIX", "limitPartnerLoss", "X"));
  EXPECT_TRUE(targets(asked).empty());
}

// -------------------------------------------------------------- farm programs

using FarmProgramTest = ReviewTest;

TEST_F(FarmProgramTest, TheStatementFitsTheFarmstead) {
  // Two copies of T1163 differ in the farmstead's province. MB sends copy 0 to T1273, while QC on
  // copy 1 brings neither that advice nor the refusal meant for the harmonized form.
  given({{"T1163", "netfile", "1", 0}, {"T1163", "province_of_main_farmstead", "MB", 0}, {"T1163", "netfile", "1", 1},
         {"T1163", "province_of_main_farmstead", "QC", 1}});
  EXPECT_EQ(targets("Use form T1273 instead of T1163"), (Targets{"T1163/province_of_main_farmstead#0"}));
  EXPECT_TRUE(targets("When the province/territory of main farmstead is QC").empty());

  // The province decides which finding T1273 gets: ON can't use the form at all, while MB may, and
  // is then asked for the supplementary entry at PIN5.
  given({{"T1273", "netfile", "1"}, {"T1273", "province_of_main_farmstead", "ON"}});
  EXPECT_EQ(targets("When the province/territory of main farmstead is ON, you can't use Harmonized").size(), 1u);
  EXPECT_TRUE(enter("T1273", "province_of_main_farmstead", "MB"));
  EXPECT_EQ(targets("Enter AgriStability and AgriInvest Programs supplementary"), (Targets{"T1273/PIN5#0"}));
}

TEST_F(FarmProgramTest, RowsOfSectionsSevenAndEight) {
  // A code in row 3 of section 8 with no unit beside it is named at the unit field of the same
  // row, so the row number in the message and the field must agree.
  given({{"T1274", "netfile", "1", 0}, {"T1274", "CAIS", "X", 0},
         {"T1274", "section8_code3", "C1", 0, "a code the entry check refuses"}});
  EXPECT_EQ(targets("Please enter column Units for row 3"), (Targets{"T1274/section8_unit3#0"}));
  set("T1274", "section8_code11", "C2", 0);  // as a file may hold it: the entry check refuses it
  EXPECT_EQ(targets("Use only first 10 rows of section 8"), (Targets{"T1274/section8_code11#0"}));
  // Row 3 still has no unit, yet its question is gone: a code in row 11 replaces the row by row
  // questions with the one about the ten row limit.
  EXPECT_TRUE(targets("Please enter column Units").empty());
  const auto rows = reviewFor("Use only first 10 rows of section 8");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_NE(rows[0].message.find("T1274.\nTo claim"), std::string::npos);
}

TEST_F(FarmProgramTest, ContactPersonAndLocationOfT1273) {
  // The contact is complete with a business name and no personal name, which shows that the
  // business name is enough for sending a copy of the letter.
  given({{"T1273", "netfile", "1"}, {"T1273", "contact_person", "X"}, {"T1273", "letter2contact_yes", "X"},
         {"T1273", "contact_business_name", "Farm Co"}, {"T1273", "contact_address", "1 Rd"},
         {"T1273", "contact_city", "Brandon"}, {"T1273", "contact_province", "MB"},
         {"T1273", "contact_postal_code", "R7A1A1"}, {"T1273", "district_number", "12"}});
  EXPECT_TRUE(reviewFor("Please designate if you want a copy").empty());
  EXPECT_TRUE(reviewFor("You have selected to send a copy").empty());
  EXPECT_TRUE(reviewFor("District number").empty());
  // A first name alone does not make up for the missing business name, so the copy request is
  // named although the address is still complete.
  EXPECT_TRUE(enter("T1273", "contact_business_name", ""));
  EXPECT_TRUE(enter("T1273", "contact_first_name", "Lee"));
  EXPECT_EQ(targets("You have selected to send a copy"), (Targets{"T1273/letter2contact_yes#0"}));
  EXPECT_TRUE(enter("T1273", "district_number", "12A"));
  EXPECT_EQ(targets("District number"), (Targets{"T1273/district_number#0"}));
  // The entry is on T1164 but the finding leads to T1163, where the answer is given. The form in a
  // target need not be the form that raised it.
  given({{"T1164", "netfile1", "1"}});
  EXPECT_EQ(targets("To use form T1164"), (Targets{"T1163/farm_loss_type#0"}));
}

}  // namespace
}  // namespace ledger::testing
