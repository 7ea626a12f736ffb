// One worked return (Ontario; a T4, a T5, an RRSP receipt, employment
// expenses on T777 and a partnership's rental income on a T5013 slip) as
// the plain filing document, its values from the forms and the template
// variables, compared element by element with the document worked out by
// hand, and valid against the program's schema.
//
// Worked by hand from the forms' rates and thresholds: total income 60,000
// + 1,000 interest + 1,500 rental = 62,500; the enhanced CPP deduction
// 2,748.90 x 0.15 / 5.10 = 80.85; net and taxable income 62,500 - 3,000 -
// 80.85 - 650 = 58,769.15. Federal tax 7,145 + 20.5 % of 11,139.15 =
// 9,428.53, less 15 % of 16,819.27 (12,069 + 2,668.05 + 860.22 + 1,222) =
// 2,522.89: 6,905.64. Ontario tax 2,217 + 9.15 % of 14,863.15 = 3,576.98,
// less 5.05 % of 14,110.27 = 712.57: 2,864.41, no surtax, no reduction
// (2 x 244 below the tax), health premium 600 (450 + 25 % over 48,000, at
// most 600): 3,464.41. Total payable 10,370.05; tax deducted 11,000 and the
// climate action incentive 224 refund 853.95.
#include <fstream>
#include <iterator>

#include "efile/core/DocumentBuilder.h"
#include "efile/core/FormX12.h"
#include "efile/core/SchemaCheck.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/efile/NetfileFixture.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// The document laid out one element a line, as the golden file is kept.
std::string indented(const std::string& text) {
  netfile::Doc doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NOBLANKS));
  xmlChar* bytes = nullptr;
  int size = 0;
  xmlDocDumpFormatMemoryEnc(doc.get(), &bytes, &size, "utf-8", 1);
  std::string out(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
  xmlFree(bytes);
  return out;
}

class GoldenDocumentTest : public EngineTest {
 protected:
  // The agency's certification code, a setting the maker ships.
  void SetUp() override {
    EngineTest::SetUp();
    platform.setSetting(x12::kProductNumXML, "T9Z9");
  }
  void worked() {
    for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
             {"first_name", "Marie"}, {"last_name", "Tremblay"}, {"SIN", "046454286"}, {"DOB_year", "1980"},
             {"DOB_month", "7"}, {"DOB_day", "4"}, {"street", "12 Elm St"}, {"city", "Ottawa"},
             {"prov", "ON"}, {"postal_code", "K1A0B1"}, {"dec31_province", "ON"}, {"language_english", "X"},
             {"single", "X"}, {"citizen_yes", "X"}, {"election_canada_yes", "X"}})
      ASSERT_TRUE(enter("ID", field, value)) << field;
    for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
             {"province", "ON"}, {"box14", "60000"}, {"box16", "2748.90"}, {"box18", "860.22"},
             {"box22", "11000"}, {"box24", "53100"}, {"box26", "57400"}})
      ASSERT_TRUE(enter("T4", field, value)) << field;
    ASSERT_TRUE(enter("T5", "box13", "1000"));
    ASSERT_TRUE(enter("RRSP(R)", "prior_year_amount", "3000"));
    ASSERT_TRUE(enter("S7", "RRSPLimit", "10000"));
    ASSERT_TRUE(enter("T777", "line8810", "400"));
    ASSERT_TRUE(enter("T777", "line9270", "250"));
    for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
             {"partnership_name", "Elm Street Rentals"}, {"box107", "1500"}, {"box117", "4000"}})
      ASSERT_TRUE(enter("T5013", field, value)) << field;
  }
  // The plain document, as the first pass builds it in review mode.
  std::string document(FilingMethod method) {
    int result = 0;
    const std::string doc = plainPassInReview(method, result);
    EXPECT_EQ(result, 0);
    return doc;
  }
};

TEST_F(GoldenDocumentTest, TheWorkedReturnFilesTheDocumentWorkedOutByHand) {
  worked();
  const std::string doc = document(FilingMethod::ReturnFile);
  std::ifstream in(std::string(LEDGER_TEST_DATA_DIR) + "/netfile_golden.xml", std::ios::binary);
  ASSERT_TRUE(in) << "the golden document is missing";
  const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(indented(doc), golden);
  EXPECT_EQ(netfile::isValidText(doc, "netfile.xml", netfile::schemaOf(3)), 1);
  EXPECT_TRUE(platform.alertTexts().empty());
}

// The statement filed on its own: the filer, and the funds category with
// the statement's own row, the worksheet's first row and the totals.
TEST_F(GoldenDocumentTest, AForeignPropertyStatementFilesItsRecordsByCategory) {
  platform.setSetting(x12::kProductNumT1135, "T9Z8");
  ASSERT_TRUE(enter("ID", "first_name", "Marie"));
  ASSERT_TRUE(enter("ID", "last_name", "Tremblay"));
  ASSERT_TRUE(enter("ID", "SIN", "046454286"));
  for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
           {"individual", "X"}, {"detailed", "X"}, {"funds", "X"}, {"chart1_name", "Banque du Nord"},
           {"chart1_country_code", "FRA"}, {"chart1_max_funds", "130000"}, {"chart1_year_end_funds", "120000"},
           {"chart1_income", "450"}})
    ASSERT_TRUE(enter("T1135", field, value)) << field;
  for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
           {"chart1_name1", "Swiss Bank"}, {"chart1_country_code1", "CHE"}, {"chart1_max_funds1", "20000"},
           {"chart1_year_end_funds1", "15000"}, {"chart1_income1", "50"}})
    ASSERT_TRUE(enter("T1135A", field, value)) << field;
  const std::string doc = document(FilingMethod::T1135File);
  // totals: 120,000 + 15,000 at year end, 450 + 50 of income
  EXPECT_NE(doc.find("<ForeignFunds><ForeignFundsRecord><chart1_name>Banque du Nord</chart1_name>"
                     "<chart1_country_code>FRA</chart1_country_code><chart1_max_funds>130000</chart1_max_funds>"
                     "<chart1_year_end_funds>120000</chart1_year_end_funds><chart1_income>450</chart1_income>"
                     "</ForeignFundsRecord><ForeignFundsRecord><chart1_name>Swiss Bank</chart1_name>"
                     "<chart1_country_code>CHE</chart1_country_code><chart1_max_funds>20000</chart1_max_funds>"
                     "<chart1_year_end_funds>15000</chart1_year_end_funds><chart1_income>50</chart1_income>"
                     "</ForeignFundsRecord><ForeignFundsTotals><chart1_year_end_funds_total>135000"
                     "</chart1_year_end_funds_total><chart1_income_total>500</chart1_income_total>"
                     "</ForeignFundsTotals></ForeignFunds>"),
            std::string::npos)
      << doc;
  // no other category holds anything
  EXPECT_EQ(doc.find("NonResidentCorporationShare"), std::string::npos);
  EXPECT_NE(doc.find("<firstName>Marie</firstName><lastName>Tremblay</lastName>"), std::string::npos) << doc;
  EXPECT_EQ(netfile::isValidText(doc, "T1135.xml", netfile::schemaOf(13)), 1);
  EXPECT_TRUE(platform.alertTexts().empty());
}

// The statement's row of a category repeated on the second worksheet copy,
// after a row of that category was entered on the first: the document filed
// is the same before the file is saved and after it is reopened.
TEST_F(GoldenDocumentTest, TheForeignPropertyDocumentIsTheSameBeforeAndAfterReopening) {
  platform.setSetting(x12::kProductNumT1135, "T9Z8");
  ASSERT_TRUE(enter("ID", "first_name", "Marie"));
  ASSERT_TRUE(enter("ID", "last_name", "Tremblay"));
  ASSERT_TRUE(enter("ID", "SIN", "046454286"));
  for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
           {"individual", "X"}, {"detailed", "X"}, {"chart6_description", "Land"}, {"chart6_country_code", "USA"},
           {"chart6_max_cost", "5000"}, {"chart6_year_end_cost", "4000"}})
    ASSERT_TRUE(enter("T1135", field, value)) << field;
  copies("T1135A", 2);
  ASSERT_TRUE(enter("T1135A", "chart2_country_code1", "FRA", 1));
  ASSERT_TRUE(enter("T1135A", "chart6_country_code1", "GBR", 0));
  EXPECT_EQ(disp("chart6_description0", "T1135A", 1), "Land");
  const std::string before = document(FilingMethod::T1135File);
  EXPECT_EQ(netfile::isValidText(before, "T1135.xml", netfile::schemaOf(13)), 1);

  TaxFile file;
  std::string message;
  ASSERT_TRUE(readTaxFileFromMemory(taxFileText(), "reopened.X19", file, message)) << message;
  openTaxFile(file, "reopened.X19");
  EXPECT_EQ(document(FilingMethod::T1135File), before);
  EXPECT_EQ(disp("chart6_description0", "T1135A", 1), "Land");
}

// A business statement filed with the return: its identification, one
// partner and its coded lines, in a document the schema accepts. Sales of
// 50,000.40 less 2,000 of office expenses: gross income 50,000, net 48,000
// (line 9369), of which the 50 % share is 24,000 (line 9946).
TEST_F(GoldenDocumentTest, ABusinessStatementFilesItsIdentificationPartnersAndLines) {
  worked();
  for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
           {"part1", "X"}, {"business_name", "Atelier Roy"}, {"business_address", "12 Main St"},
           {"city", "Ottawa"}, {"percentage_of_partnership", "50"}, {"partner1_first_name", "Luc"},
           {"partner1_last_name", "Roy"}, {"partner1_percentage", "50"}, {"line_A", "50000.40"},
           {"line8810", "2000"}})
    ASSERT_TRUE(enter("T2125", field, value)) << field;
  const std::string doc = document(FilingMethod::ReturnFile);
  for (const char* element :
       {"<sfd:partnership_id_number>000000000</sfd:partnership_id_number>",
        "<sfd:business_name>Atelier Roy</sfd:business_name>",
        "<sfd:business_address>12 Main St Ottawa</sfd:business_address>",
        "<sfd:accounting_method>1</sfd:accounting_method>", "<sfd:type_of_business_code>02</sfd:type_of_business_code>",
        "<sfd:percentage_of_partnership>5000</sfd:percentage_of_partnership>",
        "<sfd:partner1_first_name>Luc</sfd:partner1_first_name><sfd:partner1_last_name>Roy</sfd:partner1_last_name>"
        "<sfd:partner1_SIN>000000000</sfd:partner1_SIN><sfd:partner1_percentage>500000</sfd:partner1_percentage>",
        "<comm:FieldCode>8299</comm:FieldCode><comm:FieldValue>50000</comm:FieldValue>",
        "<comm:FieldCode>9369</comm:FieldCode><comm:FieldValue>48000</comm:FieldValue>",
        "<comm:FieldCode>9946</comm:FieldCode><comm:FieldValue>24000</comm:FieldValue>"})
    EXPECT_NE(doc.find(element), std::string::npos) << element << "\n" << doc;
  // No second partner, no business number, no last-year answer.
  for (const char* absent : {"partner2_", "<sfd:BN>", "last_year_business"})
    EXPECT_EQ(doc.find(absent), std::string::npos) << absent;
  EXPECT_EQ(netfile::isValidText(doc, "netfile.xml", netfile::schemaOf(3)), 1);
}

// A farm program statement filed with the return: its program answers, a
// commodity sale by its three-digit code and its coded lines. A sale of
// 1,500 less 400 of containers and twine: gross income 1,500, net 1,100.
TEST_F(GoldenDocumentTest, AFarmProgramStatementFilesItsProgramAnswersAndCommodities) {
  worked();
  for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
           {"province_of_main_farmstead", "ON"}, {"farm_name", "Ferme Roy"}, {"contact_person", "X"},
           {"contact_first_name", "Lise"}, {"telephone_night", "6135550199"}, {"number_of_years_farm", "3"},
           {"commodity_sale_code1", "7"}, {"commodity_sale_amount1", "1500"}, {"line9661", "400"}})
    ASSERT_TRUE(enter("T1163", field, value)) << field;
  const std::string doc = document(FilingMethod::ReturnFile);
  for (const char* element :
       {"<sfd:partnership_id_number>000000000</sfd:partnership_id_number>",
        "<sfd:business_name>Ferme Roy</sfd:business_name>",
        "<sfd:evening_area_code>613</sfd:evening_area_code><sfd:evening_local_number>5550199</sfd:evening_local_number>",
        "<sfd:contact_person>1</sfd:contact_person>", "<sfd:number_of_years_farm>03</sfd:number_of_years_farm>",
        "<comm:FieldCode>9959</comm:FieldCode><comm:FieldValue>1500</comm:FieldValue>",
        "<comm:FieldCode>9969</comm:FieldCode><comm:FieldValue>1100</comm:FieldValue>",
        "<comm:FieldCode>9946</comm:FieldCode><comm:FieldValue>1100</comm:FieldValue>",
        "<sfd:Commodity><sfd:CommodityCode>007</sfd:CommodityCode><sfd:CommodityAmount>1500</sfd:CommodityAmount>"
        "</sfd:Commodity>"})
    EXPECT_NE(doc.find(element), std::string::npos) << element << "\n" << doc;
  // No partner, no fax, no tax shelter on a farm program statement.
  for (const char* absent : {"partner1_", "fax_area_code", "tax_shelter"})
    EXPECT_EQ(doc.find(absent), std::string::npos) << absent;
  EXPECT_EQ(netfile::isValidText(doc, "netfile.xml", netfile::schemaOf(3)), 1);
}

// The rental, farming and fishing statements filed beside the return's
// own, each with its identification, a partner and a share: a document the
// schema accepts. Rents of 12,000 less 2,000 of insurance: 10,000, of
// which the 50 % share is 5,000. Wheat of 30,000 less 4,000 of fertilizers:
// 26,000. Fish of 20,000 less 5,000 of gear: 15,000.
TEST_F(GoldenDocumentTest, RentalFarmingAndFishingStatementsFileTheirIdentification) {
  worked();
  struct Entry {
    const char* form;
    const char* field;
    const char* value;
  };
  const Entry entries[] = {
      {"T776", "business_address", "40 Oak St, Unit 2"}, {"T776", "percentage_of_partnership", "50"},
      {"T776", "partner1_last_name", "Roy"},              {"T776", "property1_gross_rent", "12000"},
      {"T776", "line8690", "2000"},                       {"T2042", "farm_name", "Ferme Roy"},
      {"T2042", "township", "Wellesley"},                 {"T2042", "line9371", "30000"},
      {"T2042", "line9662", "4000"},                      {"T2042", "partner2_first_name", "Luc"},
      {"T2042", "partner2_percentage", "25"},             {"T2121", "boat_name", "Marie-Eve II"},
      {"T2121", "postal_code", "B0J2C0"},                 {"T2121", "income1", "20000"},
      {"T2121", "line9136", "5000"},                      {"T2121", "final_year_fishing_no", "X"},
  };
  for (const Entry& e : entries) ASSERT_TRUE(enter(e.form, e.field, e.value)) << e.form << " " << e.field;
  const std::string doc = document(FilingMethod::ReturnFile);
  for (const char* element :
       {"<sfd:business_address>40 Oak St, Unit 2</sfd:business_address>",
        "<sfd:partner1_first_name> </sfd:partner1_first_name><sfd:partner1_last_name>Roy</sfd:partner1_last_name>",
        "<comm:FieldCode>9369</comm:FieldCode><comm:FieldValue>10000</comm:FieldValue>",
        "<comm:FieldCode>9946</comm:FieldCode><comm:FieldValue>5000</comm:FieldValue>",
        "<sfd:business_name>Ferme Roy</sfd:business_name><sfd:business_address> Wellesley</sfd:business_address>",
        "<sfd:partner2_first_name>Luc</sfd:partner2_first_name>",
        "<sfd:partner2_SIN>000000000</sfd:partner2_SIN><sfd:partner2_percentage>250000</sfd:partner2_percentage>",
        "<comm:FieldCode>9899</comm:FieldCode><comm:FieldValue>26000</comm:FieldValue>",
        "<sfd:business_name>Marie-Eve II</sfd:business_name><sfd:business_address>  </sfd:business_address>",
        "<comm:FieldCode>9369</comm:FieldCode><comm:FieldValue>15000</comm:FieldValue>"})
    EXPECT_NE(doc.find(element), std::string::npos) << element << "\n" << doc;
  EXPECT_EQ(netfile::isValidText(doc, "netfile.xml", netfile::schemaOf(3)), 1);
}

}  // namespace
}  // namespace ledger::testing
