// The layout the writer produces and the reader's handling of what other
// writers (other separators, other copy numbering) produce.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "storage/TaxFileFormat.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

// The written file, parsed for looking at.
class Written {
 public:
  // The return is written and parsed once, here, so an object shows the engine as it stood at that
  // moment. A test that enters more values afterwards has to build another one to see them.
  Written() {
    const std::string text = taxFileText();
    // With no encoding passed, libxml2 takes it from the XML declaration, and XML_PARSE_NONET
    // keeps the parser off the network. Text that does not parse leaves doc_ and so root() null,
    // while children() needs a node: the helpers below rely on well-formed output.
    doc_.reset(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET));
  }
  // The nodes belong to doc_, so no pointer handed out here or by the helpers below may outlive
  // this object.
  xmlNode* root() const { return xmlDocGetRootElement(doc_.get()); }
  // Direct child elements only, in document order. Text nodes, such as whitespace between tags,
  // are passed over, so positions in the result count elements.
  static std::vector<xmlNode*> children(const xmlNode* n, const char* name = nullptr) {
    std::vector<xmlNode*> out;
    for (xmlNode* c = n->children; c; c = c->next)
      if (c->type == XML_ELEMENT_NODE && (!name || isElement(c, name))) out.push_back(c);
    return out;
  }
  // `ret` counts from 0, and at() throws when fewer returns were written. A form that is absent
  // gives nullptr instead, which lets a test assert that a form was left out.
  xmlNode* form(int ret, const std::string& name) const {
    for (xmlNode* f : children(children(root(), "return").at(static_cast<size_t>(ret)), "form"))
      if (attr(f, "name") == name) return f;
    return nullptr;
  }
  // The type written for a field of a form's first written copy.
  std::string typeOf(int ret, const std::string& formName, const std::string& field) const {
    // Absence comes back as a readable marker, so a failed comparison tells a missing form from a
    // missing field. A form written without any copy, as for a deletion list alone, still throws
    // at at(0).
    xmlNode* f = form(ret, formName);
    if (!f) return "<no form>";
    for (xmlNode* g : children(children(f, "formData").at(0), "field"))
      if (attr(g, "name") == field) return attr(g, "type");
    return "<not written>";
  }

 private:
  XmlDocPtr doc_;
};

std::vector<std::string> names(const std::vector<xmlNode*>& nodes) {
  std::vector<std::string> out;
  for (const xmlNode* n : nodes) out.emplace_back(reinterpret_cast<const char*>(n->name));
  return out;
}

const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

class Format : public StorageTest {
 protected:
  // Goes through a real file and loadXML, as opening does. Alerts are cleared first so that the
  // last check covers this load alone: a load that succeeds but says something fails too. A failed
  // ASSERT leaves only this helper, and the calling test runs on.
  void open(const std::string& text) {
    writeFile(path("in.X19"), text);
    platform.clear();
    ASSERT_TRUE(loadXML(path("in.X19"))) << platform.alertsSaid();
    EXPECT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
  }
};

TEST_F(Format, AReturnStartsWithItsThreeSectionsEvenWhenEmpty) {
  // Interview pages would otherwise put elements in the third section, which is expected to be
  // empty below.
  engine().taxpayer(0).interviewPages->clearAll();
  Written w;
  EXPECT_EQ(attr(w.root(), "decimalSep"), ".");
  EXPECT_EQ(attr(w.root(), "groupSep"), ",");
  const auto ret = Written::children(w.root(), "return");
  ASSERT_EQ(ret.size(), 1u);
  const auto parts = names(Written::children(ret[0]));
  // Must be fatal: begin() + 3 in the next check is valid only with at least three elements.
  ASSERT_GE(parts.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(parts.begin(), parts.begin() + 3),
            (std::vector<std::string>{"netfileResults", "interviewFlag", "interviewPage"}));
  // This looks at the raw child pointer, not at children(), so even whitespace inside a section
  // would fail.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Written::children(ret[0])[static_cast<size_t>(i)]->children, nullptr);
}

TEST_F(Format, ACopyKeepsItsNumberWhenAnEarlierOneIsEmpty) {
  // Copies count from 0 in enter() and from 1 in the file: entries for copies 0, 1 and 2 are
  // written under index 1, 2 and 3.
  for (int i = 0; i < 3; ++i) engine().taxpayer(0).addForm("SLIP");
  EXPECT_TRUE(enter("SLIP", "box14", "1", 0));
  EXPECT_TRUE(enter("SLIP", "percentage_internal", "100", 1));
  EXPECT_TRUE(enter("SLIP", "percentage_internal", "", 1));  // copy 2 holds nothing... but an emptied default
  EXPECT_TRUE(enter("SLIP", "box14", "3", 2));
  Written w;
  std::vector<std::string> indexes;
  for (xmlNode* d : Written::children(w.form(0, "SLIP"), "formData")) indexes.push_back(attr(d, "index"));
  EXPECT_EQ(indexes, (std::vector<std::string>{"1", "2", "3"}));

  // Read back with the numbering of another writer: copies follow the order
  // of the elements, not their numbers.
  open(kHead + "<file><return><form name=\"SLIP\"><formData index=\"1\"><field name=\"box14\" "
               "type=\"0\">7</field></formData><formData index=\"3\"><field name=\"box14\" "
               "type=\"0\">9</field></formData></form></return></file>");
  // Indexes 1 and 3 make two copies with no gap for a number 2, so the 9 is found at position 1.
  ASSERT_EQ(engine().taxpayer(0).form("SLIP")->formDatas.size(), 2u);
  EXPECT_EQ(disp("box14", "SLIP", 1), "9.00");
}

// The type codes seen here are "0" for an entered value, "1" for a calculated one and "2" for a
// field with a declared default. The same field can change type with the state of the return, as
// spouseNet does.
TEST_F(Format, FieldTypesTellTheReaderWhoseValueItIs) {
  EXPECT_TRUE(enter("TOT", "line10100", "10"));
  EXPECT_TRUE(enter("TOT", "rate", "25"));
  EXPECT_TRUE(enter("TOT", "spouseNet", "5"));  // entered: there is no spouse's return to read
  engine().taxpayer(0).addForm("SLIP");
  EXPECT_TRUE(enter("SLIP", "box14", "3"));
  {
    Written w;
    EXPECT_EQ(w.typeOf(0, "TOT", "line10100"), "0");
    EXPECT_EQ(w.typeOf(0, "TOT", "rate"), "2");  // a declared default, even when changed
    EXPECT_EQ(w.typeOf(0, "TOT", "spouseNet"), "0");  // reads a spouse there is not
  }
  // A second return now exists, so spouseNet has something to read and becomes calculated,
  // although 5 was entered in it before.
  engine().taxpayerNumber = 2;
  EXPECT_TRUE(enter("TOT", "line10100", "20", 0, 1));
  Written w;
  EXPECT_EQ(w.typeOf(0, "TOT", "spouseNet"), "1");
  EXPECT_EQ(w.typeOf(0, "TOT", "slips"), "1");
}

TEST_F(Format, WhichFormsAreWritten) {
  set("CARRY", "RRSP1", "100");  // never put in use, written all the same
  set("LATER", "visible", "5");  // type "N", not in use: not written
  // The list itself contains markup. In an attribute the writer has to escape the "<", and the
  // comparison below, made on the parsed value, shows that it comes back unchanged.
  engine().taxpayer(0).form("LATER")->delFormData4ReFile = "1=<formData/>";
  Written w;
  ASSERT_NE(w.form(0, "CARRY"), nullptr);
  EXPECT_EQ(Written::children(w.form(0, "CARRY"), "formData").size(), 1u);
  ASSERT_NE(w.form(0, "LATER"), nullptr);  // only for its deletion list
  EXPECT_EQ(attr(w.form(0, "LATER"), "delFormData4ReFile"), "1=<formData/>");
  EXPECT_TRUE(Written::children(w.form(0, "LATER")).empty());
  EXPECT_EQ(w.form(0, "BLANK"), nullptr);
}

TEST_F(Format, ValuesWrittenWithOtherSeparatorsAreConverted) {
  open(kHead + "<file decimalSep=\",\" groupSep=\".\"><return><form name=\"TOT\"><formData "
               "index=\"1\"><field name=\"line10100\" type=\"0\">1.234,56</field><field "
               "name=\"rate\" type=\"2\">12,5%</field><field name=\"note\" type=\"0\">1.234,56"
               "</field></formData></form></return></file>");
  // The point is removed as group separator and the comma becomes the decimal point: 1.234,56 is
  // read as 1234.56 and shown in the program's own format.
  EXPECT_EQ(disp("line10100", "TOT"), "1,234.56");
  EXPECT_EQ(disp("rate", "TOT"), "13%");  // 12.5 shown without decimals
  // The rounding reaches the value and not just its display: 12,5% is 0.125, held as 0.13.
  EXPECT_DOUBLE_EQ(num("rate", "TOT"), 0.13);
  EXPECT_EQ(disp("note", "TOT"), "1.234,56");  // text is not a number
  EXPECT_TRUE(taxFileSeparators().convSep);

  // A no-break space as group separator (several bytes of UTF-8).
  open(kHead + "<file decimalSep=\",\" groupSep=\"\xC2\xA0\"><return><form name=\"TOT\"><formData "
               "index=\"1\"><field name=\"line10100\" type=\"0\">12\xC2\xA0" "345,5</field>"
               "</formData></form></return></file>");
  // The literal above is broken after \xA0 because a hex escape takes in every hex digit that
  // follows, and 345 would become part of it. Both bytes of the separator must go, or the amount
  // would not read as 12345.5.
  EXPECT_EQ(disp("line10100", "TOT"), "12,345.50");
}

TEST_F(Format, AFileWithoutSeparatorsIsReadAsWritten) {
  const std::string plain = kHead + "<file><return><form name=\"TOT\"><formData index=\"1\"><field name=\"line10100\" "
                                    "type=\"0\">2,500.25</field></formData></form></return></file>";
  open(plain);
  EXPECT_FALSE(taxFileSeparators().convSep);
  EXPECT_EQ(disp("line10100", "TOT"), "2,500.25");

  // Not with the separators of a file opened before: those are that file's.
  for (const char* before : {"<file decimalSep=\",\" groupSep=\".\">", "<file decimalSep=\",\" groupSep=\" \">"}) {
    // The separators outlive the load that set them, so each round first opens a file with a
    // decimal comma and then the plain one.
    SCOPED_TRACE(before);
    open(kHead + before + "<return><form name=\"TOT\"><formData index=\"1\"><field name=\"line10100\" "
                          "type=\"0\">1,5</field></formData></form></return></file>");
    // Proves that the first file's separators really took effect, 1,5 being read as 1.50. Without
    // that, the checks after the next open would show nothing about resetting them.
    ASSERT_EQ(disp("line10100", "TOT"), "1.50");
    open(plain);
    EXPECT_FALSE(taxFileSeparators().convSep);
    EXPECT_EQ(disp("line10100", "TOT"), "2,500.25");
  }
}

TEST_F(Format, SpouseCopiesAreLinkedBothWaysAndTheMaritalStatusRebuilt) {
  open(kHead + "<file><return><form name=\"SLIP\"><formData index=\"1\"><field name=\"box14\" "
               "type=\"0\">1</field></formData><formData index=\"2\"><field name=\"box14\" "
               "type=\"0\">2</field></formData></form></return><return><form name=\"ID\">"
               "<formData index=\"1\"><field name=\"common_law\" type=\"0\">X</field><field "
               "name=\"commonLawThisYear\" type=\"0\">X</field></formData></form><form "
               "name=\"SLIP\"><formData index=\"1\" spouseForm=\"2\"><field name=\"box14\" "
               "type=\"0\">5</field></formData><formData index=\"2\" spouseForm=\"9\"><field "
               "name=\"box14\" type=\"0\">6</field></formData><formData index=\"3\" spouseForm=\"2\">"
               "<field name=\"box14\" type=\"0\">7</field></formData></form></return></file>");
  // spouseForm in the file is the 1-based number of a copy in the first return, so "2" means
  // formDatas[1]. Links are given in file order: the second return's copy 1 gets it, and copy 3,
  // asking for the same one, stays unlinked.
  FormBase& mine = *engine().taxpayer(0).form("SLIP");
  FormBase& theirs = *engine().taxpayer(1).form("SLIP");
  EXPECT_EQ(theirs.formDatas[0]->spouseForm, mine.formDatas[1]);
  EXPECT_EQ(mine.formDatas[1]->spouseForm, theirs.formDatas[0]);
  EXPECT_EQ(theirs.formDatas[1]->spouseForm, nullptr);  // no principal's copy 9
  EXPECT_EQ(theirs.formDatas[2]->spouseForm, nullptr);  // copy 2 is taken already
  // The file states no status of its own; it is derived from the two ticks on the second return's
  // ID form.
  EXPECT_EQ(engine().maritalStatus, 22);  // common-law, began this year
  EXPECT_EQ(engine().taxpayerNumber, 2);
}

TEST_F(Format, ADisabledFlagIsReadAsSetAndUnknownFlagsAndPagesArePassedOver) {
  std::string flagName;
  // Any flag will do, so the test takes the first one visited and does not depend on a particular
  // name.
  engine().taxpayer(0).interviewFlagsTree->forEachFlag([&](InterviewFlags& f) {
    if (flagName.empty()) flagName = f.flagName;
  });
  open(kHead + "<file><return><interviewFlag><flag name=\"" + flagName +
       "\" set=\"0\" disabled=\"-1\"/><flag name=\"noSuchFlag\" set=\"-1\"/></interviewFlag>"
       "<interviewPage><page name=\"noSuchPage\" showed=\"-1\"/></interviewPage></return></file>");
  // set="0" alone would leave the flag off; disabled="-1" turns it on. That the unknown flag and
  // page raise no alert is checked inside open().
  EXPECT_TRUE(engine().taxpayer(0).interviewFlags(flagName)->flag);
}

TEST_F(Format, AFieldOfADeferredFormIsKnownBeforeTheFormIsInUse) {
  // The premise of the test: LATER must still be in its deferred state when the file is read.
  ASSERT_TRUE(engine().taxpayer(0).form("LATER")->internalField);
  open(kHead + "<file><return><form name=\"LATER\"><formData index=\"1\"><field name=\"hidden\" "
               "type=\"0\">8</field></formData></form></return></file>");
  EXPECT_EQ(disp("hidden", "LATER"), "8.00");
}

TEST_F(Format, TheProvinceOfResidenceFormsAreRecalculatedAndInUse) {
  open(kHead + "<file><return><form name=\"ID\"><formData index=\"1\"><field "
               "name=\"dec31_province\" type=\"0\">ON</field></formData></form><form name=\"TOT\">"
               "<formData index=\"1\"><field name=\"line10100\" type=\"0\">1000</field></formData>"
               "</form></return></file>");
  formlist& list = *engine().taxpayer(0).formList;
  // The file has no ON428 element. The form comes into use, and its tax is worked out, from the
  // province and the income alone.
  EXPECT_TRUE(list.getFormUsed(list.indexOf("ON428")));
  EXPECT_EQ(disp("tax", "ON428"), "100.00");  // 1,000 x 10%
  EXPECT_EQ(engine().currProvince, "ON");
}

TEST_F(Format, ACopyWithOnlyCalculatedValuesIsKeptExceptOnCarry) {
  open(kHead + "<file><return><form name=\"SLIP\"><formData index=\"1\"><field name=\"share\" "
               "type=\"1\">5.00</field></formData><formData index=\"2\"><field name=\"share\" "
               "type=\"1\">6.00</field></formData></form><form name=\"CARRY\"><formData "
               "index=\"1\"><field name=\"RRSP1\" type=\"1\">7.00</field></formData></form>"
               "</return></file>");
  formlist& list = *engine().taxpayer(0).formList;
  // Every field in this file has type "1". That is enough to keep both SLIP copies and put the
  // form in use, while the same kind of value on CARRY is discarded and leaves the form unused.
  EXPECT_EQ(engine().taxpayer(0).form("SLIP")->formDatas.size(), 2u);
  EXPECT_TRUE(list.getFormUsed(list.indexOf("SLIP")));
  EXPECT_FALSE(list.getFormUsed(list.indexOf("CARRY")));
  EXPECT_EQ(disp("RRSP1", "CARRY"), "");
}

TEST_F(Format, AnswersThatThisYearsFormsTakeAfreshAreEmptiedFirst) {
  open(kHead + "<file><return><form name=\"S6\"><formData index=\"1\"><field name=\"amount\" "
               "type=\"0\">9</field></formData></form><form name=\"S5A\"><formData index=\"1\">"
               "<field name=\"name\" type=\"0\">Kid</field></formData><formData index=\"2\">"
               "<field name=\"name\" type=\"0\">Other</field><field name=\"chart2_claim30500\" "
               "type=\"2\">X</field></formData></form></return></file>");
  EXPECT_EQ(disp("line38102_yes", "S6"), "");  // its initial value, not in the file
  EXPECT_EQ(disp("amount", "S6"), "9.00");
  // The rule works copy by copy: the first S5A copy has no such field in the file and ends up
  // empty, while the second keeps its own X.
  EXPECT_EQ(disp("chart2_claim30500", "S5A", 0), "");
  EXPECT_EQ(disp("chart2_claim30500", "S5A", 1), "X");  // held by the file
}

TEST_F(Format, TheSnapshotOfACopyCarriesItsFiledValues) {
  engine().taxpayer(0).addForm("SLIP");
  FormData& copy = *engine().taxpayer(0).form("SLIP")->formDatas[0];
  EXPECT_TRUE(enter("SLIP", "box14", "40"));
  EXPECT_TRUE(enter("SLIP", "payer", "Now"));
  // Pairs are separated by "|". The later of two entries for a name wins, a value ends at a second
  // "=", and a name the form does not have is skipped: payer becomes Filed, and other is left out.
  copy.fields4ReFile = "payer=First|box14=10|payer=Filed=ignored|other=1";
  // Any link will do for this check, even one to the copy itself: the snapshot says "Y" where a
  // saved file gives a number.
  copy.spouseForm = &copy;
  const std::string snapshot = xmlByFormData(copy);
  EXPECT_NE(snapshot.find("<formData spouseForm=\"Y\">"), std::string::npos) << snapshot;
  EXPECT_NE(snapshot.find("<field name=\"payer\" type=\"0\">Filed</field>"), std::string::npos);
  EXPECT_NE(snapshot.find("<field name=\"box14\" type=\"0\">10</field>"), std::string::npos);
  // share is not in the filed list, so it keeps its present value, calculated from the 40 entered.
  // The filed box14 is written as listed, 10 and not 10.00.
  EXPECT_NE(snapshot.find("<field name=\"share\" type=\"1\">40.00</field>"), std::string::npos);
  EXPECT_EQ(snapshot.find("other"), std::string::npos);
}

TEST_F(Format, WhatXmlCannotCarryIsDroppedSoTheFileStillOpens) {
  set("TOT", "note", std::string("bell\x07 and broken \xC3 UTF-8"));
  ASSERT_TRUE(writeXML(path("odd.X19")));
  restart();
  ASSERT_TRUE(loadXML(path("odd.X19"))) << platform.alertsSaid();
  // XML 1.0 does not allow the control character \x07, so it vanishes. The lone lead byte \xC3 is
  // replaced by U+FFFD, the three bytes EF BF BD.
  EXPECT_EQ(disp("note", "TOT"), "bell and broken \xEF\xBF\xBD UTF-8");
}

TEST_F(Format, TheGeneratedSkeletonIsTheProgramsOwnAndOpens) {
  const std::string generated = readFile(std::string(LEDGER_BUILD_CONFIG_DIR) + "/HelpFiles/return.xml");
  // Compared byte for byte, so a change to the skeleton without regenerating the file fails here.
  EXPECT_EQ(generated, returnXmlSkeleton());
  TaxFile f;
  std::string message;
  ASSERT_TRUE(readTaxFileFromMemory(generated, "return.xml", f, message)) << message;
  EXPECT_EQ(f.returns.size(), 1u);
}

// The fields' names are kept by the file read, not by the text it was read
// from: enough of them to fill several of the blocks that keep them, one
// too long to share a block, and one the read rewrites, still there in a
// copy once the text is overwritten and the file first read is gone.
TEST_F(Format, TheFieldNamesOfAFileReadOutlastItsTextInEveryCopy) {
  std::vector<std::string> expected;
  std::string fields;
  // `written` is the spelling in the XML and `name` what the reader must return; they differ only
  // where an entity has to be resolved.
  const auto add = [&](const std::string& written, const std::string& name) {
    fields += "<field name=\"" + written + "\" type=\"0\"/>";
    expected.push_back(name);
  };
  // Roughly 47,000 characters of names in all, from passed_over_0 to passed_over_2999.
  for (int i = 0; i < 3000; ++i) add("passed_over_" + std::to_string(i), "passed_over_" + std::to_string(i));
  add(std::string(300, 'n'), std::string(300, 'n'));
  add("a&amp;b", "a&b");
  // Comes after the long and the rewritten name, to show that ordinary names are still kept
  // correctly following both.
  add("last", "last");
  TaxFile copy;
  {
    std::string text = kHead + "<file decimalSep=\".\" groupSep=\",\"><return><form name=\"TOT\"><formData>" +
                       fields + "</formData></form></return></file>";
    TaxFile read;
    std::string message;
    ASSERT_TRUE(readTaxFileFromMemory(text, "names.X19", read, message)) << message;
    // A name still pointing into the text would now read as a run of z.
    std::fill(text.begin(), text.end(), 'z');
    // `read` is destroyed at the end of this block, so from there on the copy alone must keep the
    // names alive.
    copy = read;
  }
  const std::vector<TaxFileField>& read = copy.returns.at(0).forms.at(0).copies.at(0).fields;
  // Fatal on purpose, because the loop indexes `expected` by the size of `read`.
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i].name, expected[i]) << i;
}

}  // namespace
}  // namespace ledger::testing
