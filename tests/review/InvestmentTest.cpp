// Investment income, capital property and minimum tax.
#include "tests/review/ReviewFixture.h"

namespace ledger::testing {
namespace {

using InvestmentTest = ReviewTest;
using Targets = std::vector<std::string>;

TEST_F(InvestmentTest, MinimumTaxLinesTheReturnMakesRelevant) {
  given({{"T1", "line22100", "500"}});
  EXPECT_EQ(targets("You entered line 22100"), (Targets{"T691/line67820#0", "T691/line67840#0", "T691/line67860#0"}));
  given({{"T1", "line22400", "500"}, {"T691", "line15", "1"}, {"T691", "line16", "1"}});
  EXPECT_EQ(targets("You entered line 22400"), (Targets{"T691/line15#0"}));
  EXPECT_TRUE(enter("T691", "line17", "1"));
  EXPECT_TRUE(targets("You entered line 22400").empty());

  // Lines 15 to 17 of T691 are entered; the other nine are asked for.
  given({{"T1", "line25200", "2000"}});
  const auto rows = reviewFor("You have non-capital loss for the year");
  // The rows lead to where each figure is entered, which may be the worksheet or APPENDIX and not
  // T691 itself. The first, second and last rows pin the order.
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0].form + "/" + rows[0].field, "T1WS/carrying_charge11");
  EXPECT_EQ(rows[1].form + "/" + rows[1].field, "APPENDIX/line23200_2");
  EXPECT_EQ(rows[8].form + "/" + rows[8].field, "T1WS/carrying_charge12");
  EXPECT_EQ(rows[2].message,
            "You have non-capital loss for the year available for other years on line 25200 of form T1.\nFor line "
            "67820 of T691: Enter line 3 of T691. (Enter 0 if the amount is zero.)");
  EXPECT_EQ(rows[0].kind, "Error");
}

TEST_F(InvestmentTest, T936AndT1212AndT1206) {
  given({{"T1", "line13000", "100"}, {"T936", "line68110", "40"}});
  // Line 68100 is worked out: the row leads to the box where the filer
  // enters the other property income (it led to the calculated line).
  EXPECT_EQ(targets("You entered line 13000, other income."), (Targets{"T936/line68100_1#0"}));
  EXPECT_TRUE(enter("T936", "line68100", "10"));
  EXPECT_TRUE(targets("You entered line 13000, other income.").empty());

  // Schedule 3 is still empty here, which is what the item objects to. An amount of 10 there
  // clears a claim of 100, so the check looks for an entry and not for its size.
  given({{"T1212", "line65210", "100", 0, "the entry asks for Schedule 3's lines first"}});
  EXPECT_EQ(targets("You cannot make a claim at line 65210").size(), 1u);
  EXPECT_TRUE(enter("S3", "line13199", "10"));
  EXPECT_TRUE(targets("You cannot make a claim at line 65210").empty());

  given({{"T1206", "line68340", "100"}, {"T1206", "line68330", "90"}, {"T1WS", "line12010", "100"},
         {"T1WS", "line12000", "80"}});
  // The short prefix catches both lines' items at once and fixes their order, 68340 before 68330.
  EXPECT_EQ(targets("Line 683"), (Targets{"T1206/line68340#0", "T1206/line68330#0"}));
}

TEST_F(InvestmentTest, ReservesNeedTheirCapitalGains) {
  given({{"T2017", "line66843", "100"}, {"T2017", "line66844", "150"}});
  EXPECT_EQ(targets("An entry at field 66844"), (Targets{"T2017/line66844#0"}));
  EXPECT_TRUE(enter("S3", "line11000", "500"));
  EXPECT_EQ(targets("An entry at field 66844"), (Targets{"T2017/line66848#0"}));
  given({{"T2017", "line66848", "10"}, {"T2017", "line66840", "20"}, {"T2017", "line66815", "30"}});
  EXPECT_EQ(targets("Line 66848 can't be claimed unless"), (Targets{"T2017/lastYear_line66848#0"}));
}

class PrincipalResidenceTest : public ReviewTest {
 protected:
  void property(int copy, const char* country, const char* postal) {
    given({{"T2091(IND)", "country1", country, copy}, {"T2091(IND)", "postal_code1", postal, copy},
           {"T2091(IND)", "line9954", "1", copy}, {"T2091(IND)", "line9955", "2000", copy},
           {"T2091(IND)", "line9956", "1", copy}});
  }
  // Other items on the form are left out, and the copy number is added so that a test can tell
  // which property a message is about.
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const Found& f : reviewOn("T2091(IND)"))
      if (f.field == "postal_code1" || f.field.rfind("line995", 0) == 0)
        out.push_back(f.message + " #" + std::to_string(f.copy));
    return out;
  }
};

// A postal code wrong in several places is listed once: one check never
// lists the same text on the same field twice.
TEST_F(PrincipalResidenceTest, PostalCodesByCountry) {
  // "K1A 0B" has the right length of six, but its last three places are wrong: a blank for a
  // digit, a digit for a letter, a letter for a digit. That still makes one item. Small letters
  // pass, and a code from another country is not examined.
  struct Case {
    const char *country, *postal;
    std::size_t items;
  } cases[] = {{"CAN", "k1a0b1", 0}, {"CAN", "K1A 0B", 1}, {"USA", "12345-6789", 0}, {"USA", "12345 6789", 1},
               {"FRA", "75001", 0}};
  for (const Case& c : cases) {
    property(0, c.country, c.postal);
    EXPECT_EQ(messages().size(), c.items) << c.country << " " << c.postal;
  }
}

// A missing line on copy 0 lets the check go on, but the five characters of copy 1 stop it, so the
// bad code of copy 2 is not listed.
TEST_F(PrincipalResidenceTest, AWrongLengthEndsTheCheck) {
  property(0, "CAN", "K1A0B1");
  EXPECT_TRUE(enter("T2091(IND)", "line9955", "", 0));
  property(1, "CAN", "K1A0B");
  property(2, "USA", "123");
  EXPECT_EQ(messages(), (std::vector<std::string>{"Please enter line 9955 on form T2091(IND). #0",
                                                  "Postal Code must be six characters. #1"}));
  // Nine digits without the hyphen are one short of ten. This message being the last shows that
  // copy 2 is still not reached.
  property(1, "USA", "123456789");
  EXPECT_EQ(messages().back(), "Zip Code must be ten characters. #1");
}

}  // namespace
}  // namespace ledger::testing
