// Last filed values from the filing snapshot, and the changes a re-filed
// return may not make.
#include "tests/review/ReviewFixture.h"

#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "review/core/ReFile.h"

namespace ledger::testing {
namespace {

class ReFileTest : public ReviewTest {
 protected:
  void SetUp() override {
    ReviewTest::SetUp();
    set("ID", "ReFile", "Ready");
  }
  void snapshot(const std::string& form, const std::string& fields) {
    engine().current().form(form)->delFormData4ReFile =
        "1=<?xml version=\"1.0\" encoding=\"UTF-8\"?><formData>" + fields + "</formData>";
  }
  std::vector<Found> refile() { return reviewFor("You cannot use ReFile"); }
};

TEST_F(ReFileTest, WithoutASnapshotEveryFieldReadsItsNoValueDefault) {
  EXPECT_EQ(review::getFieldValue4ReFile("line11600", "T1"), "0");
  EXPECT_EQ(review::getFieldValue4ReFile("entry_month", "ID"), "0");
  EXPECT_EQ(review::getFieldValue4ReFile("SIN", "ID"), "");
  EXPECT_TRUE(refile().empty());
  set("T1", "line11600", "2000");  // the split\'s line, which no entry on the T1 takes
  EXPECT_TRUE(enter("T1", "line21000", "500"));
  const auto rows = refile();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].field, "line11600");
  EXPECT_EQ(rows[1].field, "line21000");
  EXPECT_EQ(rows[1].message, "You cannot use ReFile to change the elected split-pension amount.");
}

TEST_F(ReFileTest, SnapshotValuesComeBackWithoutGroupSeparatorsAndTheLaterDuplicateWins) {
  snapshot("T1", "<field name=\"line11600\" type=\"1\">1,500.00</field>"
                 "<field name=\"line21000\" type=\"1\">9.00</field>"
                 "<field name=\"line21000\" type=\"1\">12,000.00</field>");
  EXPECT_EQ(review::getFieldValue4ReFile("line11600", "T1"), "1500.00");
  EXPECT_EQ(review::getFieldValue4ReFile("line21000", "T1"), "12000.00");
  // A field entered as 0 was not written; a money field reads "0".
  EXPECT_EQ(review::getFieldValue4ReFile("line12900", "T1"), "0");
  set("T1", "line11600", "1500");  // the split\'s line, which no entry on the T1 takes
  EXPECT_TRUE(enter("T1", "line21000", "12000"));
  EXPECT_TRUE(refile().empty());
  EXPECT_TRUE(enter("T1", "line21000", "11000"));
  EXPECT_EQ(refile().size(), 1u);
}

TEST_F(ReFileTest, ANewcomerCannotReFile) {
  snapshot("ID", "<field name=\"entry_month\" type=\"8\">04</field>"
                 "<field name=\"first_name\" type=\"0\">Hélène</field>");
  EXPECT_EQ(review::getFieldValue4ReFile("first_name", "ID"), "Hélène");
  const auto rows = refile();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].field, "entry_month");
  EXPECT_EQ(rows[0].message, "You cannot use ReFile to change tax return for a newcomer to Canada.");
}

TEST_F(ReFileTest, ABrokenSnapshotShowsItsMessageAndReadsEmpty) {
  engine().current().form("T1")->delFormData4ReFile = "1=<formData><field";
  EXPECT_EQ(review::getFieldValue4ReFile("line11600", "T1"), "");
  snapshot("T1", "<field type=\"1\">3</field>");
  EXPECT_EQ(review::getFieldValue4ReFile("line11600", "T1"), "");
  EXPECT_EQ(platform.alertTexts(), (std::vector<std::string>{"Failed to parse change log data for T1\n",
                                                             "Failed to locate field name for T1\n"}));
}

TEST_F(ReFileTest, ASnapshotDeclaringEntitiesIsNotRead) {
  // The snapshot never has a DTD: one that brings its own entities (or
  // points at a file) is refused before anything is expanded or fetched.
  engine().current().form("T1")->delFormData4ReFile =
      "1=<?xml version=\"1.0\"?><!DOCTYPE formData [<!ENTITY big \"1,000,000\">"
      "<!ENTITY ext SYSTEM \"file:///etc/hostname\">]>"
      "<formData><field name=\"line11600\" type=\"1\">&big;&ext;</field></formData>";
  EXPECT_EQ(review::getFieldValue4ReFile("line11600", "T1"), "");
  EXPECT_EQ(platform.alertTexts(), (std::vector<std::string>{"Failed to parse change log data for T1\n"}));
}

}  // namespace
}  // namespace ledger::testing
