// The download's windows on the real main window: the consent sheet of each
// command, the connect sheet's states, the import window's Import and the
// notes sheet that follows it; and the road on them against the stand-in
// agency, the sign-in page followed by the test's browser, which the
// program's browser stand-in hands the address.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/MainMenu.h"
#include "app/ViewHelp.h"
#include "app/ViewTaxData.h"
#include "app/tests/WindowFixture.h"
#include "efile/core/TaxDataRequests.h"
#include "efile/core/TaxDataRoad.h"
#include "efile/services/NetworkTime.h"
#include "platform/Paths.h"
#include "tests/agency/AgencyFixture.h"
#include "tests/efile/TaxDataPage.h"
#include "tests/support/PlantedLink.h"

namespace ledger::testing {
namespace {

// Fixture for the download windows. It points the settings and XDG_DATA_HOME at a temporary
// directory before the main window is built, records addresses meant for the browser in opened,
// and puts both places back after the window is gone. The derived fixtures below rely on this
// order by calling its SetUp first and its TearDown last.
class TaxDataWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(data_.isValid());
    // The settings and the user's folder of this test only.
    userSettings_ = QFileInfo(QFileInfo(QSettings().fileName()).absolutePath()).absolutePath();
    // setPath affects only QSettings objects made after it, so it comes before the window's SetUp.
    // The path kept above is two levels up from the settings file: for
    // /home/u/.config/Org/App.conf it is /home/u/.config, the form setPath expects when TearDown
    // hands it back.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, data_.path() + "/settings");
    // qgetenv gives a null array when the variable is unset and an empty one when it is set to
    // nothing; TearDown depends on that difference.
    previousData_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
    WindowTest::SetUp();
    identify();
    // Addresses are recorded in the order they come, so tests can check both how many pages were
    // opened and which came first.
    platform.browserStandIn = [this](const std::string& url) { opened.push_back(url); };
    // road() returns a reference to state that outlives the fixture, so a download left active by
    // one test would still be active in the next. It is reset here and again in TearDown.
    taxdata::road() = taxdata::Road{};
  }
  void TearDown() override {
    taxdata::road() = taxdata::Road{};
    // The window is torn down while the settings and data paths still point at the temporary
    // directory, so what it saves on closing does not land in the user's own files.
    WindowTest::TearDown();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings_);
    if (previousData_.isNull()) {
      // A variable that was not set before must be removed; putting back an empty value would
      // leave it set.
      qunsetenv("XDG_DATA_HOME");
    } else {
      qputenv("XDG_DATA_HOME", previousData_);
    }
  }
  TaxDataWindows& windows() { return edit().taxData(); }
  // toLocalFile is empty for an address that is not a file, such as about:blank, so a comparison
  // with a path fails until the page itself is shown.
  std::string pageShown(QWebEngineView* view) { return view->url().toLocalFile().toStdString(); }

  // Deletes the directory and the files written in it when the fixture is destroyed, which is
  // after TearDown.
  QTemporaryDir data_;
  QString userSettings_;
  QByteArray previousData_;
  std::vector<std::string> opened;
};

// Goes through the four commands with Disagree first, then Agree on the address and deposit pages,
// and last Agree with no host set. The one consent sheet serves all of these, so each step has to
// close it before the next command shows it again.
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
    // The sheet can be visible before its page has loaded, so the address is waited for
    // separately. helpDir() has to end in a slash for the joined path to match.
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
  // Comparing the whole list checks the order, the count and that the host part comes from the
  // setting just made, public.example.
  EXPECT_EQ(opened, (std::vector<std::string>{
                        "https://public.example/en/revenue-agency/services/e-services/change-address.html",
                        "https://public.example/en/revenue-agency/services/e-services/change-direct-deposit.html"}));
  EXPECT_FALSE(taxdata::road().active);
  // After Agree the sheet's browser is emptied, so the terms of one command are not left showing
  // when another opens the same sheet.
  EXPECT_TRUE(waitFor([&] { return consent.WebBrowser1->url() == QUrl("about:blank"); }));

  // Without the host there is no page to open, and the user is told.
  platform.setSetting(taxdata::kPublicHostSetting, "");
  window->mainMenu().mnuTaxReturnCRAAddress_Click();
  ASSERT_TRUE(waitFor([&] { return consent.isVisible(); }));
  consent.btnAgree->click();
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(),
            "No address is set for the agency's public pages (setting \"AgencyPublicHost\"), so the page was not opened.");
  // The two addresses are those from the Agree clicks above; the attempt without a host added
  // none.
  EXPECT_EQ(opened.size(), 2u);
}

// The notice's page is the program's own file: the browser gets it, and only
// a page of the program's folder.
TEST_F(TaxDataWindowTest, OnlyAPageOfTheProgramsFolderOpensInTheBrowser) {
  const std::string dir = userDataDir("enoa");
  ASSERT_FALSE(dir.empty());
  // The unnamed stream is destroyed at the end of the statement, which closes the file, so its
  // text is on disk before the page is opened.
  std::ofstream(dir + "/fileNOA.html") << "<html><body>notice</body></html>";
  platform.openOwnPage(dir + "/fileNOA.html");
  ASSERT_EQ(opened.size(), 1u);
  // The expected address is built from the canonical path, with symbolic links resolved, because
  // the temporary directory may itself be reached through a link. canonicalFilePath is empty for a
  // file that does not exist, so the file must be written first.
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(QFileInfo(QString::fromStdString(dir + "/fileNOA.html")).canonicalFilePath())
                           .toString()
                           .toStdString());
  platform.openOwnPage("/etc/hostname");
  platform.openOwnPage(dir + "/missing.html");
  // This path begins with the folder's own text yet names a file in the folder above, so comparing
  // the beginnings of the strings would not be enough to refuse it.
  platform.openOwnPage(dir + "/../ledgerline-elsewhere.html");
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_TRUE(logged("Browser: refused to open a page outside the program's folder"));
}

// Follows the connect sheet from waiting, through a refused port, to listening and then Cancel,
// which must bring back the first state because the same sheet is shown for the next download.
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
  // The button stays usable after a refusal, so another port can be typed and tried at once.
  EXPECT_TRUE(connect.btnConnect->isEnabled());
  EXPECT_FALSE(windows().listener().listening());

  int port = 0;
  {
    // Listening on port 0 makes the system pick a free port. The probe closes at the end of this
    // block, which it must do before the sheet's listener can take the same number.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    port = probe.serverPort();
  }
  connect.textPort->setText(QString::number(port));
  connect.btnConnect->click();
  // Read straight after the click without waiting: the listener starts within the click itself.
  EXPECT_EQ(connect.lblMsg->text().toStdString(), "Listening for port " + std::to_string(port));
  EXPECT_FALSE(connect.btnConnect->isEnabled());
  EXPECT_TRUE(connect.textPort->isHidden());
  EXPECT_TRUE(connect.lblPort->isHidden());
  // A progress bar whose minimum and maximum are both 0 shows a moving busy sign instead of a
  // share done.
  EXPECT_EQ(connect.progressBar1->maximum(), 0) << "animated";
  EXPECT_TRUE(windows().listener().listening());
  windows().showConnectMessage("Getting tax data from CRA...");
  EXPECT_EQ(connect.lblMsg->text(), "Getting tax data from CRA...");
  saveArtifact(connect, "taxdata-connect.png");

  // Set by hand so that the check after Cancel shows the flag being cleared, not merely never set.
  thisWorkBook().TDDResend = true;
  connect.btnCancel->click();
  EXPECT_FALSE(connect.isVisible());
  EXPECT_FALSE(taxdata::road().active);
  EXPECT_FALSE(thisWorkBook().TDDResend);
  EXPECT_FALSE(windows().listener().listening());
  EXPECT_EQ(connect.lblMsg->text(), "No connection");
  EXPECT_TRUE(connect.btnConnect->isEnabled());
  // isHidden tells whether the box itself was hidden. isVisible would be false here in any case,
  // because the sheet around it has just closed.
  EXPECT_FALSE(connect.textPort->isHidden());
}

// Replaces the function that does the import, so this test covers the window's own part: asking
// for a tick, closing, and opening the notes sheet. The real import is tested further down with
// ImportWindowTest.
TEST_F(TaxDataWindowTest, ImportAsksForATickThenShowsTheNotesOfTheFormShown) {
  ViewImportTDD& import = windows().importWindow();
  const std::string dir = userDataDir("cratdd");
  ASSERT_FALSE(dir.empty());
  std::ofstream(dir + "/fileTDD.html") << "<html><body><p>Slips</p><input type='checkbox' id='T4'></body></html>";
  // The notes sheet shows the message of the form on display, so CARRY has to be shown before the
  // import ends.
  show("CARRY");
  bool ticked = false;
  import.importTDDFile = [&](const taxdata::PageNode&) {
    // Returning without setting TDDChecked is how the window learns that nothing was ticked; it
    // then asks for a tick and stays open.
    if (!ticked) return;
    setFieldValue("Check the prior year's province.", "AFRMsg", "CARRY", "0");
    taxdata::importState().TDDChecked = true;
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
  ASSERT_TRUE(waitFor([&] { return !import.isVisible(); }));
  ViewAFRMsg& notes = windows().notes();
  ASSERT_TRUE(waitFor([&] { return notes.isVisible(); }));
  EXPECT_EQ(notes.txtAFRMsg->toPlainText(), "Check the prior year's province.");
  screenshot("taxdata-notes.png");
  // Marked as saved so that the check below can show that Clear counts as a change to the return.
  thisWorkBook().saved = true;
  notes.cmdClear->click();
  EXPECT_FALSE(notes.isVisible());
  EXPECT_EQ(getFieldValue("AFRMsg", "CARRY", "0").text(), "");
  EXPECT_FALSE(thisWorkBook().saved);

  // A page outside the program's folders is never loaded.
  import.showPage("/etc/hostname");
  EXPECT_TRUE(logged("Import window: no such page /etc/hostname"));
}

// The program's platform with its open panels answered by the test.
class OpenPanelPlatform : public QtPlatform {
 public:
  // Records the folder and file type asked for, joined as "folder|type", and answers with chosen.
  // While chosen is unset the caller gets no path.
  std::optional<std::string> openPanel(const std::string& folder, const std::string& fileType) override {
    panels.push_back(folder + "|" + fileType);
    return chosen;
  }
  std::optional<std::string> chosen;
  std::vector<std::string> panels;
};

// Adds to the base fixture a platform whose open panel answers from the test, and a SIN that
// matches the hash in the files the tests write. The import state is shared like the road, so it
// is reset before and after each test.
class ImportWindowTest : public TaxDataWindowTest {
 protected:
  void SetUp() override {
    TaxDataWindowTest::SetUp();
    // Needs the main window, which the base SetUp has just built.
    panels.attach(window.get(), &window->viewEdit());
    // Log lines now go through panels, so it takes over the observer; otherwise logged() would
    // miss them.
    panels.logObserver = platform.logObserver;
    engine().ui = &panels;
    setFieldValue("046454286", "SIN", "ID");
    taxdata::importState() = {};
  }
  void TearDown() override {
    taxdata::importState() = {};
    TaxDataWindowTest::TearDown();
  }
  // Runs in the import page, beside its own scripts (which are off).
  QVariant onImportPage(const QString& code) {
    QVariant result;
    // An invalid result is a possible answer of a script, so a separate flag tells when the
    // callback has run.
    bool done = false;
    windows().importWindow().WebBrowser1->page()->runJavaScript(code, QWebEngineScript::ApplicationWorld,
                                                                [&](const QVariant& v) {
                                                                  result = v;
                                                                  done = true;
                                                                });
    // runJavaScript returns at once and the callback writes to the locals above, so the function
    // waits here before it reads the result.
    waitFor([&] { return done; });
    return result;
  }
  OpenPanelPlatform panels;
};

// Takes a real file through the menu command, the page and two clicks on Import: one with nothing
// ticked and one with the T4 list ticked. The T5 list is never ticked, which shows that it stays
// out of the return.
TEST_F(ImportWindowTest, TheCommandShowsThePageAndImportWritesTheTickedList) {
  // SHA-256 of "046454286", worked out apart from the program (Python's hashlib).
  const std::string hash = "1A4E63FBC8540EE9262BF417B94652D50FCA5B6233177B3773DAEDCAF0C3EDE2";
  const std::string file = data_.path().toStdString() + "/tax data.TD9";
  // Two slip lists and two CARRY fields. The lists become tick boxes on the page; the CARRY values
  // need no tick. The hash must be that of the SIN set in SetUp, or the file is refused.
  std::ofstream(file) << td9(hash,
                             {{"T4Slip", {{"box14", "30000.00"}, {"box22", "4000.00"}}},
                              {"T5Slip", {{"box13", "100.00"}}, "US Bank", "USD", "1.25"}},
                             {{"CARRY.dec31_province_prior", "MB"}, {"CARRY.provincialTuition1", "1200.00"}});
  panels.chosen = file;
  // A link planted at the page's name is replaced by the page.
  const PlantedLink link(userDataDir("cratdd") + "/fileTDD.html");
  ASSERT_TRUE(link.planted());
  show("CARRY");
  window->mainMenu().action("Import Downloaded Tax Data...")->trigger();
  ViewImportTDD& import = windows().importWindow();
  // Waiting for either outcome ends the wait as soon as an alert appears, and the next assertion
  // then prints its text. The streamed alerts.front() is evaluated only when that assertion fails,
  // so an empty list does no harm.
  ASSERT_TRUE(waitFor([&] { return import.isVisible() || !alerts.empty(); })) << "the import window never opened";
  ASSERT_TRUE(alerts.empty()) << alerts.front();
  EXPECT_EQ(panels.panels.size(), 1u);
  EXPECT_TRUE(panels.panels.front().ends_with("|TD9")) << panels.panels.front();
  // The page is the user's own, in the program's folder of the user.
  const std::string page = userDataDir("cratdd") + "/fileTDD.html";
  struct stat info {};
  ASSERT_EQ(::stat(page.c_str(), &info), 0);
  // The mask 0777 drops the file type bits, leaving the permissions: 0600 lets the owner alone
  // read and write the page. The folder's 0700 below adds the right to enter it.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(userDataDir().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_FALSE(std::filesystem::exists(configDir() + "/HelpFiles/cratdd/fileTDD.html"));
  EXPECT_TRUE(link.replaced());
  EXPECT_TRUE(link.letterIntact());
  // One box for the T4 list and one for the T5 list; the CARRY values have none.
  EXPECT_EQ(onImportPage("document.querySelectorAll('input[type=checkbox]').length").toInt(), 2);

  // Nothing ticked: the summary's amounts are written all the same, and the
  // window asks for a tick.
  import.btnImport->click();
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(), "Please tick checkbox to designate the CRA Data to be imported.");
  EXPECT_TRUE(import.isVisible());
  EXPECT_DOUBLE_EQ(getFieldValue("provincialTuition1", "CARRY").num(), 1200);
  EXPECT_EQ(getFieldValue("AFRFlag", "ID").text(), "");
  // Empties the note so that the one checked at the end must come from the second click.
  setFieldValue("", "AFRMsg", "CARRY", "0");

  // The T4 list ticked as the user ticks it.
  onImportPage("document.querySelector('input[type=checkbox]').click()");
  EXPECT_TRUE(onImportPage("document.querySelector('input[type=checkbox]').checked").toBool());
  waitFor([] { return false; }, 300);
  saveArtifact(import, "taxdata-import-page.png");
  // Forgets the request for a tick, so that the count of 1 below covers the second click alone.
  alerts.clear();
  import.btnImport->click();
  ASSERT_TRUE(waitFor([&] { return !import.isVisible(); }));
  // One closing message lists what was written, each by its form and line.
  ASSERT_EQ(alerts.size(), 1u) << alerts.front();
  EXPECT_TRUE(alerts.front().starts_with("The tax data was imported. Written:\n"
                                         "T4 (1) box14 (14 Employment income): 30000.00\n"
                                         "T4 (1) box22 (22 Income tax deducted): 4000.00\n"))
      << alerts.front();
  // The message numbers copies from 1 and the fields from "0", so "T4 (1)" and copy "0" are the
  // same slip. Its 30000 must also reach line10100 on the T1.
  EXPECT_DOUBLE_EQ(getFieldValue("box14", "T4", "0").num(), 30000);
  EXPECT_DOUBLE_EQ(getFieldValue("line10100", "T1").num(), 30000);
  EXPECT_FALSE(formUsed("T5"));
  EXPECT_EQ(getFieldValue("AFRFlag", "ID").text(), "Done");
  EXPECT_FALSE(thisWorkBook().saved);
  // The page goes with its window.
  EXPECT_FALSE(std::filesystem::exists(page));
  // The form shown is CARRY: its notes follow.
  ViewAFRMsg& notes = windows().notes();
  ASSERT_TRUE(waitFor([&] { return notes.isVisible(); }));
  // The file gave MB as dec31_province_prior, and this note reports that it differs from the
  // current province.
  EXPECT_TRUE(notes.txtAFRMsg->toPlainText().startsWith(
      "We have detected the current province of residence is different from that of the preceding tax year."))
      << notes.txtAFRMsg->toPlainText().toStdString();
  waitFor([] { return false; }, 300);
  saveArtifact(*window, "taxdata-import-notes.png");
  notes.cmdClose->click();
}

// The notice shown from a downloaded file is written into the program's
// folder as itself: a link planted at its name is replaced, and the letter
// it led to stays as it was.
TEST_F(ImportWindowTest, TheShownNoticeReplacesALinkPlantedAtItsName) {
  // SHA-256 of "046454286", worked out apart from the program (Python's hashlib).
  const std::string hash = "1A4E63FBC8540EE9262BF417B94652D50FCA5B6233177B3773DAEDCAF0C3EDE2";
  // Builds one notice element under the given name. Intro and T1Notice get the same children, so
  // one template serves for both.
  const auto item = [](const std::string& name) {
    return "<" + name +
           "><Year>2019</Year><Date>2020-05-01</Date><Balance>0.00</Balance><Refund>1234.56</Refund>"
           "<Assessed>yes</Assessed><First>A</First><Last>B</Last><Street>1 Main</Street><City>Ottawa</City>"
           "<Prov>ON</Prov><Sin>999 999 999</Sin></" +
           name + ">";
  };
  const std::string file = data_.path().toStdString() + "/notice.NA9";
  std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><s:Envelope "
                         "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Header/><s:Body><GetNOAResponse>"
                         "<ReturnCode>20</ReturnCode><Result><Head><Year>2019</Year><Id>1</Id><Taxpayer><SinHash>" +
                             hash +
                             "</SinHash></Taxpayer><Status><Kind>T1</Kind><Code>FOUND</Code></Status></Head><Notice>"
                             "<Message>" +
                             item("Intro") + item("T1Notice") +
                             "<a/><b/></Message></Notice></Result></GetNOAResponse></s:Body></s:Envelope>";
  panels.chosen = file;
  // Planted before the command runs, because the command itself writes the page at this name.
  const PlantedLink link(userDataDir("enoa") + "/fileNOA.html");
  ASSERT_TRUE(link.planted());
  window->mainMenu().action("Show Downloaded Notice of Assessment...")->trigger();
  EXPECT_TRUE(alerts.empty()) << alerts.front();
  EXPECT_TRUE(link.replaced());
  EXPECT_TRUE(link.letterIntact());
}

// Two refusals at different points: a file with another SIN's hash is refused after the panel has
// been answered, and a return without a SIN is refused before a panel opens.
TEST_F(ImportWindowTest, AnotherTaxpayersFileIsRefusedAndNoSinNoPanel) {
  const std::string file = data_.path().toStdString() + "/other.TD9";
  // 64 characters is the length of a SHA-256 hash in hex, so the file is well formed in that
  // respect and differs from the SIN's hash in value only.
  std::ofstream(file) << td9(std::string(64, 'A'), {{"T4Slip", {{"box14", "1.00"}}}}, {});
  panels.chosen = file;
  window->mainMenu().action("Import Downloaded Tax Data...")->trigger();
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(), "Different SIN found in file. You cannot import the file.\n");
  EXPECT_FALSE(windows().importWindow().isVisible());
  // A refused file leaves no page behind in the user's folder.
  EXPECT_FALSE(std::filesystem::exists(userDataDir("cratdd") + "/fileTDD.html"));

  alerts.clear();
  setFieldValue("", "SIN", "ID");
  window->mainMenu().action("Import Downloaded Tax Data...")->trigger();
  ASSERT_TRUE(waitFor([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back(), "Please first enter SIN on form ID.");
  // The one panel is from the first command; the second stopped before asking for a file.
  EXPECT_EQ(panels.panels.size(), 1u);
}

constexpr const char* kKey = "TestKey0123456789abcdefghijklmno";

class TaxDataRoadWindow : public TaxDataWindowTest {
 protected:
  static void SetUpTestSuite() {
    // Must come first: the directory with the certificate and key files passed to the agency is
    // read from StandIns::dir just below.
    StandIns::start();
    const std::string& d = *StandIns::dir;
    agency_ = new StandIn(d, "download", d + "/good.pem", d + "/good.key",
                          {"--software-key", kKey, "--tdd-id", "TD01", "--noa-id", "NO02"});
  }
  static void TearDownTestSuite() {
    // The agency goes before StandIns::stop(), the reverse of the order they were started in.
    delete agency_;
    agency_ = nullptr;
    StandIns::stop();
  }
  void SetUp() override {
    ASSERT_GT(agency_->port(), 0);
    ASSERT_GT(agency_->timePort(), 0);
    TaxDataWindowTest::SetUp();
    setFieldValue("046454286", "SIN", "ID");
    const std::string agency = "127.0.0.1:" + std::to_string(agency_->port());
    platform.setSetting(netfile::kAgencyHostSetting, agency);
    platform.setSetting(taxdata::kSignInHostSetting, agency);
    // The time server's host and port are two settings, while the agency's are joined in one as
    // host:port.
    platform.setSetting(taxdata::kTimeServer1HostSetting, "127.0.0.1");
    platform.setSetting(taxdata::kTimeServer1PortSetting, std::to_string(agency_->timePort()));
    platform.setSetting(taxdata::kTDDSoftwareIDSetting, "TD01");
    platform.setSetting(taxdata::kNOASoftwareIDSetting, "NO02");
    platform.setSetting(taxdata::kSoftwareKeySetting, kKey);
  }

  static inline StandIn* agency_ = nullptr;
};

// Takes the whole road for a notice: consent, the connect sheet, the sign-in page in the browser,
// the answer to the listener, and the message in the help window. It ends by checking the requests
// the agency received and the program's log.
TEST_F(TaxDataRoadWindow, ANoticesMessageFromConsentToTheHelpWindow) {
  int port = 0;
  {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    port = probe.serverPort();
  }
  // The scenario carries the same port that is typed into the connect sheet below, so it has to be
  // picked before either of them.
  agency_->setScenario("noa 0 20 FOUND3\n" + std::to_string(port));
  // Links planted at the names of the notice's pages are replaced by them.
  const PlantedLink result(userDataDir("enoa") + "/enoaResult.html");
  ASSERT_TRUE(result.planted());
  TaxDataWindows& windows = edit().taxData();
  window->mainMenu().action("Download Notice of Assessment...")->trigger();
  ASSERT_TRUE(waitFor([&] { return windows.consent().isVisible(); }));
  windows.consent().btnAgree->click();
  ViewCRATDD& connect = windows.connectWindow();
  ASSERT_TRUE(waitFor([&] { return connect.isVisible() || !alerts.empty(); }, 20000));
  ASSERT_TRUE(alerts.empty()) << alerts.front();
  connect.textPort->setText(QString::number(port));
  connect.btnConnect->click();
  ASSERT_TRUE(waitFor([&] { return !opened.empty(); }, 20000));
  // rfind with position 0 looks for the text at the very start only, so a result of 0 means the
  // address begins with it. The rest of the query is left unchecked.
  EXPECT_EQ(opened[0].rfind("https://" + platform.setting(taxdata::kSignInHostSetting, "") +
                                "/gol-ged/awsc/tdd/auth/start?spID=NO02&",
                            0),
            0u);
  EXPECT_NE(browse(opened[0], *StandIns::dir + "/ca.pem").find("<h1>Authorized</h1>"), std::string::npos);
  // The road also ends when something goes wrong, so the alerts are checked right after this wait.
  ASSERT_TRUE(waitFor([&] { return !taxdata::road().active; }, 20000));
  EXPECT_TRUE(alerts.empty()) << alerts.front();
  EXPECT_FALSE(connect.isVisible());
  // The agency's two texts, as text, in the help window.
  ViewHelp& help = window->viewHelp();
  ASSERT_TRUE(waitFor([&] { return help.isVisible(); }));
  ASSERT_TRUE(waitFor([&] { return help.wbHelpBrowser->url().toLocalFile().endsWith("enoa/enoaResult.html"); }));
  std::ifstream in(help.wbHelpBrowser->url().toLocalFile().toStdString());
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration.
  const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(page.find("<p id=\"msgEn\">Notice text 1</p>"), std::string::npos) << page;
  EXPECT_NE(page.find("<p id=\"msgFr\" lang=\"fr\">Notice text 2</p>"), std::string::npos) << page;
  EXPECT_TRUE(result.replaced());
  EXPECT_TRUE(result.letterIntact());
  waitFor([] { return false; }, 300);
  saveArtifact(help, "taxdata-notice-message.png");
  // The agency notes what it found wrong with each request it received; an empty list means the
  // request passed its checks.
  for (const QJsonObject& o : agency_->received())
    EXPECT_TRUE(o["failures"].toArray().isEmpty()) << QJsonDocument(o).toJson().toStdString();
  // The SIN, the sign-in token and the software key must not appear in any line logged along the
  // road.
  for (const std::string& line : log) {
    EXPECT_EQ(line.find("046454286"), std::string::npos) << line;
    EXPECT_EQ(line.find("tok+"), std::string::npos) << line;
    EXPECT_EQ(line.find(kKey), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace ledger::testing
