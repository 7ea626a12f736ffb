// A worked Ontario return filed end to end against the stand-in agency: the
// review gate, the sending question, the terms, the First Time Filer alert,
// the filing request (checked and validated by the stand-in) and what the
// confirmation records; and the return's request file, which opens no
// connection.

#include <set>

#include "efile/core/DocumentBuilder.h"
#include "efile/core/FilingRoad.h"
#include "efile/core/FilingRoadCommands.h"
#include "efile/core/FormX12.h"
#include "efile/services/ClientDesk.h"
#include "engine/model/FieldAccess.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewRun.h"
#include "tests/agency/AgencyFixture.h"
#include "tests/agency/WorkedReturn.h"

namespace ledger::testing {
namespace {

using netfile::ClientDesk;

// The windows the road opens, recorded.
class RecordingDesk : public ClientDesk {
 public:
  using ClientDesk::ClientDesk;
  void showUploadPage(const std::string& page, bool prompts, FilingMethod method, const std::string& info) override {
    // The page, the word prompts only when that flag is set, and the method's number become one
    // string, so a test can compare "wservice/terms.htm 2" or "refile/prompts.htm prompts 52". The
    // info argument is not recorded.
    shown.push_back(page + (prompts ? " prompts " : " ") + std::to_string(codeOf(method)));
  }
  void showResultPage() override { shown.push_back("result"); }
  void showResultSheet(bool labels, const std::string& who, const std::string& file) override {
    shown.push_back("sheet " + who + " " + file);
  }
  void showFullNameSheet() override { shown.push_back("full name"); }
  // In the order the windows opened. It belongs to the desk, so clearing the platform's record
  // leaves it alone; a test that wants just the later windows clears it too.
  std::vector<std::string> shown;
};

// Each test starts from a reviewed return, with the certification codes for a return and a ReFILE
// set, a recording desk in place and no alerts on record. The T1135 code is left to the tests that
// need it.
class FilingRoad : public AgencyClient {
 protected:
  void SetUp() override {
    AgencyClient::SetUp();
    platform.setSetting(x12::kProductNumXML, "T9Z9");
    platform.setSetting(x12::kProductNumXMLReFile, "T9Z7");
    engine().initDone = true;  // started: a change makes the review stale
    worked();
    desk_ = std::make_unique<RecordingDesk>(*client_);
    // The filing code is handed a bare pointer; the fixture keeps the ownership and has to take
    // the pointer back before the desk goes.
    netfile::setFilingDesk(desk_.get());
    // Last, so that whatever entering and reviewing the return put on record is gone and a test
    // can count alerts from index 0.
    platform.clear();
  }
  void TearDown() override {
    // The order matters: first the filing code lets go of the desk, then the desk is destroyed,
    // and then the base fixture ends the client the desk was built on.
    netfile::setFilingDesk(nullptr);
    desk_.reset();
    AgencyClient::TearDown();
  }
  // The worked return, reviewed with every Review item ticked.
  void worked() {
    for (const WorkedEntry& e : workedOntarioReturn()) ASSERT_TRUE(enter(e.form, e.field, e.value)) << e.field;
    reviewed();
  }
  // Also called by tests that change or reopen the return, since the gate refuses one whose review
  // is stale. An empty string from the ticking run means success; any other text is printed by the
  // failed assertion.
  void reviewed() {
    ASSERT_EQ(reviewedWithTicks(), "");
    ASSERT_TRUE(ret().returnReviewed && ret().reviewDone);
  }
  // Runs one step and waits for the exchange it starts to end.
  template <class Step>
  void await(Step step) {
    QEventLoop loop;
    bool ended = false;
    // Connected before the step runs, so an exchange that ends inside the step is still noticed.
    // The loop is the connection's context object: the connection ends with it, and the lambda
    // cannot run later on locals that are gone.
    QObject::connect(client_.get(), &HTTPHandler::exchangeEnded, &loop, [&] {
      ended = true;
      loop.quit();
    });
    // The limit of 30 seconds quits the loop without setting the flag, so a silent exchange fails
    // the assertion below instead of hanging the test.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    step();
    // A quit before exec has no effect on the loop, so entering it after the exchange has already
    // ended would wait for the timer.
    if (!ended) loop.exec();
    ASSERT_TRUE(ended);
  }
  std::unique_ptr<RecordingDesk> desk_;
};

TEST_F(FilingRoad, AReviewedReturnIsFiledAndTheConfirmationKept) {
  good_->setScenario("terms");
  // Answers are queued before the step that asks for them, in the order the questions will come.
  platform.answer(AlertAnswer::Yes);  // the sending question
  await([] { netfile::output_netfileXML(FilingMethod::ReturnSend); });
  ASSERT_EQ(desk_->shown, std::vector<std::string>{"wservice/terms.htm 2"});
  EXPECT_EQ(client_->termTextFr, "Lisez ces conditions.");

  good_->setScenario("confirmation");
  // The filing ends with the workbook saved, so the path for the save panel has to be waiting
  // before the request goes out.
  platform.saveAnswers.push_back(home_ + "/Lee.X19");
  platform.answer(AlertAnswer::No);  // First Time Filer
  await([] { netfile::sendToCRA(1); });
  EXPECT_EQ(desk_->shown, (std::vector<std::string>{"wservice/terms.htm 2", "result"}));

  const std::vector<QJsonObject> got = good_->received();
  // Two exchanges, two requests: index 0 is the one for the terms, index 1 the filing itself.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0]["action"].toString(), "TermsAndConditionsRequest");
  EXPECT_EQ(got[1]["failures"].toArray().size(), 0) << QJsonDocument(got[1]).toJson().toStdString();
  EXPECT_TRUE(got[1]["validated"].toBool());
  // The fifth value follows the First Time Filer question: "2" here after No, "1" in the next test
  // after Yes.
  EXPECT_EQ(got[1]["values"].toArray().toVariantList(), (QVariantList{"046454286", "1985-04-07", "2019", "1", "2"}));
  const QJsonArray names = got[1]["names"].toArray();
  // Stops the test before the reads at 5 and 6 could run past the end. Those two fix the order:
  // the address element comes directly before the return.
  ASSERT_GE(names.size(), 7);
  EXPECT_EQ(names[5].toString(), "OriginatingIP");
  EXPECT_EQ(names[6].toString(), "Return");

  const std::vector<std::string> alerts = platform.alertTexts();
  ASSERT_EQ(alerts.size(), 2u);
  // Searching backwards from position 0 can match just at the start, so a result of 0 means the
  // text begins with these words. The same form is used for the other long messages.
  EXPECT_EQ(alerts[0].rfind("By using the new Netfile option, your tax return is sent to CRA directly", 0), 0u);
  EXPECT_EQ(platform.alerts[1].title, "First Time Filer");
  EXPECT_EQ(client_->ConfirmationCode, "CONF12345");
  EXPECT_EQ(disp("returnNetfiled", "ID"), "2020-04-30");
  // The filing date has just been written into the ID form, and with the engine started a change
  // makes the review stale. Recording a filing must not count as such a change.
  EXPECT_TRUE(ret().returnReviewed && ret().reviewDone);
  EXPECT_NE(ret().NetfileXML.find("CONF12345"), std::string::npos);
  EXPECT_TRUE(thisWorkBook().saved);
  // Nothing of the request was written beside the tax file.
  for (const auto& entry : fs::recursive_directory_iterator(home_))
    EXPECT_NE(entry.path().extension(), ".xml") << entry.path();
  expectNoLeak();
}

// After Yes to First Time Filer the request waits for the name sheet: sendToCRA opens the sheet,
// and the accepted names start the exchange.
TEST_F(FilingRoad, AFirstTimeFilersNamesCloseTheRequest) {
  good_->setScenario("terms");
  platform.answer(AlertAnswer::Yes);
  await([] { netfile::output_netfileXML(FilingMethod::ReturnSend); });
  good_->setScenario("rejection");
  platform.answer(AlertAnswer::Yes);  // First Time Filer: yes
  // Not wrapped in await: this call starts no exchange, so waiting for the end of one would run
  // into the time limit.
  netfile::sendToCRA(1);
  ASSERT_EQ(desk_->shown.back(), "full name");
  // A family name of blanks counts as missing. The call returns false and nothing is sent, which
  // the count of two requests below confirms.
  EXPECT_FALSE(netfile::fullNameEntered("Zoë", "", "  "));
  EXPECT_EQ(platform.lastAlertText(), "You must enter Family Name.");
  await([] { EXPECT_TRUE(netfile::fullNameEntered(" Zoë ", "Anne", " Lee ")); });
  const std::vector<QJsonObject> got = good_->received();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1]["failures"].toArray().size(), 0) << QJsonDocument(got[1]).toJson().toStdString();
  const QVariantList names = got[1]["names"].toArray().toVariantList();
  ASSERT_GE(names.size(), 3);
  // Takes the last three names, so with 12 of them it reads from index 9. The full name has to
  // close the request, after everything else in it.
  EXPECT_EQ(names.mid(names.size() - 3), (QVariantList{"GivenName", "SecondName", "FamilyName"}));
  EXPECT_EQ(got[1]["values"].toArray()[4].toString(), "1");
  // A rejection changes nothing of the return.
  EXPECT_EQ(client_->errorCode[15], "16");
  EXPECT_TRUE(ret().NetfileXML.empty());
  EXPECT_EQ(disp("returnNetfiled", "ID"), "");
}

// The filing's answer is cut once the return went out: the agency may have
// it. Giving NETFILE again first asks, No the default, naming that answer,
// also once the file was saved and opened again; only Yes sends.
TEST_F(FilingRoad, AfterAnAnswerThatLeftTheReceiptUnknownFilingAgainAsksFirst) {
  good_->setScenario("terms");
  platform.answer(AlertAnswer::Yes);  // the sending question
  await([] { netfile::output_netfileXML(FilingMethod::ReturnSend); });
  good_->setScenario("dropped");
  platform.answer(AlertAnswer::No);  // First Time Filer
  platform.saveAnswers.push_back(home_ + "/Lee.X19");
  await([] { netfile::sendToCRA(1); });
  ASSERT_EQ(good_->received().size(), 2u);
  // The sending question, the First Time Filer question and, at index 2, the message about the cut
  // answer.
  ASSERT_EQ(platform.alerts.size(), 3u);
  const std::string cut = platform.alerts[2].text;
  EXPECT_NE(cut.find("the agency may have received it"), std::string::npos) << cut;
  EXPECT_TRUE(ret().NetfileXML.empty());
  EXPECT_EQ(disp("returnNetfiled", "ID"), "");
  // Kept in the file at once, and there once it is opened again.
  EXPECT_TRUE(thisWorkBook().saved);
  const std::string kept = ret().NetfileReceiptUnknown;
  ASSERT_FALSE(kept.empty());
  // Emptied in memory first, so that finding the same text after opening proves it was read from
  // the file.
  ret().NetfileReceiptUnknown.clear();
  ASSERT_TRUE(thisWorkBook().openPanelDidEnd(home_ + "/Lee.X19"));
  EXPECT_EQ(ret().NetfileReceiptUnknown, kept);
  // The filings below pass the review gate again, so the reopened return needs a fresh review.
  reviewed();

  // The part of the message that names what went wrong, up to the sentence about the return having
  // been sent. The question asked later must quote exactly this part.
  const std::string earlier = cut.substr(0, cut.find(" The return was sent"));
  // No comes first: it sends nothing, so the unknown receipt must still stand when the second pass
  // asks again and gets Yes.
  for (const AlertAnswer given : {AlertAnswer::No, AlertAnswer::Yes}) {
    SCOPED_TRACE(given == AlertAnswer::No ? "No" : "Yes");
    platform.clear();
    desk_->shown.clear();
    // Drops the requests of the earlier exchanges, so the counts below are those of this pass
    // alone.
    good_->forget();
    good_->setScenario("terms");
    platform.answer(given);  // the worked return has its e-mail address: no online-mail offer
    platform.answer(AlertAnswer::Yes);  // the sending question, if it comes
    // Only Yes leads to an exchange; waiting after No would end in a failure at the time limit.
    if (given == AlertAnswer::Yes)
      await([] { netfile::filingCommand(FilingMethod::ReturnSend, {}); });
    else
      netfile::filingCommand(FilingMethod::ReturnSend, {});
    ASSERT_GE(platform.alerts.size(), 1u);
    const ScriptedPlatform::Alert& asked = platform.alerts[0];
    EXPECT_EQ(asked.buttons, AlertButtons::YesNoDefaultNo);
    EXPECT_NE(asked.text.find("(2020-04-30), the answer did not say whether the agency received it:\n\n" + earlier),
              std::string::npos)
        << asked.text;
    EXPECT_NE(asked.text.find("find out whether it was received: look for it in the agency's My Account, or call the "
                              "agency.\n\nSend it again?"),
              std::string::npos)
        << asked.text;
    // Yes goes on to the sending question, No sends nothing.
    EXPECT_EQ(platform.alerts.size(), given == AlertAnswer::Yes ? 2u : 1u);
    // The one request after Yes is the one for the terms, and the one window is the terms page.
    // The return itself is not sent again in this test.
    EXPECT_EQ(good_->received().size(), given == AlertAnswer::Yes ? 1u : 0u);
    EXPECT_EQ(desk_->shown.size(), given == AlertAnswer::Yes ? 1u : 0u);
  }
}

// ReFILE and T1135 alone ask too, each after its own unknown receipt; a
// return by NETFILE is not held back by a T1135's.
TEST_F(FilingRoad, EachWayOfSendingAsksAfterItsOwnUnknownReceipt) {
  struct Case {
    FilingMethod method;
    // Points to the member of the return that holds this method's unknown receipt, so one loop can
    // set and clear all three.
    std::string Taxpayer::*kept;
    const char* whose;
  };
  const Case cases[] = {
      {FilingMethod::ReturnSend, &Taxpayer::NetfileReceiptUnknown, "this return"},
      {FilingMethod::ReFileSend, &Taxpayer::ReFileReceiptUnknown, "this return"},
      {FilingMethod::T1135Send, &Taxpayer::T1135ReceiptUnknown, "T1135"},
  };
  platform.setSetting(x12::kProductNumT1135, "T9Z8");
  for (const Case& c : cases) {
    SCOPED_TRACE(codeOf(c.method));
    // The method under test has no unknown receipt while the other two do. For ReturnSend, the
    // ReFILE and T1135 texts are filled and the NETFILE one is empty, so a question raised here
    // would come from the wrong member.
    for (const Case& other : cases) ret().*other.kept = other.method == c.method ? "" : "2020-04-29\nearlier";
    platform.clear();
    platform.answer(AlertAnswer::No);  // the sending question
    // This entry goes straight to the questions: a ReFILE gets here without the prompts page that
    // output_netfileXML opens first.
    netfile::output_netfileXML0(c.method);
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.alerts[0].text.rfind("By using the new Netfile option", 0), 0u) << platform.alerts[0].text;

    // The first line is the date and the rest is the answer received. The question must show the
    // date in brackets and quote the answer.
    ret().*c.kept = "2020-04-30\nConnection Error: cut";
    platform.clear();
    platform.answer(AlertAnswer::No);
    netfile::output_netfileXML0(c.method);
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_EQ(platform.alerts[0].buttons, AlertButtons::YesNoDefaultNo);
    EXPECT_EQ(platform.alerts[0].text.rfind(std::string("When ") + c.whose + " was last sent to the agency (2020-04-30)", 0),
              0u)
        << platform.alerts[0].text;
    EXPECT_NE(platform.alerts[0].text.find("Connection Error: cut"), std::string::npos);
  }
  EXPECT_TRUE(good_->received().empty());
}

// The fixture has the return reviewed; one new amount on a T5 is enough to close the gate, before
// a window opens or a request goes out.
TEST_F(FilingRoad, TheGateRefusesAReturnChangedSinceItsReview) {
  ASSERT_TRUE(enter("T5", "box13", "1200"));
  netfile::output_netfileXML(FilingMethod::ReturnSend);
  EXPECT_EQ(platform.alertTexts(),
            std::vector<std::string>{"You haven't reviewed your tax return after the latest change.\n"
                                     "Please first use the menu Tax Return > Review Tax Return."});
  EXPECT_TRUE(desk_->shown.empty());
  EXPECT_TRUE(good_->received().empty());
}

// A missing code is reported before anything else happens, in a message that names both the kind
// of filing and the setting to fill in.
TEST_F(FilingRoad, WithoutItsCertificationCodeAFilingSaysWhichSettingIsMissingAndBuildsNothing) {
  struct Case {
    FilingMethod method;
    const char* setting;
    const char* filing;
  };
  const Case cases[] = {
      {FilingMethod::ReturnFile, x12::kProductNumXML, "a NETFILE filing"},
      {FilingMethod::ReturnSend, x12::kProductNumXML, "a NETFILE filing"},
      {FilingMethod::T1135File, x12::kProductNumT1135, "a T1135 filing"},
      {FilingMethod::T1135Send, x12::kProductNumT1135, "a T1135 filing"},
      {FilingMethod::ReFileFile, x12::kProductNumXMLReFile, "a ReFILE of an amended return"},
      {FilingMethod::ReFileSend, x12::kProductNumXMLReFile, "a ReFILE of an amended return"},
  };
  platform.setSetting(x12::kProductNumT1135, "T9Z8");
  for (const Case& c : cases) {
    SCOPED_TRACE(codeOf(c.method));
    platform.clear();
    desk_->shown.clear();
    // Put back at the end of the pass, so that each case lacks its own code and no other.
    const std::string held = platform.setting(c.setting, "");
    // Blanks count as missing just like an empty value: the sending methods get three spaces, the
    // file methods get nothing.
    platform.setSetting(c.setting, sends(c.method) ? "   " : "");
    // Both slots are emptied first, so finding them still empty afterwards shows that no document
    // was begun.
    netfile::documentSlots().fieldTemplate.reset();
    netfile::documentSlots().target.reset();
    netfile::output_netfileXML(c.method);
    EXPECT_EQ(platform.alertTexts(),
              std::vector<std::string>{std::string("The agency-issued certification code for ") + c.filing +
                                       " is not set (setting \"" + c.setting +
                                       "\"). Filing needs it: the agency refuses a document without it. Nothing "
                                       "was built or sent."});
    // No question, panel, window or document came before the message.
    EXPECT_TRUE(platform.savePanels.empty());
    EXPECT_TRUE(desk_->shown.empty());
    EXPECT_FALSE(netfile::documentSlots().fieldTemplate);
    EXPECT_FALSE(netfile::documentSlots().target);
    platform.setSetting(c.setting, held);
  }
  // The ReFILE prompts answered after the code went: still refused.
  platform.clear();
  platform.setSetting(x12::kProductNumXMLReFile, "");
  // The result says that the prompts were complete, not that a filing followed: it is true even
  // here, where the missing code stops the filing. The refusal shows in the alert and in errorno.
  EXPECT_TRUE(netfile::reFilePromptsAgreed(FilingMethod::ReFileSend, {{"wish", "wish"}, {"correct", "correct"}}));
  ASSERT_EQ(platform.alertTexts().size(), 1u);
  EXPECT_EQ(platform.alertTexts()[0].rfind("The agency-issued certification code for a ReFILE", 0), 0u);
  EXPECT_NE(thisWorkBook().errorno, 0);
  EXPECT_TRUE(good_->received().empty());
}

TEST_F(FilingRoad, TheReFilePromptsWaitForBothAnswersThenAskAboutSending) {
  // A value left by another filing, so that the 52 found below must have been set by the agreed
  // prompts.
  thisWorkBook().netfileMethod = 2;  // the last filing's
  netfile::output_netfileXML(FilingMethod::ReFileSend);
  ASSERT_EQ(desk_->shown, std::vector<std::string>{"refile/prompts.htm prompts 52"});
  EXPECT_TRUE(platform.alerts.empty());
  EXPECT_FALSE(netfile::reFilePromptsAgreed(FilingMethod::ReFileSend, {{"wish", "wish"}}));
  // A tick of another box does not stand in for the missing one: "wish" and "correct" are both
  // needed. Until then the call returns false and raises no alert.
  EXPECT_FALSE(netfile::reFilePromptsAgreed(FilingMethod::ReFileSend, {{"correct", "correct"}, {"2A", "2A"}}));
  EXPECT_TRUE(platform.alerts.empty());
  platform.answer(AlertAnswer::No);  // the sending question: not now
  EXPECT_TRUE(netfile::reFilePromptsAgreed(FilingMethod::ReFileSend, {{"wish", "wish"}, {"correct", "correct"}, {"2A", "2A"}}));
  EXPECT_EQ(thisWorkBook().netfileMethod, 52);
  // Ticks beyond the two required ones are kept in the workbook.
  EXPECT_EQ(thisWorkBook().checkBoxes.count("2A"), 1u);
  ASSERT_EQ(platform.alerts.size(), 1u);
  EXPECT_EQ(platform.alerts[0].text.rfind("By using the new Netfile option, your tax return is sent", 0), 0u);
  EXPECT_TRUE(good_->received().empty());
}

TEST_F(FilingRoad, MethodOneWritesTheRequestFileAndOpensNoConnection) {
  // The path the user would pick in the save panel. The file is written there, and the result
  // sheet names the same path.
  platform.saveAnswers.push_back(home_ + "/return.WS");
  netfile::output_netfileXML(FilingMethod::ReturnFile);
  ASSERT_EQ(platform.savePanels.size(), 1u);
  EXPECT_EQ(platform.savePanels[0].fileType, "WS");
  EXPECT_EQ(platform.savePanels[0].proposedName, "");
  EXPECT_EQ(platform.savePanels[0].folder, home_);
  ASSERT_EQ(desk_->shown, std::vector<std::string>{"sheet Zoë Lee " + home_ + "/return.WS"});
  std::ifstream in(home_ + "/return.WS");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The two indicators must stand side by side with no white space between them, as the search is
  // for the exact text.
  EXPECT_NE(text.find("<AgreementIndicator>1</AgreementIndicator><FirstTimeFilerIndicator>0</FirstTimeFilerIndicator>"),
            std::string::npos)
      << text.substr(0, 2000);
  EXPECT_TRUE(good_->received().empty());
  EXPECT_TRUE(platform.statuses.back().empty());
}

TEST_F(FilingRoad, AT1135AloneIsFiledToTheFormServiceAndItsDateKept) {
  platform.setSetting(x12::kProductNumT1135, "T9Z8");
  for (const auto& [field, value] : std::vector<std::pair<const char*, const char*>>{
           {"individual", "X"}, {"detailed", "X"}, {"funds", "X"}, {"chart1_name", "Banque du Nord"},
           {"chart1_country_code", "FRA"}, {"chart1_max_funds", "130000"}, {"chart1_year_end_funds", "120000"},
           {"chart1_income", "450"}})
    ASSERT_TRUE(enter("T1135", field, value)) << field;
  ASSERT_TRUE(enter("ID", "foreign_property_yes", "X"));
  // The T1135 entries and the box on the ID form came after the fixture's review, so the return is
  // reviewed again before filing.
  reviewed();
  // Cleared after the review, so that index 0 below is the sending question.
  platform.clear();

  good_->setScenario("terms");
  platform.answer(AlertAnswer::Yes);  // the sending question
  await([] { netfile::output_netfileXML(FilingMethod::T1135Send); });
  ASSERT_EQ(desk_->shown, std::vector<std::string>{"wservice/terms.htm 12"});
  EXPECT_EQ(platform.alerts[0].text.rfind("By using the new Netfile option, form T1135 is sent to CRA directly.", 0),
            0u);
  good_->setScenario("confirmation");
  platform.answer(AlertAnswer::No);  // First Time Filer
  platform.saveAnswers.push_back(home_ + "/Lee.X19");
  await([] { netfile::sendToCRA(1); });
  EXPECT_EQ(desk_->shown.back(), "result");

  const std::vector<QJsonObject> got = good_->received();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1]["path"].toString(), "/ebci/efes/frrms/ws/services/FileFormService");
  EXPECT_EQ(got[1]["failures"].toArray().size(), 0) << QJsonDocument(got[1]).toJson().toStdString();
  EXPECT_TRUE(got[1]["validated"].toBool());
  // The statement's date, no answer kept, nothing of the return's own filing.
  EXPECT_EQ(disp("T1135Netfiled", "ID"), "2020-04-30");
  // The T1135 has its own date field. Its filing must leave the return's date and both stored
  // answers empty, or the return would look filed.
  EXPECT_EQ(disp("returnNetfiled", "ID"), "");
  EXPECT_TRUE(ret().NetfileXML.empty());
  EXPECT_TRUE(ret().ReFileXML.empty());
  EXPECT_TRUE(ret().returnReviewed && ret().reviewDone);
  EXPECT_TRUE(thisWorkBook().saved);
  expectNoLeak();
}

}  // namespace
}  // namespace ledger::testing
