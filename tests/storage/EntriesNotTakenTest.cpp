// A file may hold an entry the open does not take: an amount entered on a
// line the program works out, or one the rest of the return works out
// otherwise. The next save writes the return as it shows, so the open names
// each such value, as the carry of last year's file does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "platform/Paths.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

std::string taxFile(const std::string& returns) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<file decimalSep=\".\" groupSep=\",\">" + returns + "</file>";
}
std::string form(const std::string& name, const std::string& fields) {
  return "<form name=\"" + name + "\"><formData index=\"1\">" + fields + "</formData></form>";
}
std::string entry(const std::string& name, const std::string& value) {
  return "<field name=\"" + name + "\" type=\"0\">" + value + "</field>";
}
std::string aReturn(const std::string& province, const std::string& forms, const std::string& id = {}) {
  return "<return>" + form("ID", entry("dec31_province", province) + entry("married", "X") + id) + forms + "</return>";
}

class EntriesNotTaken : public ProgramFormsTest {};

struct NotTakenCase {
  const char* name;
  std::string file;
  std::vector<std::string> named;  // what the message after the open says
};

TEST_F(EntriesNotTaken, EachEntryTheOpenDoesNotTakeIsNamedAfterTheOpen) {
  const std::vector<NotTakenCase> cases = {
      // As the fuzz corpus holds it: line 10100 sums the slips.
      {"EntryOnACalculatedLine", taxFile(aReturn("ON", form("T1", entry("line10100", "1,234.56")))),
       {"Field line10100 of form T1: the entry 1,234.56 stands on a line the program works out"}},
      // A transfer above what the schedule lets through is brought down to it.
      {"TransferAboveItsMaximum", taxFile(aReturn("MB", form("MB(S11)", entry("line59200", "100.00")))),
       {"Field line59200 of form MB(S11): the entry 100.00 was not taken: the field shows nothing"}},
      // On a couple the rate reads the spouse's return, whatever the file says.
      {"SpouseFieldOfACouple",
       taxFile(aReturn("ON", "", entry("rateSpouse", "2.0000000000")) + aReturn("ON", "")),
       {"Field rateSpouse of form ID: the entry 2.0000000000 was not taken"}},
      {"TheSpousesReturnIsNamed", taxFile(aReturn("ON", "") + aReturn("ON", form("T1", entry("line15000", "75.00")))),
       {"Field line15000 of form T1 of the spouse's return: the entry 75.00"}},
  };
  for (const NotTakenCase& c : cases) {
    SCOPED_TRACE(c.name);
    startAgain();
    const std::string p = path(std::string(c.name) + ".X19");
    writeFile(p, c.file);
    ASSERT_TRUE(loadXML(p));
    ASSERT_EQ(platform.alerts.size(), 1u) << platform.alertsSaid();
    const std::string said = platform.lastAlertText();
    EXPECT_NE(said.find(p + " is open, but not everything the file holds was taken:"), std::string::npos) << said;
    for (const std::string& n : c.named) EXPECT_NE(said.find(n), std::string::npos) << said;
  }
}

TEST_F(EntriesNotTaken, AReturnThisProgramSavedOpensWithoutANote) {
  ASSERT_TRUE(enter("ID", "dec31_province", "MB"));
  ASSERT_TRUE(enter("T4", "box14", "52000"));
  ASSERT_TRUE(enter("MB(S11)", "line59200", "0"));
  ASSERT_TRUE(enter("T1-M", "tax_year", "2018"));
  const std::string p = path("saved.X19");
  ASSERT_TRUE(writeXML(p, {}));
  startAgain();
  ASSERT_TRUE(loadXML(p));
  EXPECT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
  EXPECT_EQ(getFieldValue("tax_year", "T1-M", "0", "0").text(), "2018");
}

TEST_F(EntriesNotTaken, AnEntryOnACalculatedLineThatShowsItLosesNothing) {
  // What line 15000 works out from an employment income of 500.
  const std::string p = path("same.X19");
  writeFile(p, taxFile(aReturn("ON", form("T4", entry("box14", "500.00")) + form("T1", entry("line15000", "500.00")))));
  ASSERT_TRUE(loadXML(p));
  ASSERT_DOUBLE_EQ(getFieldValue("line15000", "T1", "0", "0").num(), 500);
  EXPECT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
}

// A return the program saved with a row of T1135A's charts named opened
// with a note for each amount of the row: "the entry 0 was not taken: the
// field shows 0". The field shows what was entered there once the open is
// done, so it lost nothing.
TEST_F(EntriesNotTaken, AnEntryTheFieldShowsOnceTheOpenIsDoneIsNoNote) {
  for (const char* name : {"chart1_name0", "chart1_country_code0", "chart2_name0", "chart2_country_code0",
                           "chart1_name1", "chart1_country_code1"})
    ASSERT_TRUE(enter("T1135A", name, "Ça et là")) << name;
  const std::string p = path("rows.X19");
  ASSERT_TRUE(writeXML(p, {}));
  ASSERT_NE(readFile(p).find("<field name=\"chart1_income0\" type=\"0\">0</field>"), std::string::npos);
  startAgain();
  ASSERT_TRUE(loadXML(p));
  EXPECT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
}

TEST_F(EntriesNotTaken, MoreNotesThanTheMessageShowsGoIntoTheFileItNames) {
  const char* const lines[] = {"line10100", "line10400", "line11500", "line12000", "line12100", "line12900", "line13000",
                               "line14500", "line15000", "line20600", "line20800", "line21000", "line23600"};
  std::string fields;
  for (const char* l : lines) fields += entry(l, "12.34");
  const std::string p = path("many.X19");
  writeFile(p, taxFile(aReturn("ON", form("T1", fields))));
  ASSERT_TRUE(loadXML(p));
  ASSERT_EQ(platform.alerts.size(), 1u);
  const std::string said = platform.lastAlertText();
  const std::string notes = userDataDir() + "/openNotes.txt";
  EXPECT_NE(said.find("... and 1 more; every note is in the file " + notes + "."), std::string::npos) << said;
  const std::string kept = readFile(notes);
  for (const char* l : lines) EXPECT_NE(kept.find(std::string("Field ") + l + " of form T1: the entry 12.34"), std::string::npos) << l;

  // An open with fewer notes leaves no list of an earlier one behind.
  platform.clear();
  writeFile(p, taxFile(aReturn("ON", form("T1", entry("line10100", "1.00")))));
  ASSERT_TRUE(loadXML(p));
  EXPECT_TRUE(readFile(notes).empty());
}

}  // namespace
}  // namespace ledger::testing
