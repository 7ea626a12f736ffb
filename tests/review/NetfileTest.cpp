// What keeps a return from NETFILE, and the entries filing needs complete.
#include "tests/review/ReviewFixture.h"

namespace ledger::testing {
namespace {

using NetfileTest = ReviewTest;

// Prefixes 01 and 03 are cleared by a date of entry. Prefix 09 is refused even with one, 08 is
// refused without one, and an ordinary number gives nothing.
TEST_F(NetfileTest, SinPrefixesNetfileRefuses) {
  struct Case {
    const char* sin;
    bool entryDate;
    const char* start;  // of the expected message; "" none
  } cases[] = {
      {"012345678", true, ""},
      {"012345678", false, "First two digits of SIN are 01 (form ID) and you are not a newcomer"},
      {"031234567", false, "First two digits of SIN are 03 (form ID) and you are not a newcomer"},
      {"031234567", true, ""},
      {"091234567", true, "First two digits of SIN are 09 (form ID). You are not eligible"},
      {"081234567", false, "First two digits of SIN are 08 (form ID). You are not eligible"},
      {"123456782", false, ""},
  };
  // The cases share one return, so month and day are written every time, also to empty them.
  // Otherwise the date of one case would carry over into the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sin) + (c.entryDate ? " with entry date" : ""));
    set("ID", "SIN", c.sin);  // as a file may hold it: the entry check refuses some
    EXPECT_TRUE(enter("ID", "entry_month", c.entryDate ? "5" : ""));
    EXPECT_TRUE(enter("ID", "entry_day", c.entryDate ? "12" : ""));
    // This shorter prefix catches every variant of the item, so a wrong variant shows up as a
    // failed comparison below and not as a missing row.
    const auto rows = reviewFor("First two digits of SIN");
    // With no row expected there is nothing at rows[0] to look at, so the case ends here.
    if (!*c.start) {
      EXPECT_TRUE(rows.empty());
      continue;
    }
    ASSERT_EQ(rows.size(), 1u);
    // rfind with position 0 can match only at the very start, which makes it a starts-with test.
    // The actual message is printed on failure.
    EXPECT_EQ(rows[0].message.rfind(c.start, 0), 0u) << rows[0].message;
    EXPECT_EQ(rows[0].kind, "Review");  // the return is mailed: a notice, no Error of the return
    EXPECT_EQ(rows[0].field, "SIN");
  }
  // An entry month without its day is no date of entry.
  set("ID", "SIN", "012345678");
  // The month is filled and the day emptied, so the 01 item must come back exactly as if no date
  // were there.
  EXPECT_TRUE(enter("ID", "entry_month", "5"));
  EXPECT_TRUE(enter("ID", "entry_day", ""));
  EXPECT_EQ(reviewFor("First two digits of SIN are 01").size(), 1u);
}

// The two addresses differ only in the case of one letter, and that already counts as a mismatch.
TEST_F(NetfileTest, ConfirmationEmailMustMatchExactly) {
  EXPECT_TRUE(enter("ID", "email_address", "Pat@example.com"));
  EXPECT_TRUE(enter("ID", "email_confirm", "pat@example.com"));
  EXPECT_EQ(reviewFor("The confirmation email").size(), 1u);
  EXPECT_TRUE(enter("ID", "email_confirm", "Pat@example.com"));
  EXPECT_TRUE(reviewFor("The confirmation email").empty());
}

// Declining the online-mail terms takes the address back whole: a
// confirmation typed before it (or kept from an accepted address) goes too,
// so nothing is left that keeps the return from NETFILE.
TEST_F(NetfileTest, DecliningOnlineMailLeavesNoConfirmationBehind) {
  // Both cases end with the terms declined. They differ in whether an accepted address stood there
  // before, since a replaced address must not leave its confirmation behind either.
  struct Case {
    const char* what;
    bool acceptedFirst;  // an address accepted and confirmed, then replaced
  } cases[] = {{"confirmation typed first", false}, {"accepted address replaced", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(enter("ID", "email_address", ""));
    if (c.acceptedFirst) {
      // The answer has to be in place before the entry that raises the question.
      platform.answer(AlertAnswer::Yes);
      EXPECT_TRUE(enter("ID", "email_address", "pat@example.com"));
    }
    // In the first case this confirmation is typed while the address is still empty, and the entry
    // is accepted all the same.
    EXPECT_TRUE(enter("ID", "email_confirm", "pat@example.com"));
    platform.answer(AlertAnswer::No);
    // The entry still reports success when the terms are declined. That the address was taken back
    // shows only in the two fields read next.
    EXPECT_TRUE(enter("ID", "email_address", "lee@example.com"));
    EXPECT_EQ(disp("email_address", "ID"), "");
    EXPECT_EQ(disp("email_confirm", "ID"), "");
    EXPECT_TRUE(reviewFor("The confirmation email").empty());
  }
}

// The item needs a province of self-employment that is filled, is not MJ and differs from the
// province of residence.
TEST_F(NetfileTest, SelfEmploymentInAnotherProvinceIsNotForNetfile) {
  province("ON");
  EXPECT_TRUE(enter("ID", "self_employ_province", "BC"));
  const auto rows = reviewFor("You claimed different province");
  ASSERT_EQ(rows.size(), 1u);
  // The line break inside the text is part of the message, and the comparison covers it.
  EXPECT_EQ(rows[0].message,
            "You claimed different province or territory of self-employment than the province or territory "
            "where you reside on December 31 2019.\nYou are not eligible to NETFILE. Please print out your tax "
            "return and mail it to CRA.");
  EXPECT_EQ(rows[0].field, "self_employ_province");
  // The same province, several jurisdictions and no answer are the three ways to stay clear of the
  // item.
  for (const char* same : {"ON", "MJ", ""}) {
    EXPECT_TRUE(enter("ID", "self_employ_province", same));
    EXPECT_TRUE(reviewFor("You claimed different province").empty()) << same;
  }
  // "MJ" never gives the item, whatever the province of residence.
  province("QC");
  EXPECT_TRUE(enter("ID", "self_employ_province", "MJ"));
  EXPECT_TRUE(reviewFor("You claimed different province").empty());
}

// Both forms stay filled throughout, and only the province of residence changes. T89 counts for
// Alberta and T1129 for Newfoundland and Labrador, so each move swaps one item for the other.
TEST_F(NetfileTest, ProvincialFormsRefuseNetfileOnlyForTheirProvince) {
  use("T89");
  use("T1129");
  EXPECT_TRUE(enter("T89", "line3", "300"));
  EXPECT_TRUE(enter("T1129", "line6", "200"));
  // The two blanks before "Please" belong to the message, and the prefix would not match with one.
  const char* t89 = "You are not eligible to NETFILE since you are claiming form T89.  Please print";
  const char* t1129 = "You are not eligible to NETFILE since you are claiming form T1129.  Please print";
  province("AB");
  EXPECT_EQ(reviewFor(t89).size(), 1u);
  EXPECT_TRUE(reviewFor(t1129).empty());
  province("NL");
  EXPECT_TRUE(reviewFor(t89).empty());
  EXPECT_EQ(reviewFor(t1129).size(), 1u);
}

TEST_F(NetfileTest, GiftsOfPropertyNeedTheirEligibleAmount) {
  use("T1170");
  EXPECT_TRUE(enter("T1170", "line68220", "500"));
  EXPECT_TRUE(enter("T1170", "line68240", "700"));
  EXPECT_TRUE(enter("T1170", "line68250", "700"));
  const auto rows = reviewOn("T1170");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].field, "mutual_fund_col6_line1");
  EXPECT_EQ(rows[0].message,
            "You entered line 68220 on form T1170. Please designate eligible amount of gift in column 6.");
}

// The check works in both directions. A yes on ID without amounts points at T90, and amounts on
// T90 without the yes point back at ID.
TEST_F(NetfileTest, IndianActExemptIncomeNeedsBothTheAnswerAndTheForm) {
  EXPECT_TRUE(enter("ID", "taxExempt_income_yes", "X"));
  auto rows = reviewFor("You've selected that you have income that is exempt");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ((std::pair{rows[0].form, rows[0].field}), (std::pair<std::string, std::string>{"T90", "line1"}));
  // With the answer and an amount both present, neither direction has anything to list.
  EXPECT_TRUE(enter("T90", "line14", "1200"));
  EXPECT_TRUE(reviewOn("T90").empty());
  // Taking the answer back while the 1200 stays turns the item round.
  EXPECT_TRUE(enter("ID", "taxExempt_income_yes", ""));
  rows = reviewFor("You've entered exempt income on form T90.");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].field, "taxExempt_income_yes");
}

TEST_F(NetfileTest, ForeignIncomeFromMoreThanThreeCountries) {
  copies("T2209", 2);
  // Four columns with non-business income between the two copies; column 1
  // has amounts on both copies and counts once.
  set("T2209", "line1_country0", "100", 0);
  set("T2209", "line1_country1", "100", 0);
  set("T2209", "line1_country1", "50", 1);
  set("T2209", "line2_1_country2", "10", 1);
  set("T2209", "line3_country0", "100", 0);
  set("T2209", "line3_country1", "150", 0);
  set("T2209", "line3_country2", "10", 0);
  // Up to here the amounts stand in columns 0, 1 and 2, which makes three countries and is still
  // allowed. The 5 set next in column 4 makes the fourth.
  const char* nonBusiness = "You are not eligible to NETFILE since you are claiming non-business foreign income";
  EXPECT_TRUE(reviewFor(nonBusiness).empty());
  set("T2209", "line1_country4", "5", 1);
  auto rows = reviewFor(nonBusiness);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].field, "line12");
  // Column 4 has more income than its line 3: one country for T2036.
  rows = reviewFor("You might be able to claim provincial foreign tax credit");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].message,
            "You might be able to claim provincial foreign tax credit for 1 foreign country(s). Use form T2036 "
            "for each foreign country to claim the credit.");
  EXPECT_EQ((std::pair{rows[0].form, rows[0].kind}), (std::pair<std::string, std::string>{"T2036", "Review"}));

  // d % 2 puts columns 0 and 2 on the first copy and 1 and 3 on the second. Neither copy has more
  // than two countries, so the item appears only if the count spans both.
  for (int d = 0; d < 4; ++d) set("T2209", "line4_country" + std::to_string(d), "1", d % 2);
  EXPECT_EQ(reviewFor("You are not eligible to NETFILE since you are claiming business foreign income").size(), 1u);
}

TEST_F(NetfileTest, EachT2209CopyNeedsItsNetIncomeLinesAndItsOwnCountry) {
  copies("T2209", 3);
  EXPECT_TRUE(enter("T2209", "line43100", "90", 0));
  EXPECT_TRUE(enter("T2209", "line43300", "900", 0));
  EXPECT_TRUE(enter("T2209", "line43400", "40", 1));
  EXPECT_TRUE(enter("T2209", "foreign_country", "840", 0));
  EXPECT_TRUE(enter("T2209", "foreign_country", "840", 2));
  std::vector<Found> rows = reviewOn("T2209");
  // Comparing whole rows fixes kind, text, form, field, copy and order at once. The rows follow
  // the copies, so the two duplicates stand apart with the second copy's item between them, and
  // both sharers of a country are listed.
  const std::vector<Found> expected = {
      {"Error", "Duplicated foreign country found on form T2209.", "T2209", "foreign_country", 0},
      {"Error",
       "You claimed line 43400, business income tax paid to a foreign country, on form T2209 (2). Please enter "
       "line 43900, net foreign business income.",
       "T2209", "line43900", 1},
      {"Error", "Duplicated foreign country found on form T2209.", "T2209", "foreign_country", 2},
  };
  EXPECT_EQ(rows, expected);
}

// Both copies are complete apart from the country, so a blank field matching another blank field
// is the only thing that could bring the item.
TEST_F(NetfileTest, T2209CopiesWithoutACountryAreNotDuplicatesOfEachOther) {
  copies("T2209", 2);
  EXPECT_TRUE(enter("T2209", "line43100", "90", 0));
  EXPECT_TRUE(enter("T2209", "line43300", "900", 0));
  EXPECT_TRUE(enter("T2209", "line43100", "20", 1));
  EXPECT_TRUE(enter("T2209", "line43300", "200", 1));
  EXPECT_TRUE(reviewFor("Duplicated foreign country").empty());
}

// The second copy states its 300 as included and the first states nothing, so the item must point
// at copy 0, shown as (1) in the message. It waits until a pension amount is entered on APPENDIX.
TEST_F(NetfileTest, TreatyExemptForeignPensionPointsAtEachCopyNotIncluded) {
  copies("T2209", 2);
  EXPECT_TRUE(enter("T2209", "line43100", "90", 0));
  EXPECT_TRUE(enter("T2209", "line43300", "900", 0));
  EXPECT_TRUE(enter("T2209", "line43100", "30", 1));
  EXPECT_TRUE(enter("T2209", "line43300", "300", 1));
  EXPECT_TRUE(enter("T2209", "included_in_line25600", "300", 1));
  const char* start = "You have claimed US and/or other foreign pension income deductions";
  EXPECT_TRUE(reviewFor(start).empty());
  EXPECT_TRUE(enter("APPENDIX", "line25600_0", "900"));
  // The NETFILE check and the RRSP check both ask.
  const auto rows = reviewFor(start);
  ASSERT_EQ(rows.size(), 2u);
  // The two checks must give identical rows, not just the same text.
  EXPECT_EQ(rows[0], rows[1]);
  EXPECT_EQ(rows[0].copy, 0);
  EXPECT_EQ(rows[0].kind, "Review");
  EXPECT_NE(rows[0].message.find("enter them on T2209 (1)."), std::string::npos);
}

// A loss of 1500 with no farming income is listed. Income of exactly 1500 clears it, so equal
// amounts are allowed.
TEST_F(NetfileTest, RestrictedFarmLossCannotExceedNetFarmingIncome) {
  EXPECT_TRUE(enter("LOSS", "restrictFarm_total", "1500"));  // the earlier years' losses
  EXPECT_TRUE(enter("LOSS", "restrictFarm_thisyear", "1500"));
  EXPECT_EQ(reviewOn("LOSS").size(), 1u);
  EXPECT_TRUE(enter("T1", "line14100", "1500"));
  EXPECT_TRUE(reviewOn("LOSS").empty());
}

TEST_F(NetfileTest, ThePriorYearQuestionComesBackUntilAnswered) {
  // Running the review twice shows that listing the question does not count as answering it.
  for (int run = 0; run < 2; ++run) EXPECT_EQ(reviewFor("NETFILE now accepts").size(), 1u);
  EXPECT_TRUE(enter("APPENDIX", "priorYear", "X"));
  EXPECT_TRUE(reviewFor("NETFILE now accepts").empty());
}

// The fixture gives a T1135 whose Part A is complete. The tests then empty or add single fields,
// so whatever is listed comes from that change.
class T1135Test : public ReviewTest {
 protected:
  void fillPartA() {
    // The form is put in use before its fields are filled. The test that leaves this out shows
    // that an unused T1135 lists nothing of its own.
    use("T1135");
    EXPECT_TRUE(enter("T1135", "individual", "X"));
    EXPECT_TRUE(enter("T1135", "simplified", "X"));
    EXPECT_TRUE(enter("T1135", "partA", "X"));
    EXPECT_TRUE(enter("T1135", "shares", "X"));
    EXPECT_TRUE(enter("T1135", "simplified_country_code1", "USA"));
    EXPECT_TRUE(enter("T1135", "all_income", "250"));
    EXPECT_TRUE(enter("T1135", "all_disposition", "40"));
  }
  // Every call runs the review afresh and keeps only the field names, in review order. Kind,
  // message and copy are dropped.
  std::vector<std::string> fields() {
    std::vector<std::string> out;
    for (const Found& f : reviewOn("T1135")) out.push_back(f.field);
    return out;
  }
};

TEST_F(T1135Test, NotInUseOnlyTheQuestionOnIdPointsAtIt) {
  EXPECT_TRUE(enter("ID", "foreign_property_yes", "X"));
  const auto rows = reviewFor("You have selected Yes to line 26600");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].kind, "Review");
  // The yes on ID gives its one notice, and that row belongs to another form than T1135.
  EXPECT_TRUE(reviewOn("T1135").empty());
}

TEST_F(T1135Test, ACompletePartAGivesNothing) {
  fillPartA();
  EXPECT_TRUE(fields().empty());
  // The period runs from June 2 to June 1, one day backwards, and the item points at its start.
  EXPECT_TRUE(enter("T1135", "from_month", "6"));
  EXPECT_TRUE(enter("T1135", "from_day", "2"));
  EXPECT_TRUE(enter("T1135", "to_month", "6"));
  EXPECT_TRUE(enter("T1135", "to_day", "1"));
  EXPECT_EQ(fields(), (std::vector<std::string>{"from_month"}));
}

TEST_F(T1135Test, PartAWithoutItsAmountsAndFilerTypes) {
  fillPartA();
  EXPECT_TRUE(enter("T1135", "all_income", ""));
  EXPECT_TRUE(enter("T1135", "all_disposition", ""));
  // Both missing amounts are listed, in this order.
  EXPECT_EQ(fields(), (std::vector<std::string>{"all_income", "all_disposition"}));
  // Only the first filer type that applies.
  // Both, as a file may hold them: an entry of one empties the other.
  set("T1135", "trust", "X");
  set("T1135", "partnership", "X");
  // Only the front is compared because the two amounts emptied above are still listed behind it.
  // With trust and partnership both marked, trust comes first.
  EXPECT_EQ(fields().front(), "trust");
  EXPECT_TRUE(enter("T1135", "trust", ""));
  EXPECT_TRUE(enter("T1135", "partnership", ""));
  EXPECT_TRUE(enter("T1135", "individual", ""));
  // With no filer type left, the item points at the first choice, individual.
  EXPECT_EQ(fields().front(), "individual");
}

TEST_F(T1135Test, PartBNeedsOneCategoryTotal) {
  use("T1135");
  EXPECT_TRUE(enter("T1135", "individual", "X"));
  EXPECT_TRUE(enter("T1135", "detailed", "X"));
  EXPECT_EQ(fields(), (std::vector<std::string>{"chart1_year_end_funds_total"}));
  // A loss counts as a total: -20 in one category is enough for Part B.
  EXPECT_TRUE(enter("T1135", "chart6_gain_total", "-20"));
  EXPECT_TRUE(fields().empty());
  // Without detailed or simplified the form asks for the method first. Part A is asked for only
  // after simplified is marked.
  EXPECT_TRUE(enter("T1135", "detailed", ""));
  EXPECT_EQ(fields(), (std::vector<std::string>{"simplified"}));
  EXPECT_TRUE(enter("T1135", "simplified", "X"));
  EXPECT_EQ(fields(), (std::vector<std::string>{"partA"}));
}

}  // namespace
}  // namespace ledger::testing
