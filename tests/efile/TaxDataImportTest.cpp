// The import of downloaded tax data: the SIN check by its hash, the page the
// style sheet makes of the file, and the walk over that page as the user
// left it (ticked lists, currency rates, assignments, slips, duplicates),
// each value entered as the user would, with form "ID" stamped after a
// ticked list and what could not be written named in one message.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "efile/core/TaxDataImport.h"
#include "storage/WorkBook.h"
#include "tests/efile/TaxDataPage.h"
#include "tests/efile/TaxDataSample.h"
#include "tests/support/ManyAttributes.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

namespace fs = std::filesystem;
using taxdata::PageNode;

// SHA-256 of "046454286", worked out apart from the program (Python's hashlib).
constexpr const char* kHash = "1A4E63FBC8540EE9262BF417B94652D50FCA5B6233177B3773DAEDCAF0C3EDE2";
constexpr const char* kToday = "2020-03-02";

class TaxDataImport : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resetWorkBook();
    char templ[] = "/tmp/ledger-import-XXXXXX";
    dir_ = ::mkdtemp(templ);
    enter("ID", "SIN", "046454286");
    taxdata::setImportToday([] { return std::string(kToday); });
    taxdata::importState() = {};
    thisWorkBook().saved = true;
    platform.clear();
  }
  void TearDown() override {
    taxdata::setImportToday({});
    taxdata::importState() = {};
    EngineTest::TearDown();
    fs::remove_all(dir_);
  }
  std::string file(const std::string& text) {
    const std::string path = dir_ + "/data.TD9";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
  }
  // The page of a file, as the window would show it.
  PageNode page(const std::string& text) {
    const std::optional<std::string> html = taxdata::importPage(file(text), kHash);
    EXPECT_TRUE(html) << ::testing::PrintToString(platform.alertTexts());
    return html ? pageBody(*html) : PageNode{};
  }
  // Import as the window's button does it.
  void import(const PageNode& body) {
    taxdata::importState().TDDChecked = false;
    taxdata::importTDDFile(body);
  }
  std::size_t copiesOf(const std::string& form) {
    return formUsed(form) ? engine().current().form(form)->formDatas.size() : 0;
  }
  std::string dir_;
};

TEST_F(TaxDataImport, AnotherTaxpayersFileOrAHashInLowerCaseIsRefusedBeforeAnythingIsShown) {
  std::string lower = kHash;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Another taxpayer's.
  const std::string other = "0B2D1E34CB8CFD9B5B3F07F7E5ED2A2D0C2C6B1A6F0F2B7D2C4C0A6E1E5D7F11";
  for (const std::string& hash : {lower, other, std::string()}) {
    platform.clear();
    EXPECT_FALSE(taxdata::importPage(file(td9(hash, {{"T4Slip", {{"box14", "1.00"}}}}, {})), kHash)) << hash;
    EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Different SIN found in file. You cannot import the file.\n"});
  }
  EXPECT_TRUE(thisWorkBook().saved);
  EXPECT_FALSE(formUsed("T4"));
  EXPECT_EQ(std::vector<std::string>{"data.TD9"}, [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    return names;
  }());
}

TEST_F(TaxDataImport, TheTickedSlipsAndTheAmountsOutsideAnyListAreImportedAndIdIsStamped) {
  enter("ID", "dec31_province", "ON");
  platform.clear();
  PageNode body = page(td9(kHash,
                           {{"T4Slip",
                             {{"employer_name1", "Acme Ltd"},
                              {"box14", "30000.00"},
                              {"box22", "4000.00"},
                              {"add_box1_num", "078"},
                              {"add_box1_amount", "500.00"}}},
                            {"T4Slip", {{"box14", "20000.50"}, {"box22", "3000.00"}}},
                            {"T5Slip", {{"box13", "100.00"}}, "US Bank", "USD", "1.25"}},
                           {{"CARRY.dec31_province_prior", "MB"},
                            {"CARRY.provincialTuition1", "1200.00"},
                            {"LOSS.capital_amount1_1", "800.00"}}));
  tick(body, "T4Slip");
  import(body);

  EXPECT_TRUE(taxdata::importState().TDDChecked);
  ASSERT_EQ(copiesOf("T4"), 2u);
  EXPECT_DOUBLE_EQ(num("box14", "T4", 0), 30000.00);
  EXPECT_DOUBLE_EQ(num("box14", "T4", 1), 20000.50);
  EXPECT_DOUBLE_EQ(num("box22", "T4", 1), 3000.00);
  EXPECT_EQ(disp("employer_name1", "T4", 0), "Acme Ltd");
  // 30,000.00 + 20,000.50
  EXPECT_DOUBLE_EQ(num("line10100", "T1"), 50000.50);
  // Each copy keeps the slip's own text, and the two differ.
  const std::string first = getFieldValue("CRATDDHTML", "T4", "0").text();
  EXPECT_NE(first.find("30000.00"), std::string::npos) << first;
  EXPECT_EQ(first.find(' '), std::string::npos);
  EXPECT_NE(first, getFieldValue("CRATDDHTML", "T4", "1").text());
  EXPECT_EQ(getFieldValue("AFRMsg", "T4", "0").text(), "Box 78: Use form T2121 to calculate your net fishing income.\n\n");
  EXPECT_EQ(getFieldValue("AFRMsg", "T4", "1").text(), "");
  // Nothing of the unticked T5 list.
  EXPECT_EQ(copiesOf("T5"), 0u);
  EXPECT_DOUBLE_EQ(num("box13", "T5"), 0);
  // The summary's amounts stand outside any list.
  EXPECT_EQ(disp("dec31_province_prior", "CARRY"), "MB");
  EXPECT_DOUBLE_EQ(num("provincialTuition1", "CARRY"), 1200.00);
  EXPECT_DOUBLE_EQ(num("capital_amount1_1", "LOSS"), 800.00);
  EXPECT_NE(getFieldValue("AFRMsg", "CARRY").text().find("province of residence is different"), std::string::npos);
  EXPECT_EQ(getFieldValue("AFRMsg", "LOSS").text(),
            "CRA capital loss data is not exhaustive. Manual adjustment may be required.\n\n");
  EXPECT_EQ(disp("AFRFlag", "ID"), "Done");
  EXPECT_EQ(disp("AFRDate", "ID"), kToday);
  EXPECT_EQ(disp("returnAmended", "ID"), "");
  EXPECT_FALSE(thisWorkBook().saved);
  EXPECT_GE(platform.formListRebuilds, 1);
}

TEST_F(TaxDataImport, PartsAddOntoTheFieldAndSetsReplaceIt) {
  enter("CARRY", "RRSP1", "25");
  import(pageBody("<html><body><p title=\" CARRY.RRSP1+100|CARRY.RRSP1+50\t\">a</p>"
                  "<p title=\"CARRY.federalTuition1=40|CARRY.federalTuition1=60\">b</p></body></html>"));
  EXPECT_DOUBLE_EQ(num("RRSP1", "CARRY"), 175);  // 25 + 100 + 50
  EXPECT_DOUBLE_EQ(num("federalTuition1", "CARRY"), 60);
  // Nothing ticked: the amounts stay written, the file is unsaved, ID is
  // not stamped and the window asks for a tick.
  EXPECT_FALSE(taxdata::importState().TDDChecked);
  EXPECT_FALSE(thisWorkBook().saved);
  EXPECT_EQ(disp("AFRFlag", "ID"), "");
  EXPECT_EQ(disp("AFRDate", "ID"), "");
}

TEST_F(TaxDataImport, ASlipInAnotherCurrencyIsConvertedAndTheNextSlipIsNot) {
  PageNode body = page(td9(kHash,
                           {{"T5Slip", {{"box13", "100"}, {"recipient_name1", "Ann Lee"}}, "US Bank", "USD", "1.25"},
                            {"T5Slip", {{"box13", "100"}}, "Home Bank"}},
                           {}));
  tick(body, "T5Slip");
  import(body);
  ASSERT_EQ(copiesOf("T5"), 2u);
  EXPECT_DOUBLE_EQ(num("box13", "T5", 0), 125);  // 100 x 1.25
  EXPECT_EQ(disp("recipient_name1", "T5", 0), "Ann Lee");
  EXPECT_DOUBLE_EQ(num("box13", "T5", 1), 100);
}

TEST_F(TaxDataImport, ARateThatIsNoNumberLeavesTheRestOfItsSlipOut) {
  PageNode body = page(td9(kHash,
                           {{"T5Slip", {{"box13", "100"}}, "US Bank", "USD", "abc"},
                            {"T5Slip", {{"box13", "70"}}, "Home Bank"}},
                           {}));
  tick(body, "T5Slip");
  import(body);
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Currency rate must be a number. T5 is not imported."});
  ASSERT_EQ(copiesOf("T5"), 2u);
  EXPECT_EQ(getFieldValue("CRATDDHTML", "T5", "0").text(), "");
  EXPECT_DOUBLE_EQ(num("box13", "T5", 0), 0);
  EXPECT_DOUBLE_EQ(num("box13", "T5", 1), 70);
}

TEST_F(TaxDataImport, ImportingTheSameSlipsAgainAsksForEachIdenticalCopy) {
  const std::string data = td9(kHash, {{"T4Slip", {{"box14", "100"}}}, {"T4Slip", {{"box14", "200"}}}}, {});
  PageNode body = page(data);
  tick(body, "T4Slip");
  import(body);
  ASSERT_EQ(copiesOf("T4"), 2u);
  platform.clear();
  // Yes to the first slip's copy, No to the second's.
  platform.answer(AlertAnswer::Yes);
  platform.answer(AlertAnswer::No);
  import(body);
  EXPECT_EQ(platform.alertTexts(),
            (std::vector<std::string>{
                "Slip T4 (1) in your tax return has already been created by importing CRA data.\n\nPlease confirm "
                "to create another T4 based on the same CRA data.",
                "Slip T4 (2) in your tax return has already been created by importing CRA data.\n\nPlease confirm "
                "to create another T4 based on the same CRA data."}));
  EXPECT_EQ(platform.alerts.front().title, " ");
  ASSERT_EQ(copiesOf("T4"), 3u);
  EXPECT_DOUBLE_EQ(num("box14", "T4", 2), 100);
  // 100 + 200 + 100; the second slip was left out.
  EXPECT_DOUBLE_EQ(num("line10100", "T1"), 400);
}

TEST_F(TaxDataImport, WhereASlipItemAndAFormKeyStandDecidesWhatTheyWrite) {
  // An item before the slips section makes no copy, and its fields go
  // nowhere; inside the section a form's key writes copy 0 of that form,
  // not the slip being imported.
  import(pageBody(
      "<html><body><ul><li title=\"x\"><input type=\"checkbox\" checked=\"checked\">T4Slip early\n</li>"
      "<li><b>T4</b><span></span><span></span><table><tr title=\"box14=10\"><td>box14</td></tr></table></li></ul>"
      "<h2>Slips</h2><ul><li title=\"x\"><input type=\"checkbox\" checked=\"checked\">T5Slip slips\n</li>"
      "<li><b>T5</b><span></span><span></span><table><tr title=\"box13=5\"><td>a</td></tr></table></li>"
      "<li><b>T5</b><span></span><span></span><table><tr title=\"box13=6|T5.box13+1|CARRY.RRSP1=9\"><td>b</td>"
      "</tr></table></li></ul><h2>Summary</h2><p title=\"box13=99\">c</p></body></html>"));
  EXPECT_EQ(copiesOf("T4"), 0u);
  ASSERT_EQ(copiesOf("T5"), 2u);
  EXPECT_DOUBLE_EQ(num("box13", "T5", 0), 6);  // 5 + 1
  EXPECT_DOUBLE_EQ(num("box13", "T5", 1), 6);
  EXPECT_DOUBLE_EQ(num("RRSP1", "CARRY"), 9);
}

TEST_F(TaxDataImport, WhatCannotBeWrittenIsNamedInOneMessageAndTheRestIsWritten) {
  import(pageBody("<html><body><p title=\"NOFORM.box1=1|CARRY.nofield=2|T1.line10100=3|CARRY.RRSP1=abc|"
                  "LOSS.capital_amount1_4=4|CARRY.federalTuition1=5\">a</p></body></html>"));
  EXPECT_EQ(platform.alertTexts().size(), 1u);
  const std::string message = platform.alertTexts().empty() ? "" : platform.alertTexts().front();
  for (const char* named : {"NOFORM.box1", "CARRY.nofield", "T1.line10100", "CARRY.RRSP1", "LOSS.capital_amount1_4"})
    EXPECT_NE(message.find(named), std::string::npos) << named << " in " << message;
  EXPECT_EQ(message.find("federalTuition1"), std::string::npos) << message;
  EXPECT_DOUBLE_EQ(num("federalTuition1", "CARRY"), 5);
  EXPECT_DOUBLE_EQ(num("RRSP1", "CARRY"), 0);
  EXPECT_DOUBLE_EQ(num("line10100", "T1"), 0);
  EXPECT_FALSE(thisWorkBook().saved);
}

TEST_F(TaxDataImport, AFiledReturnGetsItsAmendmentDate) {
  setFieldValue("2020-04-01", "returnNetfiled", "ID");
  PageNode body = page(td9(kHash, {}, {{"CARRY.RRSP1", "10", "Carry-forward amounts"}}));
  import(body);
  // The group's box is not ticked: nothing of it, no stamp.
  EXPECT_DOUBLE_EQ(num("RRSP1", "CARRY"), 0);
  EXPECT_EQ(disp("returnAmended", "ID"), "");
  EXPECT_TRUE(thisWorkBook().saved);
  tick(body, "Carry-forward amounts");
  import(body);
  EXPECT_DOUBLE_EQ(num("RRSP1", "CARRY"), 10);
  EXPECT_EQ(disp("returnAmended", "ID"), kToday);
  EXPECT_EQ(disp("AFRFlag", "ID"), "Done");
}

TEST_F(TaxDataImport, EverySlipKindImportsEachOfItsAmountBoxes) {
  const std::vector<TdSlip> slips = sampleSlips();
  EXPECT_EQ(slips.size(), std::size(kSlipKinds));
  PageNode body = page(td9(kHash, slips, {}));
  for (const TdSlip& slip : slips) tick(body, slip.kind + " ");
  import(body);
  for (const std::string& alert : platform.alertTexts())
    EXPECT_FALSE(alert.starts_with("The tax data was imported, but")) << alert;
  for (const TdSlip& slip : slips) {
    const std::string form = taxdata::slipFormOfKind(slip.kind);
    ASSERT_EQ(copiesOf(form), 1u) << form;
    EXPECT_NE(getFieldValue("CRATDDHTML", form, "0").text(), "") << form;
    for (const auto& [field, value] : slip.fields)
      EXPECT_EQ(getFieldValue(field, form, "0").text(), value) << form << " " << field;
  }
}

TEST_F(TaxDataImport, AFileThatDeclaresEntitiesIsRefusedAndAFileIsReadWithinTheSizeOfAnAnswer) {
  // The agency's files declare no entities: one that does is refused whole,
  // so no amount or text of the page comes from a declaration, and no node
  // of what is read leads into the document type that reading drops.
  const std::string data =
      td9(kHash, {{"T4Slip", {{"employer_name1", "&who;"}, {"box14", "5.00&more;"}}, "&who;"}}, {});
  const std::string inContent = "<?xml version=\"1.0\"?><!DOCTYPE soapenv:Envelope [<!ENTITY who \"INJECTED\">"
                                "<!ENTITY more \"99\">]>" + data.substr(data.find("?>") + 2);
  std::ifstream repro(std::string(LEDGER_TEST_DATA_DIR) + "/entity-in-attributes.TD9", std::ios::binary);
  const std::string inAttributes{std::istreambuf_iterator<char>(repro), std::istreambuf_iterator<char>()};
  ASSERT_NE(inAttributes.find("issuer=\"Em&e;&a;\""), std::string::npos);
  for (const std::string* text : {&inContent, &inAttributes}) {
    platform.clear();
    const std::string path = file(*text);
    EXPECT_FALSE(taxdata::importPage(path, kHash));
    EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"The file " + path +
                                                              " declares entities, which no file from the agency "
                                                              "does, so it was not read."});
  }
  EXPECT_EQ(copiesOf("T4"), 0u);
  // A document type that declares nothing is dropped and the file read.
  platform.clear();
  const std::string plain = td9(kHash, {{"T4Slip", {{"employer_name1", "Acme"}, {"box14", "5.00"}}, "Acme"}}, {});
  const std::optional<std::string> html = taxdata::importPage(
      file("<?xml version=\"1.0\"?><!DOCTYPE soapenv:Envelope>" + plain.substr(plain.find("?>") + 2)), kHash);
  ASSERT_TRUE(html) << ::testing::PrintToString(platform.alertTexts());
  EXPECT_NE(html->find("Acme"), std::string::npos);

  platform.clear();
  std::string big = td9(kHash, {}, {});
  big.insert(big.find("<soapenv:Body>"), std::string((1u << 20) + 1, ' '));
  EXPECT_FALSE(taxdata::importPage(file(big), kHash));
  ASSERT_EQ(platform.alertTexts().size(), 1u);
  EXPECT_TRUE(platform.alertTexts().front().starts_with("Failed to parse ")) << platform.alertsSaid();
}

TEST_F(TaxDataImport, AFileWithAnElementOfManyAttributesIsRefusedBeforeItIsParsed) {
  // The agency's files carry a few attributes an element: 103,000 on one
  // took the parser half a minute before the page was built. Refused at once
  // by the look before the parser; 16 are still read.
  const std::string plain = td9(kHash, {{"T4Slip", {{"employer_name1", "Acme"}, {"box14", "5.00"}}, "Acme"}}, {});
  const auto withAttributes = [&plain](int n) {
    std::string text = plain;
    return text.insert(text.find("<T4Slip") + 7, manyAttributes(n));
  };
  for (const int n : {17, 103000}) {
    platform.clear();
    const std::string path = file(withAttributes(n));
    EXPECT_FALSE(taxdata::importPage(path, kHash)) << n;
    EXPECT_EQ(platform.alertTexts(),
              std::vector<std::string>{"The file " + path +
                                       " was not read: an element of the file has more than 16 attributes, which no "
                                       "file from the agency has."})
        << n;
  }
  platform.clear();
  const std::optional<std::string> html = taxdata::importPage(file(withAttributes(15)), kHash);
  ASSERT_TRUE(html) << ::testing::PrintToString(platform.alertTexts());
  EXPECT_NE(html->find("Acme"), std::string::npos);
}

TEST_F(TaxDataImport, AFileThatHidesAnElementFromTheLookIsRefusedBeforeItIsParsed) {
  // Declared UTF-7, an element's "<" written "+ADw-" is no "<" to a look of
  // the raw bytes; a comment of the document type holding a quote once made
  // the look take the next tag for part of the declaration. Either way the
  // attributes went uncounted, and 104,000 took the parser half a minute.
  std::ifstream in(std::string(LEDGER_TEST_DATA_DIR) + "/td9-utf7-17-attributes.TD9", std::ios::binary);
  const std::string utf7{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_NE(utf7.find("+ADw-T4Slip"), std::string::npos);
  const std::string plain = td9(kHash, {{"T4Slip", {{"employer_name1", "Acme"}, {"box14", "5.00"}}, "Acme"}}, {});
  const std::string commented =
      plain.substr(0, plain.find("?>") + 2) + "<!DOCTYPE soapenv:Envelope [<!-- \" -->]>" + plain.substr(plain.find("?>") + 2);
  struct Case {
    const char* what;
    std::string text;
    std::string why;
  };
  // A value closing what the quote opened, as a look that took the quote
  // for one of the declaration read it.
  const std::string closing = " zz=\"]>\"";
  const std::string tooMany = "an element of the file has more than 16 attributes";
  const std::string inUtf7 = "the file is written in UTF-7; the program reads only files written in UTF-8";
  const Case cases[] = {
      {"UTF-7, 17 attributes", utf7, inUtf7},
      {"UTF-7, 104,000 attributes", std::string(utf7).insert(utf7.find(" a0="), manyAttributes(104000)), inUtf7},
      {"a comment holding a quote, 17 attributes",
       std::string(commented).insert(commented.find("<T4Slip") + 7, manyAttributes(17) + closing), tooMany},
      {"a comment holding a quote, 104,000 attributes",
       std::string(commented).insert(commented.find("<T4Slip") + 7, manyAttributes(104000) + closing), tooMany},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.clear();
    const std::string path = file(c.text);
    EXPECT_FALSE(taxdata::importPage(path, kHash));
    EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"The file " + path + " was not read: " + c.why +
                                                              ", which no file from the agency has."});
  }
  // The comment alone hides nothing: the file is read.
  platform.clear();
  const std::optional<std::string> html = taxdata::importPage(file(commented), kHash);
  ASSERT_TRUE(html) << ::testing::PrintToString(platform.alertTexts());
  EXPECT_NE(html->find("Acme"), std::string::npos);
}

TEST_F(TaxDataImport, AnAmountIsTheTextOfAnElementThatHoldsNoElement) {
  // An element nested in an amount's is not part of the amount: "5.00"
  // and "00" below one box made 5.0000 of it. Such a box has no amount and
  // is not imported; the boxes beside it are.
  PageNode body = page(td9(kHash,
                           {{"T4Slip", {{"employer_name1", "Acme"}, {"box14", "5.00<b>00</b>"}, {"box22", "40.00"}}}},
                           {{"CARRY.provincialTuition1", "12<x>00</x>"}, {"LOSS.capital_amount1_1", "800.00"}}));
  tick(body, "T4Slip");
  import(body);
  ASSERT_EQ(copiesOf("T4"), 1u);
  EXPECT_EQ(disp("box14", "T4", 0), "");
  EXPECT_DOUBLE_EQ(num("box22", "T4", 0), 40.00);
  EXPECT_EQ(disp("provincialTuition1", "CARRY"), "");
  EXPECT_DOUBLE_EQ(num("capital_amount1_1", "LOSS"), 800.00);
}

TEST_F(TaxDataImport, TheSlipKindsNameTheirForms) {
  struct Case {
    const char* kind;
    const char* form;
  };
  const Case cases[] = {{"T4AOASSlip", "T4A(OAS)"},
                        {"T4APSlip", "T4A(P)"},
                        {"RRSPContributionReceiptSlip", "RRSP(R)"},
                        {"ManitobaRentAssistSlip", "RENTASST"},
                        {"PRPPSlip", "PRPP(R)"},
                        {"T4RSPSlip", "T4RSP"},
                        {"T5008Slip", "T5008"},
                        {"Slip", ""},
                        {"Sli", ""},
                        {"T4Slips", ""}};
  for (const Case& c : cases) EXPECT_EQ(taxdata::slipFormOfKind(c.kind), c.form) << c.kind;
}

}  // namespace
}  // namespace ledger::testing
