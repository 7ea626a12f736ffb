// A tax file saved while T1229, T1221 and T2205 were only placeholders holds
// entries in lines these forms now work out: it still opens, and the lines
// are worked out again from the return's own inputs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "storage/TaxFileFormat.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "tests/fedforms/FedFormsFixture.h"

namespace ledger::testing {
namespace {

class SupplementaryFiles : public FedFormTest {};

// Puts `fields` (name, text) into the saved copy of `form`, beside the entry
// named `beside`, as the earlier program saved entries.
void addEntries(std::string& file, const std::string& beside, const std::vector<std::pair<std::string, std::string>>& fields) {
  const std::size_t at = file.find("<field name=\"" + beside + "\"");
  ASSERT_NE(at, std::string::npos) << beside;
  const std::size_t typeAt = file.find("type=\"", at);
  const std::string type = file.substr(typeAt + 6, file.find('"', typeAt + 6) - typeAt - 6);
  std::string added;
  for (const auto& [name, text] : fields)
    added += "<field name=\"" + name + "\" type=\"" + type + "\">" + text + "</field>";
  file.insert(at, added);
}

TEST_F(SupplementaryFiles, EntriesInLinesTheFormsNowWorkOutOpenAndAreWorkedOutAgain) {
  province("ON");
  ASSERT_TRUE(enter("T1229", "CCEE_line1", "100"));
  ASSERT_TRUE(enter("T1221", "address", "12 Main St"));
  ASSERT_TRUE(enter("T2205", "line2", "40"));
  std::string file = taxFileText();
  addEntries(file, "CCEE_line1",
             {{"CCEE_lineA", "-250.00"}, {"CCEE_subtotal2", "10.00"}, {"CCEE_subtotal3", "20.00"},
              {"CCDE_lineA", "-75.00"}, {"CCDE_line1", "300.00"}, {"CCDE_subtotal2", "1.00"},
              {"CCDE_subtotal3", "2.00"}, {"CCOGPE_lineA", "-3.00"}, {"partIII_line4", "900.00"},
              {"partIII_line1", "4.00"}, {"partIII_line2", "5.00"}, {"partIII_line2_1", "6.00"},
              {"partIII_line3", "7.00"}, {"partV_line1", "80.00"}, {"CCEE_line3", "8.00"},
              {"CCEE_line9", "9.00"}, {"CEE_renunciation1", "11.00"}, {"interest_free_expenses", "12.00"}});
  addEntries(file, "address", {{"trigger", "13.00"}, {"line11", "1,000.00"}});
  addEntries(file, "line2",
             {{"line8", "80.00"}, {"line3", "14.00"}, {"line6", "15.00"}, {"line9", "40.00"}, {"line7", "16.00"},
              {"line19", "700.00"}, {"line14", "17.00"}, {"line17", "18.00"}, {"line20", "300.00"},
              {"line18", "19.00"}});
  TaxFile read;
  std::string message;
  ASSERT_TRUE(readTaxFileFromMemory(file, "earlier.X19", read, message)) << message;
  openTaxFile(read, "earlier.X19");

  // What the user entered comes back; the rest is worked out from it.
  EXPECT_DOUBLE_EQ(num("CCDE_line1", "T1229"), 300);
  EXPECT_DOUBLE_EQ(num("partIII_line2_1", "T1229"), 6);
  EXPECT_DOUBLE_EQ(num("partV_line1", "T1229"), 80);
  EXPECT_DOUBLE_EQ(num("CCEE_lineA", "T1229"), 100);
  EXPECT_DOUBLE_EQ(num("CCDE_lineA", "T1229"), 300);
  EXPECT_DOUBLE_EQ(num("partIII_line4", "T1229"), 100 + 90 + 6);
  EXPECT_EQ(num("CEE_renunciation1", "T1229"), 0);
  EXPECT_EQ(num("line11", "T1221"), 0);
  EXPECT_EQ(disp("address", "T1221"), "12 Main St");
  EXPECT_EQ(num("line8", "T2205"), 0);
  EXPECT_EQ(num("line20", "T2205"), 0);
  EXPECT_DOUBLE_EQ(num("line2", "T2205"), 40);
  EXPECT_DOUBLE_EQ(t1("line22400"), 196);
  EXPECT_EQ(t1("line13000"), 0);
}

}  // namespace
}  // namespace ledger::testing
