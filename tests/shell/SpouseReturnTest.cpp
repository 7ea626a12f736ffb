// Switching between the two returns and adding the spouse's return.

#include <gtest/gtest.h>

#include "app/core/SpouseReturn.h"
#include "engine/model/Engine.h"
#include "engine/model/Flags.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"
#include "storage/WorkBook.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

// Drives chooseReturn, which adds the spouse's return, switches between the two returns, does
// nothing or refuses with an alert. Its argument counts from 1, while currTaxpayer counts from 0.
// What the tests enter on the ID form decides the result: first the marital status, then the
// province, then whether the spouse's province differs. SetUp clears maritalStatus, so a code
// found later was set during the test. After an addition the tests read the fields and forms of
// return 1.
class SpouseReturnTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().maritalStatus = 0;
  }
  void principal(const std::string& province = "ON") {
    // A failed ASSERT in a helper leaves the helper and not the test that called it.
    ASSERT_TRUE(enter("ID", "dec31_province", province));
    // The province is set in the engine as well as on the form; an empty currProvince leads to a
    // refusal in the next test.
    engine().currProvince = province;
  }
};

TEST_F(SpouseReturnTest, RefusalsComeInOrderAndChangeNothing) {
  EXPECT_EQ(chooseReturn(2), ReturnChoice::Refused);
  EXPECT_EQ(platform.lastAlertText(), "Enter your marital status on form ID.");
  // Each step clears the reason for the refusal before it, so the next one in the order comes up:
  // no status, a status that is not married, then no residence.
  ASSERT_TRUE(enter("ID", "single", "X"));
  EXPECT_EQ(chooseReturn(2), ReturnChoice::Refused);
  EXPECT_EQ(platform.lastAlertText().rfind("Your marital status on December 31 is not married", 0), 0u);
  ASSERT_TRUE(enter("ID", "single", ""));
  ASSERT_TRUE(enter("ID", "married", "X"));
  engine().currProvince = "";
  EXPECT_EQ(chooseReturn(2), ReturnChoice::Refused);
  EXPECT_EQ(platform.lastAlertText(),
            "Select your residence on December 31 on form ID. You cannot change the field after adding spousal return.");
  // Three refusals later there is still one return and the principal is still being edited.
  EXPECT_EQ(engine().taxpayerNumber, 1);
  EXPECT_EQ(engine().currTaxpayer, 0);
}

// The warning is for two returns known to be of two provinces: the spouse's
// ID names another province than the filer's.
TEST_F(SpouseReturnTest, NoToTheWarningOfTwoProvincesKeepsOneReturn) {
  ASSERT_TRUE(enter("ID", "married", "X"));
  principal("ON");
  ASSERT_TRUE(enter("ID", "dec31_province", "AB", 0, 1));
  // The line above entered a field in return 1; the choice has to start from the principal's
  // return.
  engine().currTaxpayer = 0;
  // The reply is set up beforehand because the question is asked inside chooseReturn.
  platform.answer(AlertAnswer::No);
  const std::size_t alerts = platform.alertTexts().size();
  EXPECT_EQ(chooseReturn(2), ReturnChoice::Refused);
  // Comparing with the count taken before shows that exactly one question was asked.
  ASSERT_EQ(platform.alertTexts().size(), alerts + 1);
  EXPECT_EQ(platform.lastAlertText(),
            "To use spouse return, you and your spouse or common-law partner need to reside in the same province or "
            "territory on December 31. \n\nPlease confirm you want to add spouse return.");
  EXPECT_EQ(engine().taxpayerNumber, 1);
  // The status is already worked out as 10 although the return was refused, the same code as after
  // a successful addition.
  EXPECT_EQ(engine().maritalStatus, 10);
}

// A spouse's ID still empty, or naming the filer's own province, is no
// reason to warn: the return is added without a question.
TEST_F(SpouseReturnTest, NoWarningUnlessTheProvincesAreKnownAndDiffer) {
  for (const char* spouse : {"", "ON"}) {
    // The pass before leaves two returns behind, so each one starts a new engine and clears the
    // status again as SetUp does.
    boot();
    engine().maritalStatus = 0;
    ASSERT_TRUE(enter("ID", "married", "X"));
    principal("ON");
    ASSERT_TRUE(enter("ID", "dec31_province", spouse, 0, 1));
    engine().currTaxpayer = 0;
    const std::size_t alerts = platform.alertTexts().size();
    EXPECT_EQ(chooseReturn(2), ReturnChoice::Added) << "spouse '" << spouse << "'";
    EXPECT_EQ(platform.alertTexts().size(), alerts) << "spouse '" << spouse << "': " << platform.alertsSaid();
    EXPECT_EQ(engine().taxpayerNumber, 2);
    // Holds in both passes: an empty province on the spouse's ID is filled with the principal's.
    EXPECT_EQ(disp("dec31_province", "ID", 0, 1), "ON");
  }
}

TEST_F(SpouseReturnTest, AddingTheSpouseCopiesIdentificationAndStatus) {
  ASSERT_TRUE(enter("ID", "married", "X"));
  principal("ON");
  ASSERT_TRUE(enter("ID", "spouse_first_name", "Marie"));
  ASSERT_TRUE(enter("ID", "spouse_DOB_month", "4"));
  ASSERT_TRUE(enter("ID", "city", "Ottawa"));
  // An amount of the principal's own, entered to show below that it stays behind while
  // identification fields carry over.
  ASSERT_TRUE(enter("S14", "line60100", "150"));
  EXPECT_EQ(chooseReturn(2), ReturnChoice::Added);
  EXPECT_EQ(engine().taxpayerNumber, 2);
  EXPECT_EQ(engine().currTaxpayer, 1);
  EXPECT_EQ(disp("first_name", "ID", 0, 1), "Marie");
  EXPECT_EQ(disp("city", "ID", 0, 1), "Ottawa");
  EXPECT_EQ(disp("married", "ID", 0, 1), "X");
  EXPECT_EQ(num("DOB_month", "ID", 0, 1), 4);
  EXPECT_EQ(num("DOB_year", "ID", 0, 1), 0);  // empty on the principal's return: written as 0
  EXPECT_EQ(disp("dec31_province", "ID", 0, 1), "ON");
  EXPECT_EQ(num("line60100", "S14", 0, 1), 0);
  EXPECT_TRUE(platform.formSpouseEnabled);
  EXPECT_EQ(engine().maritalStatus, 10);
  EXPECT_TRUE(getFlag("spouse_together"));
}

TEST_F(SpouseReturnTest, AStatusChangedInTheYearCarriesToTheSpousesAppendix) {
  ASSERT_TRUE(enter("ID", "separated", "X"));
  principal("AB");
  ASSERT_TRUE(enter("APPENDIX", "marriageChange", "X"));
  ASSERT_TRUE(enter("APPENDIX", "marriedThisYear", "X"));
  ASSERT_EQ(chooseReturn(2), ReturnChoice::Added);
  // A separated status with a change in the year gives 51, where plain married gives 10.
  EXPECT_EQ(engine().maritalStatus, 51);
  EXPECT_EQ(disp("separated", "ID", 0, 1), "X");
  EXPECT_EQ(disp("marriageChange", "APPENDIX", 0, 1), "X");
  EXPECT_EQ(disp("marriedThisYear", "APPENDIX", 0, 1), "X");
  // The ticks went into the copy that was there; a second copy would show here as 2.
  EXPECT_EQ(engine().taxpayer(1).form("APPENDIX")->formDatas.size(), 1u) << "the spouse's one APPENDIX";
  // The province's forms are in use in the spouse's return, but not its MJ forms.
  const formlist& catalogue = *engine().taxpayer(1).formList;
  EXPECT_TRUE(catalogue.getFormUsed(catalogue.indexOf("AB428")));
  EXPECT_FALSE(catalogue.getFormUsed(catalogue.indexOf("AB428MJ")));
  // This name also begins with AB, so putting forms in use by the province's letters alone would
  // wrongly take it in.
  EXPECT_FALSE(catalogue.getFormUsed(catalogue.indexOf("ABIL")));
}

TEST_F(SpouseReturnTest, WithTwoReturnsTheSelectorSwitchesBetweenThem) {
  ASSERT_TRUE(enter("ID", "married", "X"));
  principal();
  ASSERT_EQ(chooseReturn(2), ReturnChoice::Added);
  // The spouse's return is already being edited after the addition, so choosing it again changes
  // nothing.
  EXPECT_EQ(chooseReturn(2), ReturnChoice::Nothing);
  EXPECT_EQ(chooseReturn(1), ReturnChoice::Switched);
  EXPECT_EQ(engine().currTaxpayer, 0);
  // 0 stands for neither return and leaves the current one as it is.
  EXPECT_EQ(chooseReturn(0), ReturnChoice::Nothing);
  EXPECT_EQ(engine().currTaxpayer, 0);
  EXPECT_EQ(chooseReturn(2), ReturnChoice::Switched);
  EXPECT_EQ(engine().currTaxpayer, 1);
}

}  // namespace
}  // namespace ledger::testing
