// The import of downloaded tax data: the SIN check by its hash, the page the
// style sheet makes of the file, and the walk over that page as the user
// left it (ticked lists, currency rates, assignments, slips, duplicates),
// each value entered as the user would, with form "ID" stamped after a
// ticked list and what could not be written named in one message.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "efile/core/TaxDataFiles.h"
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

TEST_F(TaxDataImport, ASlipWhoseRateIsNoNumberIsNotTakenAndLeavesNoCopyBehind) {
  // "Not imported" is what the message says: the slip once still joined
  // the return as a blank copy. The next slip is taken as it stands.
  PageNode body = page(td9(kHash,
                           {{"T5Slip", {{"box13", "100"}}, "US Bank", "USD", "abc"},
                            {"T5Slip", {{"box13", "70"}}, "Home Bank"}},
                           {}));
  tick(body, "T5Slip");
  import(body);
  ASSERT_EQ(platform.alertTexts().size(), 2u) << platform.alertsSaid();
  EXPECT_EQ(platform.alertTexts()[0], "Currency rate must be a number. T5 is not imported.");
  EXPECT_EQ(platform.alertTexts()[1],
            "The tax data was imported. Written:\nT5 (1) box13 (13 Interest from Canadian sources): 70");
  ASSERT_EQ(copiesOf("T5"), 1u);
  EXPECT_DOUBLE_EQ(num("box13", "T5", 0), 70);
  const std::string text = getFieldValue("CRATDDHTML", "T5", "0").text();
  EXPECT_NE(text.find("box13=70"), std::string::npos) << text;
  EXPECT_EQ(text.find("100"), std::string::npos) << text;
  // 70 of interest, and nothing of the refused slip.
  EXPECT_DOUBLE_EQ(num("line12100", "T1"), 70);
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
                "to create another T4 based on the same CRA data.",
                "The tax data was imported. Written:\nT4 (3) box14 (14 Employment income): 100"}));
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
  const std::size_t passedAt = message.find("\n\nPassed over:\n");
  ASSERT_NE(passedAt, std::string::npos) << message;
  const std::string written = message.substr(0, passedAt), passed = message.substr(passedAt);
  for (const char* named : {"NOFORM.box1", "CARRY.nofield", "T1.line10100", "CARRY.RRSP1", "LOSS.capital_amount1_4"})
    EXPECT_NE(passed.find(named), std::string::npos) << named << " in " << message;
  EXPECT_EQ(passed.find("federalTuition1"), std::string::npos) << message;
  EXPECT_EQ(written, "The tax data was imported. Written:\n"
                     "CARRY federalTuition1 (Unused federal tuition amounts from previous years): 5");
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
    EXPECT_EQ(alert.find("Passed over:"), std::string::npos) << alert;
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
  const std::string path = file(big);
  EXPECT_FALSE(taxdata::importPage(path, kHash));
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Failed to open " + path +
                                                            "\nThe file is larger than a file from the agency can be."});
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

// Every assignment of a page: the titles that carry an "=" or a "+".
void collectAssignments(const PageNode& n, std::vector<std::string>& out) {
  if (n.title && n.title->find_first_of("=+") != std::string::npos) out.push_back(*n.title);
  for (const PageNode& c : n.children) collectAssignments(c, out);
}

// The lines of the closing message after "Passed over:".
std::string passedOver(const std::vector<std::string>& alerts) {
  for (const std::string& a : alerts)
    if (const std::size_t at = a.find("Passed over:"); at != std::string::npos) return a.substr(at);
  return {};
}

TEST_F(TaxDataImport, AnAmountHoldingTheCharactersThatPartATitleIsRefusedNotReadAsAnotherNumber) {
  // The characters were once dropped from the amount: "1|500.00" wrote
  // 1,500.00 and "4=0.00" 40.00. Such an amount is refused and named; the
  // amounts beside it are written.
  PageNode body = page(td9(kHash, {{"T4Slip", {{"box14", "1|500.00"}, {"box22", "4=0.00"}, {"box16", "300.00"}}}},
                           {{"CARRY.RRSP1", "12|000.00"}, {"LOSS.capital_amount1_1", "800.00"}}));
  tick(body, "T4Slip");
  import(body);
  ASSERT_EQ(copiesOf("T4"), 1u);
  EXPECT_EQ(disp("box14", "T4", 0), "");
  EXPECT_EQ(disp("box22", "T4", 0), "");
  EXPECT_DOUBLE_EQ(num("box16", "T4", 0), 300.00);
  EXPECT_EQ(disp("RRSP1", "CARRY"), "");
  EXPECT_DOUBLE_EQ(num("capital_amount1_1", "LOSS"), 800.00);
  const std::string passed = passedOver(platform.alertTexts());
  for (const char* named : {"T4.box14", "T4.box22", "CARRY.RRSP1"})
    EXPECT_NE(passed.find(named), std::string::npos) << named << " in " << platform.alertsSaid();
}


TEST_F(TaxDataImport, TheTableNamesNoIdentificationBankingOrFilingField) {
  // What the table lets an import write, form by form: no field of the
  // identification or direct deposit forms, no worked-out field of a slip
  // (its copy of the taxpayer's SIN among them), and never the import's
  // own fields.
  Taxpayer& t = engine().current();
  for (const char* form : {"ID", "T1-DD"}) {
    t.formList->completeDeferred(form);
    ASSERT_NE(t.form(form), nullptr) << form;
    for (const FieldData* f : t.form(form)->copy(0)->fields())
      EXPECT_FALSE(taxdata::keyDestination(std::string(form) + "." + nameOf(f))) << form << "." << nameOf(f);
  }
  int sinCopies = 0;
  for (const SlipKind& k : kSlipKinds) {
    ASSERT_EQ(taxdata::slipFormOfKind(k.kind), k.form);
    t.formList->completeDeferred(k.form);
    int boxes = 0;
    for (const FieldData* f : t.form(k.form)->copy(0)->fields()) {
      if (fieldTypeOf(f) == kSIN && calculatedField(*f)) ++sinCopies;
      if (!taxdata::slipBoxDestination(k.form, nameOf(f))) continue;
      ++boxes;
      // A slip's own box may hold another person's SIN (T4RIF's box 32);
      // the taxpayer's, copied from the identification, is worked out.
      EXPECT_FALSE(calculatedField(*f)) << k.form << " " << nameOf(f);
      EXPECT_NE(nameOf(f), "CRATDDHTML");
      EXPECT_NE(nameOf(f), "AFRMsg");
      // A box is also the form's field by its key, as an amount names it.
      EXPECT_TRUE(taxdata::keyDestination(std::string(k.form) + "." + nameOf(f))) << k.form << " " << nameOf(f);
    }
    EXPECT_GT(boxes, 0) << k.form;
  }
  EXPECT_GT(sinCopies, 0);
  for (const char* key : {"CARRY.RRSP1", "CARRY.provincialTuition1", "LOSS.capital_amount1_1", "T657.line15"})
    EXPECT_TRUE(taxdata::keyDestination(key)) << key;
  for (const char* key : {"CARRY.AFRMsg", "LOSS.AFRMsg", "CARRY.RRSP3", "T657.line1", "T1.line10100", "S11.line8",
                          "CARRY.RRSP1.x", "CARRY", ".RRSP1"})
    EXPECT_FALSE(taxdata::keyDestination(key)) << key;
}

TEST_F(TaxDataImport, AFileNeverDecidesWhichFieldsItWrites) {
  // The style sheet once copied each item's key into its destination: keys
  // naming identification, banking, filing and the import's own record
  // wrote them, and a "|" or "=" in a key added assignments of its own. Only
  // the program's table decides now: none of these writes anything, in the
  // summary or inside a slip, and the closing message names each.
  ASSERT_TRUE(enter("ID", "first_name", "Ann"));
  ASSERT_TRUE(enter("ID", "email_address", "ann@example.org"));
  const std::string smuggled = "CARRY.RRSP1|ID.first_name=Mallory|T1-DD.line462=123456789012";
  struct Case {
    std::string key, value;
  };
  const Case cases[] = {
      {"ID.SIN", "130692544"},           {"ID.first_name", "Mallory"},       {"ID.email_address", "m@example.net"},
      {"T1-DD.line460", "99999"},        {"T1-DD.line461", "999"},           {"T1-DD.line462", "123456789012"},
      {"ID.returnNetfiled", "2020-03-01"}, {"ID.AFRFlag", "Done"},           {"ID.AFRDate", "2001-01-01"},
      {smuggled, "12000.00"},            {"CARRY.RRSP1=7", "1"},             {"CARRY.RRSP1.x", "1"},
      {"CARRY.AFRMsg", "Pay now"},       {"T4.CRATDDHTML", "<b>x</b>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    for (const bool inSlip : {false, true}) {
      platform.clear();
      PageNode body = inSlip ? page(td9(kHash, {{"T4Slip", {{"box14", "100.00"}, {c.key, c.value}}}}, {}))
                             : page(td9(kHash, {}, {{c.key, c.value, "Amounts"}}));
      std::vector<std::string> assignments;
      collectAssignments(body, assignments);
      EXPECT_EQ(assignments, inSlip ? std::vector<std::string>{"box14=100.00"} : std::vector<std::string>{});
      tick(body, inSlip ? "T4Slip" : "Amounts");
      import(body);
      EXPECT_NE(passedOver(platform.alertTexts()).find(c.key.substr(0, 34)), std::string::npos)
          << platform.alertsSaid();
    }
  }
  EXPECT_EQ(taxdata::sinOfId(), "046454286");
  EXPECT_EQ(disp("first_name", "ID"), "Ann");
  EXPECT_EQ(disp("email_address", "ID"), "ann@example.org");
  EXPECT_EQ(disp("returnNetfiled", "ID"), "");
  for (const char* line : {"line460", "line461", "line462"}) EXPECT_EQ(disp(line, "T1-DD"), "") << line;
  EXPECT_DOUBLE_EQ(num("RRSP1", "CARRY"), 0);
  EXPECT_EQ(getFieldValue("AFRMsg", "CARRY").text(), "");
  // The import's own record is the program's: today, not the file's day.
  EXPECT_EQ(disp("AFRFlag", "ID"), "Done");
  EXPECT_EQ(disp("AFRDate", "ID"), kToday);
  EXPECT_EQ(disp("returnAmended", "ID"), "");
  // Each slip still came on its own copy.
  EXPECT_EQ(copiesOf("T4"), std::size(cases));
  for (std::size_t i = 0; i < copiesOf("T4"); ++i) EXPECT_DOUBLE_EQ(num("box14", "T4", static_cast<int>(i)), 100);
}

TEST_F(TaxDataImport, ASlipKindOfNoSlipFormMakesNoCopy) {
  // A kind was once any name ending in "Slip": "IDSlip" made a copy of
  // form ID and its boxes wrote the SIN and the name.
  PageNode body = page(td9(kHash,
                           {{"IDSlip", {{"SIN", "130692544"}, {"first_name", "Mallory"}}},
                            {"T1-DDSlip", {{"line462", "123456789012"}}},
                            {"T4Slip", {{"box14", "10.00"}}}},
                           {}));
  std::vector<std::string> assignments;
  collectAssignments(body, assignments);
  EXPECT_EQ(assignments, std::vector<std::string>{"box14=10.00"});
  tick(body, "IDSlip");
  tick(body, "T1-DDSlip");
  tick(body, "T4Slip");
  import(body);
  EXPECT_EQ(engine().current().form("ID")->formDatas.size(), 1u);
  EXPECT_EQ(taxdata::sinOfId(), "046454286");
  EXPECT_EQ(disp("first_name", "ID"), "");
  EXPECT_EQ(disp("line462", "T1-DD"), "");
  EXPECT_DOUBLE_EQ(num("box14", "T4"), 10);
  const std::string passed = passedOver(platform.alertTexts());
  EXPECT_NE(passed.find("slips of kind IDSlip"), std::string::npos) << platform.alertsSaid();
  EXPECT_NE(passed.find("slips of kind T1-DDSlip"), std::string::npos) << platform.alertsSaid();
}

TEST_F(TaxDataImport, ThePageIsAskedAgainBeforeEveryWrite) {
  // A page the window hands over is checked as the file is: a title that
  // names a field the table does not is passed over, whatever made it.
  ASSERT_TRUE(enter("ID", "first_name", "Ann"));
  import(pageBody("<html><body><p title=\"ID.SIN=130692544|T1-DD.line462=123456789012|ID.first_name=Mallory|"
                  "ID.returnNetfiled=2020-01-01|CARRY.RRSP1=5\">a</p>"
                  "<h2>Slips</h2><ul><li title=\"x\"><input type=\"checkbox\" checked=\"checked\">T4Slip slips\n</li>"
                  "<li><b>T4</b><span></span><span></span><table><tr title=\"AFRMsg=Pay|CRATDDHTML=x|box14.y=3|"
                  "box14=8\"><td>a</td></tr></table></li></ul><h2>Summary</h2></body></html>"));
  EXPECT_EQ(taxdata::sinOfId(), "046454286");
  EXPECT_EQ(disp("first_name", "ID"), "Ann");
  EXPECT_EQ(disp("returnNetfiled", "ID"), "");
  EXPECT_EQ(disp("line462", "T1-DD"), "");
  EXPECT_DOUBLE_EQ(num("RRSP1", "CARRY"), 5);
  ASSERT_EQ(copiesOf("T4"), 1u);
  EXPECT_DOUBLE_EQ(num("box14", "T4"), 8);
  EXPECT_EQ(getFieldValue("AFRMsg", "T4", "0").text(), "");
  const std::string passed = passedOver(platform.alertTexts());
  for (const char* named : {"ID.SIN", "T1-DD.line462", "ID.first_name", "ID.returnNetfiled", "T4 AFRMsg",
                            "T4 CRATDDHTML", "box14.y"})
    EXPECT_NE(passed.find(named), std::string::npos) << named << " in " << platform.alertsSaid();
}

TEST_F(TaxDataImport, EachRowNamesTheLineItFillsAndTheClosingMessageListsWhatWasWritten) {
  // The page once showed the file's own label ("RRSP deduction limit")
  // whatever the key wrote; a row now names the form and line from the
  // table. A plain amount writes its field and nothing else.
  std::string data = td9(kHash, {{"T4Slip", {{"box14", "30000.00"}, {"box99zz", "5.00"}}}},
                         {{"CARRY.RRSP1", "12000.00"}});
  const std::string label = "label=\"CARRY.RRSP1\"";
  data.replace(data.find(label), label.size(), "label=\"RRSP deduction limit\"");
  const std::optional<std::string> html = taxdata::importPage(file(data), kHash);
  ASSERT_TRUE(html) << platform.alertsSaid();
  EXPECT_NE(html->find("CARRY RRSP1 (Unused RRSP contributions from previous years): 12000.00"), std::string::npos)
      << *html;
  EXPECT_EQ(html->find("RRSP deduction limit"), std::string::npos) << *html;
  EXPECT_NE(html->find("T4 box14 (14 Employment income)"), std::string::npos) << *html;
  EXPECT_NE(html->find("Not imported: box99zz"), std::string::npos) << *html;
  PageNode body = pageBody(*html);
  tick(body, "T4Slip");
  import(body);
  EXPECT_DOUBLE_EQ(num("RRSP1", "CARRY"), 12000);
  EXPECT_DOUBLE_EQ(num("box14", "T4"), 30000);
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"The tax data was imported. Written:\n"
                                     "T4 (1) box14 (14 Employment income): 30000.00\n"
                                     "CARRY RRSP1 (Unused RRSP contributions from previous years): 12000.00\n\n"
                                     "Passed over:\nT4 box99zz: not an item this program imports"});
}

TEST_F(TaxDataImport, AFileThatCannotBeReadSaysWhy) {
  // Each of these once gave only "Failed to parse <name>".
  const std::string whole = td9(kHash, {{"T4Slip", {{"box14", "5.00"}}}}, {});
  const std::string plain = file(whole);
  fs::create_directory(dir_ + "/folder.TD9");
  ASSERT_EQ(::mkfifo((dir_ + "/fifo.TD9").c_str(), 0600), 0);
  fs::create_symlink(dir_ + "/gone.TD9", dir_ + "/link.TD9");
  const auto written = [this](const std::string& name, const std::string& text) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  };
  std::string big = whole;
  big.insert(big.find("<soapenv:Body>"), std::string((1u << 20) + 1, ' '));
  struct Case {
    std::string path, said;
  };
  const std::string missing = dir_ + "/missing.TD9";
  const std::string empty = written("empty.TD9", ""), blank = written("blank.TD9", " \n\t\n");
  const std::string cut = written("cut.TD9", whole.substr(0, whole.size() / 2));
  const std::string cutInTag = written("cutInTag.TD9", whole.substr(0, whole.find("<box14") + 4));
  const std::string large = written("large.TD9", big);
  const std::string notXml = written("text.TD9", "tax data");
  // A line break in the name is shown as File > Open shows it, not as a
  // line of the message.
  const std::string brokenName = written("line\nbreak.TD9", "tax data");
  const std::string outside = written(
      "outside.TD9", "<?xml version=\"1.0\"?><!DOCTYPE soapenv:Envelope SYSTEM \"http://127.0.0.1:9/x.dtd\">" +
                         whole.substr(whole.find("?>") + 2));
  const Case cases[] = {
      {missing, "Failed to open " + missing + "\nThere is no file of that name."},
      {dir_ + "/folder.TD9", "Failed to open " + dir_ + "/folder.TD9\nIt is a folder, not a file from the agency."},
      {dir_ + "/fifo.TD9", "Failed to open " + dir_ + "/fifo.TD9\nIt is not a regular file."},
      {dir_ + "/link.TD9", "Failed to open " + dir_ + "/link.TD9\nlink.TD9 is a link to gone.TD9, which does not exist."},
      {empty, "Failed to parse " + empty + "\nThe file is empty."},
      {blank, "Failed to parse " + blank + "\nThe file is empty."},
      {cut, "Failed to parse " + cut +
                "\nThe file stops before its end: it may have been cut short while it was downloaded or copied. "
                "Download it again."},
      {cutInTag, "Failed to parse " + cutInTag +
                     "\nThe file stops before its end: it may have been cut short while it was downloaded or copied. "
                     "Download it again."},
      {large, "Failed to open " + large + "\nThe file is larger than a file from the agency can be."},
      {notXml, "Failed to parse " + notXml + "\nThe file is not an XML document."},
      {brokenName, "Failed to parse " + dir_ + "/line\\nbreak.TD9\nThe file is not an XML document."},
      {outside, "The file " + outside +
                    " names an outside document type, which no file from the agency does, so it was not read."},
  };
  for (const Case& c : cases) {
    platform.clear();
    EXPECT_FALSE(taxdata::importPage(c.path, kHash)) << c.path;
    EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{c.said});
  }
  if (::geteuid() != 0) {
    // Root reads any file: the case is for a filer's account.
    fs::permissions(plain, fs::perms::none);
    platform.clear();
    EXPECT_FALSE(taxdata::importPage(plain, kHash));
    EXPECT_EQ(platform.alertTexts(),
              std::vector<std::string>{"Failed to open " + plain + "\nYou do not have permission to read data.TD9."});
    fs::permissions(plain, fs::perms::owner_all);
  }
  // The whole file is read.
  platform.clear();
  EXPECT_TRUE(taxdata::importPage(plain, kHash)) << platform.alertsSaid();
  EXPECT_EQ(copiesOf("T4"), 0u);
}

TEST_F(TaxDataImport, AFileWhoseSinAndDataStandInDifferentPartsIsRefused) {
  // The SIN was checked in the part after the first header, while the page
  // showed the first part that is no header: a second header holding this
  // taxpayer's data put another taxpayer's slips before the import.
  const std::string other = "0B2D1E34CB8CFD9B5B3F07F7E5ED2A2D0C2C6B1A6F0F2B7D2C4C0A6E1E5D7F11";
  const std::string mine = td9(kHash, {}, {});
  const std::size_t from = mine.find("<soapenv:Body>") + 14, to = mine.find("</soapenv:Body>");
  const std::string ours = "<soapenv:Header>" + mine.substr(from, to - from) + "</soapenv:Header>";
  std::string theirs = td9(other, {{"T4Slip", {{"box14", "900.00"}}}}, {});
  std::string twoHeaders = theirs, afterBody = mine;
  twoHeaders.insert(twoHeaders.find("<soapenv:Header/>") + 17, ours);
  afterBody.insert(afterBody.find("</soapenv:Envelope>"), theirs.substr(theirs.find("<soapenv:Body>"),
                                                                        theirs.find("</soapenv:Envelope>") -
                                                                            theirs.find("<soapenv:Body>")));
  for (const std::string& text : {twoHeaders, afterBody}) {
    platform.clear();
    const std::string path = file(text);
    EXPECT_FALSE(taxdata::importPage(path, kHash));
    EXPECT_EQ(platform.alertTexts(),
              std::vector<std::string>{"The file " + path +
                                       " was not read: it holds more than one answer, which no file from the agency "
                                       "has."});
    EXPECT_FALSE(taxdata::noticePage(path, kHash));
  }
  EXPECT_EQ(copiesOf("T4"), 0u);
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
                        {"T4Slips", ""},
                        // Kinds of no slip form the table names make no copy.
                        {"IDSlip", ""},
                        {"T1-DDSlip", ""},
                        {"T1Slip", ""}};
  for (const Case& c : cases) EXPECT_EQ(taxdata::slipFormOfKind(c.kind), c.form) << c.kind;
}

}  // namespace
}  // namespace ledger::testing
