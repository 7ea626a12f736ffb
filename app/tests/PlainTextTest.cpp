// Nothing from a file or a download is shown as markup: a link written into
// a stored message reaches the user as the text it is.

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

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

TEST_F(WindowTest, TheSettingsFileAndItsFolderAreTheOwnersOnly) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
  platform.setSetting("StartingDirectory", "/home/someone/returns");
  const QString file = QSettings().fileName();
  ASSERT_TRUE(file.startsWith(home.path())) << file.toStdString();
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(platform.setting("StartingDirectory", ""), "/home/someone/returns");
}

}  // namespace
}  // namespace ledger::testing
