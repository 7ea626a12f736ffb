// The download's windows on the real main window: the consent sheet of each
// command, the connect sheet's states, the import window's Import and the
// notes sheet that follows it.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebEngineView>

#include <fstream>

#include "app/MainMenu.h"
#include "app/ViewTaxData.h"
#include "app/tests/WindowFixture.h"
#include "efile/core/TaxDataRequests.h"
#include "efile/core/TaxDataRoad.h"
#include "platform/Paths.h"

namespace ledger::testing {
namespace {

class TaxDataWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    previousData_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
    WindowTest::SetUp();
    identify();
    platform.browserStandIn = [this](const std::string& url) { opened.push_back(url); };
    taxdata::road() = taxdata::Road{};
  }
  void TearDown() override {
    taxdata::road() = taxdata::Road{};
    WindowTest::TearDown();
    if (previousData_.isNull()) {
      qunsetenv("XDG_DATA_HOME");
    } else {
      qputenv("XDG_DATA_HOME", previousData_);
    }
  }
  TaxDataWindows& windows() { return edit().taxData(); }
  std::string pageShown(QWebEngineView* view) { return view->url().toLocalFile().toStdString(); }

  QTemporaryDir data_;
  QByteArray previousData_;
  std::vector<std::string> opened;
};

TEST_F(TaxDataWindowTest, EachCommandShowsItsTermsAndAgreeActsOnIt) {
  ViewTDDMsg& consent = windows().consent();
  struct Case {
    const char* command;
    const char* page;
  };
  for (const Case& c : {Case{"Download Tax Data from CRA...", "cratdd/tddterms.htm"},
                        Case{"Download Notice of Assessment...", "enoa/enoaterms.htm"},
                        Case{"Change Address with CRA...", "cratdd/addressTerms.htm"},
                        Case{"Direct Deposit with CRA...", "cratdd/depositTerms.htm"}}) {
    window->mainMenu().action(c.command)->trigger();
    ASSERT_TRUE(waitFor([&] { return consent.isVisible(); })) << c.command;
    EXPECT_TRUE(waitFor([&] { return pageShown(consent.WebBrowser1) == edit().helpDir() + c.page; }))
        << c.command << ": " << pageShown(consent.WebBrowser1);
    consent.btnDisagree->click();
    EXPECT_FALSE(consent.isVisible()) << c.command;
    EXPECT_FALSE(taxdata::road().active) << c.command;
  }
  EXPECT_TRUE(opened.empty());

  // Agree on the address and deposit pages opens the agency's page and
  // starts no download.
  platform.setSetting(taxdata::kPublicHostSetting, "public.example");
  window->mainMenu().mnuTaxReturnCRAAddress_Click();
  ASSERT_TRUE(waitFor([&] { return consent.isVisible(); }));
  consent.btnAgree->click();
  window->mainMenu().mnuTaxReturnCRADeposit_Click();
  ASSERT_TRUE(waitFor([&] { return consent.isVisible(); }));
  saveArtifact(consent, "taxdata-consent.png");
  consent.btnAgree->click();
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "https://public.example/en/revenue-agency/services/e-services/change-address.html",
                        "https://public.example/en/revenue-agency/services/e-services/change-direct-deposit.html"}));
  EXPECT_FALSE(taxdata::road().active);
  EXPECT_TRUE(waitFor([&] { return consent.WebBrowser1->url() == QUrl("about:blank"); }));

  // Without the host there is no page to open, and the user is told.
  platform.setSetting(taxdata::kPublicHostSetting, "");
  window->mainMenu().mnuTaxReturnCRAAddress_Click();
  ASSERT_TRUE(waitFor([&] { return consent.isVisible(); }));
  consent.btnAgree->click();
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(),
            "No address is set for the agency's public pages (setting \"AgencyPublicHost\"), so the page was not opened.");
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(TaxDataWindowTest, TheConnectSheetWaitsListensAndCancels) {
  ViewCRATDD& connect = windows().connectWindow();
  taxdata::startDownload(1);  // the road as a stage answer leaves it
  windows().showConnectWindow();
  ASSERT_TRUE(waitFor([&] { return connect.isVisible(); }));
  EXPECT_EQ(connect.textPort->text(), "8080");
  EXPECT_EQ(connect.lblMsg->text(), "No connection");

  // A port the listener cannot use: said, and the sheet still waits.
  connect.textPort->setText("70000");
  connect.btnConnect->click();
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(), "Could not listen on port 70000: the port must be a number from 1 to 65535.");
  EXPECT_EQ(connect.lblMsg->text(), "No connection");
  EXPECT_TRUE(connect.btnConnect->isEnabled());
  EXPECT_FALSE(windows().listener().listening());

  int port = 0;
  {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    port = probe.serverPort();
  }
  connect.textPort->setText(QString::number(port));
  connect.btnConnect->click();
  EXPECT_EQ(connect.lblMsg->text().toStdString(), "Listening for port " + std::to_string(port));
  EXPECT_FALSE(connect.btnConnect->isEnabled());
  EXPECT_TRUE(connect.textPort->isHidden());
  EXPECT_TRUE(connect.lblPort->isHidden());
  EXPECT_EQ(connect.progressBar1->maximum(), 0) << "animated";
  EXPECT_TRUE(windows().listener().listening());
  windows().showConnectMessage("Getting tax data from CRA...");
  EXPECT_EQ(connect.lblMsg->text(), "Getting tax data from CRA...");
  saveArtifact(connect, "taxdata-connect.png");

  thisWorkBook().TDDResend = true;
  connect.btnCancel->click();
  EXPECT_FALSE(connect.isVisible());
  EXPECT_FALSE(taxdata::road().active);
  EXPECT_FALSE(thisWorkBook().TDDResend);
  EXPECT_FALSE(windows().listener().listening());
  EXPECT_EQ(connect.lblMsg->text(), "No connection");
  EXPECT_TRUE(connect.btnConnect->isEnabled());
  EXPECT_FALSE(connect.textPort->isHidden());
}

TEST_F(TaxDataWindowTest, ImportAsksForATickThenShowsTheNotesOfTheFormShown) {
  ViewImportTDD& import = windows().importWindow();
  const std::string dir = userDataDir("cratdd");
  ASSERT_FALSE(dir.empty());
  std::ofstream(dir + "/fileTDD.html") << "<html><body><p>Slips</p><input type='checkbox' id='T4'></body></html>";
  show("CARRY");
  bool ticked = false;
  import.importTDDFile = [&] {
    if (!ticked) return;
    setFieldValue("Check the prior year's province.", "AFRMsg", "CARRY", "0");
    thisWorkBook().TDDChecked = true;
  };
  import.showPage(dir + "/fileTDD.html");
  ASSERT_TRUE(waitFor([&] { return import.isVisible(); })) << "the import window never opened";
  EXPECT_EQ(import.WebBrowser1->contextMenuPolicy(), Qt::NoContextMenu);

  import.btnImport->click();
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(), "Please tick checkbox to designate the CRA Data to be imported.");
  EXPECT_TRUE(import.isVisible());

  ticked = true;
  import.btnImport->click();
  EXPECT_FALSE(import.isVisible());
  ViewAFRMsg& notes = windows().notes();
  ASSERT_TRUE(waitFor([&] { return notes.isVisible(); }));
  EXPECT_EQ(notes.txtAFRMsg->toPlainText(), "Check the prior year's province.");
  screenshot("taxdata-notes.png");
  thisWorkBook().saved = true;
  notes.cmdClear->click();
  EXPECT_FALSE(notes.isVisible());
  EXPECT_EQ(getFieldValue("AFRMsg", "CARRY", "0").text(), "");
  EXPECT_FALSE(thisWorkBook().saved);

  // A page outside the program's folders is never loaded.
  import.showPage("/etc/hostname");
  EXPECT_TRUE(logged("Import window: no such page /etc/hostname"));
}

}  // namespace
}  // namespace ledger::testing
