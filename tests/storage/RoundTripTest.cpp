// Save, start the program again, open: every case must come back exactly,
// and writing the reopened returns must give the same file again.

#include <gtest/gtest.h>

#include <functional>

#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/Flags.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Messages.h"
#include "interview/model/InterviewFlags.h"
#include "interview/model/InterviewPages.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

// A missing field gives "<no field>" instead of a null dereference, so an expectation on a lost
// form or copy fails with readable text and the test runs on. Copy and return are counted from 0.
std::string shown(const std::string& form, const std::string& field, int copy = 0, int ret = 0) {
  FieldData* f = findField(field, form, std::to_string(copy), std::to_string(ret));
  return f ? dispValueOf(f) : "<no field>";
}
// setFieldValue takes the value first, then field and form, the reverse of this helper's order;
// the cases go through here so that they read form, field, value.
void enter(const std::string& form, const std::string& field, const std::string& value, int copy = 0,
           int ret = 0) {
  setFieldValue(value, field, form, std::to_string(copy), std::to_string(ret));
}
// The copy must exist: at() throws for an index past the last one. The form's name must be one the
// return has, since the result of form() is used unchecked.
FormData& copyOf(const std::string& form, int copy, int ret = 0) {
  return *engine().taxpayer(ret).form(form)->formDatas.at(static_cast<size_t>(copy));
}
// The first addForm puts a form in use with its copy 0 and later ones append, so n calls on an
// unused form leave copies 0 to n-1.
void addCopies(const std::string& form, int n, int ret = 0) {
  for (int i = 0; i < n; ++i) engine().taxpayer(ret).addForm(form);
}
void becomeCouple() { engine().taxpayerNumber = 2; }

// The two functions capture nothing and share no state: whatever check expects must have travelled
// through the saved file. The name becomes part of the test's name.
struct Case {
  const char* name;
  std::function<void()> build;
  std::function<void()> check;  // on the reopened returns
};

// The table is built before any fixture exists, so the engine may be touched only inside the
// lambdas, which run in the test body.
const Case kCases[] = {
    {"SingleReturn",
     [] {
       enter("ID", "first_name", "Émile");
       enter("ID", "last_name", "O'Neil");
       enter("ID", "dec31_province", "ON");
       engine().currProvince = "ON";  // what choosing the province does
       engine().taxpayer(0).addForm("ON428");
       enter("ID", "sin", "046454286");
       enter("TOT", "line10100", "12345.67");
       // Markup characters, a line end and a tab must survive as text: an unescaped "<two>" would
       // read back as an element.
       enter("TOT", "note", "line one & <two>\nline two\ttabbed");
       enter("TOT", "count", "3");
     },
     [] {
       EXPECT_EQ(shown("ID", "first_name"), "Émile");
       EXPECT_EQ(shown("ID", "last_name"), "O'Neil");
       // Entered as nine bare digits above, shown in groups of three.
       EXPECT_EQ(shown("ID", "sin"), "046-454-286");
       EXPECT_EQ(shown("TOT", "line10100"), "12,345.67");
       EXPECT_EQ(shown("TOT", "note"), "line one & <two>\nline two\ttabbed");
       EXPECT_EQ(engine().currProvince, "ON");
       EXPECT_EQ(shown("ON428", "tax"), "1,234.57");  // 12,345.67 x 10%
     }},
    {"Couple",
     [] {
       becomeCouple();
       for (int ret = 0; ret < 2; ++ret) {  // as adding the spouse's return does
         setFlagChild(ret, "spouse_together", true);
         engine().taxpayer(ret).interviewFlags("spouse_together")->disabled = true;
       }
       enter("ID", "first_name", "Ann");
       enter("ID", "first_name", "Bob", 0, 1);
       enter("ID", "married", "X", 0, 1);
       enter("TOT", "line10100", "1000", 0, 0);
       enter("TOT", "line10100", "2500", 0, 1);
       addCopies("SLIP", 2, 0);  // in use, then a second copy
       addCopies("SLIP", 2, 1);
       enter("SLIP", "box14", "10", 1, 0);
       enter("SLIP", "box14", "20", 1, 1);
       // Copy 1 is linked rather than copy 0, so a reader that kept the form but lost the copy
       // number would join the wrong slips. The link is set on both sides.
       copyOf("SLIP", 1, 1).spouseForm = &copyOf("SLIP", 1, 0);
       copyOf("SLIP", 1, 0).spouseForm = &copyOf("SLIP", 1, 1);
     },
     [] {
       EXPECT_EQ(engine().taxpayerNumber, 2);
       EXPECT_EQ(shown("ID", "first_name", 0, 1), "Bob");
       EXPECT_EQ(shown("TOT", "line10100", 0, 1), "2,500.00");
       // Addresses are compared within the reopened returns: the reader has to join the very
       // copies it made, not merely equal ones.
       EXPECT_EQ(copyOf("SLIP", 1, 1).spouseForm, &copyOf("SLIP", 1, 0));
       EXPECT_EQ(copyOf("SLIP", 1, 0).spouseForm, &copyOf("SLIP", 1, 1));
       EXPECT_EQ(engine().maritalStatus, 10);  // "married" in the spouse's return
     }},
    {"SeveralCopiesOfASlip",
     [] {
       addCopies("SLIP", 3);
       // Each copy gets its own amount and payer (copy 2 holds 300 and "Payer 3"), so copies that
       // are swapped, merged or dropped show up.
       for (int c = 0; c < 3; ++c) {
         enter("SLIP", "box14", std::to_string(100 * (c + 1)), c);
         enter("SLIP", "payer", "Payer " + std::to_string(c + 1), c);
       }
     },
     [] {
       ASSERT_EQ(engine().taxpayer(0).form("SLIP")->formDatas.size(), 3u);
       EXPECT_EQ(shown("SLIP", "payer", 2), "Payer 3");
       // 100 + 200 + 300, each at its full share
       EXPECT_EQ(shown("TOT", "slips"), "600.00");
     }},
    {"ChildCopies",
     [] {
       addCopies("SLIP", 2);
       // The payer goes on copy 1, the child's parent, and not on copy 0; the child's payerCopy
       // can only show it if the child comes back under the right copy.
       enter("SLIP", "payer", "Courier Co", 1);
       FormDataChild* motor = addMotorChild(copyOf("SLIP", 1));
       setValueOf(motor->field("km"), "12000");
     },
     [] {
       FormData& parent = copyOf("SLIP", 1);
       // An assertion that stops the check here, since the lines below dereference the child.
       ASSERT_NE(parent.childForms[2], nullptr);
       EXPECT_EQ(dispValueOf(parent.childForms[2]->field("km")), "12,000");
       EXPECT_EQ(parent.childForms[2]->parentForm, &parent);
       // calculated from the parent copy, not read from the file
       EXPECT_EQ(dispValueOf(parent.childForms[2]->field("payerCopy")), "Courier Co");
     }},
    {"DefaultValuedFields",
     [] {
       addCopies("SLIP", 2);
       enter("SLIP", "box14", "200", 0);
       enter("SLIP", "percentage_internal", "25", 0);  // a changed default
       enter("SLIP", "box14", "80", 1);
       // An emptied default has to be recorded in the file: were the field simply left out, the
       // reopened copy would start with its default again and the 80 would count in the total.
       enter("SLIP", "percentage_internal", "", 1);  // an emptied default
       enter("TOT", "rate", "");
     },
     [] {
       EXPECT_EQ(shown("SLIP", "percentage_internal", 0), "25.0000%");
       EXPECT_EQ(shown("SLIP", "percentage_internal", 1), "");
       EXPECT_EQ(shown("TOT", "rate"), "");
       // 200 x 25% + 80 x 0%
       EXPECT_EQ(shown("TOT", "slips"), "50.00");
     }},
    {"EmptiedInitialValue",
     [] {
       enter("ID", "first_name", "Ann");
       enter("ID", "country", "");  // the form starts it as "CANADA"
     },
     [] { EXPECT_EQ(shown("ID", "country"), ""); }},
    {"ReFileLists",
     [] {
       addCopies("SLIP", 2);
       enter("SLIP", "box14", "5", 1);
       Taxpayer& t = engine().taxpayer(0);
       // The value is itself XML, declaration and line ends included, and must return as plain
       // text, not be read as part of the file's own structure.
       t.form("SLIP")->delFormData4ReFile = "2=<?xml version=\"1.0\"?>\n<formData/>\n";
       t.form("CARRY")->spouse_delFormData4ReFile = "1=<formData spouseForm=\"Y\"/>";
       copyOf("SLIP", 1).add4ReFile = true;
       // The second entry has "=" inside its value, and the list on the TOT copy below ends in "="
       // with nothing after it; both strings must come back character for character.
       copyOf("SLIP", 1).fields4ReFile = "box14=3|payer=Old=Name";
       copyOf("TOT", 0).spouse_add4ReFile = true;
       copyOf("TOT", 0).spouse_fields4ReFile = "line10100=";
       enter("TOT", "line10100", "1");
       // "]]>" ends a CDATA section in XML, so text holding it cannot be put in one section as it
       // stands. It occurs twice here, and in the next value it is the whole text.
       t.NetfileXML = "<answer>accepted ]]> twice ]]></answer> é";
       t.ReFileXML = "]]>";
     },
     [] {
       Taxpayer& t = engine().taxpayer(0);
       EXPECT_EQ(t.form("SLIP")->delFormData4ReFile, "2=<?xml version=\"1.0\"?>\n<formData/>\n");
       EXPECT_EQ(t.form("CARRY")->spouse_delFormData4ReFile, "1=<formData spouseForm=\"Y\"/>");
       EXPECT_TRUE(copyOf("SLIP", 1).add4ReFile);
       EXPECT_EQ(copyOf("SLIP", 1).fields4ReFile, "box14=3|payer=Old=Name");
       EXPECT_EQ(copyOf("TOT", 0).spouse_fields4ReFile, "line10100=");
       EXPECT_EQ(t.NetfileXML, "<answer>accepted ]]> twice ]]></answer> é");
       EXPECT_EQ(t.ReFileXML, "]]>");
     }},
    {"InterviewFlagsAndPages",
     [] {
       Taxpayer& t = engine().taxpayer(0);
       std::string flagName, pageName;
       // Takes the first flag that has a parent and a grandparent, and below the first page at
       // level 2, so nested entries are tested without tying the case to a name. The check of this
       // case is empty: it rests on the comparisons in the test body.
       t.interviewFlagsTree->forEachFlag([&](InterviewFlags& f) {
         if (flagName.empty() && f.parent && f.parent->parent) flagName = f.flagName;
       });
       t.interviewPages->forEachPage([&](InterviewPages& p, int level) {
         if (pageName.empty() && level == 2) pageName = p.pageName;
       });
       ASSERT_FALSE(flagName.empty());
       setFlagChild(0, flagName, true);
       t.interviewPages->setShowed(pageName);
     },
     [] {}},
    {"SpouseFieldOnASingleReturn",
     [] { enter("TOT", "spouseNet", "750"); },
     [] { EXPECT_EQ(shown("TOT", "spouseNet"), "750.00"); }},
    // A value set in a form that is not in use (by another form's
    // calculation, the import, adding the spouse's return) is kept, and the
    // form stays out of use.
    {"FormOutOfUseKeepsWhatItHolds",
     [] {
       // S6 is never added in this case, so both values land in a form out of use, and reading
       // them back must not switch it on.
       enter("S6", "line38102_yes", "");  // its initial value, emptied
       enter("S6", "amount", "520");
     },
     [] {
       EXPECT_EQ(shown("S6", "line38102_yes"), "");
       EXPECT_EQ(shown("S6", "amount"), "520.00");
       formlist& list = *engine().taxpayer(0).formList;
       EXPECT_FALSE(list.getFormUsed(list.indexOf("S6")));
     }},
    // A form in use whose only value was its initial one, emptied (as adding
    // the spouse's return empties the spouse's climate action claim): the
    // copy holds nothing, yet must not reopen with the initial value.
    {"FormInUseWithItsInitialValueEmptied",
     [] {
       formlist& list = *engine().taxpayer(0).formList;
       // The used mark is set directly, and the only value touched is then emptied. The file
       // therefore has to carry both the mark and the emptied field, though the copy has no value
       // to show for it.
       list.setFormUsed(list.indexOf("S6"), true);
       enter("S6", "line38102_yes", "");
     },
     [] {
       EXPECT_EQ(shown("S6", "line38102_yes"), "");
       formlist& list = *engine().taxpayer(0).formList;
       EXPECT_TRUE(list.getFormUsed(list.indexOf("S6")));
     }},
    {"EnteredAmountWhereTheFormNowCalculates",
     [] { enter("TOT", "payable1", "42"); },
     [] { EXPECT_EQ(shown("TOT", "line67180"), "42.00"); }},
};

// Each case runs as a test of its own with a fresh fixture, so nothing one case builds reaches the
// next.
class RoundTrip : public StorageTest, public ::testing::WithParamInterface<Case> {};

// Snapshot and file text are taken before the save, so they describe the returns as built. After
// the restart the same two are taken from what was loaded, and both must match.
TEST_P(RoundTrip, ComesBackWholeAndWritesTheSameFile) {
  GetParam().build();
  const std::string before = returnsSnapshot();
  const std::string written = taxFileText();
  ASSERT_TRUE(writeXML(path("case.X19"))) << platform.alertsSaid();
  // What lands on the disk must be exactly the text taxFileText gives, which lets the comparison
  // after reopening stand for the file itself.
  EXPECT_EQ(readFile(path("case.X19")), written);

  restart();
  ASSERT_TRUE(loadXML(path("case.X19"))) << platform.alertsSaid();
  // A load can succeed and still raise an alert; a file the program has just written must open
  // without one.
  EXPECT_TRUE(platform.alerts.empty());
  EXPECT_EQ(returnsSnapshot(), before);
  // Writing again catches a difference the snapshot might not show, such as a value the first file
  // left out and the second would add.
  EXPECT_EQ(taxFileText(), written);
  EXPECT_EQ(thisWorkBook().taxFileName, path("case.X19"));
  // Opening fills in and calculates fields, yet none of that may leave the work book marked as
  // changed.
  EXPECT_TRUE(thisWorkBook().saved);
  EXPECT_TRUE(thisWorkBook().taxFileSaved);
  // Runs last, on the reopened returns. It pins actual values, which the comparisons above cannot
  // do: they would also pass if a value were wrong in the same way before and after.
  GetParam().check();
}

// The case's name becomes the test's suffix, so GoogleTest needs it unique in the table and made
// of letters, digits or underscores only, without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Cases, RoundTrip, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ledger::testing
