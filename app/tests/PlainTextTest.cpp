// Nothing from a file or a download is shown as markup: a link written into
// a stored message reaches the user as the text it is.

#include "app/tests/WindowFixture.h"

namespace ledger::testing {
namespace {

const char* const kLink = "Your SIN could not be verified. <a href=\"http://example.invalid\">Click here</a>";

TEST_F(WindowTest, AnAlertQuotingStoredTextShowsItAsText) {
  platform.alert(" ", kLink, AlertButtons::Ok);
  platform.alertChoice(" ", kLink, "Yes", "No");
  ASSERT_EQ(alerts.size(), 2u);
  for (std::size_t i = 0; i < alerts.size(); ++i) {
    EXPECT_EQ(alerts[i], kLink);
    EXPECT_EQ(alertFormats[i], Qt::PlainText);
  }
}

TEST_F(WindowTest, TheAgencysMessageOnASlipFromAFileIsShownAsText) {
  setFieldValue(kLink, "AFRMsg", "T4", "0", "0");
  const std::size_t before = shown.size();
  edit().loadForm("T4", 0, 0);  // the message takes the focus from the page
  ASSERT_TRUE(waitFor([&] { return shown.size() > before; })) << "T4 never loaded";
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); })) << "the slip's message was not shown";
  EXPECT_EQ(alerts.back(), kLink);
  EXPECT_EQ(alertFormats.back(), Qt::PlainText);
}

}  // namespace
}  // namespace ledger::testing
