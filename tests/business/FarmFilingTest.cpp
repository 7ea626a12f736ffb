// The filing lines, commodity tables and named accessors of the farming,
// fishing and farm program statements: each copy's coded lines in code
// order, the farm program statements' commodity entries, and the texts the
// templates ask for by name, T1164 repeating the first T1163 where it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "efile/core/NetfileXml.h"
#include "engine/model/FormBase.h"
#include "forms/common/FilingLines.h"
#include "print/core/Barcode2D.h"
#include "print/core/PrintLists.h"
#include "tests/business/StatementFilingFixture.h"

namespace ledger::testing {
namespace {

// Entering the farmstead's province also puts T1163 in use. A test about what T1164 answers
// without a T1163 must therefore do that part before it calls farmstead().
class FarmFiling : public StatementFilingTest {
 protected:
  // The farm program statements remind of the province until it is given.
  void farmstead() { on("T1163", "province_of_main_farmstead", "AB"); }
};

// Each commodity entry is flattened to one text, so the defaulted comparison checks the names,
// types, value names, order and count of two statements in one EXPECT_EQ.
struct Entries {
  std::vector<std::string> sales, purchases;
  bool operator==(const Entries&) const = default;
};
// Joins the three parts of an entry with nothing between them: the code's name, its type and the
// amount's name give "(commodity_sale_code1)$(commodity_sale_amount1)". The table's own counts
// bound the loops, so empty tables give empty lists.
Entries entries(const FilingLines& t) {
  Entries e;
  for (int i = 0; i < t.commoditySaleCount; ++i)
    e.sales.push_back(t.getCommoditySaleFieldName(i) + t.getCommoditySaleFieldType(i) +
                      t.getCommoditySaleFieldValueType(i));
  for (int i = 0; i < t.commodityPurchaseCount; ++i)
    e.purchases.push_back(t.getCommodityPurchaseFieldName(i) + t.getCommodityPurchaseFieldType(i) +
                          t.getCommodityPurchaseFieldValueType(i));
  return e;
}

TEST_F(FarmFiling, EachCopyHasItsCodedLinesInCodeOrder) {
  // The number after the form is the count of lines in its table. The 75 of T1164 is the
  // fieldCount that the test of full tables expects to find unchanged.
  const CodedLinesCase cases[] = {
      {"T2042", 81, "9370", "9974", {"9659", "9899", "9946"}},
      {"T2121", 33, "8299", "9974", {"8299", "9369", "9946"}},
      {"T1163", 75, "9540", "9974", {"9944", "9946", "9959", "9969"}},
      {"T1164", 75, "9540", "9974", {"9944", "9946", "9959", "9969"}},
      // The harmonized statements add line 9935.
      {"T1273", 76, "9540", "9974", {"9944", "9946", "9959", "9969"}},
      {"T1274", 76, "9540", "9974", {"9944", "9946", "9959", "9969"}},
  };
  for (const CodedLinesCase& c : cases) {
    // One T1163 and one T1273 a return.
    const bool severalCopies = std::string(c.form) != "T1163" && std::string(c.form) != "T1273";
    // The second copy is made before either table is read, since lines(c.form, 1) below asks for
    // it.
    if (severalCopies) copies(c.form, 2);
    const FilingLines& t = lines(c.form);
    expectCodedLines(t, copyAt(c.form), c);
    if (!severalCopies) continue;
    // A second copy's table is its own.
    const FilingLines& second = lines(c.form, 1);
    // Different addresses with equal codes show two separate tables built alike, not one table
    // handed out twice.
    EXPECT_NE(&second, &t);
    EXPECT_EQ(codesOf(second), codesOf(t)) << c.form;
  }
  // Line 9600, declared after 9614, files before 9601.
  const std::vector<std::string> program = codesOf(lines("T1163"));
  // A code that is not found gives the list's length, 75. A missing 9600 would then make 76 in the
  // next check, which no position can equal, so the check fails as it should.
  const auto at = [&](const char* code) { return std::find(program.begin(), program.end(), code) - program.begin(); };
  EXPECT_EQ(at("9600") + 1, at("9601"));
  // With the check above, this fixes three neighbours in a row: 9575, 9600, 9601.
  EXPECT_EQ(at("9575") + 1, at("9600"));
}

TEST_F(FarmFiling, TheFarmProgramStatementsListTheirCommoditiesInOrder) {
  const Entries t1163 = entries(lines("T1163"));
  // The sizes are asserted, not just expected, because front(), back() and [9] below are undefined
  // on a list that is too short.
  ASSERT_EQ(t1163.sales.size(), 29u);
  ASSERT_EQ(t1163.purchases.size(), 14u);
  EXPECT_EQ(t1163.sales.front(), "(commodity_sale_code1)$(commodity_sale_amount1)");
  // The tenth entry carries number 10, so the entries follow their numbers and not the order of
  // their texts, where 10 would come right after 1.
  EXPECT_EQ(t1163.sales[9], "(commodity_sale_code10)$(commodity_sale_amount10)");
  EXPECT_EQ(t1163.sales.back(), "(commodity_sale_code29)$(commodity_sale_amount29)");
  EXPECT_EQ(t1163.purchases.front(), "(commodity_purchase_code1)$(commodity_purchase_amount1)");
  EXPECT_EQ(t1163.purchases.back(), "(commodity_purchase_code14)$(commodity_purchase_amount14)");
  // A T1164 copy's tables are a T1163's.
  EXPECT_EQ(entries(lines("T1164")), t1163);
  EXPECT_EQ(codesOf(lines("T1164")), codesOf(lines("T1163")));
  // The codes were compared just above; this compares the value each line reads. The loop runs on
  // T1163's count and relies on both tables having the same length.
  for (int i = 0; i < lines("T1163").fieldCount; ++i)
    EXPECT_EQ(lines("T1164").getNetfileFieldValueType(i), lines("T1163").getNetfileFieldValueType(i)) << i;
  // Every code and amount an entry reads is a field of the statement.
  for (int i = 1; i <= 29; ++i)
    for (const char* stem : {"commodity_sale_code", "commodity_sale_amount"})
      EXPECT_NE(copyAt("T1163").field(stem + std::to_string(i)), nullptr) << stem << i;
}

// A table holds 600 lines and 100 entries of each kind; what comes after is
// refused and writes nothing.
TEST_F(FarmFiling, AStatementsTablesRefuseWhatTheyCannotHold) {
  // This is the statement's live table, not a copy, so the adds below change it. It starts with 75
  // lines and takes 525 more. The ASSERT inside the loop ends the test at an early refusal, where
  // the count would stop growing and the loop would not end.
  FilingLines& t = lines("T1163");
  while (t.fieldCount < FilingLines::kMaxLines) ASSERT_TRUE(t.add_netfile_field("9999", "$", "(line9999)"));
  EXPECT_FALSE(t.add_netfile_field("9998", "$", "(line9998)"));
  EXPECT_EQ(t.fieldCount, 600);
  // Index 600 is one past the last line. Its empty name shows that the refused line left nothing
  // behind, beyond the count staying at 600.
  EXPECT_EQ(t.getNetfileFieldName(600), "");
  while (t.commoditySaleCount < FilingLines::kMaxCommodities)
    ASSERT_TRUE(t.add_commodity_sale_field("(c)", "$", "(a)"));
  EXPECT_FALSE(t.add_commodity_sale_field("(c)", "$", "(a)"));
  while (t.commodityPurchaseCount < FilingLines::kMaxCommodities)
    ASSERT_TRUE(t.add_commodity_purchase_field("(c)", "$", "(a)"));
  EXPECT_FALSE(t.add_commodity_purchase_field("(c)", "$", "(a)"));
  // The sum is 100 sales and 100 purchases, so the two refused entries were not counted, and the
  // sales filled first took no room from the purchases.
  EXPECT_EQ(t.commoditySaleCount + t.commodityPurchaseCount, 200);
  // Another statement's tables are untouched.
  EXPECT_EQ(lines("T1164").fieldCount, 75);
  EXPECT_EQ(lines("T1164").commoditySaleCount, 29);
}

TEST_F(FarmFiling, TheIdentificationOfEachStatement) {
  farmstead();
  // The four statements share the names of their fiscal period fields, so one loop enters the
  // dates on each and expects the same answers.
  for (const char* form : {"T2042", "T2121", "T1163", "T1164"}) {
    on(form, "fiscal_from_year", "2019");
    on(form, "fiscal_from_month", "1");
    on(form, "fiscal_from_day", "1");
    // The month and day are entered as single digits and come out padded to two, without
    // separators here and with hyphens in the XML text.
    EXPECT_EQ(text(form, "period_from"), "20190101") << form;
    EXPECT_EQ(text(form, "period_fromXML"), "2019-01-01") << form;
    on(form, "fiscal_to_year", "2019");
    on(form, "fiscal_to_month", "12");
    on(form, "fiscal_to_day", "31");
    EXPECT_EQ(text(form, "period_toXML"), "2019-12-31") << form;
    // Taking the month away empties the whole starting date rather than leaving a partial one. The
    // end date, judged by its own three fields, stays.
    on(form, "fiscal_from_month", "");
    EXPECT_EQ(text(form, "period_from"), "") << form;
    EXPECT_EQ(text(form, "period_toXML"), "2019-12-31") << form;

    // With no number entered the text is a filler of nine zeros, while the test beside it answers
    // no. A filled text is thus no sign that a number was given.
    EXPECT_EQ(text(form, "partnership_id_number"), "000000000") << form;
    EXPECT_FALSE(yes(form, "IsPartnershipId")) << form;
    EXPECT_FALSE(yes(form, "IsBN")) << form;
    EXPECT_EQ(text(form, "BN"), "") << form;
    // A missing name answers one blank, not an empty text.
    EXPECT_EQ(text(form, "business_name"), " ") << form;
  }
  // The name each reads, cut at 30 characters, never inside one.
  on("T2042", "farm_name", "Ferme laitiere Saint-Hyacinthé du Nord");
  // The accented letter is the thirtieth character. In UTF-8 it takes two bytes, so a cut at 30
  // bytes would split it; the limit has to count characters.
  EXPECT_EQ(text("T2042", "business_name"), "Ferme laitiere Saint-Hyacinthé");
  on("T2121", "boat_name", "Marie-Eve II");
  EXPECT_EQ(text("T2121", "business_name"), "Marie-Eve II");
  on("T1164", "farm_name", "Ferme du Ruisseau");
  EXPECT_EQ(text("T1164", "business_name"), "Ferme du Ruisseau");
  // The farm program statements' partnership number and no tax shelter.
  on("T1163", "partnership_number", "123456789");
  EXPECT_EQ(text("T1163", "partnership_id_number"), "123456789");
  EXPECT_TRUE(yes("T1163", "IsPartnershipId"));
  // Here a missing number answers an empty text, unlike the nine zeros of a missing partnership
  // number.
  EXPECT_EQ(text("T1163", "tax_shelter_id_number"), "");
  EXPECT_FALSE(yes("T1163", "IsTaxShelterId"));
}

TEST_F(FarmFiling, TheAddressOfEachStatement) {
  farmstead();
  // T2042: the farm address and the township, always with their blank.
  EXPECT_EQ(text("T2042", "business_address_long"), " ");
  on("T2042", "farm_address", "1234 Concession Road 5 West");  // 27 characters
  // The blank at the end is the joint between address and township, and it stays when the township
  // is empty.
  EXPECT_EQ(text("T2042", "business_address_long"), "1234 Concession Road 5 West ");
  on("T2042", "township", "Wellesley");
  EXPECT_EQ(text("T2042", "business_address_long"), "1234 Concession Road 5 West Wellesley");
  // The short form is the long one cut at 30 characters: 27 of address, the blank, then the first
  // two letters of the township.
  EXPECT_EQ(text("T2042", "business_address"), "1234 Concession Road 5 West We");
  // The street text holds the farm address alone, so adding the township leaves it as it was.
  EXPECT_EQ(text("T2042", "street_address"), "1234 Concession Road 5 West");
  // The T2042 has no answer under this name at all, which is not the same as answering no.
  EXPECT_TRUE(absent("T2042", "IsBusinessAddress"));
  // T2121: three lines; a postal code alone is an address.
  EXPECT_EQ(text("T2121", "business_address_long"), "  ");
  // The two blanks that join three empty lines do not count as an address.
  EXPECT_FALSE(yes("T2121", "IsBusinessAddress"));
  on("T2121", "postal_code", "B0J2C0");
  EXPECT_TRUE(yes("T2121", "IsBusinessAddress"));
  on("T2121", "person_preparing_form1", "Wharf Rd");
  on("T2121", "person_preparing_form3", "Lunenburg");
  // The second line is empty but keeps its joint, hence two blanks between the street and the
  // town.
  EXPECT_EQ(text("T2121", "business_address_long"), "Wharf Rd  Lunenburg");
  EXPECT_EQ(text("T2121", "street_address"), "Wharf Rd");
  // T1163: the street up to its first comma.
  on("T1163", "postal_code", "T0L1A0");
  EXPECT_TRUE(yes("T1163", "IsBusinessAddress"));
  // The postal code makes the address test answer yes, yet the address text stays empty. Unlike
  // the other two statements, nothing is joined here, so no blank is left over.
  EXPECT_EQ(text("T1163", "business_address"), "");
  on("T1163", "address", "RR 2, Box 9");
  EXPECT_EQ(text("T1163", "street_address"), "RR 2");
  // Only the street text stops at the comma; the long address keeps all that was entered.
  EXPECT_EQ(text("T1163", "business_address_long"), "RR 2, Box 9");
  on("T1163", "address", "45 Range Road");
  EXPECT_EQ(text("T1163", "street_address"), "45 Range Road");
}

TEST_F(FarmFiling, TheAccountingMethodLastYearAndShare) {
  farmstead();
  for (const char* form : {"T2042", "T2121"}) {
    EXPECT_EQ(text(form, "accounting_method"), "1") << form;  // the accrual method to start
    on(form, "accounting_method_cash", "X");
    // Marking the cash box is enough to move the answer from 1 to 2; the test does not clear the
    // accrual box first.
    EXPECT_EQ(text(form, "accounting_method"), "2") << form;
    EXPECT_TRUE(yes(form, "IsAccountingMethod")) << form;
    EXPECT_FALSE(yes(form, "IsLastYearBusiness")) << form;
  }
  on("T2042", "last_year_farming_no", "X");
  // The two statements store this in fields of different names, but both answer under
  // last_year_business, with 1 for yes and 2 for no.
  EXPECT_EQ(text("T2042", "last_year_business"), "2");
  on("T2121", "final_year_fishing_yes", "X");
  EXPECT_EQ(text("T2121", "last_year_business"), "1");
  // The farm program statements name a method (the accrual method to
  // start); they have no method text.
  EXPECT_TRUE(absent("T1163", "accounting_method"));
  EXPECT_TRUE(yes("T1163", "IsAccountingMethod"));
  on("T1163", "method_of_accounting", "");
  // Clearing the method gives no method, not a return to the one the statement started with.
  EXPECT_FALSE(yes("T1163", "IsAccountingMethod"));
  on("T1163", "method_of_accounting", "2");
  EXPECT_TRUE(yes("T1163", "IsAccountingMethod"));

  // A share is filed as digits without a decimal point: four digits for the user's own share, in
  // hundredths of a percent, and six for a partner's, in ten-thousandths. So 12.5 becomes 1250 and
  // 125000, and 0.25 keeps its leading zeros as 0025 and 002500.
  struct Share {
    const char* entered;
    const char* four;
    const char* six;
  };
  // 100 answers an empty text, the same as no entry: a full share is not filed as a share.
  const Share shares[] = {
      {"50", "5000", "500000"}, {"12.5", "1250", "125000"}, {"0.25", "0025", "002500"}, {"100", "", ""}, {"", "", ""}};
  for (const Share& s : shares) {
    for (const char* form : {"T2042", "T2121"}) {
      on(form, "percentage_of_partnership", s.entered);
      on(form, "partner2_percentage", s.entered);
      EXPECT_EQ(text(form, "percentage_of_partnership"), s.four) << form << " " << s.entered;
      // The expected answer comes from the first character of the four-digit text, which is the
      // terminating zero when that text is empty.
      EXPECT_EQ(yes(form, "IsPercentageOfPartnership"), *s.four != 0) << form << " " << s.entered;
      EXPECT_EQ(text(form, "partner2_percentage"), s.six) << form << " " << s.entered;
    }
    for (const char* form : {"T1163", "T1164"}) {
      on(form, "your_share", s.entered);
      on(form, "partner2_share", s.entered);
      EXPECT_EQ(text(form, "percentage_of_partnership"), s.four) << form << " " << s.entered;
      EXPECT_EQ(text(form, "partner2_percentage"), s.six) << form << " " << s.entered;
    }
  }
  // A partnership's statement reports a share even at 100 %.
  on("T1163", "your_share", "100");
  // Without the partnership box a share of 100 is not reported. The box alone turns the next
  // answers round, with the share left as it is.
  EXPECT_FALSE(yes("T1163", "IsPercentageOfPartnership"));
  on("T1163", "partnership", "X");
  EXPECT_EQ(text("T1163", "business_type"), "2");
  EXPECT_TRUE(yes("T1163", "IsPercentageOfPartnership"));
  // The text for 100 % stays empty even though the test now answers yes, so the two have to be
  // read separately.
  EXPECT_EQ(text("T1163", "percentage_of_partnership"), "");

  // Mend: a share above 100 % is refused, the partners' too.
  const std::pair<const char*, const char*> shareFields[] = {{"T2042", "percentage_of_partnership"},
                                                             {"T2042", "partner3_percentage"},
                                                             {"T2121", "partner8_percentage"},
                                                             {"T1163", "your_share"},
                                                             {"T1163", "partner1_share"},
                                                             {"T1164", "partner5_share"}};
  for (const auto& [form, field] : shareFields) {
    // enter() is called directly because on() would fail the test at a refused entry, and here the
    // refusal is what is expected.
    EXPECT_FALSE(enter(form, field, "150")) << form << " " << field;
    EXPECT_EQ(lastAlert(), "Percentage of partnership can't be greater than 100%.") << form << " " << field;
    // An entry just under the limit goes through on the same field, so the refusal came from the
    // amount and not from the field.
    EXPECT_TRUE(enter(form, field, "99.99")) << form << " " << field;
  }
}

TEST_F(FarmFiling, TheWebSitesOfTheFarmingAndFishingStatements) {
  for (const char* form : {"T2042", "T2121"}) {
    // No entry and an entered 0 are different answers: the first is empty, the second files as 0.
    EXPECT_EQ(text(form, "website_number"), "") << form;
    on(form, "website_number", "0");
    EXPECT_EQ(text(form, "website_number"), "0") << form;
    on(form, "website_number", "2");
    EXPECT_EQ(text(form, "website_number"), "2") << form;
    EXPECT_EQ(text(form, "website_number_2D"), disp("website_number", form)) << form;
    // The percentage is padded to three digits, and an empty entry stays empty instead of becoming
    // 000. The first element is spelled as a std::pair so that the compiler can deduce the type of
    // the braced list.
    for (const auto& [entered, answer] : {std::pair{"5", "005"}, {"50", "050"}, {"100", "100"}, {"", ""}}) {
      on(form, "website_percentage", entered);
      EXPECT_EQ(text(form, "website_percentage"), answer) << form << " " << entered;
    }
    on(form, "website_percentage", "50");
    // The barcode's text has no padding: 50 here, where the other text gives 050.
    EXPECT_EQ(text(form, "website_percentage_2D"), "50") << form;
    EXPECT_FALSE(yes(form, "IsUrl5")) << form;
    on(form, "url5", "www.example.ca");
    EXPECT_TRUE(yes(form, "IsUrl5")) << form;
  }
  EXPECT_TRUE(absent("T1163", "website_number"));
}

// Mend: the whole-dollar texts round once, half away from zero, so that
// 50 cents files as 1 and 1,234.50 as 1,235.
TEST_F(FarmFiling, TheLinesThatAlwaysFileAnswerWholeDollarsAndOneForNothing) {
  farmstead();
  struct Case {
    const char* income;
    const char* expense;
    const char* answer;
  };
  // A net amount that rounds to zero files as 1: an expense of 0.40 gives -0.40, which rounds to 0
  // and answers 1. A real loss keeps its sign, so -1500.75 answers -1501.
  const Case cases[] = {{"", "", "1"},           {"0.40", "", "1"},       {"", "0.40", "1"},       {"0.50", "", "1"},
                        {"1234.56", "", "1235"}, {"1234.50", "", "1235"}, {"", "1500.75", "-1501"}};
  struct Form {
    const char* name;
    const char* income;   // an income line the gross income adds
    const char* expense;  // an expense line
    std::vector<const char*> answers;
  };
  const Form forms[] = {
      {"T2042", "line9371", "line9661", {"line9899", "line9946"}},
      {"T2121", "income1", "line9138", {"line9369", "line9946"}},
      {"T1163", "line9540", "line9661", {"line9944", "line9946"}},
      {"T1164", "line9540", "line9661", {"line9944", "line9946"}},
  };
  for (const Form& f : forms)
    for (const Case& c : cases) {
      // Both fields are entered for each case, empty ones too, since an amount left from the case
      // before would change the result.
      on(f.name, f.income, c.income);
      on(f.name, f.expense, c.expense);
      for (const char* line : f.answers)
        EXPECT_EQ(text(f.name, line), c.answer) << f.name << " " << line << " " << c.income << c.expense;
    }
  // The gross income lines: an income alone.
  on("T2042", "line9661", "");
  on("T2042", "line9371", "2500.49");
  // 2500.49 is just under the half dollar and rounds down.
  EXPECT_EQ(text("T2042", "line9659"), "2500");
  on("T2121", "line9138", "");
  // The last case also left the income empty, so this gross income is zero and files as 1.
  EXPECT_EQ(text("T2121", "line8299"), "1");
  on("T1163", "line9661", "");
  on("T1163", "line9540", "48000");
  EXPECT_EQ(text("T1163", "line9959"), "48000");
  // Line 9969 files as 1 only beside a gross income.
  EXPECT_EQ(text("T1163", "line9969"), "48000");
  on("T1163", "line9661", "48000");
  // The income and the expense are both 48000, so the stored line really is 0. The 1 below exists
  // only in the filed text.
  EXPECT_DOUBLE_EQ(num("line9969", "T1163"), 0);
  EXPECT_EQ(text("T1163", "line9969"), "1");
  on("T1163", "line9540", "");
  on("T1163", "line9661", "");
  EXPECT_EQ(text("T1163", "line9969"), "0");
  on("T1163", "line9661", "1500.75");
  // The missing gross income matters only for a zero; a loss without any income still files its
  // amount.
  EXPECT_EQ(text("T1163", "line9969"), "-1501");
}

TEST_F(FarmFiling, ThePartnersOfTheFarmingAndFishingStatements) {
  // Partner 2 with a last name alone.
  on("T2042", "partner2_last_name", "Roy");
  EXPECT_EQ(text("T2042", "partner2_first_name"), "");
  // On this statement the test of a name follows the entry, so a partner may be reported with one
  // of the two names missing.
  EXPECT_FALSE(yes("T2042", "IsPartner2FirstName"));
  EXPECT_TRUE(yes("T2042", "IsPartner2LastName"));
  EXPECT_TRUE(yes("T2042", "IsPartner2"));
  // The SIN is reported for a named partner although none was entered, and the filler below is
  // what it then files.
  EXPECT_TRUE(yes("T2042", "IsPartner2SIN"));
  // Mend: the SIN placeholder has a SIN's nine digits.
  EXPECT_EQ(text("T2042", "partner2_SIN"), "000000000");
  EXPECT_EQ(text("T2121", "partner7_SIN"), "000000000");
  // Partner 3 with a percentage and no name is no partner.
  on("T2042", "partner3_percentage", "25");
  // The text answers the entered share even where no partner is reported. IsPartner3 tells whether
  // there is a partner, not this text.
  EXPECT_EQ(text("T2042", "partner3_percentage"), "250000");
  EXPECT_FALSE(yes("T2042", "IsPartner3"));
  EXPECT_FALSE(yes("T2042", "IsPartner3Percentage"));
  // Partner 4 named, without a percentage.
  on("T2121", "partner4_first_name", "Anne");
  EXPECT_TRUE(yes("T2121", "IsPartner4"));
  EXPECT_EQ(text("T2121", "partner4_percentage"), "");
  // A name makes the partner, but the percentage waits for its own entry: it turns to yes once 40
  // is entered.
  EXPECT_FALSE(yes("T2121", "IsPartner4Percentage"));
  on("T2121", "partner4_percentage", "40");
  EXPECT_TRUE(yes("T2121", "IsPartner4Percentage"));
  EXPECT_TRUE(absent("T2042", "partner1_PIN"));
}

TEST_F(FarmFiling, ThePartnersOfTheFarmProgramStatements) {
  farmstead();
  // Partner 5 a corporation.
  on("T1163", "corporation5_name", "Prairie Grain Ltd");
  // A corporation has no first name, so that text is one blank and the corporation's name takes
  // the place of the last name.
  EXPECT_EQ(text("T1163", "partner5_first_name"), " ");
  EXPECT_EQ(text("T1163", "partner5_last_name"), "Prairie Grain Ltd");
  // Only the name was entered, yet the percentage and the PIN are reported too. On this statement
  // the parts follow the partner, not their own entries.
  for (const char* test :
       {"IsPartner5", "IsPartner5FirstName", "IsPartner5LastName", "IsPartner5Percentage", "IsPartner5PIN"})
    EXPECT_TRUE(yes("T1163", test)) << test;
  // Partner 6 with a first name and a corporation's: the corporation is not
  // reported.
  on("T1164", "partner6_first_name", "Luc");
  on("T1164", "corporation6_name", "Roy Farms Inc");
  EXPECT_EQ(text("T1164", "partner6_first_name"), "Luc");
  // A first name is enough to set the corporation aside, so the last name stays empty instead of
  // taking the corporation's.
  EXPECT_EQ(text("T1164", "partner6_last_name"), "");
  // Partner 7 with a percentage only.
  on("T1163", "partner7_share", "40");
  // A share alone makes a partner here, while on the T2042 above partner 3 with only a percentage
  // is none.
  EXPECT_TRUE(yes("T1163", "IsPartner7"));
  EXPECT_EQ(text("T1163", "partner7_first_name"), "");
  EXPECT_EQ(text("T1163", "partner7_last_name"), "");
  EXPECT_EQ(text("T1163", "partner7_percentage"), "400000");
  // The PIN placeholder keeps a PIN's eight digits.
  EXPECT_EQ(text("T1163", "partner7_PIN"), "00000000");
  on("T1164", "partner6_PIN", "12345674");
  EXPECT_EQ(text("T1164", "partner6_PIN"), "12345674");
  // Partner 8 with exactly 100 %: no share, so no partner.
  on("T1163", "partner8_share", "100");
  EXPECT_FALSE(yes("T1163", "IsPartner8"));
  // A partnership with nothing entered for partner 1.
  EXPECT_FALSE(yes("T1163", "IsPartner1"));
  on("T1163", "partnership", "X");
  for (const char* test :
       {"IsPartner1", "IsPartner1FirstName", "IsPartner1LastName", "IsPartner1Percentage", "IsPartner1PIN"})
    EXPECT_TRUE(yes("T1163", test)) << test;
  // The names are reported but empty. The single blank seen above belongs to a corporation.
  EXPECT_EQ(text("T1163", "partner1_first_name"), "");
  EXPECT_EQ(text("T1163", "partner1_percentage"), "");
  EXPECT_EQ(text("T1163", "partner1_PIN"), "00000000");
  // The box brings in partner 1 only; the others still need an entry of their own.
  EXPECT_FALSE(yes("T1163", "IsPartner2"));
  EXPECT_TRUE(absent("T1163", "partner1_SIN"));
}

TEST_F(FarmFiling, TheContactPersonAndProgramAnswers) {
  farmstead();
  // An unmarked box answers 2, not an empty text, while the test below answers no until something
  // is entered.
  EXPECT_EQ(text("T1163", "contact_person"), "2");
  EXPECT_FALSE(yes("T1163", "IsContactPerson"));
  on("T1163", "contact_person", "X");
  EXPECT_EQ(text("T1163", "contact_person"), "1");
  // Marking the box does not make a contact; the postal code entered next does.
  EXPECT_FALSE(yes("T1163", "IsContact"));
  on("T1163", "contact_postal_code", "T0L1A0");
  EXPECT_TRUE(yes("T1163", "IsContact"));
  EXPECT_TRUE(yes("T1163", "IsContactAddress1"));
  EXPECT_TRUE(yes("T1163", "IsContactAddressXML"));
  // The address tests part ways on a postal code alone: the first line and the XML address answer
  // yes, this one no.
  EXPECT_FALSE(yes("T1163", "IsContactAddress"));
  on("T1163", "contact_business_name", "Comptables agricoles Bérubé et associés");  // 39 characters
  // The cut falls after 30 characters, with each accented letter counted as one.
  EXPECT_EQ(text("T1163", "contact_business_name"), "Comptables agricoles Bérubé et");
  EXPECT_TRUE(yes("T1163", "IsBusinessName"));
  on("T1163", "contact_telephone_day", "(403) 555-0142");
  // Brackets, blank and hyphen are dropped before the number is split into three digits and seven.
  EXPECT_EQ(text("T1163", "contact_day_area_code"), "403");
  EXPECT_EQ(text("T1163", "contact_day_local_number"), "5550142");
  on("T1163", "telephone_night", "4035550199");
  EXPECT_TRUE(yes("T1163", "IsEveningTelephone"));
  EXPECT_EQ(text("T1163", "evening_area_code"), "403");
  EXPECT_EQ(text("T1163", "evening_local_number"), "5550199");

  EXPECT_EQ(text("T1163", "number_of_years_farm"), "");
  on("T1163", "number_of_years_farm", "3");
  EXPECT_EQ(text("T1163", "number_of_years_farm"), "03");
  on("T1163", "number_of_years_farm", "12");
  EXPECT_EQ(text("T1163", "number_of_years_farm"), "12");

  EXPECT_EQ(text("T1163", "cycle_once"), "");
  EXPECT_FALSE(yes("T1163", "IsDisaster"));
  on("T1163", "cycle_once_no", "X");
  EXPECT_EQ(text("T1163", "cycle_once"), "2");
  // One answered question is enough: this turns to yes on cycle_once_no, before either disaster
  // box is marked.
  EXPECT_TRUE(yes("T1163", "IsDisaster"));
  on("T1163", "disaster_yes", "X");
  EXPECT_EQ(text("T1163", "disaster"), "1");
  EXPECT_EQ(text("T1163", "public_servant"), "");
  on("T1163", "public_no", "X");
  EXPECT_EQ(text("T1163", "public_servant"), "2");

  // This box answers 0 when it is empty, where the yes and no questions above answer an empty
  // text.
  EXPECT_EQ(text("T1163", "member_of_feeder_association"), "0");
  on("T1163", "corp_share_tenant", "X");
  EXPECT_EQ(text("T1163", "corp_share_tenant"), "1");
  on("T1163", "sole_proprietorship", "X");
  EXPECT_EQ(text("T1163", "business_type"), "1");

  // A commodity total that rounds to a dollar or more.
  for (const auto& [amount, sale] : {std::pair{"0.49", false}, {"0.50", true}, {"", false}}) {
    on("T1163", "commodity_sale_amount1", amount);
    EXPECT_EQ(yes("T1163", "IsCommoditySale"), sale) << amount;
  }
  on("T1163", "commodity_purchase_amount2", "120");
  // The second entry counts with the first one left empty, so the total and not the first amount
  // decides.
  EXPECT_TRUE(yes("T1163", "IsCommodityPurchase"));
}

// Numbers an entry refuses (it takes ten digits), as a file of an earlier
// program may hold them.
TEST_F(FarmFiling, ATelephoneOfOtherThanTenDigitsFilesNoParts) {
  noReopenCheck("telephone numbers shorter than an entry takes");
  farmstead();
  set("T1163", "telephone_night", "5550199");
  // The test only asks whether a number is there. Seven digits cannot give an area code and a
  // local number, so both parts stay empty rather than being guessed.
  EXPECT_TRUE(yes("T1163", "IsEveningTelephone"));
  EXPECT_EQ(text("T1163", "evening_area_code"), "");
  EXPECT_EQ(text("T1163", "evening_local_number"), "");
  set("T1163", "contact_fax", "403555019");
  // Nine digits, one short, are treated the same way: the number is reported and its parts are
  // empty.
  EXPECT_TRUE(yes("T1163", "IsContactFax"));
  EXPECT_EQ(text("T1163", "contact_fax_area_code"), "");
  EXPECT_EQ(text("T1163", "contact_fax_local_number"), "");
}

// T1164 repeats the first T1163's telephone, method, last year and contact,
// and answers for its own operation's type, boxes and commodities.
TEST_F(FarmFiling, AnAdditionalStatementRepeatsTheFirstStatement) {
  // No T1163 in use: nothing to repeat.
  use("T1164");
  EXPECT_EQ(text("T1164", "contact_person"), "2");
  EXPECT_FALSE(yes("T1164", "IsContactFirstName"));
  EXPECT_FALSE(yes("T1164", "IsEveningTelephone"));
  // A T1163 starts with the accrual method and would answer yes by itself. The no here shows that
  // a T1163 not in use lends nothing, not even its starting values.
  EXPECT_FALSE(yes("T1164", "IsAccountingMethod"));
  EXPECT_EQ(text("T1164", "last_year_business"), "");
  EXPECT_EQ(text("T1164", "number_of_years_farm"), "");

  farmstead();
  // The vector's type is written out because a loop cannot deduce one from nested braces alone.
  for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{{"contact_first_name", "Lise"},
                                                                                     {"contact_person", "X"},
                                                                                     {"telephone_night", "7805550123"},
                                                                                     {"fax", "7805550124"},
                                                                                     {"method_of_accounting", "1"},
                                                                                     {"last_year_farming_yes", "X"},
                                                                                     {"number_of_years_farm", "7"},
                                                                                     {"cycle_once_no", "X"}})
    on("T1163", field, value);
  EXPECT_TRUE(yes("T1164", "IsContactFirstName"));
  // Each contact field is repeated by itself: the first name was entered on the T1163, the last
  // name was not.
  EXPECT_FALSE(yes("T1164", "IsContactLastName"));
  EXPECT_EQ(text("T1164", "contact_person"), "1");
  EXPECT_EQ(text("T1164", "evening_area_code"), "780");
  EXPECT_EQ(text("T1164", "fax_local_number"), "5550124");
  EXPECT_TRUE(yes("T1164", "IsAccountingMethod"));
  EXPECT_EQ(text("T1164", "last_year_business"), "1");
  EXPECT_EQ(text("T1164", "number_of_years_farm"), "07");
  EXPECT_TRUE(yes("T1164", "IsDisaster"));
  // Its own method of accounting is not read, its own operation's type is.
  on("T1163", "method_of_accounting", "");
  on("T1164", "method_of_accounting", "2");
  // The method is now empty on the T1163 and given on the T1164, so this no can only come from
  // reading the T1163.
  EXPECT_FALSE(yes("T1164", "IsAccountingMethod"));
  on("T1164", "partnership", "X");
  EXPECT_EQ(text("T1164", "business_type"), "2");
  // Nothing flows back: the type marked on the additional statement leaves the first one without a
  // type.
  EXPECT_EQ(text("T1163", "business_type"), "");
  on("T1164", "member_of_feeder_association", "X");
  EXPECT_EQ(text("T1164", "member_of_feeder_association"), "1");
  EXPECT_EQ(text("T1163", "member_of_feeder_association"), "0");
}

// A worked farming statement's barcode: its head from the template, then
// its coded lines with the copy's whole dollars. Wheat of 30,000.60 less
// 4,000 of fertilizers: gross income 30,001, net 26,001.
TEST_F(FarmFiling, TheBarcodeTextOfAWorkedFarmingStatement) {
  ASSERT_TRUE(enter("ID", "SIN", "046454286"));
  on("T2042", "farm_name", "Ferme Roy");
  on("T2042", "line9371", "30000.60");
  on("T2042", "line9662", "4000");
  ASSERT_EQ(disp("netfile", "T2042"), "1");
  // The barcode texts are shared and outlive a call, so they are emptied first; otherwise text
  // from an earlier run could satisfy the searches below.
  barcodes() = {};
  generate_2D_SFD(copyAt("T2042"), 0, netfile::helpDir());
  // The two texts are joined so that a line running from the end of one into the start of the
  // other is still found.
  const std::string body = barcodes().text[2] + barcodes().text[3];
  EXPECT_NE(body.find(std::string("1") + "T2042" + "046454286"), std::string::npos) << body;
  EXPECT_NE(body.find("Ferme Roy"), std::string::npos) << body;
  // A code is followed directly by its amount, so the text searched for is 937130001. The two
  // literals are joined by the compiler and stand apart only to be read more easily.
  EXPECT_NE(body.find("9371"
                      "30001"),
            std::string::npos)
      << body;
  EXPECT_NE(body.find("9659"
                      "30001"),
            std::string::npos)
      << body;
  EXPECT_NE(body.find("9662"
                      "4000"),
            std::string::npos)
      << body;
  // The net is 30000.60 less 4000, or 26000.60, which rounds to 26001.
  EXPECT_NE(body.find("9899"
                      "26001"),
            std::string::npos)
      << body;
  EXPECT_NE(body.find("9946"
                      "26001"),
            std::string::npos)
      << body;
  // The search covers the whole text, so changed figures must not happen to put these four digits
  // side by side in another code or amount.
  EXPECT_EQ(body.find("9372"), std::string::npos) << body;  // a zero line is left out
}

}  // namespace
}  // namespace ledger::testing
