// What the copy limits let into a return, the tax file keeps: business
// statements with their vehicles, by the thousand or with every field
// filled, are saved and reopen.

#include <gtest/gtest.h>

#include <string>

#include "engine/cascade/Entry.h"
#include "engine/field/Limits.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "storage/TaxFileReader.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"
#include "tests/storage/FillFields.h"
#include "tests/storage/StorageForms.h"

namespace ledger::testing {
namespace {

class LargeReturns : public ProgramFormsTest {
 protected:
  void SetUp() override {
    ProgramFormsTest::SetUp();
    noReopenCheck("each test saves, reopens and compares the return itself");
  }
  std::size_t copiesOf(const std::string& form) { return engine().taxpayer(0).form(form)->formDatas.size(); }
};

// The statements of a return that the program saw refused as "larger than a
// tax file can be".
TEST_F(LargeReturns, FourThousandStatementsEachWithAVehicleAreSavedAndReopen) {
  constexpr int kStatements = 4000;
  static_assert(2 * kStatements <= kMaxCopiesPerFile && kStatements <= kMaxCopiesPerForm);
  copies("T2125", kStatements);
  for (int c = 0; c < kStatements; ++c) {
    ASSERT_TRUE(enter("T2125", "motor", "X", c));
    ASSERT_TRUE(enter("T2125", "business_name", "Shop " + std::to_string(c + 1), c));
    ASSERT_TRUE(enter("MOTOR", "chartA_line13", std::to_string(100 + c), c));
  }
  ASSERT_EQ(copiesOf("MOTOR"), static_cast<std::size_t>(kStatements));
  const std::string before = returnsSnapshot();

  ASSERT_TRUE(writeXML(path("statements.X19"))) << platform.alertsSaid();
  startAgain();
  ASSERT_TRUE(loadXML(path("statements.X19"))) << platform.alertsSaid();
  EXPECT_EQ(copiesOf("T2125"), static_cast<std::size_t>(kStatements));
  EXPECT_EQ(copiesOf("MOTOR"), static_cast<std::size_t>(kStatements));
  EXPECT_EQ(disp("business_name", "T2125", kStatements - 1), "Shop 4000");
  EXPECT_EQ(disp("chartA_line13", "MOTOR", kStatements - 1), "4,099.00");
  EXPECT_EQ(returnsSnapshot(), before);
}

// A couple can hold as many statements with a vehicle as a form's copy
// limit allows in each return (20,000 copies, the file's limit): with every
// field of a statement and of its vehicle filled, the file stays within the
// size and element bounds the reader holds it to. Measured on one statement
// of each kind, as the writer writes it.
TEST_F(LargeReturns, StatementsWithEveryFieldFilledAtTheCopyLimitFitATaxFile) {
  static_assert(4 * kMaxCopiesPerForm <= kMaxCopiesPerFile);
  for (const char* form : {"T2125", "T776", "T2042"}) {
    SCOPED_TRACE(form);
    startAgain();
    use(form);
    ASSERT_TRUE(enter(form, "motor", "X"));
    FormData& statement = *engine().taxpayer(0).form(form)->formDatas[0];
    FormData& vehicle = *engine().taxpayer(0).form("MOTOR")->formDatas[0];
    ASSERT_GT(fillEntryFields(statement, 7), 50);
    ASSERT_GT(fillEntryFields(vehicle, 11), 10);
    const std::string text = taxFileText();
    ASSERT_FALSE(text.empty()) << platform.alertsSaid();
    // The statement's element holds its vehicle.
    const std::size_t start = text.find("<form name=\"" + std::string(form) + "\"");
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = text.find("</form>", start);
    ASSERT_NE(end, std::string::npos);
    const std::string element = text.substr(start, end - start);
    ASSERT_NE(element.find("chartA_line13"), std::string::npos);
    std::size_t fields = 0;
    for (std::size_t at = element.find("<field "); at != std::string::npos; at = element.find("<field ", at + 1))
      ++fields;
    // Everything else the file holds, counted once more in each return.
    const std::size_t rest = 2 * (text.size() - element.size()) + 4 * kMaxAgencyAnswerBytes;
    const std::size_t statements = 2 * kMaxCopiesPerForm;
    EXPECT_LE(statements * element.size() + rest, kMaxTaxFileBytes) << element.size() << " bytes a statement";
    EXPECT_LE(statements * fields, kMaxElements) << fields << " fields a statement";
    // The full statement itself comes back.
    ASSERT_TRUE(writeXML(path("full.X19"))) << platform.alertsSaid();
    const std::string before = returnsSnapshot();
    startAgain();
    ASSERT_TRUE(loadXML(path("full.X19"))) << platform.alertsSaid();
    EXPECT_EQ(returnsSnapshot(), before);
  }
}

}  // namespace
}  // namespace ledger::testing
