// Filing from the real main window against the stand-in agency (started on
// 127.0.0.1 with a throwaway certificate authority, tests/agency): the menu
// command, the wait panel, the terms window with its link rule, the First
// Time Filer alert, the result page in the help window, and what the return
// keeps; the failing answers; a ReFILE with its prompts page.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWebEngineScript>

#include <fstream>
#include <sstream>

#include "app/FilingWindows.h"
#include "app/MainMenu.h"
#include "app/ViewHelp.h"
#include "app/ViewUpload.h"
#include "app/tests/WindowFixture.h"
#include "efile/core/FormX12.h"
#include "efile/services/HTTPHandler.h"
#include "engine/cascade/Entry.h"
#include "engine/model/FormBase.h"
#include "engine/model/Taxpayer.h"
#include "review/core/ReviewClock.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewRun.h"
#include "tests/agency/AgencyFixture.h"
#include "tests/agency/WorkedReturn.h"
#include "engine/model/Messages.h"

namespace ledger::testing {
namespace {

// Reads in binary, so two results can be compared byte for byte. A file that cannot be opened
// gives an empty string, the same as an empty file.
std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The program's platform with its save panels answered from a queue of paths
// (Cancel when it is empty), so that no file dialog waits on a test.
class PanelPlatform : public QtPlatform {
 public:
  // Each request is logged before it is answered, so a cancelled panel is recorded too. An empty
  // proposed name leaves two bars together, as in "<folder>||WS".
  std::optional<std::string> savePanel(const std::string& folder, const std::string& proposedName,
                                       const std::string& fileType) override {
    panels.push_back(folder + "|" + proposedName + "|" + fileType);
    if (paths.empty()) return std::nullopt;
    std::string path = paths.front();
    // Each path answers one panel, first in, first out. A test queues its path before it triggers
    // the command; otherwise the command sees Cancel.
    paths.erase(paths.begin());
    return path;
  }
  std::vector<std::string> paths, panels;
};

// Drives a real window while a timer answers the message boxes that the program opens. Most waits
// take a count first (alerts, result pages, browsed addresses) and then wait for it to grow, so
// events left over from an earlier step do not satisfy a later one.
class FilingWindowTest : public WindowTest {
 protected:
  static void SetUpTestSuite() { StandIns::start(); }
  static void TearDownTestSuite() { StandIns::stop(); }

  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    ASSERT_NE(StandIns::good, nullptr);
    ASSERT_GT(StandIns::good->port(), 0);
    // The settings, the pages the program fills and the tax file live in the
    // test's own folder (`home`).
    WindowTest::SetUp();
    // Needs the window, so it comes after the base SetUp. From here the engine's user interface is
    // this object, and its save panels and browser calls are answered in the test.
    panels.attach(window.get(), &window->viewEdit());
    panels.logObserver = platform.logObserver;
    // Addresses are collected instead of opened. Tests compare the whole list, which shows both
    // what was opened and that nothing else was.
    panels.browserStandIn = [this](const std::string& url) { browsed.push_back(url); };
    engine().ui = &panels;
    // Alerts answered by the button a test names for their title, else
    // their default button.
    QObject::disconnect(&alertAnswerer, nullptr, nullptr, nullptr);
    // The earlier connections were just removed, so one timeout answers once. A Qt timer also
    // fires inside the event loop of a modal box, which is how an alert that blocks its caller
    // still gets its answer.
    QObject::connect(&alertAnswerer, &QTimer::timeout, [this] { answerModal(); });
    alertAnswerer.start(50);
    useHost(*StandIns::good);
    platform.setSetting(x12::kProductNumXML, "T9Z9");
    platform.setSetting(x12::kProductNumXMLReFile, "T9Z8");
    // The value is midnight UTC on May 1, which is 19:00 on April 30 in EST. A filing date taken
    // in UTC would read 2020-05-01, so the expected "2020-04-30" also checks the time zone.
    review::setClock([] { return std::int64_t{1588291200}; });  // April 30, 2020 in EST
    StandIns::good->forget();
    StandIns::good->setScenario("terms");
    // awaitPage sets this count back to zero after each page, while resultPages below only grows
    // and is compared with an earlier reading.
    QObject::connect(&upload(), &ViewUpload::pageShown, [this] { ++shownPages; });
    QObject::connect(&filing(), &FilingWindows::resultPageShown, [this] { ++resultPages; });
  }
  void TearDown() override {
    // The clock is set outside this object, so it would stay fixed for later tests if it were not
    // cleared here.
    review::setClock({});
    WindowTest::TearDown();
  }

  // Handles at most one box per timer tick. Only message boxes are answered: another modal widget,
  // such as a sheet with fields, is left for the test to work itself.
  void answerModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      // Text and title are stored together before the click, so the same index in alerts and
      // alertTitles means the same box, and a test that sees the box's effects finds it already
      // listed.
      alerts.push_back(box->text().toStdString());
      alertTitles.push_back(box->windowTitle().toStdString());
      // The default button stands for what Enter would do. A button named in buttonFor replaces it
      // only when its text matches exactly; with no match the default remains.
      QAbstractButton* chosen = box->defaultButton();
      const auto named = buttonFor.find(box->windowTitle().toStdString());
      if (named != buttonFor.end())
        for (QAbstractButton* b : box->buttons())
          if (b->text().toStdString() == named->second) chosen = b;
      // A box without a default button and without a named one is closed with the result Ok, so it
      // cannot block the test.
      if (chosen)
        chosen->click();
      else
        box->done(QMessageBox::Ok);
    }
  }

  void useHost(const StandIn& s) {
    platform.setSetting(netfile::kAgencyHostSetting, "127.0.0.1:" + std::to_string(s.port()));
  }
  FilingWindows& filing() { return window->mainMenu().filing(); }
  ViewUpload& upload() { return filing().viewUpload(); }
  QAction& command(const char* title) { return *window->mainMenu().action(title); }

  // Enters a value through enterValue, so a refused entry fails the test. An ASSERT in a helper
  // like this one leaves only the helper: the caller goes on, and later checks may fail as a
  // consequence.
  void put(const char* form, const char* field, const char* value) {
    Taxpayer& t = engine().current();
    // The form is added only when the lookup finds one marked internalField. A null lookup adds
    // nothing and is left to findField below.
    if (FormBase* type = t.form(form); type && type->internalField) t.addForm(form);
    FieldData* f = findField(field, form);
    ASSERT_NE(f, nullptr) << form << "+" << field;
    ASSERT_TRUE(enterValue(*f, value).accepted) << form << "+" << field;
  }
  // The worked return, saved to its own file.
  void worked() {
    put("ID", "first_name", "Zoë");
    put("ID", "last_name", "Lee");
    put("ID", "SIN", "046454286");
    for (const WorkedEntry& e : workedOntarioReturn()) put(e.form, e.field, e.value);
    // All entries are made before the save, so the file on disk holds the complete return and can
    // serve as the "before" text in tests that expect no change.
    taxFile = home.path().toStdString() + "/Lee.X19";
    WorkBook& wb = thisWorkBook();
    wb.changeFileName(taxFile);
    wb.taxFileSaved = true;
    wb.saveTaxFile();
    ASSERT_TRUE(wb.saved);
  }
  // Call after worked(), because it reviews the return as entered. It empties both alert lists, so
  // in a test that starts with it alerts[0] is the first thing the filing asks.
  void reviewed() {
    ASSERT_EQ(reviewedWithTicks(), "");
    ASSERT_TRUE(engine().current().returnReviewed && engine().current().reviewDone);
    // What entering the return asked (the e-mail consent) is not the filing's.
    alerts.clear();
    alertTitles.clear();
  }

  bool busy() { return netfile::httpHandler().busy(); }
  // Waits for the terms window to show a page that has loaded.
  void awaitPage(const char* what) {
    // The count is not cleared on entry, so a page shown between the command and this call still
    // counts. Clearing it afterwards makes the next call wait for a newer page, as the ReFILE test
    // needs for its prompts page and then its terms page.
    ASSERT_TRUE(waitFor([&] { return upload().isVisible() && shownPages > 0; }, 20000)) << what;
    shownPages = 0;
  }
  // Turns the asynchronous script call into a plain one: waitFor runs the event loop until the
  // callback has stored the value. Without an answer the result is an invalid QVariant, whose
  // toList() is empty.
  QVariant pageScript(QWebEngineView* view, const QString& code) {
    QVariant result;
    bool done = false;
    // The application world shares the page's elements but not its script variables, so the code
    // here cannot collide with scripts of the page.
    view->page()->runJavaScript(code, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) {
      result = v;
      done = true;
    });
    waitFor([&] { return done; });
    return result;
  }
  // Fetches the text as shown, without markup, by the same wait for a callback as pageScript. The
  // text is empty if none arrives, so callers that expect a page still loading poll this method.
  QString pageText(QWebEngineView* view) {
    QString text;
    bool done = false;
    view->page()->toPlainText([&](const QString& t) {
      text = t;
      done = true;
    });
    waitFor([&] { return done; });
    return text;
  }
  // Follows the page's first link with the mouse, as a user does.
  void clickTermsLink() {
    QWebEngineView* view = upload().WebBrowser1;
    // Takes the middle of the link's first line box. A link that wraps has one box per line, and
    // the middle of their common rectangle could lie outside the link. With left 20 and width 100
    // the click goes to x = 70.
    const QVariantList at = pageScript(view, QStringLiteral("(function () { var r = document.querySelector('a')"
                                                            ".getClientRects()[0];"
                                                            " return [r.left + r.width / 2, r.top + r.height / 2]; })()"))
                                .toList();
    // A script that failed, for example because the page has no link, gives an empty list. This
    // stops before the two elements are read.
    ASSERT_EQ(at.size(), 2);
    const QPoint point(qRound(at[0].toDouble()), qRound(at[1].toDouble()));
    // The web view passes input to an inner widget, its focus proxy. A mouse event sent to the
    // view itself would not reach the page.
    QWidget* target = view->focusProxy() ? view->focusProxy() : view;
    // The address arrives some time after the click, so the wait is for the list to grow beyond
    // this size.
    const std::size_t before = browsed.size();
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
    ASSERT_TRUE(waitFor([&] { return browsed.size() > before; })) << "the link never reached the browser";
  }
  // Sets the checked property directly, which fires no click or change event on the page. The box
  // stays ticked while the page stays loaded.
  void tick(const char* id) {
    pageScript(upload().WebBrowser1, QStringLiteral("document.getElementById('%1').checked = true").arg(id));
  }
  // The terms window's Agree, and the exchange it starts.
  void agreeAndAwaitAnswer() {
    // Expects an exchange that ends in a result page, which a rejection gives as well as a
    // confirmation. A failure that only raises an alert runs into the time limit, and the message
    // then shows that alert and the last request received.
    const std::size_t before = resultPages;
    upload().buttonAgree->click();
    ASSERT_TRUE(waitFor([&] { return resultPages > before && !busy(); }, 30000))
        << "no result page; the last alert: " << (alerts.empty() ? "" : alerts.back()) << "; received: "
        << (StandIns::good->received().empty()
                ? std::string()
                : QJsonDocument(StandIns::good->received().back()).toJson().toStdString());
  }
  // Looks through all log lines gathered so far, so it belongs at the end of a test. Of the status
  // bar it sees only the message shown at that moment.
  void expectNoLeak() {
    for (const std::string& line : log)
      for (const char* secret : {"046454286", "Zoë", "Lee", "CONF12345", "Read these terms"})
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
    const std::string status = window->statusBar()->currentMessage().toStdString();
    for (const char* secret : {"046454286", "Zoë", "Lee", "CONF12345"})
      EXPECT_EQ(status.find(secret), std::string::npos) << status;
  }
  // Files the worked return by the web command up to the result page.
  void fileReturn() {
    StandIns::good->setScenario("terms");
    command("NETFILE Tax Return to CRA").trigger();  // the sending question: Yes, its default
    awaitPage("the terms page");
    StandIns::good->setScenario("confirmation");
    clickTermsLink();
    agreeAndAwaitAnswer();  // First Time Filer: No, its default
  }

  OwnHome home;
  std::vector<std::string> browsed;
  PanelPlatform panels;
  // Maps an alert's title to the text of the button to press. An entry stays in force for the rest
  // of the test.
  std::map<std::string, std::string> buttonFor;
  std::string taxFile;
  int shownPages = 0;
  // Never reset within a test; compare it with a value read before the step that should show a
  // page.
  std::size_t resultPages = 0;
};

TEST_F(FilingWindowTest, AWorkedReturnIsFiledFromTheMenuAndItsConfirmationKept) {
  worked();
  reviewed();

  command("NETFILE Tax Return to CRA").trigger();
  // While the terms request is out, the wait panel is up and no filing starts.
  ASSERT_TRUE(busy());
  EXPECT_TRUE(filing().waitPanel() && filing().waitPanel()->isVisible());
  // The enabling is worked out anew before it is read, so the check sees the state during the
  // request and not an earlier one.
  window->mainMenu().updateEnabling();
  for (const char* title : {"NETFILE Tax Return to CRA", "File T1135 to CRA", "Create Netfile for Tax Return",
                            "ReFILE Amended Return to CRA"})
    EXPECT_FALSE(command(title).isEnabled()) << title;
  awaitPage("the terms page");
  EXPECT_FALSE(filing().waitPanel()->isVisible());
  EXPECT_TRUE(command("NETFILE Tax Return to CRA").isEnabled());
  // The only alert so far is the sending question, which the timer answered with its default, Yes.
  ASSERT_EQ(alerts.size(), 1u) << alerts.front();
  // rfind with position 0 tests for a beginning: it gives 0 when the text starts with the phrase
  // and npos otherwise.
  EXPECT_EQ(alerts[0].rfind("By using the new Netfile option, your tax return is sent to CRA directly", 0), 0u);
  const QString terms = pageText(upload().WebBrowser1);
  EXPECT_TRUE(terms.contains("Terms & Conditions and Privacy Notice")) << terms.toStdString();
  EXPECT_TRUE(terms.contains("Read these terms.")) << terms.toStdString();
  EXPECT_TRUE(terms.contains("Lisez ces conditions.")) << terms.toStdString();
  // The condition is never true, so this simply runs the event loop for the whole 500 ms. The same
  // form serves as a pause elsewhere.
  waitFor([] { return false; }, 500);  // let the compositor draw the page
  EXPECT_TRUE(saveArtifact(upload(), "filing-terms.png"));

  // Agree is refused until the terms link was followed.
  upload().buttonAgree->click();
  ASSERT_TRUE(waitFor([&] { return alerts.size() == 2; }));
  EXPECT_EQ(alerts[1],
            "Please first click the NETFILE Terms and Conditions and Privacy Notice link to show the terms and "
            "conditions.");
  EXPECT_TRUE(upload().isVisible());
  // The one request is the one for the terms; the refused Agree sent nothing.
  EXPECT_TRUE(StandIns::good->received().size() == 1);

  clickTermsLink();
  EXPECT_EQ(browsed, std::vector<std::string>{"https://agency.invalid/privacy"});
  StandIns::good->setScenario("confirmation");
  agreeAndAwaitAnswer();  // First Time Filer: No, its default
  EXPECT_FALSE(upload().isVisible());
  // Counting from reviewed(), index 0 is the sending question, 1 the refusal to agree and 2 the
  // First Time Filer question.
  ASSERT_GE(alertTitles.size(), 3u);
  EXPECT_EQ(alertTitles[2], "First Time Filer");

  const std::vector<QJsonObject> got = StandIns::good->received();
  // One request for the terms and one with the return, so got[1] is the filing.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1]["failures"].toArray().size(), 0) << QJsonDocument(got[1]).toJson().toStdString();
  EXPECT_TRUE(got[1]["validated"].toBool());
  // The last value carries the First Time Filer answer: "2" for No here, and "1" in the test that
  // answers Yes.
  EXPECT_EQ(got[1]["values"].toArray().toVariantList(), (QVariantList{"046454286", "1985-04-07", "2019", "1", "2"}));

  // The result page in the help window shows the code and the notice of a
  // return with an e-mail address and a refund or balance.
  ViewHelp& help = window->viewHelp();
  // The page loads after the window opens, so its text is fetched again until the code appears.
  ASSERT_TRUE(waitFor([&] { return help.isVisible() && pageText(help.wbHelpBrowser).contains("CONF12345"); }));
  const QString result = pageText(help.wbHelpBrowser);
  EXPECT_TRUE(result.contains("Confirmation code: CONF12345")) << result.toStdString();
  EXPECT_TRUE(result.contains("You provided your email address.")) << result.toStdString();
  EXPECT_TRUE(result.contains("Your return was received.")) << result.toStdString();
  waitFor([] { return false; }, 500);
  EXPECT_TRUE(saveArtifact(help, "filing-result.png"));

  const Taxpayer& t = engine().current();
  // The date comes from the clock fixed in SetUp. Filing must also leave the review marks set and
  // the file saved, which the next checks cover.
  EXPECT_EQ(getFieldValue("returnNetfiled", "ID").text(), "2020-04-30");
  EXPECT_TRUE(t.returnReviewed && t.reviewDone);
  EXPECT_NE(t.NetfileXML.find("CONF12345"), std::string::npos);
  EXPECT_TRUE(thisWorkBook().saved);
  EXPECT_TRUE(command("NETFILE Tax Return to CRA").isEnabled());

  // The saved file reopens with the agency's answer and the filing date.
  thisWorkBook().openPanelDidEnd(taxFile);
  // The current return is asked for again after the reopening, not read through t, which was taken
  // before it. This shows that the answer came from the file.
  EXPECT_NE(engine().current().NetfileXML.find("CONF12345"), std::string::npos);
  EXPECT_EQ(getFieldValue("returnNetfiled", "ID").text(), "2020-04-30");
  expectNoLeak();
}

TEST_F(FilingWindowTest, ARejectionListsItsErrorsAndLeavesTheFileAsItWas) {
  worked();
  reviewed();
  // Read after the review, so the comparison below covers only what the filing does to the file.
  const std::string before = fileText(taxFile);
  command("NETFILE Tax Return to CRA").trigger();
  awaitPage("the terms page");
  StandIns::good->setScenario("rejection");
  clickTermsLink();
  agreeAndAwaitAnswer();
  QWebEngineView* help = window->viewHelp().wbHelpBrowser;
  ASSERT_TRUE(waitFor([&] { return pageText(help).contains("Rejection"); }));
  const QString result = pageText(help);
  EXPECT_TRUE(result.contains("Rejection")) << result.toStdString();
  EXPECT_TRUE(result.contains("Error code: 16")) << result.toStdString();
  EXPECT_FALSE(result.contains("Error code: 17")) << result.toStdString();
  EXPECT_EQ(fileText(taxFile), before);
  // A rejected return counts as not filed: neither the agency's answer nor a filing date is kept.
  EXPECT_TRUE(engine().current().NetfileXML.empty());
  EXPECT_EQ(getFieldValue("returnNetfiled", "ID").text(), "");
  EXPECT_TRUE(thisWorkBook().saved);
}

TEST_F(FilingWindowTest, AFailingAnswerSaysSoAndTheCommandsAreUsableAgain) {
  worked();
  reviewed();
  // The short limit lets the "slow" case end in its connection alert well within the 20 seconds
  // waited below.
  platform.setSetting(netfile::kAgencyTimeLimitSetting, "1");
  struct Case {
    const char* scenario;
    StandIn* server;
    const char* message;  // the start of the alert
  };
  // An empty message fits any alert, since every text begins with the empty string. For those rows
  // the title check and the check for a non-blank text do the work.
  const std::vector<Case> cases = {
      {"malformed", StandIns::good, ""},
      {"notutf8", StandIns::good, ""},
      {"nofrench", StandIns::good, ""},
      {"fault500", StandIns::good, "Soap fault: Service unavailable"},
      {"unknown", StandIns::good, "Undefined soap response type: Receipt"},
      {"slow", StandIns::good, "Connection Error: "},
      {"dropped", StandIns::good, "Connection Error: "},
      {"terms", StandIns::otherHost, "Connection Error: "},
      {"terms", StandIns::unknownCa, "Connection Error: "},
  };
  for (const Case& c : cases) {
    // The port tells apart the two "terms" rows, which differ only in their server.
    SCOPED_TRACE(std::string(c.scenario) + " " + std::to_string(c.server->port()));
    // Each case starts as a return whose receipt is known.
    engine().current().NetfileReceiptUnknown.clear();
    // Read again in each round, because the cases that went out write to the file.
    const std::string before = fileText(taxFile);
    // The terms from the good stand-in, then the filing request to the case's.
    useHost(*StandIns::good);
    StandIns::good->setScenario("terms");
    command("NETFILE Tax Return to CRA").trigger();
    awaitPage("the terms page");
    // The host is changed only after the terms have arrived, so just the filing request meets the
    // failing server.
    useHost(*c.server);
    c.server->setScenario(c.scenario);
    clickTermsLink();
    // Taken after the sending question, so the two further alerts are First Time Filer and the
    // failure.
    const std::size_t alertsBefore = alerts.size();
    upload().buttonAgree->click();
    // First Time Filer, then the failure's message.
    ASSERT_TRUE(waitFor([&] { return alerts.size() >= alertsBefore + 2 && !busy(); }, 20000));
    EXPECT_EQ(alerts.back().rfind(c.message, 0), 0u) << alerts.back();
    EXPECT_NE(alertTitles.back(), "First Time Filer");
    // A blank message would pass the comparison with an empty beginning, so it is ruled out here.
    EXPECT_NE(alerts.back().find_first_not_of(' '), std::string::npos);
    EXPECT_FALSE(filing().waitPanel()->isVisible());
    window->mainMenu().updateEnabling();
    EXPECT_TRUE(command("NETFILE Tax Return to CRA").isEnabled());
    EXPECT_TRUE(engine().current().NetfileXML.empty());
    EXPECT_EQ(getFieldValue("returnNetfiled", "ID").text(), "");
    // A return that reached the good stand-in may have been received: the
    // file keeps that at once. One refused at the handshake never went out.
    const bool wentOut = c.server == StandIns::good;
    // Compares two truth values, so it fails both when the warning is missing after a return went
    // out and when it appears for one that did not.
    EXPECT_EQ(alerts.back().find("the agency may have received it") != std::string::npos, wentOut) << alerts.back();
    if (wentOut)
      EXPECT_NE(fileText(taxFile).find("<NetfileReceiptUnknown>"), std::string::npos);
    else
      EXPECT_EQ(fileText(taxFile), before);
  }
  expectNoLeak();
}

// The filing's answer is cut once the return went out. NETFILE again asks
// first, naming that answer; its default, as Enter gives it, sends nothing.
TEST_F(FilingWindowTest, AfterACutAnswerNetfileAsksFirstAndEnterSendsNothing) {
  worked();
  reviewed();
  command("NETFILE Tax Return to CRA").trigger();
  awaitPage("the terms page");
  StandIns::good->setScenario("dropped");
  clickTermsLink();
  const std::size_t before = alerts.size();
  upload().buttonAgree->click();
  ASSERT_TRUE(waitFor([&] { return alerts.size() >= before + 2 && !busy(); }, 20000));
  EXPECT_NE(alerts.back().find("the agency may have received it"), std::string::npos) << alerts.back();
  EXPECT_NE(fileText(taxFile).find("<NetfileReceiptUnknown>"), std::string::npos);

  // Empties the record of the first exchange, so the empty list below means that the second
  // command sent nothing.
  StandIns::good->forget();
  StandIns::good->setScenario("terms");
  // Serves also as the index of the next alert, the one the command is about to raise.
  const std::size_t asked = alerts.size();
  command("NETFILE Tax Return to CRA").trigger();
  ASSERT_TRUE(waitFor([&] { return alerts.size() > asked; }));
  EXPECT_EQ(alerts[asked].rfind("When this return was last sent to the agency (2020-04-30), the answer did not say "
                                "whether the agency received it:\n\nConnection Error: ",
                                0),
            0u)
      << alerts[asked];
  // Leaves time for a wrongly asked second question to appear. The answering timer runs every 50
  // ms, so such a question would be listed by then.
  waitFor([] { return false; }, 500);
  EXPECT_EQ(alerts.size(), asked + 1);  // no sending question
  EXPECT_TRUE(StandIns::good->received().empty());
  EXPECT_FALSE(busy());
}

TEST_F(FilingWindowTest, AFiledReturnIsReFiledWithItsPrompts) {
  worked();
  reviewed();
  fileReturn();
  // Confirms the filing here, because a failed ASSERT inside fileReturn would not stop this test.
  ASSERT_FALSE(engine().current().NetfileXML.empty());

  // Saved for ReFILE; line 20800 changed (unused contributions of earlier
  // years, all deducted this year), reviewed again.
  panels.paths.push_back(home.path().toStdString() + "/Lee-R.X19");
  command("Save for ReFILE").trigger();
  ASSERT_EQ(getFieldValue("ReFile", "ID").text(), "Ready");
  // The result page left the help window open. The main window is made active again before the
  // entry is typed.
  window->viewHelp().close();
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  show("CARRY");
  type("RRSP1", "1500");
  ASSERT_TRUE(waitFor([] { return getFieldValue("line20800", "T1").num() == 1500; }))
      << getFieldValue("line20800", "T1").text() << " " << (alerts.empty() ? "" : alerts.back());
  EXPECT_EQ(getFieldValue("returnAmended", "ID").text(), todayEST().text());
  // The entry changed the return after its first review, so it is reviewed again before ReFILE.
  // This also empties the alerts raised so far.
  reviewed();

  command("ReFILE Amended Return to CRA").trigger();
  awaitPage("the prompts page");
  EXPECT_EQ(upload().txtInfo->text(), "Please review ReFILE terms and applicable CRA survey questions.");
  // A prompt is showing when its span has an empty style attribute. Spans with any style text give
  // an empty string, which the filter drops, and so do spans without the attribute, whose value is
  // null.
  const QStringList visible =
      pageScript(upload().WebBrowser1,
                 QStringLiteral("Array.prototype.map.call(document.querySelectorAll('span'), function (s) {"
                                " return s.getAttribute('style') === '' ? s.id : ''; })"
                                ".filter(function (id) { return id; })"))
          .toStringList();
  EXPECT_EQ(visible, QStringList{"line208"});

  // One of the two confirmations keeps the window open.
  tick("wish");
  tick("2A");
  const std::size_t alertsBefore = alerts.size();
  upload().buttonAgree->click();
  ASSERT_TRUE(waitFor([&] { return alerts.size() > alertsBefore; }));
  EXPECT_EQ(alerts.back(),
            "Please tick the two checkboxes under terms and conditions to confirm those terms and conditions are met.");
  EXPECT_TRUE(upload().isVisible());

  // Both: the sending question, the terms request, the ReFILE terms page.
  StandIns::good->forget();
  StandIns::good->setScenario("terms");
  // The refused Agree left the page as it was, so "wish" and "2A" are still ticked and only the
  // second confirmation is added.
  tick("correct");
  upload().buttonAgree->click();
  awaitPage("the ReFILE terms page");
  // Following the link for the first filing does not carry over: the ReFILE terms need their own
  // click before Agree.
  EXPECT_TRUE(upload().TermLinkNotClicked);
  EXPECT_EQ(thisWorkBook().checkBoxes.count("2A"), 1u);
  StandIns::good->setScenario("confirmation");
  clickTermsLink();
  agreeAndAwaitAnswer();

  const std::vector<QJsonObject> got = StandIns::good->received();
  // The record was emptied before Agree, so it holds the ReFILE exchange alone: terms first, then
  // the return.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0]["operation"].toString(), "TermsAndConditionsRequest");
  EXPECT_EQ(got[1]["failures"].toArray().size(), 0) << QJsonDocument(got[1]).toJson().toStdString();
  EXPECT_TRUE(got[1]["validated"].toBool());
  const QVariantList document = got[1]["document"].toArray().toVariantList();
  EXPECT_TRUE(document.contains("ReFileQuestion2A")) << QJsonDocument(got[1]).toJson().toStdString();
  // Neither unticked questions nor the two confirmations are sent, although the confirmations were
  // ticked.
  for (const char* unticked : {"ReFileQuestion2B", "ReFileQuestion1A", "wish", "correct"})
    EXPECT_FALSE(document.contains(unticked)) << unticked;
  const Taxpayer& t = engine().current();
  // A ReFILE keeps its answer and date in places of their own, apart from NetfileXML and
  // returnNetfiled of the first filing.
  EXPECT_NE(t.ReFileXML.find("CONF12345"), std::string::npos);
  EXPECT_EQ(getFieldValue("returnReNetfiled", "ID").text(), "2020-04-30");
  // Once re-filed, the return is not ready for another ReFILE.
  command("ReFILE Amended Return to CRA").trigger();
  ASSERT_TRUE(waitFor([&] { return alerts.back().rfind("This tax return is not ready for ReFILE.", 0) == 0; }));
}

TEST_F(FilingWindowTest, AFirstTimeFilerNamesThemselvesOnTheFullNameSheet) {
  worked();
  reviewed();
  command("NETFILE Tax Return to CRA").trigger();
  awaitPage("the terms page");
  // What matters here is the request that was sent. A rejection still ends in a result page, which
  // the wait below relies on.
  StandIns::good->setScenario("rejection");
  clickTermsLink();
  // Must be set before Agree, since the timer may answer the question within 50 ms of its
  // appearing.
  buttonFor["First Time Filer"] = "Yes";
  upload().buttonAgree->click();
  // The sheet is not a message box, so the timer leaves it open for the test to fill in.
  ASSERT_TRUE(waitFor([&] { return filing().fullNameSheet() && filing().fullNameSheet()->isVisible(); }));
  QDialog& sheet = *filing().fullNameSheet();
  auto edit = [&](const char* name) { return sheet.findChild<QLineEdit*>(name); };
  auto ok = [&] {
    for (QPushButton* b : sheet.findChildren<QPushButton*>())
      if (b->text() == "OK") return b;
    return static_cast<QPushButton*>(nullptr);
  };
  ASSERT_NE(ok(), nullptr);
  // No family name: the sheet stays and nothing is sent.
  edit("FirstName")->setText(" Zoë ");
  ok()->click();
  ASSERT_TRUE(waitFor([&] { return !alerts.empty() && alerts.back() == "You must enter Family Name."; }));
  EXPECT_TRUE(sheet.isVisible());
  // Still only the terms request, so the missing name held back the return.
  EXPECT_EQ(StandIns::good->received().size(), 1u);
  edit("SecondName")->setText("Anne");
  edit("FamilyName")->setText(" Lee ");
  const std::size_t before = resultPages;
  ok()->click();
  ASSERT_TRUE(waitFor([&] { return resultPages > before && !busy(); }, 20000));
  EXPECT_FALSE(sheet.isVisible());
  const std::vector<QJsonObject> got = StandIns::good->received();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1]["failures"].toArray().size(), 0) << QJsonDocument(got[1]).toJson().toStdString();
  const QVariantList names = got[1]["names"].toArray().toVariantList();
  ASSERT_GE(names.size(), 3);
  // Only the last three names are compared, as the list holds the other names of the request
  // before them.
  EXPECT_EQ(names.mid(names.size() - 3), (QVariantList{"GivenName", "SecondName", "FamilyName"}));
  EXPECT_EQ(got[1]["values"].toArray()[4].toString(), "1");
  EXPECT_EQ(thisWorkBook().soapFirstName, "Zoë");
  EXPECT_EQ(thisWorkBook().soapFamilyName, "Lee");
}

TEST_F(FilingWindowTest, TheFileCommandWritesTheRequestFileAndSaysWhere) {
  worked();
  reviewed();
  const std::string path = home.path().toStdString() + "/Lee.WS";
  panels.paths.push_back(path);
  command("Create Netfile for Tax Return").trigger();
  ASSERT_TRUE(waitFor([&] { return filing().resultSheet() && filing().resultSheet()->isVisible(); }))
      << (alerts.empty() ? std::string("no alert") : alerts.back()) << " / panels left " << panels.paths.size()
      << " / " << window->statusBar()->currentMessage().toStdString();
  QDialog& sheet = *filing().resultSheet();
  // The panel starts in the home folder, proposes no name and wants a ".WS" file.
  EXPECT_EQ(panels.panels, std::vector<std::string>{home.path().toStdString() + "||WS"});
  EXPECT_EQ(sheet.findChild<QLineEdit*>("netfilePath")->text().toStdString(), path);
  const std::string request = fileText(path);
  // The file states the agreement and "not a first time filer", although this command raised no
  // alert to ask for either.
  EXPECT_NE(request.find("<AgreementIndicator>1</AgreementIndicator><FirstTimeFilerIndicator>0</FirstTimeFilerIndicator>"),
            std::string::npos);
  EXPECT_TRUE(StandIns::good->received().empty());
  EXPECT_TRUE(alerts.empty()) << alerts.front();
  // Without the maker's page in the settings there is no link to it.
  auto* link = sheet.findChild<QPushButton*>("cmdNetfileHTMLLink");
  ASSERT_NE(link, nullptr);
  EXPECT_FALSE(link->isVisible());
  for (QPushButton* b : sheet.findChildren<QPushButton*>())
    if (b->text() == "OK") b->click();
  EXPECT_FALSE(sheet.isVisible());
  platform.setSetting(kUploadHelpAddressSetting, "https://maker.invalid/upload.html");
  // Shows the same dialog again, so the references to the sheet and its link taken above are still
  // used. The address set since then now makes the link visible.
  filing().showResultSheet(true, "Zoë Lee", path);
  ASSERT_TRUE(waitFor([&] { return sheet.isVisible(); }));
  ASSERT_TRUE(link->isVisible());
  link->click();
  EXPECT_EQ(browsed, std::vector<std::string>{"https://maker.invalid/upload.html"});
}

TEST_F(FilingWindowTest, AReFileFileAsksThePromptsThenWritesTheRequestFile) {
  worked();
  reviewed();
  command("Create ReFILE Netfile").trigger();
  awaitPage("the prompts page");
  // Nothing was filed before: no watched line has a filed value to differ from.
  const QStringList visible =
      pageScript(upload().WebBrowser1,
                 QStringLiteral("Array.prototype.map.call(document.querySelectorAll('span'), function (s) {"
                                " return s.getAttribute('style') === '' ? s.id : ''; })"
                                ".filter(function (id) { return id; })"))
          .toStringList();
  // With no filed return to compare, the page shows its "noQuestion" entry in place of any line's
  // prompt.
  EXPECT_EQ(visible, QStringList{"noQuestion"});
  const std::string path = home.path().toStdString() + "/Lee-R.WS";
  panels.paths.push_back(path);
  tick("wish");
  tick("correct");
  upload().buttonAgree->click();
  ASSERT_TRUE(waitFor([&] { return filing().resultSheet() && filing().resultSheet()->isVisible(); }));
  EXPECT_FALSE(upload().isVisible());
  EXPECT_EQ(filing().resultSheet()->findChild<QLineEdit*>("netfilePath")->text().toStdString(), path);
  const std::string request = fileText(path);
  EXPECT_NE(request.find("productNumXMLReFile"), std::string::npos) << request.substr(0, 1500);
  // No survey question was ticked, so the file names none.
  EXPECT_EQ(request.find("ReFileQuestion"), std::string::npos);
  EXPECT_TRUE(StandIns::good->received().empty());
}

TEST_F(FilingWindowTest, DisagreeEndsTheFilingAndChangesNothing) {
  worked();
  reviewed();
  const std::string before = fileText(taxFile);
  command("NETFILE Tax Return to CRA").trigger();
  awaitPage("the terms page");
  // Counted after the sending question, so any alert that Disagree raised would show as a
  // difference.
  const std::size_t alertsBefore = alerts.size();
  upload().buttonDisagree->click();
  EXPECT_FALSE(upload().isVisible());
  waitFor([] { return false; }, 300);
  EXPECT_EQ(alerts.size(), alertsBefore);
  // The one request is for the terms, sent before the window opened.
  EXPECT_EQ(StandIns::good->received().size(), 1u);
  EXPECT_EQ(fileText(taxFile), before);
  EXPECT_TRUE(thisWorkBook().saved);
}

TEST_F(FilingWindowTest, OnlyWebAddressesReachTheBrowser) {
  for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ledger:page", "https://", "mailto:a@b.c"})
    openURL(refused);
  openURL("https://agency.invalid/x");
  openURL("http://agency.invalid/y");
  EXPECT_EQ(browsed, (std::vector<std::string>{"https://agency.invalid/x", "http://agency.invalid/y"}));
}

}  // namespace
}  // namespace ledger::testing
