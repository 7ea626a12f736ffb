// Nothing from a file or a download is shown as markup: a link written into
// a stored message reaches the user as the text it is.

#include <sys/stat.h>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <QPlainTextEdit>

#include "app/ViewTaxData.h"
#include "app/tests/WindowFixture.h"
#include "tests/support/PlantedLink.h"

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
  ViewAFRMsg& notes = edit().taxData().notes();
  ASSERT_TRUE(waitFor([&] { return notes.isVisible(); })) << "the slip's message was not shown";
  // A plain-text view: the markup is the text it shows.
  EXPECT_EQ(notes.txtAFRMsg->toPlainText().toStdString(), kLink);
  notes.cmdClose_Click();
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

// Qt writes its settings through a link standing at their name: a link
// planted at the dialogs' state file got the filer's letter written over
// with the dialog's folders (and made 0600). The state file replaces it.
TEST_F(WindowTest, TheDialogsStateFileReplacesALinkPlantedAtItsName) {
  QTemporaryDir home, data;
  ASSERT_TRUE(home.isValid() && data.isValid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
  const QByteArray previousData = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  const std::string kept = data.path().toStdString() + "/ledgerline/dialogs/QtProject.conf";
  {
    const PlantedLink link(kept);
    ASSERT_TRUE(link.planted());
    struct stat letter {};
    ASSERT_EQ(::stat(kept.c_str(), &letter), 0);
    {
      const PrivateDialogState privateState;
      QFileDialog dialog(nullptr, QString(), QStringLiteral("/home/someone/returns"));
      dialog.setOption(QFileDialog::DontUseNativeDialog);
    }
    EXPECT_TRUE(link.replaced());
    EXPECT_TRUE(link.letterIntact());
    struct stat after {};
    ASSERT_EQ(::lstat(kept.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 0777, 0600u);
    EXPECT_NE(after.st_ino, letter.st_ino) << "the letter itself stands at the name";
  }
  if (previousData.isNull()) qunsetenv("XDG_DATA_HOME"); else qputenv("XDG_DATA_HOME", previousData);
}

TEST_F(WindowTest, AFileDialogKeepsItsStateInTheProgramsPrivateFolder) {
  // Qt's dialogs write their last folder to the settings all Qt programs
  // share, readable by anyone: that would name where the tax files are.
  QTemporaryDir home, data;
  ASSERT_TRUE(home.isValid() && data.isValid());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
  const QByteArray previousData = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  {
    const PrivateDialogState privateState;
    {
      QFileDialog dialog(nullptr, QString(), QStringLiteral("/home/someone/returns"));
      dialog.setOption(QFileDialog::DontUseNativeDialog);
    }
    platform.setSetting("StartingDirectory", "/home/someone/returns");
  }
  if (previousData.isNull()) qunsetenv("XDG_DATA_HOME"); else qputenv("XDG_DATA_HOME", previousData);
  EXPECT_FALSE(QFile::exists(home.path() + "/QtProject.conf"));
  const QString kept = data.path() + "/ledgerline/dialogs/QtProject.conf";
  ASSERT_TRUE(QFile::exists(kept));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // The program's own settings stayed where they were, and are read there again.
  EXPECT_TRUE(QSettings().fileName().startsWith(home.path()));
  EXPECT_EQ(platform.setting("StartingDirectory", ""), "/home/someone/returns");
}

}  // namespace
}  // namespace ledger::testing
