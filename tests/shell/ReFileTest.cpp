// The re-filing change records: what is recorded after a filing, the change
// list made of them and the change log page.

#include <gtest/gtest.h>

#include <clocale>

#include "app/core/ReFile.h"
#include "engine/cascade/Clearing.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "storage/TaxFileReader.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ManyAttributes.h"
#include "tests/support/PlantedLink.h"
#include "platform/Paths.h"

namespace ledger::testing {
namespace {

// Follows the records that refile keeps once a return is filed, from an edit to the rows and the
// page made of them. The edit helper sets a field and hands over the text it showed before, which
// lands in a string on the form copy as name=text. Deleted copies are kept on the form as
// number=snapshot, joined by bars. The changeList function turns these into rows, and
// changeLogPage into HTML. Tests call file before editing, because an edit of an unfiled return
// leaves no record.
class ReFileTest : public EngineTest {
 protected:
  FieldData& field(const std::string& form, const std::string& name, int copy = 0, int ret = 0) {
    FieldData* f = findField(name, form, std::to_string(copy), std::to_string(ret));
    // The ASSERT macros need a function that returns void, so this one uses EXPECT and names the
    // form and field in its message.
    EXPECT_NE(f, nullptr) << form << "+" << name;
    return *f;
  }
  // An edit of the return being edited, as the editor records it.
  void edit(const std::string& form, const std::string& name, const std::string& value, int copy = 0) {
    FieldData& f = field(form, name, copy, engine().currTaxpayer);
    // Must be read before setValueOf replaces it. It is the text as shown, so 1000 is handed over
    // as "1,000.00".
    const std::string before = dispValueOf(f);
    setValueOf(f, value);
    refile::addField4ReFile(f, before);
  }
  void file(int ret) { engine().taxpayer(ret).NetfileXML = "<confirmation/>"; }
  FormData& copyOf(const std::string& form, int copy = 0, int ret = 0) {
    return *engine().taxpayer(ret).form(form)->copy(static_cast<std::size_t>(copy));
  }
};

TEST_F(ReFileTest, AFieldChangedTwiceKeepsTheTextItHadWhenFiled) {
  EXPECT_TRUE(enter("T4", "box14", "1000"));
  file(0);
  edit("T4", "box14", "1250");
  edit("T4", "box14", "1500");
  // The second edit hands over "1,250.00" as its old text, yet the first record stands: what
  // counts is the text at the filing, not the one before the last edit.
  EXPECT_EQ(copyOf("T4").fields4ReFile, "box14=1,000.00");
}

TEST_F(ReFileTest, NothingIsRecordedForAReturnThatIsNotFiled) {
  edit("T4", "box14", "1250");
  EXPECT_EQ(copyOf("T4").fields4ReFile, "");
  EXPECT_EQ(copyOf("T4").spouse_fields4ReFile, "");
}

TEST_F(ReFileTest, FieldsOnNoPageAndCopiesAddedSinceTheFilingAreNotListed) {
  file(0);
  FieldData& hidden = field("T4", "box14_1");
  // Secures the premise: should box14_1 move to a page, the test would stop here and not fail for
  // an unrelated reason.
  ASSERT_EQ(pageNumOf(hidden), 0);
  refile::addField4ReFile(hidden, "1");
  // The box14 field is on a page, so this flag alone keeps the next edit out of the record.
  copyOf("T4").add4ReFile = true;
  edit("T4", "box14", "10");
  EXPECT_EQ(copyOf("T4").fields4ReFile, "");
}

TEST_F(ReFileTest, ACoupleWhereOnlyTheOtherReturnWasFiledKeepsSpouseRecordsOnly) {
  engine().taxpayerNumber = 2;
  file(1);
  edit("T4", "box14", "500");
  EXPECT_EQ(copyOf("T4").fields4ReFile, "");
  // The name with nothing after the sign records that the field was empty before the edit.
  EXPECT_EQ(copyOf("T4").spouse_fields4ReFile, "box14=");
  // Shown while the other return is edited, with the suffix; not while this one is.
  EXPECT_TRUE(refile::changeList().empty());
  engine().currTaxpayer = 1;
  // A T4 row carries its copy number even when there is one copy.
  EXPECT_EQ(refile::changeList(), std::vector<std::string>{"Field Changed:\tT4(1) --> box14 (spouse return)"});
}

TEST_F(ReFileTest, TextsHoldingSeparatorsReadBackWhole) {
  set("ID", "first_name", "A|B=C%7C");
  file(0);
  edit("ID", "first_name", "Anne");
  edit("ID", "city", "x");
  // Bars part the entries and the first equals sign ends a name, so the old text holds both on
  // purpose. The "%7C" it already contained must come back as those three characters and not as a
  // bar.
  const auto entries = refile::parseChangedFields(copyOf("ID").fields4ReFile);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0], std::make_pair(std::string("first_name"), std::string("A|B=C%7C")));
  // An empty old text still makes an entry; it isn't skipped.
  EXPECT_EQ(entries[1], std::make_pair(std::string("city"), std::string("")));
}

TEST_F(ReFileTest, TheChangeListPutsAddedThenDeletedThenChangedRows) {
  copies("T4", 2);
  file(0);
  edit("T1", "line12800", "5");
  // Index 1 is the second copy, which the rows below call T4(2).
  edit("T4", "box14", "7", 1);
  // A copy marked as added would be listed as such and its edit left out, so the flag is cleared
  // to get a changed row.
  copyOf("T4", 1).add4ReFile = false;
  engine().current().form("S2")->delFormData4ReFile = "1=<form/>";
  // Two deleted copies in one string. The numbers before the signs already count from 1 and go
  // into the rows as they are.
  engine().current().form("T4")->delFormData4ReFile = "3=<form/>|4=<form/>";
  engine().current().form("T1")->delFormData4ReFile = "1=<snapshot/>";  // the filing snapshot
  copyOf("S6").add4ReFile = true;
  // Rows are grouped by kind and not by time: S6 is marked last and still comes first. A snapshot
  // on T1 makes no deleted row.
  EXPECT_EQ(refile::changeList(), (std::vector<std::string>{
                                      "Form   Added:\tS6",
                                      "Form Deleted:\tS2",
                                      "Form Deleted:\tT4(3)",
                                      "Form Deleted:\tT4(4)",
                                      "Field Changed:\tT1 --> line12800",
                                      "Field Changed:\tT4(2) --> box14",
                                  }));
}

TEST_F(ReFileTest, TheLogShowsDifferencesOfAmountsAndLeavesOutFieldsChangedBack) {
  set("T1", "line10400", "1000");
  EXPECT_TRUE(enter("ID", "spouse_net_income", ""));
  set("T1", "line13000", "40");
  file(0);
  edit("T1", "line10400", "1250");
  // From no text to 0.00: the row is shown, but its difference cell stays empty, since there was
  // no amount to subtract from.
  edit("ID", "spouse_net_income", "0");
  edit("T1", "line13000", "41");
  // The record of the filed 40.00 is still there, but the field shows the same text again, so the
  // page leaves it out.
  edit("T1", "line13000", "40");
  const std::string page = refile::changeLogPage("<start>");
  EXPECT_NE(page.find("<td class='fieldName'>line10400</td>\n\t\t\t<td>1,000.00</td>\n\t\t\t<td>1,250.00</td>\n"
                      "\t\t\t<td>250.00</td>\n"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("<td class='fieldName'>spouse_net_income</td>\n\t\t\t<td></td>\n\t\t\t<td>0.00</td>\n\t\t\t<td></td>\n"),
            std::string::npos)
      << page;
  EXPECT_EQ(page.find("line13000"), std::string::npos);
  // Searching backwards from position 0 can match just at the start, so this means the page begins
  // with the given text.
  EXPECT_EQ(page.rfind("<start>", 0), 0u);
  EXPECT_NE(page.find("<h2>Changed Field</h2>"), std::string::npos);
  // No form was added, so the page has no heading for that section.
  EXPECT_EQ(page.find("<h2>Added Form"), std::string::npos);
}

// Under a comma-decimal desktop locale (fr_CA) the difference keeps its
// cents: 1,000.25 to 1,250.75 is 250.50, not 250.00.
TEST_F(ReFileTest, TheDifferenceKeepsItsCentsUnderACommaDecimalLocale) {
  set("T1", "line10400", "1000.25");
  file(0);
  edit("T1", "line10400", "1250.75");
  // Copied into a string because a later setlocale call may overwrite the text its pointer leads
  // to.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  // The amounts were entered and recorded before the switch, so the page alone is made under the
  // comma locale. A machine without that locale skips the test.
  if (!std::setlocale(LC_NUMERIC, "fr_CA.UTF-8")) GTEST_SKIP() << "no fr_CA.UTF-8 locale here";
  const std::string page = refile::changeLogPage("");
  // The locale belongs to the whole process, so it is put back before the check and the tests that
  // follow.
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_NE(page.find("<td>1,000.25</td>\n\t\t\t<td>1,250.75</td>\n\t\t\t<td>250.50</td>\n"), std::string::npos)
      << page;
}

TEST_F(ReFileTest, TheLogListsADeletedCopyFromItsSnapshotAsText) {
  file(0);
  // The bar inside the value is written as &#124; because a plain one would end this copy's entry.
  // After parsing, the value reads <b>5|0.
  engine().current().form("T4")->delFormData4ReFile =
      "2=<formData><field name=\"box14\">&lt;b&gt;5&#124;0</field><field name=\"box22\">3=4</field></formData>";
  const std::string page = refile::changeLogPage("");
  EXPECT_NE(page.find("<h2>Deleted Form</h2>"), std::string::npos);
  // The value is escaped again for the page, so its tags appear as text, while the bar is now
  // plain.
  EXPECT_NE(page.find("<td class='fieldName'>box14</td>\n\t\t\t<td>&lt;b&gt;5|0</td>"), std::string::npos) << page;
  // An equals sign within a value does no harm: only the first one in an entry ends the copy
  // number.
  EXPECT_NE(page.find("<td class='fieldName'>box22</td>\n\t\t\t<td>3=4</td>"), std::string::npos) << page;
}

TEST_F(ReFileTest, ASnapshotThatDoesNotParseIsReportedAndThePageStillEnds) {
  file(0);
  engine().current().form("T4")->delFormData4ReFile = "1=<formData><field";
  std::string error;
  const std::string page = refile::changeLogPage("", &error);
  EXPECT_EQ(error, "Failed to parse change log data for T4\n");
  // The page still gets its closing tags after the failure, so it can be shown along with the
  // error.
  EXPECT_NE(page.find("</table>\n</body>\n</html>"), std::string::npos);
  // This one is well-formed XML but its field has no name, which gives a message of its own.
  engine().current().form("T4")->delFormData4ReFile = "1=<formData><field>1</field></formData>";
  refile::changeLogPage("", &error);
  // The string still held the first message before this call; the exact match shows that it was
  // replaced and not added to.
  EXPECT_EQ(error, "Failed to locate field name for T4\n");
}

TEST_F(ReFileTest, ASnapshotThatDeclaresAnEntityIsRefusedAndItsTextNeverShown) {
  // A tax file whose T4 holds a deleted copy's snapshot that declares an
  // entity: the log's reader goes through the door the review's takes.
  ASSERT_TRUE(loadXML(std::string(LEDGER_TEST_DATA_DIR) + "/refile-log-entity.X19"));
  // A reference, so the assignment further down changes the form's own snapshot.
  std::string& snapshot = engine().current().form("T4")->delFormData4ReFile;
  // Shows that the declaration survived the loading. Without it the page would lack the text for
  // the wrong reason.
  ASSERT_NE(snapshot.find("<!ENTITY e \"ENTITY-TEXT\">"), std::string::npos);
  std::string error;
  std::string page = refile::changeLogPage("", &error);
  EXPECT_EQ(page.find("ENTITY-TEXT"), std::string::npos) << page;
  EXPECT_EQ(error, "Failed to parse change log data for T4\n");
  // One entity used many times in nested values: refused by the look before
  // anything is built.
  std::string nested = "1=<?xml version=\"1.0\"?><!DOCTYPE formData [<!ENTITY a \"aaaaaaaaaa\">";
  // Each entity names the one before it ten times: a holds 10 characters, b 100, and so on up to f
  // with 1,000,000.
  for (char e = 'b'; e <= 'f'; ++e) {
    nested += std::string("<!ENTITY ") + e + " \"";
    for (int k = 0; k < 10; ++k) nested += std::string("&") + static_cast<char>(e - 1) + ";";
    nested += "\">";
  }
  nested += "]><formData><field name=\"box14\">&f;</field></formData>";
  snapshot = nested;
  error.clear();
  page = refile::changeLogPage("", &error);
  // Expanding f would add a million characters, so a page under 10,000 shows that it wasn't
  // expanded.
  EXPECT_LT(page.size(), 10000u);
  EXPECT_EQ(page.find("aaaaaaaaaa"), std::string::npos);
  EXPECT_EQ(error, "Failed to parse change log data for T4\n");
}

TEST_F(ReFileTest, ASnapshotThatHidesAnElementFromTheLookIsRefusedBeforeItIsParsed) {
  // A comment of the document type holding a quote, or a "<" written in
  // UTF-7, hid a field's 104,000 attributes from the look: 32 s before the
  // page was made.
  file(0);
  // The last value closes what the comment's quote opened for a look that
  // took the quote for one of the declaration.
  const std::string field =
      "<field name=\"box14\"" + manyAttributes(104000) + " zz=\"]>\">5</field><field name=\"box22\">6</field>";
  // In the first snapshot the quote stands in a comment of the document type. In the second,
  // "+ADw-" is the UTF-7 form of "<", so substr(1) drops the plain one from the field.
  for (const std::string& snapshot :
       {"1=<?xml version=\"1.0\"?><!DOCTYPE formData [<!-- \" -->]><formData>" + field + "</formData>",
        "1=<?xml version=\"1.0\" encoding=\"UTF-7\"?><formData>+ADw-" + field.substr(1) + "</formData>"}) {
    // Names the case by its first 60 characters, as the whole snapshot runs to 104,000 attributes.
    SCOPED_TRACE(snapshot.substr(0, 60));
    engine().current().form("T4")->delFormData4ReFile = snapshot;
    std::string error;
    const std::string page = refile::changeLogPage("", &error);
    EXPECT_EQ(error, "Failed to parse change log data for T4\n");
    EXPECT_EQ(page.find("box14"), std::string::npos);
  }
}

TEST_F(ReFileTest, DeletingACopyOfAFiledReturnKeepsASnapshotWhoseBarsReadBack) {
  copies("T4", 2);
  EXPECT_TRUE(enter("T4", "box14", "100", 1));
  set("T4", "employer_name1", "A | B", 1);
  file(0);
  deleForm("T4", 1);
  const auto entries = refile::parseDeletedCopies(engine().current().form("T4")->delFormData4ReFile);
  // One entry, although the employer's name holds a bar: the bar inside the snapshot did not split
  // it. Index 1 was deleted and is recorded as "2".
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].first, "2");
  const std::string page = refile::changeLogPage("");
  EXPECT_NE(page.find("A | B"), std::string::npos) << page;
}

// A link at refile/changeLog.htm to the filer's letter got the letter
// overwritten with the page, which may hold the name and SIN: the page
// replaces the link.
TEST_F(ReFileTest, TheChangeLogReplacesALinkPlantedAtItsName) {
  const std::string at = userDataDir("refile") + "/changeLog.htm";
  const PlantedLink link(at);
  // If the link could not be made, the checks below would prove nothing, so the test stops.
  ASSERT_TRUE(link.planted());
  file(0);
  EXPECT_EQ(refile::genLogFile(), at);
  // Two separate facts: the name no longer is the link, and the file the link led to was not
  // written through it.
  EXPECT_TRUE(link.replaced());
  EXPECT_TRUE(link.letterIntact());
}

}  // namespace
}  // namespace ledger::testing
