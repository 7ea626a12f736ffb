// The pages the filing windows show, filled by the program (the terms, the
// ReFILE prompts and the result page), and the six filing commands' own
// checks before the road. No network: the answers are read as text.

#include <gtest/gtest.h>

#include <set>

#include "efile/core/FilingRoadCommands.h"
#include "efile/core/FilingRoadPages.h"
#include "efile/core/SoapAnswer.h"
#include "engine/model/Engine.h"
#include "engine/model/Taxpayer.h"
#include "storage/WorkBook.h"
#include "tests/support/EngineFixture.h"

namespace ledger::testing {
namespace {

using netfile::ResultNotice;
using netfile::SoapAnswer;

const char* kSite = "https://agency.invalid";
const std::string kMyAccount =
    "<div style='border:1px solid lightgreen'><strong>You provided your email address. Don't forget to sign up for "
    "<a href='https://agency.invalid/en/revenue-agency/services/e-services/e-services-individuals/"
    "account-individuals.html' target='_blank' id='myAccount'>My Account</a>";
const std::string kRefund =
    "<strong>Want to get your refund faster? Sign up for <a href='https://agency.invalid/en/revenue-agency/services/"
    "about-canada-revenue-agency-cra/direct-deposit.html' target='_blank' id='directDeposit'>direct deposit</a>."
    "</strong></div>";
const std::string kBalance =
    "<strong>Owe money? <a href='https://agency.invalid/en/revenue-agency/services/e-services/"
    "payment-save-time-pay-online.html' target='_blank' id='payNow'>Pay now</a> or <a "
    "href='https://agency.invalid/en/revenue-agency/services/tax/individuals/topics/about-your-tax-return/"
    "making-payments-individuals/payment-arrangements.html' target='_blank'>arrange to pay</a> it later.</strong>"
    "</div>";
const std::string kBox = "<div style='border:1px solid lightgreen'>";

SoapAnswer confirmation(const std::string& code) {
  SoapAnswer a;
  a.SoapResponseType = "Confirmation";
  a.ConfirmationCode = code;
  a.soapMsgTextEn = "Received.";
  a.soapMsgTextFr = "Reçue.";
  return a;
}

TEST(ResultPage, TheConfirmationNoticeFollowsTheEmailAndTheRefundOrBalance) {
  struct Case {
    bool email;
    double refund, balance;
    std::string notice;
  };
  const std::vector<Case> cases = {
      {true, 120.5, 0, kMyAccount + "</strong><br><br>" + kRefund},
      {true, 120.5, 30, kMyAccount + "</strong><br><br>" + kRefund},  // the refund is tested first
      {true, 0, 30, kMyAccount + ".</strong><br><br>" + kBalance},
      {true, 0, 0, kMyAccount + ".</strong><br></div><br>"},
      {false, 0.01, 0, kBox + kRefund},
      {false, 0, 30, kBox + kBalance},
      {false, 0, 0, ""},
  };
  for (const Case& c : cases) {
    const std::string page =
        netfile::resultPageBody(confirmation("A1B2"), ResultNotice{c.email, c.refund, c.balance, kSite});
    EXPECT_EQ(page, c.notice + "<p><strong>Confirmation</strong></p><p>Confirmation code: A1B2</p>"
                               "<p>Received.</p>\n<p>Reçue.</p>\n")
        << c.email << " " << c.refund << " " << c.balance;
  }
}

TEST(ResultPage, TheAgencysCodeIsTextAndAnEmptyCodeIsLeftOut) {
  EXPECT_EQ(netfile::resultPageBody(confirmation("<b>x</b>"), ResultNotice{false, 0, 0, kSite}),
            "<p><strong>Confirmation</strong></p><p>Confirmation code: &lt;b&gt;x&lt;/b&gt;</p>"
            "<p>Received.</p>\n<p>Reçue.</p>\n");
  EXPECT_EQ(netfile::resultPageBody(confirmation(""), ResultNotice{false, 0, 0, kSite}),
            "<p><strong>Confirmation</strong></p><p>Received.</p>\n<p>Reçue.</p>\n");
}

using ResultPageAnswer = EngineTest;

TEST_F(ResultPageAnswer, ARejectionListsItsFirstSixteenErrorsInOrder) {
  std::string errors;
  for (int n = 1; n <= 17; ++n)
    errors += "<E><C>" + std::to_string(n) + "</C><L><T>Error " + std::to_string(n) + "</T></L><L><T>Erreur " +
              std::to_string(n) + "</T></L></E>";
  const std::string answer =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><S:Envelope xmlns:S=\"urn:s\"><S:Body><FileReturnResponse>"
      "<Rejection><B><P>Rejected.</P></B><B><P>Rejetée.</P></B>" +
      errors + "</Rejection></FileReturnResponse></S:Body></S:Envelope>";
  SoapAnswer a;
  a.SoapReceivedOK = true;
  a.processResponse(answer, FilingMethod::ReturnSend, netfile::Awaited::Filing);
  ASSERT_EQ(a.SoapResponseType, "Rejection");
  const std::string page = netfile::resultPageBody(a, ResultNotice{true, 100, 0, kSite});
  std::string expected = "<p><strong>Rejection</strong></p>\n<p>Rejected.</p>\n<p>Rejetée.</p>\n";
  for (int n = 1; n <= 16; ++n)
    expected += "<p><br><br>Error code: " + std::to_string(n) + "\n<br><br>Error " + std::to_string(n) +
                "\n<br><br>Erreur " + std::to_string(n) + "</p>\n";
  EXPECT_EQ(page, expected);
}

TEST(ResultPage, AnyOtherAnswerIsASystemError) {
  for (const char* type : {"SystemError", "ProcessingError", "Receipt"}) {
    SoapAnswer a;
    a.SoapResponseType = type;
    a.soapMsgTextEn = "Closed.";
    const std::string heading = std::string(type) == "ProcessingError" ? "Processing Error" : "System Error";
    EXPECT_EQ(netfile::resultPageBody(a, ResultNotice{true, 5, 0, kSite}),
              "<p><strong>" + heading + "</strong></p>\n<p>Closed.</p>\n<p></p>\n");
  }
}

TEST(TermsPage, TheAgencysTermsReplaceTheBodyOfThePage) {
  SoapAnswer a;
  a.termTextEn = "Read <a href='https://agency.invalid/t' target='_blank'>terms</a>";
  a.termTextFr = "Lisez.";
  const std::string body = netfile::termsPageBody(a);
  EXPECT_EQ(body, "<p><strong>Terms &amp; Conditions and Privacy Notice</strong></p>\n<p>Read <a "
                  "href='https://agency.invalid/t' target='_blank'>terms</a></p>\n<p>Lisez.</p>\n");
  EXPECT_EQ(netfile::withBodyContent("<html><BODY class=\"x\">\n<p>old</p>\n</BODY></html>", "new"),
            "<html><BODY class=\"x\">new</BODY></html>");
  // A "<bodyguard>" element is no body; a page without a body can't be filled.
  EXPECT_EQ(netfile::withBodyContent("<bodyguard></bodyguard><body>a</body>", "b"),
            "<bodyguard></bodyguard><body>b</body>");
  EXPECT_FALSE(netfile::withBodyContent("<html><p>no body</p></html>", "x").has_value());
}

TEST(PromptsPage, TheQuestionsOfTheChangedLinesAreShown) {
  const std::vector<std::string> page = {"", "line24500", "line208", "line129", "line31600", "line33099",
                                         "noQuestion"};
  struct Case {
    std::set<std::string> changed;
    std::vector<std::string> ids;
    std::set<std::string> shown;
  };
  const std::vector<Case> cases = {
      {{"line31600"}, page, {"line31600"}},
      {{}, page, {"noQuestion"}},
      {{"line208", "line129"}, page, {"line208", "line129"}},
      // The flag looks only at the spans before "noQuestion".
      {{"line208"}, {"noQuestion", "line208"}, {"noQuestion", "line208"}},
      // A span of no watched line is never shown.
      {{"line999"}, {"line999", "noQuestion"}, {"noQuestion"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(netfile::promptSpansShown(c.ids, [&](const std::string& id) { return c.changed.count(id) > 0; }),
              c.shown);
}

class FilingCommands : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resetWorkBook();
    engine().initDone = true;
  }
  // The road's first step reached: the review gate refuses an unreviewed return.
  bool reachedRoad() const {
    for (const std::string& t : platform.alertTexts())
      if (t.rfind("You haven't reviewed your tax return", 0) == 0) return true;
    return false;
  }
};

TEST_F(FilingCommands, TheT1135CommandsNeedAT1135InUse) {
  for (FilingMethod method : {FilingMethod::T1135File, FilingMethod::T1135Send}) {
    platform.clear();
    netfile::filingCommand(method, {});
    EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{"Form T1135 is not used in the tax return."});
  }
  ASSERT_TRUE(enter("T1135", "individual", "X"));
  platform.clear();
  netfile::filingCommand(FilingMethod::T1135File, {});
  EXPECT_TRUE(reachedRoad());
}

TEST_F(FilingCommands, AReturnSentBeforeIsSentAgainOnlyOnYes) {
  ASSERT_TRUE(enter("ID", "email_address", "a@example.invalid"));
  engine().current().NetfileXML = "<answer/>";
  platform.clear();
  platform.answer(AlertAnswer::No);
  netfile::filingCommand(FilingMethod::ReturnSend, {});
  ASSERT_EQ(platform.alerts.size(), 1u);
  EXPECT_EQ(platform.alerts[0].text.rfind("Current tax return has been sent to CRA already.", 0), 0u);
  EXPECT_FALSE(reachedRoad());
  platform.clear();
  platform.answer(AlertAnswer::Yes);
  netfile::filingCommand(FilingMethod::ReturnSend, {});
  EXPECT_TRUE(reachedRoad());
}

TEST_F(FilingCommands, TheOnlineMailOfferTakesTheUserToTheEmailAddress) {
  int shown = 0;
  platform.answer(AlertAnswer::Yes);
  netfile::filingCommand(FilingMethod::ReturnSend, [&] { ++shown; });
  ASSERT_EQ(platform.alerts.size(), 1u);
  EXPECT_EQ(platform.alerts[0].title, "CRA Online Mail Registration");
  EXPECT_EQ(platform.alerts[0].yesButton, "Yes, sign me up! It only takes 1 minutes.");
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(reachedRoad());

  platform.clear();
  platform.answer(AlertAnswer::No);  // continue to NETFILE
  netfile::filingCommand(FilingMethod::ReturnSend, [&] { ++shown; });
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(reachedRoad());

  // Registered for online mail: no offer; the comparison is exact.
  for (const auto& [value, offered] : std::vector<std::pair<const char*, bool>>{{"true", false}, {"True", true}}) {
    ASSERT_TRUE(enter("CARRY", "onlineEmail", value));
    platform.clear();
    platform.answer(AlertAnswer::No);
    netfile::filingCommand(FilingMethod::ReturnSend, {});
    EXPECT_EQ(!platform.alerts.empty() && platform.alerts[0].title == "CRA Online Mail Registration", offered)
        << value;
  }
}

TEST_F(FilingCommands, ReFileOverTheWebNeedsAReturnSavedForReFileAndNotYetReFiled) {
  const std::string notReady =
      "This tax return is not ready for ReFILE.\n\nPlease use menu File->Save for ReFILE to start an amended tax "
      "return.";
  netfile::filingCommand(FilingMethod::ReFileSend, {});
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{notReady});
  ASSERT_TRUE(enter("ID", "ReFile", "X"));
  engine().current().ReFileXML = "<answer/>";
  platform.clear();
  netfile::filingCommand(FilingMethod::ReFileSend, {});
  EXPECT_EQ(platform.alertTexts(), std::vector<std::string>{notReady});
  engine().current().ReFileXML.clear();
  platform.clear();
  netfile::filingCommand(FilingMethod::ReFileSend, {});
  EXPECT_TRUE(reachedRoad());
  // The file method checks nothing of its own.
  ASSERT_TRUE(enter("ID", "ReFile", ""));
  platform.clear();
  netfile::filingCommand(FilingMethod::ReFileFile, {});
  EXPECT_TRUE(reachedRoad());
}

}  // namespace
}  // namespace ledger::testing
