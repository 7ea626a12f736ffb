// The document builder: the template walk with its mandatory, optional and
// conditional elements, the return lines of "Field" then "Sfield", the leaf
// checks listed at their fields, the request file, and every way a filing
// stops with nothing written.
#include "efile/core/DocumentBuilder.h"

#include <set>

#include "efile/core/SchemaCheck.h"
#include "efile/core/StatementWriter.h"
#include "efile/core/TemplateVariables.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewRun.h"
#include "storage/WorkBook.h"
#include "tests/efile/FilingFixture.h"
#include "tests/efile/NetfileFixture.h"

namespace ledger::testing {
namespace {

using Strings = std::vector<std::string>;

// The variables the test templates name, read from form "ID".
struct IdVariables : netfile::TemplateVariables {
  // A name outside this list gives nullopt, no value at all, while a listed name whose field is
  // blank gives an empty string. A template that names a new variable therefore needs a line here.
  std::optional<std::string> text(const std::string& name) const override {
    if (name == "firstName") return getFieldValue("first_name", "ID").text();
    if (name == "lastName") return getFieldValue("last_name", "ID").text();
    if (name == "spouseName") return getFieldValue("spouse_first_name", "ID").text();
    // Taken from the member and not from a form, so a test can hand the walk whatever characters
    // it likes. It starts empty, which is why the optional Note is left out unless a test fills
    // it.
    if (name == "quoted") return quoted;
    if (name == "careOf") return getFieldValue("care_of_line", "APPENDIX").text();
    return std::nullopt;
  }
  std::string quoted;
  // A condition is yes, no or nullopt for a name not known here. IsMarried is yes as soon as the
  // field holds text, so entering "X" is enough.
  std::optional<bool> condition(const std::string& name) const override {
    if (name == "IsMarried") return !getFieldValue("married", "ID").text().empty();
    return std::nullopt;
  }
};

// The root takes field elements and nothing else, which is what makes a body of <other/> fail
// validation. A field may mix text with nested fields, so one element type serves both for groups
// and for leaves holding a $ variable.
constexpr const char* kDtd =
    "<!ELEMENT template (field)*>\n<!ELEMENT field (#PCDATA|field)*>\n"
    "<!ATTLIST field group CDATA #IMPLIED name CDATA #REQUIRED required CDATA #IMPLIED minLen CDATA #IMPLIED "
    "maxLen CDATA #IMPLIED errMsg CDATA #IMPLIED fldLoc CDATA #IMPLIED>\n";

// The document type is named by a relative path, so template.dtd has to lie beside the template in
// the help folder, where SetUp writes both.
std::string fieldTemplate(const std::string& body) {
  return "<?xml version='1.0'?>\n<!DOCTYPE template SYSTEM 'template.dtd'>\n<template>" + body + "</template>";
}

// The limits are chosen so that tests can land on either side of them: GivenName takes 1 to 12
// characters and SpouseName exactly 4, so "Jo" is too short once the spouse element is asked for.
// ReturnLine has no content of its own; the coded lines of the return are written in its place.
constexpr const char* kBody =
    "<field group='t1' name='Identification' required='M'>"
    "<field group='t1' name='GivenName' required='M' minLen='1' maxLen='12' errMsg='First name' "
    "fldLoc='first_name,ID'>$ firstName </field>"
    "<field group='t1' name='FamilyName' required='M' minLen='1' maxLen='30' errMsg='Last name' "
    "fldLoc='last_name,ID'>$lastName</field>"
    "<field group='t1' name='Note' required='O' maxLen='30' errMsg='Note' fldLoc='last_name,ID'>$quoted</field>"
    "<field group='t1' name='CareOf' required='O' maxLen='12' errMsg='In care of' "
    "fldLoc='care_of_line,APPENDIX'>$careOf</field>"
    "</field>"
    "<field group='t1' name='Spouse' required='C:IsMarried'>"
    "<field group='t1' name='SpouseName' required='M' minLen='4' maxLen='4' errMsg='Spouse first name' "
    "fldLoc='spouse_first_name,ID'>$spouseName</field></field>"
    "<field group='comm' name='ReturnLine' required='M'/>";

class DocumentBuilderTest : public FilingTest {
 protected:
  // Puts a complete, acceptable set of templates and a matching schema in the help folder. A test
  // may call it again to undo its own damage to those files, so every step here has to bear
  // repeating.
  void SetUp() override {
    FilingTest::SetUp();
    freshReview();
    help.point();
    netfile::setTemplateVariables(&variables);
    const std::string ns = " xmlns:t1='" + netfile::getNS("t1") + "' xmlns:comm='" + netfile::getNS("comm") +
                           "' xmlns:netfile='" + netfile::getNS("netfile") + "'";
    help.write("template.dtd", kDtd);
    help.write("xml.xml", fieldTemplate(kBody));
    help.write("netfile.xml", "<netfile:Netfile" + ns + "><t1:Return/></netfile:Netfile>");
    // The request's outline. The "x" in Sin and the empty elements are there to be replaced, and
    // the t1:Return inside Holder marks where the walked return goes.
    help.write("wservice/soap.xml",
               "<soap:Envelope xmlns:soap='http://schemas.xmlsoap.org/soap/envelope/'" + ns +
                   "><soap:Body><FileReturnRequest><Sin>x</Sin><Birth/><Year/><Agree/><First/>"
                   "<Holder><t1:Return/></Holder></FileReturnRequest></soap:Body></soap:Envelope>");
    schema("Netfile");
  }
  void TearDown() override {
    // The builder was given the address of this fixture's own member, so the standard variables go
    // back before the fixture is destroyed; otherwise later tests would read through a dead
    // pointer.
    netfile::setTemplateVariables(&netfile::formX12Variables());
    freshReview();
    FilingTest::TearDown();
  }
  // A schema that takes any content under a root of that name.
  void schema(const char* root) {
    // Only the root's name and namespace decide the outcome, since processContents='skip' leaves
    // everything below unchecked. "Netfile" matches the root in netfile.xml and passes; another
    // name, such as "Other", gets the document refused.
    help.write("xsd/netfile.xsd",
               "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema' elementFormDefault='qualified' "
               "targetNamespace='" + netfile::getNS("netfile") + "'><xs:element name='" + root +
                   "'><xs:complexType><xs:sequence><xs:any processContents='skip' namespace='##any' "
                   "minOccurs='0' maxOccurs='unbounded'/></xs:sequence></xs:complexType></xs:element></xs:schema>");
  }
  // The plain document's walk in review mode: the insertion element's text.
  std::string reviewWalk() {
    int result = 0;
    plainPassInReview(FilingMethod::ReturnFile, result);
    EXPECT_EQ(result, 0);
    xmlBuffer* b = xmlBufferCreate();
    // Level 0 and format 0 add no indentation or line breaks, so tests can compare the text with
    // exact strings.
    xmlNodeDump(b, netfile::documentSlots().target.get(), netfile::documentSlots().rootNode2, 0, 0);
    std::string out(reinterpret_cast<const char*>(xmlBufferContent(b)));
    xmlBufferFree(b);
    return out;
  }
  struct Item {
    std::string text, form, field;
    bool operator==(const Item&) const = default;
  };
  std::vector<Item> items() {
    std::vector<Item> out;
    const review::ReviewList& list = review::reviewList();
    for (const review::ReviewRow& r : list.rows) {
      // Row items count from 1 and jumps from 0, so item 1 reads jumps[0]. An item of 0 would wrap
      // round to a huge index, and at() would throw instead of reading outside the list.
      const review::FieldKey& k = list.jumps.at(static_cast<std::size_t>(r.item - 1));
      out.push_back({r.text, k.form, k.field});
    }
    return out;
  }
  void name(const char* first, const char* last = "Tremblay") {
    EXPECT_TRUE(enter("ID", "first_name", first));
    EXPECT_TRUE(enter("ID", "last_name", last));
  }
  IdVariables variables;
  OwnHelpFolder help;
};

TEST_F(DocumentBuilderTest, TheWalkWritesTheTemplatesElementsAndTheReturnLines) {
  name("Ann");
  given({{"T1", "line10100", "52000"}});
  const std::string doc = reviewWalk();
  // Searching backwards from position 0 can match only at the very start, so this checks a prefix:
  // nothing may come before or between these elements.
  EXPECT_EQ(doc.rfind("<t1:Return><t1:Identification><t1:GivenName>Ann</t1:GivenName>"
                      "<t1:FamilyName>Tremblay</t1:FamilyName></t1:Identification>"
                      "<comm:ReturnLine><comm:FieldCode>10100</comm:FieldCode><comm:FieldValue>52000</comm:FieldValue>"
                      "</comm:ReturnLine>", 0), 0u)
      << doc;
  // the optional note with nothing, and the spouse of a single return, are left out
  EXPECT_EQ(doc.find("Note"), std::string::npos);
  EXPECT_EQ(doc.find("Spouse"), std::string::npos);
  // "Field"'s rows come before "Sfield"'s, and no line is written empty
  const FilingLines& field = table("Field");
  std::set<std::string> fieldCodes;
  for (int i = 0; i < field.fieldCount; ++i) fieldCodes.insert(field.getNetfileFieldName(i));
  // Turns true at the first code that is not in "Field" and stays true, so a "Field" code after it
  // fails. Codes in the order Field, Field, other pass; Field, other, Field fail at the third.
  bool pastField = false;
  for (std::size_t at = 0; (at = doc.find("<comm:FieldCode>", at)) != std::string::npos;) {
    // Steps over the 16 characters of "<comm:FieldCode>" so that the code itself is read and the
    // next search moves on.
    at += 16;
    const bool ofField = fieldCodes.count(doc.substr(at, doc.find('<', at) - at)) > 0;
    EXPECT_FALSE(pastField && ofField) << doc;
    pastField = pastField || !ofField;
  }
  EXPECT_EQ(doc.find("<comm:ReturnLine/>"), std::string::npos);
  EXPECT_TRUE(items().empty());
}

TEST_F(DocumentBuilderTest, LeafChecksListEachValueAtItsField) {
  struct Case {
    const char* first;
    std::vector<Item> expected;
  };
  const Case cases[] = {
      {"", {{"Mandatory field is missing: First name", "ID", "first_name"}}},
      {"Annabel-Jose", {}},  // exactly 12
      {"Annabel-Josee",
       {{"Invalid field length GivenName:13.\nThe valid length is between 1 and 12.", "ID", "first_name"}}},
  };
  for (const Case& c : cases) {
    // Each name starts with a fresh review, so that rows listed for the previous one are not
    // compared with this one's expected items.
    freshReview();
    name(c.first);
    reviewWalk();
    EXPECT_EQ(items(), c.expected) << c.first;
  }
  // 12 characters as filed, the "&" one of them, written escaped once
  freshReview();
  name("Ann");
  // Exactly at the limit of 12: 5 + 1 + 1 + 1 + 4. Measured in its escaped form, with "&amp;" as
  // five characters, it would be 16 and be listed as too long.
  given({{"APPENDIX", "care_of_line", "Smith & Sons"}});
  const std::string doc = reviewWalk();
  EXPECT_TRUE(items().empty());
  EXPECT_NE(doc.find("<t1:CareOf>Smith &amp; Sons</t1:CareOf>"), std::string::npos) << doc;
  // typographic quotes a variable gives arrive as apostrophes
  variables.quoted = "\u201cO\u2019Neil\u201d";
  EXPECT_NE(reviewWalk().find("<t1:Note>'O'Neil'</t1:Note>"), std::string::npos);
}

TEST_F(DocumentBuilderTest, AConditionAnsweringNoLeavesItsElementUnwrittenAndUnchecked) {
  name("Ann");
  EXPECT_TRUE(enter("ID", "spouse_first_name", "Jo"));  // too short, but not asked for
  EXPECT_EQ(reviewWalk().find("Spouse"), std::string::npos);
  EXPECT_TRUE(items().empty());
  freshReview();
  EXPECT_TRUE(enter("ID", "married", "X"));
  const std::string doc = reviewWalk();
  // A value that fails its length check is still written in the review; the check adds a row to
  // the list but does not drop the element.
  EXPECT_NE(doc.find("<t1:Spouse><t1:SpouseName>Jo</t1:SpouseName></t1:Spouse>"), std::string::npos) << doc;
  EXPECT_EQ(items(), (std::vector<Item>{{"Invalid field length SpouseName:2.\nThe valid length is between 4 and 4.",
                                         "ID", "spouse_first_name"}}));
}

TEST_F(DocumentBuilderTest, BothPassesOfAFileMethodWriteOnlyTheRequestTheUserChose) {
  name("Ann");
  EXPECT_TRUE(enter("ID", "SIN", "046454286"));
  EXPECT_TRUE(enter("ID", "DOB_year", "1980"));
  EXPECT_TRUE(enter("ID", "DOB_month", "7"));
  EXPECT_TRUE(enter("ID", "DOB_day", "4"));
  const Strings before = help.files();
  // The request goes to a second folder, so the help folder's listing can be compared before and
  // after to show that nothing was added there.
  OwnHelpFolder chosen;
  const std::string path = chosen.path("request.WS");
  EXPECT_EQ(netfile::buildFilingDocuments(FilingMethod::ReturnFile, path), 0);
  EXPECT_EQ(thisWorkBook().netfileMethod, 1);
  // the plain document, which holds the SIN, was checked but never written
  EXPECT_EQ(help.files(), before);
  netfile::Doc request = netfile::readTemplate(path, false);
  ASSERT_TRUE(request);
  const std::string text = netfile::xmlDocToString(request.get());
  // Month 7 and day 4 are padded to 07 and 04, and the request gains an OriginatingIP element that
  // its template lacks.
  EXPECT_NE(text.find("<FileReturnRequest><Sin>046454286</Sin><Birth>1980-07-04</Birth><Year>2019</Year>"
                      "<Agree>1</Agree><First>0</First><comm:OriginatingIP>0.0.0.0</comm:OriginatingIP>"
                      "<Holder><t1:Return><t1:Identification><t1:GivenName>Ann</t1:GivenName>"),
            std::string::npos)
      << text;
  EXPECT_TRUE(platform.alertTexts().empty());
}

TEST_F(DocumentBuilderTest, AFilingThatCannotGoOnSaysWhyAndWritesNothing) {
  name("Ann");
  struct Case {
    const char* what;
    // Run inside the loop, after SetUp has put good files back, so each case spoils one thing
    // only.
    std::function<void()> arrange;
    std::string message;
  };
  const Case cases[] = {
      {"template refused by its document type",
       [&] { help.write("xml.xml", fieldTemplate("<other/>")); },
       "Failed to validate " + help.path("xml.xml")},
      {"template not readable", [&] { help.write("xml.xml", "<template"); },
       "Failed to parse " + help.path("xml.xml") + "\n"},
      {"no schema", [&] { std::filesystem::remove(help.path("xsd/netfile.xsd")); },
       netfile::schemaUnusableMessage(help.path("xsd/netfile.xsd"))},
      {"document refused", [&] { schema("Other"); }, "Netfile failed XSD validation." + netfile::supportSentence()},
  };
  for (const Case& c : cases) {
    // Rewrites the templates and the schema, including one an earlier case removed, so that no
    // failure carries over into the next case.
    SetUp();
    name("Ann");
    c.arrange();
    platform = ScriptedPlatform();
    OwnHelpFolder chosen;
    // Taken after the case is arranged, because arranging may itself remove a file.
    const Strings before = help.files();
    EXPECT_EQ(netfile::buildFilingDocuments(FilingMethod::ReturnFile, chosen.path("request.WS")), -1) << c.what;
    EXPECT_EQ(thisWorkBook().errorno, -1) << c.what;
    EXPECT_EQ(platform.alertTexts(), Strings{c.message}) << c.what;
    EXPECT_TRUE(chosen.files().empty()) << c.what;
    EXPECT_EQ(help.files(), before) << c.what;
  }
}

TEST_F(DocumentBuilderTest, TheReviewRunsBothPassesAndListsEachItemOnce) {
  name("");
  const Strings before = help.files();
  review::review_return();
  int missing = 0;
  for (const Item& i : items()) missing += i.text == "Mandatory field is missing: First name";
  // Both passes meet the same blank first name, so a count of 2 would mean the second pass had
  // listed it again.
  EXPECT_EQ(missing, 1);
  EXPECT_FALSE(thisWorkBook().inReview);
  EXPECT_EQ(help.files(), before);
  // The message for a refused document contains "XSD", so this shows that the review raised no
  // such alert.
  for (const std::string& a : platform.alertTexts()) EXPECT_EQ(a.find("XSD"), std::string::npos) << a;
}

TEST_F(DocumentBuilderTest, TooManyStatementsAreToldDuringTheReviewWhichGoesOn) {
  name("Ann");
  help.write("xml.xml", fieldTemplate(std::string(kBody) + "<field group='sfd' name='SelectedFinancialData' required='C:IsSFD'/>"));
  help.write("T1274.xml", "<t group='sfd' name='SelectedFinancialData'/>");
  struct SFD : IdVariables {
    std::optional<bool> condition(const std::string& name) const override {
      if (name == "IsSFD") return true;
      // Other names fall back to the base, so IsMarried still answers from the form.
      return IdVariables::condition(name);
    }
  } withStatements;
  netfile::setTemplateVariables(&withStatements);
  use("T1274");
  copies("T1274", 7);
  for (int i = 0; i < 7; ++i) set("T1274", "netfile", "1", i);
  review::review_return();
  // The comparison is with the whole list of alerts, so the message must come once even though the
  // review runs two passes.
  EXPECT_EQ(platform.alertTexts(), Strings{netfile::kTooManyStatements});
  EXPECT_EQ(thisWorkBook().errorno, -1);
  EXPECT_TRUE(review::reviewList().created);
  // filing: the same message, and no request written although the plain
  // document passes its schema
  platform = ScriptedPlatform();
  OwnHelpFolder chosen;
  EXPECT_EQ(netfile::buildFilingDocuments(FilingMethod::ReturnFile, chosen.path("request.WS")), -1);
  EXPECT_EQ(platform.alertTexts(), Strings{netfile::kTooManyStatements});
  EXPECT_TRUE(chosen.files().empty());
}

}  // namespace
}  // namespace ledger::testing
