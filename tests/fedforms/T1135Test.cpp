// Forms T1135 and T1135A: the foreign income verification statement and its
// worksheet. The filer's names come from the identification form; the
// category totals add the statement's row and rows 1 to 5 of every worksheet
// copy; a category's first chart line reads "Worksheet Attached" while the
// worksheet holds rows of it (rows with a country code), else repeats the
// statement's row; the document's property records are the copies' named
// accessors. Amounts worked by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/cascade/Access.h"
#include "forms/common/NamedAccessors.h"
#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {
namespace {

class T1135 : public FedFormTest {
 protected:
  bool put(const char* field, const std::string& value) { return enter("T1135", field, value); }
  bool sheet(int copy, const std::string& field, const std::string& value) {
    return enter("T1135A", field, value, copy);
  }
  const NamedAccessors& records(const char* form, int copy = 0) {
    return *dynamic_cast<const NamedAccessors*>(copyOf(form, copy));
  }
  // A category 2 row of the statement: name, country and its four amounts.
  void statementShares() {
    for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
             {"chart2_name", "Acme Corp"},
             {"chart2_country_code", "USA"},
             {"chart2_max_cost", "1200"},
             {"chart2_year_end_cost", "1000"},
             {"chart2_income", "40"},
             {"chart2_gain", "-150"}})
      EXPECT_TRUE(put(field, value)) << field;
  }
  // A worksheet row of category 2 with a country code and amounts.
  void worksheetShares(int copy, int row, const char* country, const char* cost, const char* income,
                       const char* gain) {
    const std::string r = std::to_string(row);
    EXPECT_TRUE(sheet(copy, "chart2_country_code" + r, country));
    EXPECT_TRUE(sheet(copy, "chart2_name" + r, "Shares " + r));
    EXPECT_TRUE(sheet(copy, "chart2_year_end_cost" + r, cost));
    EXPECT_TRUE(sheet(copy, "chart2_income" + r, income));
    EXPECT_TRUE(sheet(copy, "chart2_gain" + r, gain));
  }
};

TEST_F(T1135, TheFilerComesFromTheIdentificationForm) {
  use("T1135");
  EXPECT_EQ(engine().current().form("T1135")->formNumber, "T1135 E (19)");
  const struct {
    const char* first;
    const char* last;
    const char* firstName;
    const char* initial;
    const char* certifier;
  } cases[] = {
      {"Mary Ann", "Lee", "Mary", "Ann", "Mary Ann Lee"},
      {"Mary Ann Jo", "Lee", "Mary", "Ann", "Mary Ann Jo Lee"},
      {"Mary", "Lee", "Mary", "", "Mary Lee"},
      {"", "", "", "", " "},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(enter("ID", "first_name", c.first)) << c.first;
    EXPECT_TRUE(enter("ID", "last_name", c.last)) << c.first;
    EXPECT_EQ(disp("first_name", "T1135"), c.firstName) << c.first;
    EXPECT_EQ(disp("initial", "T1135"), c.initial) << c.first;
    EXPECT_EQ(disp("last_name", "T1135"), c.last) << c.first;
    EXPECT_EQ(getFieldValue("certifier_name", "T1135").text(), c.certifier) << c.first;
  }
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  EXPECT_EQ(getFieldValue("SIN", "T1135").text(), "046454286");
  // Both years of the period start as the tax year.
  EXPECT_EQ(disp("from_year", "T1135"), "2019");
  EXPECT_EQ(disp("to_year", "T1135"), "2019");
}

TEST_F(T1135, TheMailingAddressIsPrintedInOneProvinceAndOneCode) {
  EXPECT_TRUE(put("zip_code_USA", "90210-1234"));
  EXPECT_EQ(disp("postal_code_prt", "T1135"), "90210-1234");  // a ZIP code as it is
  EXPECT_TRUE(put("postal_code_CAN", "K1A0B1"));
  EXPECT_EQ(disp("postal_code_prt", "T1135"), "K1A 0B1");  // the Canadian code first
  EXPECT_TRUE(put("postal_code_CAN", ""));
  EXPECT_TRUE(put("zip_code_USA", ""));
  EXPECT_TRUE(put("postal_code_OTH", "SW1A 1AA"));
  EXPECT_EQ(disp("postal_code_prt", "T1135"), "SW1A 1AA");

  EXPECT_TRUE(put("province_OTH", "Kent"));
  EXPECT_EQ(disp("province_prt", "T1135"), "Kent");
  EXPECT_TRUE(put("province_USA", "CA"));
  EXPECT_EQ(disp("province_prt", "T1135"), "CA");
  EXPECT_TRUE(put("province_CAN", "ON"));
  EXPECT_EQ(disp("province_prt", "T1135"), "ON");
}

// No entry makes a Canadian code of two characters, but a file can hold
// one: it is printed as it stands instead of being cut.
TEST_F(T1135, AShortPostalCodeIsPrintedAsItIs) {
  noReopenCheck("a postal code the entry check refuses");
  set("T1135", "postal_code_CAN", "K1");  // as a file may hold it
  EXPECT_EQ(disp("postal_code_prt", "T1135"), "K1");
}

TEST_F(T1135, TotalsAddTheWorksheetRowsAndTheFirstLineSaysWorksheetAttached) {
  statementShares();
  // Before any worksheet row the first line repeats the statement's row.
  EXPECT_EQ(disp("chart2_name0", "T1135"), "Acme Corp");
  EXPECT_EQ(disp("chart2_country_code0", "T1135"), "USA");
  EXPECT_DOUBLE_EQ(num("chart2_year_end_cost0", "T1135"), 1000);
  EXPECT_DOUBLE_EQ(num("chart2_gain0", "T1135"), -150);

  // Three rows on two worksheet copies.
  copies("T1135A", 2);
  worksheetShares(0, 1, "GBR", "500", "20", "30");
  worksheetShares(0, 3, "FRA", "300", "0", "-10");
  worksheetShares(1, 5, "DEU", "200", "5", "0");
  EXPECT_DOUBLE_EQ(num("chart2", "T1135A", 0), 2);
  EXPECT_DOUBLE_EQ(num("chart2", "T1135A", 1), 1);
  EXPECT_DOUBLE_EQ(num("chart2_year_end_cost_total", "T1135"), 2000);  // 1,000 + 500 + 300 + 200
  EXPECT_DOUBLE_EQ(num("chart2_income_total", "T1135"), 65);           // 40 + 20 + 0 + 5
  EXPECT_DOUBLE_EQ(num("chart2_gain_total", "T1135"), -130);           // -150 + 30 - 10 + 0
  EXPECT_EQ(disp("chart2_name0", "T1135"), "Worksheet Attached");
  EXPECT_EQ(disp("chart2_country_code0", "T1135"), "");
  for (const char* amount : {"chart2_max_cost0", "chart2_year_end_cost0", "chart2_income0", "chart2_gain0"}) {
    EXPECT_DOUBLE_EQ(num(amount, "T1135"), 0) << amount;
    EXPECT_EQ(disp(amount, "T1135"), "") << amount;
  }
  // Row 0 of every worksheet copy repeats the statement's row.
  for (int copy : {0, 1}) {
    EXPECT_EQ(disp("chart2_name0", "T1135A", copy), "Acme Corp") << copy;
    EXPECT_EQ(disp("chart2_country_code0", "T1135A", copy), "USA") << copy;
    EXPECT_DOUBLE_EQ(num("chart2_max_cost0", "T1135A", copy), 1200) << copy;
    EXPECT_DOUBLE_EQ(num("chart2_gain0", "T1135A", copy), -150) << copy;
  }
  // The triggers that fill the lines keep no value.
  EXPECT_EQ(disp("trigger2", "T1135"), "");
  EXPECT_EQ(disp("trigger2", "T1135A", 1), "");
  // Another category stays empty.
  EXPECT_EQ(disp("chart1_name0", "T1135A", 0), "");
  EXPECT_EQ(disp("chart1_name0", "T1135"), "");

  // Row 0 never enters a total.
  EXPECT_TRUE(sheet(1, "chart2_income0", "1000"));
  EXPECT_DOUBLE_EQ(num("chart2_income_total", "T1135"), 65);

  // Removing the last country code of the category on every copy brings
  // the statement's row back and empties row 0 of every copy.
  EXPECT_TRUE(sheet(0, "chart2_country_code1", ""));
  EXPECT_TRUE(sheet(0, "chart2_country_code3", ""));
  EXPECT_EQ(disp("chart2_name0", "T1135"), "Worksheet Attached");  // the second copy's row
  EXPECT_EQ(disp("chart2_name0", "T1135A", 0), "Acme Corp");
  EXPECT_TRUE(sheet(1, "chart2_country_code5", ""));
  EXPECT_EQ(disp("chart2_name0", "T1135"), "Acme Corp");
  EXPECT_DOUBLE_EQ(num("chart2_income0", "T1135"), 40);
  for (int copy : {0, 1}) {
    EXPECT_EQ(disp("chart2_name0", "T1135A", copy), "") << copy;
    EXPECT_EQ(disp("chart2_gain0", "T1135A", copy), "") << copy;
  }
  // The rows without a country still count in the totals.
  EXPECT_DOUBLE_EQ(num("chart2_year_end_cost_total", "T1135"), 2000);
}

// A category's first worksheet row on one copy fills row 0 of that category
// on every copy, the copies before it and after it alike: row 0 reads the
// count over every copy, so a change of that count reaches each copy.
TEST_F(T1135, ACategoryStartedOnTheFirstCopyFillsRowZeroOfTheSecond) {
  for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
           {"chart6_description", "Land"},
           {"chart6_country_code", "USA"},
           {"chart6_max_cost", "5000"},
           {"chart6_year_end_cost", "4000"}})
    EXPECT_TRUE(put(field, value)) << field;
  copies("T1135A", 2);
  EXPECT_TRUE(sheet(1, "chart2_country_code1", "FRA"));
  EXPECT_TRUE(sheet(0, "chart6_country_code1", "GBR"));
  for (int copy : {0, 1}) {
    EXPECT_EQ(disp("chart6_description0", "T1135A", copy), "Land") << copy;
    EXPECT_EQ(disp("chart6_country_code0", "T1135A", copy), "USA") << copy;
    EXPECT_DOUBLE_EQ(num("chart6_max_cost0", "T1135A", copy), 5000) << copy;
    EXPECT_DOUBLE_EQ(num("chart6_year_end_cost0", "T1135A", copy), 4000) << copy;
  }
  // And the other way: the last row of the category gone from the first
  // copy empties row 0 on the second.
  EXPECT_TRUE(sheet(0, "chart6_country_code1", ""));
  for (int copy : {0, 1}) EXPECT_EQ(disp("chart6_description0", "T1135A", copy), "") << copy;
}

// The worksheet may be filled before the statement is first opened: its
// first use works the totals and first lines out from the rows.
TEST_F(T1135, TheWorksheetFilledBeforeTheStatementIsOpened) {
  use("T1135A");
  EXPECT_TRUE(sheet(0, "chart1_country_code1", "USA"));
  EXPECT_TRUE(sheet(0, "chart1_year_end_funds1", "3000"));
  EXPECT_TRUE(sheet(0, "chart1_income1", "45"));
  EXPECT_EQ(disp("chart1_name0", "T1135A"), "");  // the statement's row is empty
  EXPECT_DOUBLE_EQ(num("chart1_year_end_funds0", "T1135A"), 0);
  use("T1135");
  EXPECT_DOUBLE_EQ(num("chart1_year_end_funds_total", "T1135"), 3000);
  EXPECT_DOUBLE_EQ(num("chart1_income_total", "T1135"), 45);
  EXPECT_EQ(disp("chart1_name0", "T1135"), "Worksheet Attached");
  // The statement's row then reaches row 0 and the totals.
  EXPECT_TRUE(put("chart1_name", "First Bank"));
  EXPECT_TRUE(put("chart1_year_end_funds", "500"));
  EXPECT_EQ(disp("chart1_name0", "T1135A"), "First Bank");
  EXPECT_DOUBLE_EQ(num("chart1_year_end_funds0", "T1135A"), 500);
  EXPECT_DOUBLE_EQ(num("chart1_year_end_funds_total", "T1135"), 3500);
}

TEST_F(T1135, ARowWithoutACountryCountsOnlyInTheTotal) {
  // The statement's own row without a country: the first line stays empty.
  EXPECT_TRUE(put("chart5_description", "Cottage"));
  EXPECT_TRUE(put("chart5_year_end_cost", "90000"));
  EXPECT_EQ(disp("chart5_description0", "T1135"), "");
  EXPECT_DOUBLE_EQ(num("chart5_year_end_cost0", "T1135"), 0);

  // A worksheet row with amounts but no country code.
  use("T1135A");
  EXPECT_TRUE(sheet(0, "chart5_year_end_cost2", "10000"));
  EXPECT_TRUE(sheet(0, "chart5_income2", "700"));
  EXPECT_DOUBLE_EQ(num("chart5", "T1135A"), 0);
  EXPECT_EQ(disp("chart5_description0", "T1135A"), "");
  EXPECT_DOUBLE_EQ(num("chart5_year_end_cost_total", "T1135"), 100000);
  EXPECT_DOUBLE_EQ(num("chart5_income_total", "T1135"), 700);

  // Its country code makes it a worksheet row: the marker goes into the
  // description column.
  EXPECT_TRUE(sheet(0, "chart5_country_code2", "PRT"));
  EXPECT_EQ(disp("chart5_description0", "T1135"), "Worksheet Attached");
  EXPECT_EQ(disp("chart5_description0", "T1135A"), "Cottage");
  // The statement's row is repeated even without its country; its empty
  // amounts show as zeros.
  EXPECT_EQ(disp("chart5_income0", "T1135A"), "0");
  EXPECT_DOUBLE_EQ(num("chart5_year_end_cost0", "T1135A"), 90000);
}

TEST_F(T1135, PartAIsRefusedOnceTheDetailedMethodIsChosen) {
  EXPECT_TRUE(put("simplified", "X"));
  EXPECT_TRUE(put("partA", "X"));
  EXPECT_TRUE(put("partB", "X"));
  EXPECT_EQ(disp("partA", "T1135"), "");  // one method at most
  EXPECT_TRUE(put("partA", "X"));
  EXPECT_TRUE(put("detailed", "X"));
  for (const char* box : {"simplified", "partA", "partB"}) EXPECT_EQ(disp(box, "T1135"), "") << box;
  EXPECT_FALSE(put("partA", "X"));
  EXPECT_EQ(lastAlert(),
            "Part B must be completed if the total cost of all specified foreign property held at any time "
            "during the year was $250,000 or more.");
  EXPECT_EQ(disp("partA", "T1135"), "");
  EXPECT_TRUE(put("partB", "X"));
  EXPECT_TRUE(put("detailed", ""));
  EXPECT_TRUE(put("partA", "X"));

  // The kinds of filer exclude each other.
  EXPECT_TRUE(put("individual", "X"));
  EXPECT_TRUE(put("trust", "X"));
  EXPECT_EQ(disp("individual", "T1135"), "");
  EXPECT_TRUE(put("individualCode1", "X"));
  EXPECT_TRUE(put("individualCode2", "X"));
  EXPECT_EQ(disp("individualCode1", "T1135"), "");
}

TEST_F(T1135, PrintedWithAnAmountForAnIndividual) {
  use("T1135");
  EXPECT_EQ(printNum("T1135"), -1);
  EXPECT_TRUE(put("chart7_gain", "-5"));  // a loss counts
  EXPECT_EQ(printNum("T1135"), -1);       // no individual yet
  EXPECT_TRUE(put("individual", "X"));
  EXPECT_EQ(printNum("T1135"), 0);
  EXPECT_TRUE(put("chart7_gain", ""));
  EXPECT_EQ(printNum("T1135"), -1);
  EXPECT_TRUE(put("all_disposition", "12"));
  EXPECT_EQ(printNum("T1135"), 0);

  // The worksheet: rows 1 to 5, amounts other than the maximum.
  copies("T1135A", 2);
  EXPECT_TRUE(sheet(0, "chart1_max_funds4", "5000"));
  EXPECT_EQ(printNum("T1135A", 0), -1);
  EXPECT_TRUE(sheet(0, "chart1_income0", "30"));
  EXPECT_EQ(printNum("T1135A", 0), -1);
  EXPECT_TRUE(sheet(0, "chart1_income4", "30"));
  EXPECT_EQ(printNum("T1135A", 0), 0);
  EXPECT_EQ(printNum("T1135A", 1), -1);
  EXPECT_TRUE(put("individual", ""));
  EXPECT_EQ(printNum("T1135A", 0), -1);
}

// The names the document's templates may ask for: a record test per
// category, a value per amount column, a total per column on T1135 only.
TEST_F(T1135, EveryRecordNameAnswersOnBothForms) {
  const char* const tests[] = {"IsForeignFundsRecord",          "IsNonResidentCorporationShareRecord",
                               "IsNonResidentIndebtednessRecord", "IsNonResidentTrustInterestRecord",
                               "IsForeignRealPropertyRecord",    "IsOtherForeignPropertyRecord",
                               "IsCanadianHeldForeignPropertyRecord"};
  const char* const values[] = {
      "chart1_max_funds",        "chart1_year_end_funds",  "chart1_income",       "chart2_max_cost",
      "chart2_year_end_cost",    "chart2_income",          "chart2_gain",         "chart3_max_cost",
      "chart3_year_end_cost",    "chart3_income",          "chart3_gain",         "chart4_max_cost",
      "chart4_year_end_cost",    "chart4_income_received", "chart4_capital_received", "chart4_gain",
      "chart5_max_cost",         "chart5_year_end_cost",   "chart5_income",       "chart5_gain",
      "chart6_max_cost",         "chart6_year_end_cost",   "chart6_income",       "chart6_gain",
      "chart7_max_value",        "chart7_year_end_value",  "chart7_income",       "chart7_gain"};
  const char* const totals[] = {
      "chart1_year_end_funds_total", "chart1_income_total",          "chart2_year_end_cost_total",
      "chart2_income_total",         "chart2_gain_total",            "chart3_year_end_cost_total",
      "chart3_income_total",         "chart3_gain_total",            "chart4_year_end_cost_total",
      "chart4_income_received_total", "chart4_capital_received_total", "chart4_gain_total",
      "chart5_year_end_cost_total",  "chart5_income_total",          "chart5_gain_total",
      "chart6_year_end_cost_total",  "chart6_income_total",          "chart6_gain_total",
      "chart7_year_end_value_total", "chart7_income_total",          "chart7_gain_total"};
  static_assert(std::size(tests) == 7 && std::size(values) == 28 && std::size(totals) == 21);
  use("T1135");
  use("T1135A");
  const NamedAccessors& t = records("T1135");
  const NamedAccessors& w = records("T1135A");
  for (const char* name : tests) {
    EXPECT_EQ(t.accessor(name).kind, FilingAnswer::Kind::YesNo) << name;
    EXPECT_EQ(w.accessor(name + std::string(":"), 5).kind, FilingAnswer::Kind::YesNo) << name;
  }
  for (const char* name : values) {
    EXPECT_EQ(t.accessor(name).kind, FilingAnswer::Kind::Text) << name;
    EXPECT_EQ(w.accessor(name + std::string(":"), 0).kind, FilingAnswer::Kind::Text) << name;
  }
  for (const char* name : totals) {
    EXPECT_EQ(t.accessor(name).text, "0") << name;
    EXPECT_EQ(w.accessor(name + std::string(":"), 1).kind, FilingAnswer::Kind::None) << name;
  }
}

// The document's records: a record test per category, the amounts as whole
// numbers ("" when the field shows nothing), the totals always a number.
TEST_F(T1135, TheStatementsPropertyRecords) {
  use("T1135");
  const NamedAccessors& t = records("T1135");
  // A name and a country only: no record, empty amounts.
  EXPECT_TRUE(put("chart1_name", "Bank of Bermuda"));
  EXPECT_TRUE(put("chart1_country_code", "BMU"));
  EXPECT_FALSE(t.accessor("IsForeignFundsRecord").yes);
  EXPECT_EQ(t.accessor("IsForeignFundsRecord").kind, FilingAnswer::Kind::YesNo);
  for (const char* amount : {"chart1_max_funds", "chart1_year_end_funds", "chart1_income"})
    EXPECT_EQ(t.accessor(amount).text, "") << amount;
  // Other property: a description and a country are a record.
  EXPECT_TRUE(put("chart6_description", "Gold bars"));
  EXPECT_FALSE(t.accessor("IsOtherForeignPropertyRecord").yes);
  EXPECT_TRUE(put("chart6_country_code", "CHE"));
  EXPECT_TRUE(t.accessor("IsOtherForeignPropertyRecord").yes);
  EXPECT_EQ(t.accessor("chart6_year_end_cost").text, "");
  // A loss alone.
  EXPECT_TRUE(put("chart2_gain", "-150"));
  EXPECT_TRUE(t.accessor("IsNonResidentCorporationShareRecord").yes);
  EXPECT_EQ(t.accessor("chart2_gain").text, "-150");
  // An amount showing "0" answers "0", and is no record.
  EXPECT_TRUE(put("chart3_income", "0"));
  EXPECT_EQ(disp("chart3_income", "T1135"), "0");
  EXPECT_EQ(t.accessor("chart3_income").text, "0");
  EXPECT_FALSE(t.accessor("IsNonResidentIndebtednessRecord").yes);
  // Every total answers a number.
  EXPECT_EQ(t.accessor("chart4_capital_received_total").text, "0");
  EXPECT_EQ(t.accessor("chart7_year_end_value_total").text, "0");
  EXPECT_EQ(t.accessor("chart2_gain_total").text, "-150");
  // Halves go to the even neighbour.
  const struct {
    const char* entry;
    const char* text;
  } rounding[] = {{"1234.6", "1235"}, {"2.5", "2"}, {"3.5", "4"}};
  for (const auto& r : rounding) {
    EXPECT_TRUE(put("chart4_income_received", r.entry));
    EXPECT_EQ(t.accessor("chart4_income_received").text, r.text) << r.entry;
  }
  // A name the records lack; the worksheet's row form is not the statement's.
  EXPECT_EQ(t.accessor("chart1_name").kind, FilingAnswer::Kind::None);
  EXPECT_EQ(t.accessor("IsForeignFundsRecord:", 1).kind, FilingAnswer::Kind::None);
}

TEST_F(T1135, TheWorksheetsPropertyRecordsByRow) {
  copies("T1135A", 2);
  const NamedAccessors& w = records("T1135A", 1);
  EXPECT_TRUE(sheet(1, "chart4_capital_received5", "2500"));
  EXPECT_TRUE(sheet(1, "chart4_name2", "Family trust"));
  EXPECT_TRUE(w.accessor("IsNonResidentTrustInterestRecord:").kind == FilingAnswer::Kind::None);
  EXPECT_TRUE(w.accessor("IsNonResidentTrustInterestRecord:", 5).yes);
  EXPECT_FALSE(w.accessor("IsNonResidentTrustInterestRecord:", 2).yes);  // a name alone
  EXPECT_EQ(w.accessor("chart4_capital_received:", 5).text, "2500");
  EXPECT_EQ(w.accessor("chart4_capital_received:", 4).text, "");
  EXPECT_FALSE(records("T1135A", 0).accessor("IsNonResidentTrustInterestRecord:", 5).yes);
  // Other property of a row: a description and a country.
  EXPECT_TRUE(sheet(1, "chart6_description3", "Art"));
  EXPECT_TRUE(sheet(1, "chart6_country_code3", "ITA"));
  EXPECT_TRUE(w.accessor("IsOtherForeignPropertyRecord:", 3).yes);
  // Row 0 holds the statement's row and is asked like any other.
  EXPECT_TRUE(put("chart6_description", "Boat"));
  EXPECT_TRUE(put("chart6_max_cost", "7000"));
  EXPECT_TRUE(w.accessor("IsOtherForeignPropertyRecord:", 0).yes);
  EXPECT_EQ(w.accessor("chart6_max_cost:", 0).text, "7000");
  // A row outside the copy holds nothing; an unknown name answers nothing.
  for (int row : {-1, 6, 10}) {
    EXPECT_FALSE(w.accessor("IsNonResidentTrustInterestRecord:", row).yes) << row;
    EXPECT_EQ(w.accessor("IsNonResidentTrustInterestRecord:", row).kind, FilingAnswer::Kind::YesNo) << row;
    EXPECT_EQ(w.accessor("chart4_capital_received:", row).text, "") << row;
  }
  EXPECT_EQ(w.accessor("chart4_capital_received", 5).kind, FilingAnswer::Kind::None);
  EXPECT_EQ(w.accessor("chart4_capital_received_total:", 5).kind, FilingAnswer::Kind::None);
}

}  // namespace
}  // namespace ledger::testing
