// The T5013 partnership slip: its coded rows spread into boxes, the foreign
// amounts by country, the income lines it works out, and the accessors the
// statement writers call. Amounts worked by hand from the slip's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cascade/Clearing.h"
#include "forms/common/FilingLines.h"
#include "tests/slips/SlipsFixture.h"

namespace ledger::testing {
namespace {

class T5013 : public SlipsTest {
 protected:
  double p(const std::string& f, int copy = 0) { return num(f, "T5013", copy); }
  void row(int n, const std::string& code, const std::string& amount,
           const std::string& country = "", int copy = 0) {
    on("T5013", copy, "add_box" + std::to_string(n) + "_num", code);
    on("T5013", copy, "add_box" + std::to_string(n) + "_code", country);
    on("T5013", copy, "add_box" + std::to_string(n) + "_amount", amount);
  }
  void textRow(int n, const std::string& code, const std::string& text) {
    on("T5013", 0, "other_box" + std::to_string(n) + "_num", code);
    on("T5013", 0, "other_box" + std::to_string(n), text);
  }
  const FilingLines& filing(int copy = 0) {
    return *dynamic_cast<const FilingLines*>(copyOf("T5013", copy));
  }
  std::string answer(const std::string& name, int copy = 0) {
    return filing(copy).accessor(name).text;
  }
  bool yes(const std::string& name, int copy = 0) { return filing(copy).accessor(name).yes; }
};

TEST_F(T5013, AmountRowsOfOneCodeAddUp) {
  row(1, "101", "1000");
  row(2, "101", "-250");
  EXPECT_NEAR(p("box101"), 750, kCent);
  EXPECT_NEAR(p("ibox101"), 750, kCent);
  EXPECT_NEAR(t1("line14100"), 750, kCent);
  on("T5013", 0, "add_box2_num", "");
  EXPECT_NEAR(p("box101"), 1000, kCent);
  // Codes written otherwise, or a text box's code, change nothing.
  row(3, "0101", "5");
  row(4, "115", "5");
  EXPECT_NEAR(p("box101"), 1000, kCent);
  EXPECT_EQ(disp("box115", "T5013"), "");
}

// The last rows and the codes at the ends of the runs of amount codes, on a
// later copy and on the spouse's slip: 225 and 206 open and close runs, 178
// falls between two runs (no box), 147 is a text box.
TEST_F(T5013, EveryRowAndCodeRunOnEachCopyAndInEitherReturn) {
  couple();
  for (int ret : {0, 1}) {
    const auto put = [&](int copy, const std::string& field, const std::string& value) {
      on("T5013", copy, field, value, ret);
    };
    put(1, "add_box12_num", "225");
    put(1, "add_box12_amount", "70");
    put(1, "add_box11_num", "178");
    put(1, "add_box11_amount", "5");
    put(1, "add_box10_num", "206");
    put(1, "add_box10_amount", "30");
    put(1, "add_box9_num", "225");
    put(1, "add_box9_amount", "-20");
    put(1, "other_box4_num", "147");
    put(1, "other_box4", "Z");
    put(0, "add_box1_num", "204");
    put(0, "add_box1_amount", "9");
    EXPECT_NEAR(num("box225", "T5013", 1, ret), 50, kCent) << ret;  // 70 - 20
    EXPECT_NEAR(num("box206", "T5013", 1, ret), 30, kCent) << ret;
    EXPECT_EQ(disp("box147", "T5013", 1, ret), "Z") << ret;
    EXPECT_DOUBLE_EQ(num("box225", "T5013", 0, ret), 0) << ret;
    EXPECT_NEAR(num("box204", "T5013", 0, ret), 9, kCent) << ret;
  }
  // The spouse's first slip removed: the second, first now, spreads its
  // rows as before, on a change too; the principal's slips are untouched.
  engine().currTaxpayer = 1;
  deleForm("T5013", 0);
  engine().currTaxpayer = 0;
  EXPECT_TRUE(enter("T5013", "add_box12_amount", "100", 0, 1));
  EXPECT_NEAR(num("box225", "T5013", 0, 1), 80, kCent);  // 100 - 20
  EXPECT_NEAR(num("box206", "T5013", 0, 1), 30, kCent);
  EXPECT_NEAR(num("box225", "T5013", 1, 0), 50, kCent);
  EXPECT_NEAR(num("box204", "T5013", 0, 0), 9, kCent);
}

// A row's code reaches the box of that name when the slip has an amount box
// of it, for every code written as three digits and for texts near them;
// any other text reaches none.
TEST_F(T5013, EveryCodeTextReachesExactlyTheAmountBoxOfItsName) {
  std::vector<std::string> codes;
  for (int c = 0; c <= 999; ++c) codes.push_back(std::to_string(c));
  for (const char* odd : {"0101", "01", "1O1", " 101", "101 ", "+101", "-101", "101.0", "225x", ""})
    codes.push_back(odd);
  row(1, "", "7");
  const FormData* slip = copyOf("T5013");
  for (const std::string& code : codes) {
    // Held as written: an entry would trim " 101" to a code.
    set("T5013", "add_box1_num", code);
    double spread = 0;
    for (const FieldData* f : slip->fields())
      if (nameOf(f).rfind("ibox", 0) == 0) spread += numValueOf(f);
    if (slip->field("ibox" + code)) {
      EXPECT_NEAR(p("box" + code), 7, kCent) << code;
      EXPECT_NEAR(spread, 7, kCent) << code;
    } else {
      EXPECT_DOUBLE_EQ(spread, 0) << code;
    }
  }
}

TEST_F(T5013, TextRowsJoinInTheirBoxInRowOrder) {
  textRow(1, "115", "ABC");
  EXPECT_EQ(disp("box115", "T5013"), "ABC");
  textRow(2, "189", "5");
  textRow(3, "189", "X");
  EXPECT_EQ(disp("box189", "T5013"), "5X");
}

// A text row coded like the SIN copy or an amount box writes nowhere.
TEST_F(T5013, TextRowsNeverOverwriteTheSinOrAnAmountBox) {
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  row(1, "116", "5000");
  textRow(1, "006", "999999999");
  textRow(2, "116", "77");
  EXPECT_EQ(disp("box006", "T5013"), "046-454-286");
  EXPECT_NEAR(p("box116"), 5000, kCent);
  EXPECT_NEAR(t1("line13500"), 5000, kCent);
}

TEST_F(T5013, ForeignAmountsByCountryNumber) {
  on("T5013", 0, "foreign_country_code2", "USA");
  row(1, "171", "500", "usa");
  EXPECT_NEAR(p("nonBusi431_country2"), 500, kCent);
  EXPECT_DOUBLE_EQ(p("nonBusi431_country0"), 0);
  on("T5013", 0, "foreign_country_code2", "");
  EXPECT_NEAR(p("nonBusi431_country0"), 500, kCent);  // no country number: slot 0
  on("T5013", 0, "add_box1_code", "");
  EXPECT_DOUBLE_EQ(p("nonBusi431_country0"), 0);       // no country: no slot
  EXPECT_NEAR(p("box171"), 500, kCent);
}

// Two rows of one box and one country, 300 and 200, fill the slot with 500.
TEST_F(T5013, RowsOfOneBoxAndCountryAddUpInTheSlot) {
  on("T5013", 0, "foreign_country_code1", "GBR");
  row(1, "171", "300", "GBR");
  row(2, "171", "200", "GBR");
  EXPECT_NEAR(p("box171"), 500, kCent);
  EXPECT_NEAR(p("nonBusi431_country1"), 500, kCent);
  row(3, "135", "40", "FRA");
  row(4, "135", "60", "DEU");
  EXPECT_NEAR(p("nonBusi433_country0"), 100, kCent);
}

// The same country under two numbers counts once, under the first.
TEST_F(T5013, ACountryNamedTwiceCountsOnce) {
  on("T5013", 0, "foreign_country_code1", "USA");
  on("T5013", 0, "foreign_country_code2", "USA");
  row(1, "172", "800", "USA");
  EXPECT_NEAR(p("busi431_country1"), 800, kCent);
  EXPECT_DOUBLE_EQ(p("busi431_country2"), 0);
}

TEST_F(T5013, GrossIncomeLinesByKindOfIncome) {
  struct Case {
    const char* box;
    const char* amount;
    const char* gross;
    const char* line;
    double only, earned;
  } cases[] = {
      {"116", "5000", "118", "line13499", 5000, 5000},   // business
      {"120", "3000", "121", "line13699", 3000, 3000},   // professional
      {"122", "2000", "123", "line13899", 2000, 2000},   // commission
      {"101", "-2000", "125", "line14099", 0, 0},        // a farming loss
      {"126", "700", "127", "line14299", 700, 700},      // fishing
      {"107", "900", "117", "line12599", 0, 0},          // rental
  };
  for (const Case& c : cases) {
    row(1, c.box, c.amount);
    row(2, c.gross, "20000");
    EXPECT_NEAR(p(c.line), 20000, kCent) << c.box;
    EXPECT_NEAR(t1(c.line), 20000, kCent) << c.box;
    EXPECT_NEAR(p("only_income"), c.only, kCent) << c.box;
    EXPECT_NEAR(p("earnedIncome"), c.earned, kCent) << c.box;
    EXPECT_EQ(disp("netfile", "T5013"), "1") << c.box;
    row(1, "", "");
    row(2, "", "");
  }
  // Business and professional income on one slip: the gross goes with the
  // business income (box 116 first), none to line 13699.
  row(1, "116", "5000");
  row(2, "120", "3000");
  row(3, "118", "20000");
  row(4, "121", "7000");
  EXPECT_NEAR(p("line13499"), 20000, kCent);
  EXPECT_DOUBLE_EQ(p("line13699"), 0);
  for (int r = 1; r <= 4; ++r) row(r, "", "");
  // Limited partnership income alone is no statement.
  row(1, "104", "600");
  EXPECT_EQ(disp("netfile", "T5013"), "");
  EXPECT_NEAR(t1("line12200"), 600, kCent);
}

TEST_F(T5013, FarmingAndFishingYieldOnlyToEachOthersNetBoxes) {
  row(1, "124", "-300");
  row(2, "126", "700");
  row(3, "125", "4000");
  row(4, "127", "9000");
  EXPECT_NEAR(p("earnedIncome"), 400, kCent);
  EXPECT_NEAR(p("only_income"), 700, kCent);
  EXPECT_NEAR(p("line14099"), 4000, kCent);
  EXPECT_DOUBLE_EQ(p("line14299"), 0);
}

TEST_F(T5013, PartsOfBoxOneEightySixByTheCodeInBox189) {
  row(1, "186", "1000");
  struct Case {
    const char* code;
    const char* part;
    double value;
  } cases[] = {{"5", "box186_5", 50},   {"6", "box186_6", 100},   {"7", "box186_7", 250},
               {"12", "box186_12", 100}, {"4b", "box186_4B", 1000}, {"", "box186_0", 1000}};
  for (const Case& c : cases) {
    textRow(1, "189", c.code);
    double total = 0;
    for (const char* part : {"box186_0", "box186_4B", "box186_5", "box186_6", "box186_7", "box186_12"})
      total += p(part);
    EXPECT_NEAR(p(c.part), c.value, kCent) << c.code;
    EXPECT_NEAR(total, c.value, kCent) << c.code;  // the other parts are 0
  }
  textRow(1, "189", "9");
  EXPECT_DOUBLE_EQ(p("box186_0") + p("box186_5"), 0);
}

TEST_F(T5013, AdviceAndTheAccountingMethod) {
  EXPECT_EQ(disp("accounting_method_accrual", "T5013"), "X");
  ASSERT_TRUE(enter("T5013", "accounting_method_cash", "X"));
  EXPECT_EQ(disp("accounting_method_accrual", "T5013"), "");
  const std::size_t before = alertCount();
  ASSERT_TRUE(enter("T5013", "add_box1_code", "ON"));
  EXPECT_EQ(alertCount(), before);
  ASSERT_TRUE(enter("T5013", "add_box1_code", "GBR"));
  EXPECT_EQ(lastAlert(),
            "If you have foreign income from more than one country, assign the code a foreign "
            "country number (at bottom of the form).");
  ASSERT_TRUE(enter("T5013", "add_box2_num", "186"));
  EXPECT_EQ(lastAlert(), "Please add form T2038(IND) to claim Investment Tax Credit.");
}

// ------------------------------------------------------------- accessors

TEST_F(T5013, AccessorsOfABusinessStatement) {
  row(1, "116", "12000");
  row(2, "118", "40000");
  EXPECT_EQ(answer("business_code"), "02");
  EXPECT_EQ(answer("line8299"), "40000");
  EXPECT_EQ(answer("line9659"), "0");
  EXPECT_EQ(answer("line9946"), "12000");
  row(2, "118", "");
  row(1, "116", "500");
  EXPECT_EQ(answer("line8299"), "1");  // filed, though it rounds to nothing
  row(3, "110", "100");
  EXPECT_EQ(answer("business_code"), "01");  // rental first
}

TEST_F(T5013, AccessorsOfAFarmingStatement) {
  row(1, "101", "3000");
  EXPECT_EQ(answer("business_code"), "05");
  EXPECT_EQ(answer("line9659"), "1");
  EXPECT_EQ(answer("line8299"), "0");
}

TEST_F(T5013, PartnershipPercentage) {
  struct Case {
    const char* entry;
    const char* filed;
  } cases[] = {{"25", "2500"}, {"50", "5000"}, {"12.5", "1250"}, {"0.5", "0050"},
               {"100", ""}, {"", ""}};
  for (const Case& c : cases) {
    ASSERT_TRUE(enter("T5013", "box005", c.entry)) << c.entry;
    EXPECT_EQ(answer("percentage_of_partnership"), c.filed) << c.entry;
    EXPECT_EQ(yes("IsPercentageOfPartnership"), *c.filed != '\0') << c.entry;
  }
  EXPECT_FALSE(enter("T5013", "box005", "125"));
  EXPECT_EQ(lastAlert(), "Box 005 can't be greater than 100%.");
}

TEST_F(T5013, IdentifiersPeriodAndNames) {
  on("T5013", 0, "tax_shelter_id", "012345");
  EXPECT_EQ(answer("tax_shelter_id_number"), "TS012345");
  EXPECT_TRUE(yes("IsTaxShelterId"));
  EXPECT_FALSE(yes("IsPartnershipId"));
  on("T5013", 0, "tax_shelter_id", "");
  // Neither identifier: neither kind of slip.
  EXPECT_FALSE(yes("IsTaxShelterId"));
  EXPECT_FALSE(yes("IsPartnershipId"));

  for (const char* f : {"fiscal_start_year", "fiscal_end_year"}) on("T5013", 0, f, "2019");
  on("T5013", 0, "fiscal_start_month", "1");
  on("T5013", 0, "fiscal_start_day", "1");
  on("T5013", 0, "fiscal_end_month", "12");
  on("T5013", 0, "fiscal_end_day", "31");
  EXPECT_EQ(answer("period_from"), "20190101");
  EXPECT_EQ(answer("period_toXML"), "2019-12-31");
  on("T5013", 0, "fiscal_end_day", "");
  EXPECT_EQ(answer("period_to"), "");
  EXPECT_EQ(answer("period_toXML"), "");

  EXPECT_EQ(answer("business_name"), " ");
  on("T5013", 0, "partnership_name", "Northern Lights Resource Partners");  // 33 characters
  EXPECT_EQ(answer("business_name"), "Northern Lights Resource Partn");
  // Characters are counted, never bytes: 30 characters come back whole.
  on("T5013", 0, "partnership_name", "Ferme laitiere Saint-Hyacinthé");
  EXPECT_EQ(answer("business_name"), "Ferme laitiere Saint-Hyacinthé");
  on("T5013", 0, "partnership_address1", "12 Main St, Suite 4");
  on("T5013", 0, "partnership_address2", "Regina SK");
  EXPECT_EQ(answer("street_address"), "12 Main St");
  EXPECT_EQ(answer("business_address_long"), "12 Main St, Suite 4 Regina SK");
  EXPECT_TRUE(yes("IsBusinessAddress"));
  EXPECT_EQ(answer("accounting_method"), "1");
  EXPECT_TRUE(yes("IsAccountingMethod"));
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  EXPECT_EQ(answer("SIN"), "046454286");
}

TEST_F(T5013, FilingLinesAndAClosedTableOfNames) {
  copies("T5013", 3);
  for (int c = 0; c < 3; ++c) {
    const FilingLines& f = filing(c);
    EXPECT_EQ(f.fieldCount, 3) << c;
    EXPECT_EQ(f.getNetfileFieldName(0), "8299");
    EXPECT_EQ(f.getNetfileFieldName(1), "9659");
    EXPECT_EQ(f.getNetfileFieldName(2), "9946");
    EXPECT_EQ(f.getNetfileFieldType(2), "$");
    EXPECT_EQ(f.getNetfileFieldValueType(2), "$line9946");
    EXPECT_EQ(f.getNetfileFieldName(3), "");
  }
  EXPECT_EQ(filing().accessor("line8298").kind, FilingAnswer::Kind::None);
  EXPECT_EQ(filing().accessor("add_netfile_fields").kind, FilingAnswer::Kind::None);
  EXPECT_EQ(answer("last_year_business"), "");
  EXPECT_FALSE(yes("IsLastYearBusiness"));
}

}  // namespace
}  // namespace ledger::testing
