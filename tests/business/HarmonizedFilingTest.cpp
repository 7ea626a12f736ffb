// What the harmonized statements T1273 and T1274 file: the answers their
// filing templates ask by name (identification, period and partners;
// contact and program information; sections 7 to 12 and the lines that
// always file). Each answer worked out by hand from the entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "forms/common/FilingLines.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "tests/business/FarmProgramFixture.h"

namespace ledger::testing {
namespace {

// Each TEST_P below runs twice, once with T1273 and once with T1274 as the form under test. The
// helpers write to and read from that form, so an expectation that differs between the two is
// written with additional(), which is true for T1274.
class HarmonizedFiling : public FarmProgramTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // The farmstead's province goes on T1273 in both runs, because the district and legal land
  // answers of either statement follow T1273's entries. The base SetUp has to run first, since
  // farm() and use() work on what it prepares.
  void SetUp() override {
    FarmProgramTest::SetUp();
    farm("T1273", "province_of_main_farmstead", "BC");
    use(form);
  }
  // Set when the fixture is constructed, so it is ready before SetUp runs. Holding the parameter
  // as a std::string makes the comparison in additional() one of text and not of pointers.
  const std::string form = GetParam();
  bool additional() const { return form == "T1274"; }
  void on(const std::string& field, const std::string& value, int copy = 0) { farm(form, field, value, copy); }
  // Copies count from 0. The copy is looked up afresh on each call, so an answer reflects the
  // entries made just before it.
  const NamedAccessors& copy(int n = 0) { return *dynamic_cast<const NamedAccessors*>(copyOf(form, n)); }
  // Checks the kind of answer before handing back its text, so a yes/no answer cannot pass as an
  // empty string. EXPECT is used because ASSERT cannot stand in a function that returns a value;
  // the test goes on and the message names the accessor.
  std::string text(const std::string& name, int n = 0) {
    const FilingAnswer a = copy(n).accessor(name);
    EXPECT_EQ(a.kind, FilingAnswer::Kind::Text) << name;
    return a.text;
  }
  bool yes(const std::string& name, int n = 0) {
    const FilingAnswer a = copy(n).accessor(name);
    EXPECT_EQ(a.kind, FilingAnswer::Kind::YesNo) << name;
    return a.yes;
  }
  // Names that answer by row end in a colon, as in "IsContractNumber:". The helper adds it, so
  // callers pass the bare name and a row number.
  std::string rowText(const std::string& name, int row) {
    const FilingAnswer a = copy().accessor(name + ":", row);
    EXPECT_EQ(a.kind, FilingAnswer::Kind::Text) << name << " " << row;
    return a.text;
  }
  bool rowYes(const std::string& name, int row, int n = 0) {
    const FilingAnswer a = copy(n).accessor(name + ":", row);
    EXPECT_EQ(a.kind, FilingAnswer::Kind::YesNo) << name << " " << row;
    return a.yes;
  }
};

TEST_P(HarmonizedFiling, EachStatementAnswersItsOwnNames) {
  // The list is compared by its size as well as by sample names, so adding or dropping an accessor
  // means changing one of the three counts, which come to 204.
  const std::vector<std::string> names = copy().accessorNames();
  // 95 of identification and partners, 55 of contact and program
  // information, 54 of sections 7 to 12.
  EXPECT_EQ(names.size(), 95u + 55u + 54u);
  const auto has = [&](const char* n) { return std::find(names.begin(), names.end(), n) != names.end(); };
  // The names of partner 3 differ only in the case of one letter: "IsPartner3" on T1273 and
  // "Ispartner3" on T1274. Lookup is exact, so each form must offer its own spelling and not the
  // other's. The percentage guard is spelled alike on both.
  EXPECT_EQ(has("IsPartner3FirstName"), !additional());
  EXPECT_EQ(has("IsPartner3LastName"), !additional());
  EXPECT_EQ(has("Ispartner3FirstName"), additional());
  EXPECT_EQ(has("Ispartner3LastName"), additional());
  EXPECT_TRUE(has("IsPartner3Percentage"));
  for (const char* row : {"IsContractNumber:", "IsPINIndicator:", "pin_indicator:", "IsOtherOperation:", "IsSection9Line:",
                          "section8_unitXML:"})
    EXPECT_TRUE(has(row)) << row;
  // Holds the list and the answers together. Each listed name must answer through the call that
  // suits it, with a row or without, and must give None through the other, so a name listed
  // without an answer behind it fails here.
  for (const std::string& name : names) {
    const bool ofRow = isRowAccessorName(name);
    EXPECT_NE((ofRow ? copy().accessor(name, 1) : copy().accessor(name)).kind, FilingAnswer::Kind::None) << name;
    EXPECT_EQ((ofRow ? copy().accessor(name) : copy().accessor(name, 1)).kind, FilingAnswer::Kind::None) << name;
  }
}

// Entries build up through the test, so the expectations for an empty field have to come before
// the entry that fills it.
TEST_P(HarmonizedFiling, IdentificationPeriodAndName) {
  EXPECT_FALSE(yes("IsBN"));
  on("business_number", "123456789RC0001");
  EXPECT_EQ(text("BN"), "123456789RC0001");
  EXPECT_TRUE(yes("IsBN"));
  EXPECT_FALSE(yes("IsPartnershipId"));
  // Two identifiers left empty file differently: the partnership number as nine zeros, the tax
  // shelter number as empty text, though the guards of both say no.
  EXPECT_EQ(text("partnership_id_number"), "000000000");
  EXPECT_EQ(text("tax_shelter_id_number"), "");
  EXPECT_FALSE(yes("IsTaxShelterId"));

  // The year starts at 2019; a day left empty files no date.
  EXPECT_EQ(text("period_to"), "");
  // With the year preset and the month entered, the date is still incomplete and both forms of it
  // stay empty. Only the day completes it, as 20191231 and as 2019-12-31 for the XML name.
  on("fiscal_to_month", "12");
  EXPECT_EQ(text("period_to"), "");
  EXPECT_EQ(text("period_toXML"), "");
  on("fiscal_to_day", "31");
  EXPECT_EQ(text("period_to"), "20191231");
  EXPECT_EQ(text("period_toXML"), "2019-12-31");
  on("fiscal_from_year", "2019");
  on("fiscal_from_month", "1");
  on("fiscal_from_day", "1");
  EXPECT_EQ(text("period_from"), "20190101");
  EXPECT_EQ(text("period_fromXML"), "2019-01-01");

  // A missing business name files as a single space, not as empty text. A name of 45 characters is
  // cut to 30.
  EXPECT_EQ(text("business_name"), " ");
  on("farm_name", std::string(45, 'F'));
  EXPECT_EQ(text("business_name"), std::string(30, 'F'));
  EXPECT_FALSE(yes("IsBusinessAddress"));
  // The postal code alone is enough for the address guard; the street is still empty here.
  on("postal_code", "V2X1A1");
  EXPECT_TRUE(yes("IsBusinessAddress"));
  const std::string address = "RR 2, Site 14, Box 9 Matsqui Prairie Road";
  on("address", address);
  // The address has 41 characters. The long name files it whole, the short one its first 30,
  // ending in "Matsqui P", and the street address stops before the first comma, leaving "RR 2".
  EXPECT_EQ(text("business_address_long"), address);
  EXPECT_EQ(text("business_address"), address.substr(0, 30));
  EXPECT_EQ(text("street_address"), "RR 2");
  EXPECT_TRUE(yes("IsAccountingMethod")) << "a new statement keeps its books on accrual";
}

TEST_P(HarmonizedFiling, PartnersAndShares) {
  // A partnership with nothing of its partners.
  on("partnership", "X");
  EXPECT_EQ(text("business_type"), "2");
  // Marking the partnership is enough to ask for every element of partner 1, even with nothing
  // entered. The names and the share then file empty and the PIN files as eight zeros.
  for (const char* guard : {"IsPartner1", "IsPartner1FirstName", "IsPartner1LastName", "IsPartner1Percentage", "IsPartner1PIN"})
    EXPECT_TRUE(yes(guard)) << guard;
  EXPECT_EQ(text("partner1_first_name"), "");
  EXPECT_EQ(text("partner1_percentage"), "");
  EXPECT_EQ(text("partner1_PIN"), "00000000");
  // Unlike partner 1, partners 2 to 8 are asked for only once they have an entry of their own.
  for (int n = 2; n <= 8; ++n) EXPECT_FALSE(yes("IsPartner" + std::to_string(n))) << n;
  EXPECT_TRUE(yes("IsPercentageOfPartnership"));
  EXPECT_EQ(text("percentage_of_partnership"), "");

  // Partner 2 without a PIN: the partnership files none on T1273.
  on("partner2_last_name", "Roy");
  EXPECT_TRUE(yes("IsPartner2"));
  EXPECT_EQ(text("partner2_PIN"), additional() ? "00000000" : "");
  // A sole proprietorship files the eight zeros on both.
  on("sole_proprietorship", "X");
  // The later mark decides the business type, which goes from 2 to 1. Partner 1, asked for only
  // because of the partnership, drops out.
  EXPECT_EQ(text("business_type"), "1");
  EXPECT_EQ(text("partner2_PIN"), "00000000");
  EXPECT_FALSE(yes("IsPartner1"));

  // A partner who is a corporation.
  on("corporation5_name", "Roy Farms Ltd.");
  EXPECT_TRUE(yes("IsPartner5"));
  // A corporation's name files as the last name, with a single space as the first name. Once a
  // personal name is entered it takes precedence: the last name turns empty although the
  // corporation's name was never cleared.
  EXPECT_EQ(text("partner5_first_name"), " ");
  EXPECT_EQ(text("partner5_last_name"), "Roy Farms Ltd.");
  on("partner5_first_name", "Anne");
  EXPECT_EQ(text("partner5_first_name"), "Anne");
  EXPECT_EQ(text("partner5_last_name"), "");

  // Shares: 25 % in hundredths and ten-thousandths of a percent.
  on("your_share", "25");
  on("partner1_share", "25");
  // The same share files at two scales. 25 times 100 gives 2500 for the filer's own percentage,
  // and 25 times 10,000 gives 250000 for a partner's. In the same way 12.5 becomes 125000 for
  // partner 7.
  EXPECT_EQ(text("percentage_of_partnership"), "2500");
  EXPECT_EQ(text("partner1_percentage"), "250000");
  on("partner7_share", "12.5");
  EXPECT_EQ(text("partner7_percentage"), "125000");
  EXPECT_TRUE(yes("IsPartner7")) << "a share alone is a partner";
  // The whole business is no partnership share.
  on("partner7_share", "100");
  // A share of 100 files as empty. Partner 7 had nothing but the share, so its guard goes back to
  // no.
  EXPECT_EQ(text("partner7_percentage"), "");
  EXPECT_FALSE(yes("IsPartner7"));
  EXPECT_TRUE(yes("IsPercentageOfPartnership"));
}

TEST_P(HarmonizedFiling, ContactAndProgramInformation) {
  // The contact page is T1273's.
  const auto onA = [&](const std::string& field, const std::string& value) { farm("T1273", field, value); };
  onA("fax", "1234567890");
  EXPECT_TRUE(yes("IsFax"));
  // The first three digits are the area code and the rest the local number. Punctuation is dropped
  // first, so "(604) 555-0199" below files as 604 and 5550199.
  EXPECT_EQ(text("fax_area_code"), "123");
  EXPECT_EQ(text("fax_local_number"), "4567890");
  EXPECT_FALSE(yes("IsContactFax"));
  EXPECT_EQ(text("contact_fax_area_code"), "");
  onA("contact_fax", "(604) 555-0199");
  EXPECT_TRUE(yes("IsContactFax"));
  EXPECT_EQ(text("contact_fax_area_code"), "604");
  EXPECT_EQ(text("contact_fax_local_number"), "5550199");
  onA("telephone_night", "6045550100");
  // One entry, telephone_night, answers two guards: IsEveningTelephone here and IsTelephoneNight
  // below.
  EXPECT_TRUE(yes("IsEveningTelephone"));
  EXPECT_EQ(text("evening_area_code"), "604");
  EXPECT_EQ(text("evening_local_number"), "5550100");
  EXPECT_TRUE(yes("IsTelephoneNight"));

  EXPECT_EQ(text("number_of_years_farm"), "");
  onA("number_of_years_farm", "7");
  // The years are padded to two digits, so 7 files as 07, but a longer number is not cut: 125
  // stays 125.
  EXPECT_EQ(text("number_of_years_farm"), "07");
  onA("number_of_years_farm", "125");
  EXPECT_EQ(text("number_of_years_farm"), "125");

  EXPECT_FALSE(yes("IsLetter2Contact"));
  // A yes/no question left unanswered files as 2, the same as a no, while its guard can still say
  // that nothing was entered.
  EXPECT_EQ(text("letter2contact"), "2");
  EXPECT_EQ(text("contact_person"), "2");
  onA("contact_person", "X");
  EXPECT_EQ(text("contact_person"), "1");
  onA("contact_business_name", std::string(31, 'c'));
  EXPECT_EQ(text("contact_business_name"), std::string(30, 'c'));
  EXPECT_TRUE(yes("IsContact"));

  // A production cycle not completed calls for the disaster element.
  EXPECT_FALSE(yes("IsDisaster"));
  onA("cycle_once_yes", "X");
  EXPECT_EQ(text("cycle_once"), "1");
  EXPECT_FALSE(yes("IsDisaster"));
  // Marking no after yes turns the answer from 1 to 2. It is this no, not the mere presence of an
  // answer, that calls for the disaster element: the yes above left it off.
  onA("cycle_once_no", "X");
  EXPECT_EQ(text("cycle_once"), "2");
  EXPECT_TRUE(yes("IsDisaster"));
  onA("public_yes", "X");
  EXPECT_EQ(text("public_servant"), "1");

  // The statement's own boxes.
  EXPECT_EQ(text("member_of_feeder_association"), "0");
  on("member_of_feeder_association", "X");
  EXPECT_EQ(text("member_of_feeder_association"), "1");
  EXPECT_EQ(text("corp_share_tenant"), "0");
  // The row number picks the numbered field: row 2 reads contract_number2. Row 7 shows that one
  // contract number does not switch on the others.
  EXPECT_FALSE(rowYes("IsContractNumber", 2));
  on("contract_number2", "C-77");
  EXPECT_TRUE(rowYes("IsContractNumber", 2));
  EXPECT_FALSE(rowYes("IsContractNumber", 7));
  // Left unanswered, the XML name already files 2 while the plain name files empty text. They
  // agree once the no box is marked.
  EXPECT_EQ(text("disaster_decrease_cropsXML"), "2");
  EXPECT_EQ(text("disaster_decrease_crops"), "");
  on("disaster_decrease_crops_no", "X");
  EXPECT_EQ(text("disaster_decrease_crops"), "2");
  EXPECT_TRUE(yes("IsDisasterDecreaseCrops"));
}

TEST_P(HarmonizedFiling, TheDistrictAndLegalLandFollowTheFarmstead) {
  const auto onA = [&](const std::string& field, const std::string& value) { farm("T1273", field, value); };
  // A farmstead in British Columbia: the district is asked for, entered or not.
  EXPECT_EQ(yes("IsDistrictName"), !additional());
  EXPECT_EQ(yes("IsDistrictNumber"), !additional());
  EXPECT_EQ(text("district_name"), "");
  // Once a district name is entered T1274 asks for it too. The name is cut to 24 characters on
  // both statements.
  onA("district_name", std::string(25, 'd'));
  EXPECT_TRUE(yes("IsDistrictName"));
  EXPECT_EQ(text("district_name"), std::string(24, 'd'));
  for (const char* land : {"IsMeridian", "IsQuarter", "IsRange", "IsSection", "IsTownship"})
    EXPECT_FALSE(yes(land)) << land;

  // In Manitoba, an empty description asks for all five elements; on T1274
  // each is asked only when entered.
  onA("province_of_main_farmstead", "MB");
  for (const char* land : {"IsMeridian", "IsQuarter", "IsRange", "IsSection", "IsTownship"})
    EXPECT_EQ(yes(land), !additional()) << land;
  onA("township", "12");
  // One element entered ends the asking for the blank ones on T1273, so only the township remains.
  // T1274 gives the same answers by its own rule of asking for what is entered.
  for (const char* land : {"IsMeridian", "IsQuarter", "IsRange", "IsSection"}) EXPECT_FALSE(yes(land)) << land;
  EXPECT_TRUE(yes("IsTownship"));
  // Ontario: no district on T1273 even when entered.
  onA("province_of_main_farmstead", "ON");
  // The district and the township entered above are still there. T1273 goes by the province and
  // drops them, while T1274 goes by the entries and keeps them.
  EXPECT_EQ(yes("IsDistrictName"), additional());
  EXPECT_EQ(yes("IsTownship"), additional());
}

TEST_P(HarmonizedFiling, CombinedOperations) {
  const auto onA = [&](const std::string& field, const std::string& value) { farm("T1273", field, value); };
  // Combined, with the other operation's PIN alone.
  onA("combined_operation_yes", "X");
  onA("other_PIN2", "12345674");
  EXPECT_TRUE(rowYes("IsPINIndicator", 2));
  EXPECT_TRUE(yes("IsCombinedOperation"));
  EXPECT_EQ(text("combined_operation"), "1");
  // With the operation combined and a single other PIN, that row counts without an add or remove
  // mark.
  EXPECT_TRUE(rowYes("IsOtherOperation", 2));
  // A second PIN: each then needs its add or remove mark.
  onA("other_PIN1", "23456785");
  // The PIN entered in row 1 changes the answer for row 2, whose own entries are untouched. The
  // rows depend on one another, so each has to be judged with all the PINs in view.
  EXPECT_FALSE(rowYes("IsOtherOperation", 2));
  onA("add2", "X");
  EXPECT_EQ(rowText("pin_indicator", 2), "1");
  EXPECT_TRUE(rowYes("IsOtherOperation", 2));

  // No longer combined, no other PIN than the third's.
  onA("other_PIN1", "");
  onA("other_PIN2", "");
  onA("add2", "");
  onA("combined_operation_no", "X");
  EXPECT_EQ(text("combined_operation"), "2");
  // T1274 counts the answer alone; T1273 asks for the remove mark.
  EXPECT_EQ(rowYes("IsOtherOperation", 3), additional());
  onA("remove3", "X");
  EXPECT_TRUE(rowYes("IsOtherOperation", 3));
  onA("add3", "X");  // which empties its remove mark
  EXPECT_EQ(rowText("pin_indicator", 3), "1");
  // The add mark serves row 3 on T1273 as well as the remove mark did, even though the operation
  // is no longer combined.
  EXPECT_TRUE(rowYes("IsOtherOperation", 3));
}

TEST_P(HarmonizedFiling, SectionsSevenToTwelve) {
  // Section 8: an unseedable acreage without a code.
  EXPECT_FALSE(rowYes("IsSection8Code", 1));
  // Acres file in thousandths: 2.5 becomes 2500, and an empty entry files as 0000. The acreage
  // alone is enough for the row's guard, although its code files empty.
  EXPECT_EQ(rowText("section8_unseedable_acres", 1), "0000");
  on("section8_unseedable_acres1", "2.5");
  EXPECT_TRUE(rowYes("IsSection8Code", 1));
  EXPECT_EQ(rowText("section8_code", 1), "");
  EXPECT_EQ(rowText("section8_unseedable_acres", 1), "2500");
  EXPECT_TRUE(yes("IsSection8"));

  // An inventory of 40 without a price files the inventory.
  on("section8_code2", "5001");
  on("section8_ending_inventory2", "40");
  EXPECT_TRUE(rowYes("IsSection8EndingInventory", 2));
  // Inventory files in thousandths, so 40 becomes 40000, while prices file in hundredths, so 4.25
  // below becomes 425.
  EXPECT_EQ(rowText("section8_ending_inventory", 2), "40000");
  EXPECT_FALSE(rowYes("IsSection8EndofyearPrice", 2));
  // A price of 4.25 without an inventory files the price alone.
  on("section8_code3", "5001");
  on("section8_endofyear_price3", "4.25");
  EXPECT_FALSE(rowYes("IsSection8EndingInventory", 3));
  EXPECT_EQ(rowText("section8_ending_inventory", 3), "000");
  EXPECT_EQ(rowText("section8_endofyear_price", 3), "425");
  EXPECT_TRUE(rowYes("IsSection8EndofyearPrice", 3));
  on("section8_unit3", "3");
  EXPECT_EQ(rowText("section8_unit", 3), "3");
  // The same unit files as 3 under the plain name and padded to 03 under the XML name. A row
  // without a unit gives 0 and 00.
  EXPECT_EQ(rowText("section8_unitXML", 3), "03");
  EXPECT_TRUE(rowYes("IsSection8Unit", 3));
  EXPECT_EQ(rowText("section8_unitXML", 4), "00");
  EXPECT_EQ(rowText("section8_unit", 4), "0");
  // Rows past the statement's are absent.
  for (int row : {0, 51}) {
    EXPECT_FALSE(rowYes("IsSection8Code", row));
    EXPECT_EQ(rowText("section8_code", row), "");
    EXPECT_EQ(rowText("section8_unitXML", row), "00");
    EXPECT_EQ(rowText("section10_code", row), "000");
  }

  // Section 7 files rows 1 to 10 only.
  on("section7_code12", "5001");
  // Row 12 answers for itself but does not switch on the section's guard. Row 10, the last one
  // that files, does.
  EXPECT_TRUE(rowYes("IsSection7Code", 12));
  EXPECT_FALSE(yes("IsSection7"));
  on("section7_code10", "5001");
  EXPECT_TRUE(yes("IsSection7"));
  on("section7_ending_inventory10", "1.5");
  on("section7_endofyear_price10", "120.5");
  // The scales are those of section 8: an inventory of 1.5 files as 1500 and a price of 120.5 as
  // 12050.
  EXPECT_EQ(rowText("section7_ending_inventory", 10), "1500");
  EXPECT_EQ(rowText("section7_endofyear_price", 10), "12050");
  EXPECT_TRUE(rowYes("IsSection7EndingInventory", 10));

  // Section 9: a fixed line by its code, another row with its number.
  EXPECT_FALSE(yes("IsSection9"));
  on("section9_line141", "3.25");
  // For the fixed lines the number passed is the line's code, 141, not a position in a table. The
  // acreage of 3.25 files as 3250.
  EXPECT_TRUE(rowYes("IsSection9Line", 141));
  EXPECT_EQ(rowText("section9_line", 141), "3250");
  EXPECT_TRUE(yes("IsSection9"));
  on("section9_code1", "100");
  EXPECT_FALSE(rowYes("IsSection9Other", 1)) << "a code without a number";
  on("section9_number1", "12");
  EXPECT_TRUE(rowYes("IsSection9Other", 1));
  EXPECT_EQ(rowText("section9_number", 1), "12000");

  // Section 10: commodity 056 and 1,200.60.
  on("section10_endofyear_amount1", "1200.60");
  // An amount without a commodity code does not make a line, and the missing code files as 000.
  // Entering 056 switches the line on, with its leading zero kept.
  EXPECT_FALSE(rowYes("IsSection10Line", 1));
  EXPECT_EQ(rowText("section10_code", 1), "000");
  on("section10_code1", "056");
  EXPECT_TRUE(rowYes("IsSection10Line", 1));
  EXPECT_EQ(rowText("section10_code", 1), "056");
  // These amounts file in whole dollars, rounded: 1200.60 gives 1201, and in section 12 a half
  // goes up, so 0.50 gives 1.
  EXPECT_EQ(rowText("section10_endofyear_amount", 1), "1201");
  EXPECT_TRUE(yes("IsSection10"));
  EXPECT_FALSE(yes("IsSection12"));
  on("section12_code8", "9953");
  on("section12_endofyear_amount8", "0.50");
  EXPECT_TRUE(rowYes("IsSection12Line", 8));
  EXPECT_EQ(rowText("section12_endofyear_amount", 8), "1");
  EXPECT_TRUE(yes("IsSection12"));

  // Section 11: the preset 4020 of row 1 files with its receivable.
  EXPECT_FALSE(yes("IsSection11"));
  // Only the receivable is entered. The code 4020 is already in row 1, but until now the section's
  // guard said no, so a preset code alone does not file.
  on("section11_ending_receivable1", "300");
  EXPECT_TRUE(rowYes("IsSection11Line", 1));
  EXPECT_EQ(rowText("section11_code", 1), "4020");
  EXPECT_EQ(rowText("section11_ending_receivable", 1), "300");
  EXPECT_TRUE(yes("IsSection11"));
}

TEST_P(HarmonizedFiling, TheLinesThatAlwaysFile) {
  // One round of entries and the lines expected from them. The amounts are strings because they
  // are typed into the fields, and an empty string stands for no entry.
  struct Case {
    const char* sale;     // a commodity sale: lines 9950 and 9959
    const char* expense;  // line 9661: line 9969 is the sale less it, as are 9944 and 9946
    const char* l9959;
    const char* l9969;
    const char* l9946;
  };
  const Case cases[] = {
      {"", "", "1", "0", "1"},
      {"0.40", "", "1", "0", "1"},
      {"2500", "", "2500", "2500", "2500"},
      {"1200", "1200", "1200", "1", "1"},
      {"1200.50", "", "1201", "1201", "1201"},
      {"", "0.49", "1", "0", "1"},
      {"", "300", "1", "-300", "-300"},
  };
  // The rounds share one return, so both fields are written each time, and an empty value clears
  // what the round before left. The trace names the pair of entries in a failure.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sale) + " / " + c.expense);
    on("commodity_sale_amount1", c.sale);
    on("line9661", c.expense);
    EXPECT_EQ(text("line9959"), c.l9959);
    EXPECT_EQ(text("line9969"), c.l9969);
    EXPECT_EQ(text("line9944"), c.l9946);
    EXPECT_EQ(text("line9946"), c.l9946);
  }
  on("line9661", "");
  on("commodity_sale_amount1", "0.49");
  // The guard goes by the rounded amount: 0.49 rounds to nothing and counts as no sale, 0.50
  // rounds to 1 and counts.
  EXPECT_FALSE(yes("IsCommoditySale"));
  on("commodity_sale_amount1", "0.50");
  EXPECT_TRUE(yes("IsCommoditySale"));
  EXPECT_FALSE(yes("IsCommodityPurchase"));
  on("commodity_purchase_amount1", "25");
  EXPECT_TRUE(yes("IsCommodityPurchase"));
}

TEST_P(HarmonizedFiling, SharesAboveTheWholeAreRefused) {
  for (const char* field : {"your_share", "partner4_share"}) {
    // Calls enter() directly because its result is what is checked: 100.5 must be refused and the
    // alert shown. The limit itself is allowed, so 100 is entered next.
    EXPECT_FALSE(enter(form, field, "100.5")) << field;
    EXPECT_EQ(platform.lastAlertText(), "Percentage of partnership can't be greater than 100%.");
    on(field, "100");
  }
}

// Supplies the two form codes that GetParam returns, which makes every TEST_P above run once for
// each statement.
INSTANTIATE_TEST_SUITE_P(Statements, HarmonizedFiling, ::testing::Values("T1273", "T1274"));

// The commodity entries each statement files, as code, type and amount.
std::vector<std::string> sales(const FilingLines& t) {
  // Joins each entry into one string, such as "(commodity_sale_code1) $ (commodity_sale_amount1)",
  // so whole tables can be compared in order with a single expectation. The index starts at 0, the
  // field names at 1.
  std::vector<std::string> out;
  for (int i = 0; i < t.commoditySaleCount; ++i)
    out.push_back(t.getCommoditySaleFieldName(i) + " " + t.getCommoditySaleFieldType(i) + " " +
                  t.getCommoditySaleFieldValueType(i));
  return out;
}
std::vector<std::string> purchases(const FilingLines& t) {
  std::vector<std::string> out;
  for (int i = 0; i < t.commodityPurchaseCount; ++i)
    out.push_back(t.getCommodityPurchaseFieldName(i) + " " + t.getCommodityPurchaseFieldType(i) + " " +
                  t.getCommodityPurchaseFieldValueType(i));
  return out;
}

// Uses the plain fixture because it compares both statements in one run. T1274's tables must be
// its total line followed by exactly T1273's entries, which makes 30 sales and 15 purchases
// against 29 and 14.
TEST_F(FarmProgramTest, T1274FilesItsCommodityTotalsAheadOfItsEntries) {
  farm("T1273", "province_of_main_farmstead", "BC");
  copies("T1274", 2);
  const auto* a = dynamic_cast<const FilingLines*>(copyOf("T1273"));
  const auto* b = dynamic_cast<const FilingLines*>(copyOf("T1274", 1));
  const std::vector<std::string> ownSales = sales(*a), ownPurchases = purchases(*a);
  // The sizes are asserted, not just expected, because front() and back() below need tables that
  // are not empty.
  ASSERT_EQ(ownSales.size(), 29u);
  ASSERT_EQ(ownPurchases.size(), 14u);
  EXPECT_EQ(ownSales.front(), "(commodity_sale_code1) $ (commodity_sale_amount1)");
  EXPECT_EQ(ownSales.back(), "(commodity_sale_code29) $ (commodity_sale_amount29)");
  EXPECT_EQ(ownPurchases.back(), "(commodity_purchase_code14) $ (commodity_purchase_amount14)");
  std::vector<std::string> additionalSales = {"9950 $ (line9950)"}, additionalPurchases = {"9960 $ (line9960)"};
  additionalSales.insert(additionalSales.end(), ownSales.begin(), ownSales.end());
  additionalPurchases.insert(additionalPurchases.end(), ownPurchases.begin(), ownPurchases.end());
  EXPECT_EQ(sales(*b), additionalSales);
  EXPECT_EQ(purchases(*b), additionalPurchases);

  // A copy made by opening a file has the same tables.
  farm("T1274", "commodity_sale_amount1", "100", 1);
  // Writes the return out and reads it back in memory, then looks the copy up again after opening
  // instead of using the earlier pointer.
  const std::string saved = taxFileText();
  TaxFile file;
  std::string message;
  ASSERT_TRUE(readTaxFileFromMemory(saved, "farm.X19", file, message)) << message;
  openTaxFile(file, "farm.X19");
  const auto* reopened = dynamic_cast<const FilingLines*>(copyOf("T1274", 1));
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(sales(*reopened), additionalSales);
  EXPECT_EQ(purchases(*reopened), additionalPurchases);
  // The number of fields is 76 on both statements, although T1274's commodity tables are each one
  // entry longer.
  EXPECT_EQ(reopened->fieldCount, 76);
  EXPECT_EQ(dynamic_cast<const FilingLines*>(copyOf("T1273"))->fieldCount, 76);
}

// The differences of T1274's sections, and what it borrows from T1273.
TEST_F(FarmProgramTest, T1274ReadsItsSectionCodesAsNumbersAndBorrowsFromTheFirstT1273) {
  farm("T1273", "province_of_main_farmstead", "BC");
  // Picks the accessor call by the row: left at -1 it asks the name without a row, otherwise it
  // passes the row on. It reads the first copy of the form.
  const auto answer = [&](const char* form, const std::string& name, int row = -1) {
    const auto* c = dynamic_cast<const NamedAccessors*>(copyOf(form));
    return row < 0 ? c->accessor(name) : c->accessor(name, row);
  };
  // Section 11: a code of 0 with a receivable counts on T1274 only.
  for (const char* form : {"T1273", "T1274"}) {
    farm(form, "section11_code2", "4003");
    farm(form, "section11_ending_receivable2", "50");
    EXPECT_TRUE(answer(form, "IsSection11Line:", 2).yes) << form;
  }
  farm("T1274", "section11_code1", "");
  farm("T1273", "section11_code1", "");
  // Row 1 has lost its preset code and has no receivable, so neither statement counts it. Row 2
  // above, with a code and a receivable, counts on both.
  EXPECT_FALSE(answer("T1273", "IsSection11Line:", 1).yes);
  EXPECT_FALSE(answer("T1274", "IsSection11Line:", 1).yes);

  // A second T1273 copy reads the district and the PINs from the first.
  noReopenCheck("T1273 takes one copy in a return; a second is made here only to read it");
  copies("T1273", 2);
  farm("T1273", "district_name", "Fraser Valley");
  farm("T1273", "other_PIN1", "12345674");
  // The entries above went to the first copy only, so whatever the second one answers about the
  // district and the PINs comes from there. One other PIN is enough for it to report a combined
  // operation.
  const auto* second = dynamic_cast<const NamedAccessors*>(copyOf("T1273", 1));
  EXPECT_EQ(second->accessor("district_name").text, "Fraser Valley");
  EXPECT_TRUE(second->accessor("IsPINIndicator:", 1).yes);
  EXPECT_TRUE(second->accessor("IsCombinedOperation").yes);
  farm("T1273", "receipts", "X");
  // The guard and the value part ways here: the second copy says yes because the first has the
  // mark, yet its own receipts text stays empty.
  EXPECT_TRUE(second->accessor("IsReceipts").yes);
  EXPECT_EQ(second->accessor("receipts").text, "");
}

TEST_F(FarmProgramTest, T1274WithoutAT1273InUseBorrowsNothing) {
  // Puts T1274 in use alone and, unlike the other tests, enters nothing on T1273, not even the
  // province. Each borrowed answer must then take its unanswered form: no for a guard, 2 for a
  // yes/no question and empty text for the rest.
  use("T1274");
  const auto* c = dynamic_cast<const NamedAccessors*>(copyOf("T1274"));
  EXPECT_FALSE(c->accessor("IsEveningTelephone").yes);
  EXPECT_EQ(c->accessor("last_year_business").text, "");
  EXPECT_EQ(c->accessor("contact_person").text, "2");
  EXPECT_EQ(c->accessor("letter2contact").text, "2");
  EXPECT_EQ(c->accessor("district_name").text, "");
  EXPECT_FALSE(c->accessor("IsContact").yes);
  EXPECT_FALSE(c->accessor("IsOtherOperation:", 1).yes);
}

}  // namespace
}  // namespace ledger::testing
