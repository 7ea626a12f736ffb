// The filing client against the stand-in agency (agency.py), started here on
// 127.0.0.1 at a free port with TLS from a throwaway certificate authority
// made at set-up. The client trusts that authority only through the TLS
// configuration this test installs.

#include "tests/agency/AgencyFixture.h"

#include <QCoreApplication>

namespace ledger::testing {
namespace {

using standin::waitFor;

TEST_F(AgencyClient, TheTermsRequestCarriesItsHeadersAndTheTermsLeadToTheDocument) {
  // Accented letters: the length is the body's bytes, not its characters.
  client_->soapTermMessage = request("TermsAndConditionsRequest", "<Language>français</Language>");
  // The second argument picks the request: false sends soapTermMessage, true sends soapMessage.
  // ASSERT ends the test here on failure, as the checks below mean nothing without a finished
  // exchange.
  ASSERT_TRUE(exchange(FilingMethod::ReturnSend, false));
  EXPECT_TRUE(client_->SoapReceivedOK);
  EXPECT_EQ(client_->SoapResponseType, "TermsAndConditions");
  EXPECT_EQ(client_->termTextEn,
            "Read these terms.<br><br><a href='https://agency.invalid/privacy' target='_blank'>Privacy notice</a>\n"
            "<br><br>Agree to go on.");
  EXPECT_EQ(client_->termTextFr, "Lisez ces conditions.");
  // Each step names the page the client led to and the code of the filing method. ReturnSend gives
  // 2; later tests show 12 for T1135Send and 52 for ReFileSend.
  EXPECT_EQ(steps, std::vector<std::string>{"document 2"});
  EXPECT_FALSE(client_->busy());

  const std::vector<QJsonObject> got = good_->received();
  // ASSERT rather than EXPECT, because got[0] below would read past the end of an empty vector.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["failures"].toArray().size(), 0) << QJsonDocument(got[0]).toJson().toStdString();
  EXPECT_EQ(got[0]["action"].toString(), "TermsAndConditionsRequest");
  EXPECT_EQ(got[0]["path"].toString(), "/ebci/pfno/ws/services/FileReturnService");
  // size() counts bytes, so "français" adds 9 to the expected length though it has 8 letters: the
  // ç takes two bytes in UTF-8. A length counted in characters would be one short here.
  EXPECT_EQ(got[0]["length"].toInt(), static_cast<int>(client_->soapTermMessage.size()));
  // The whole list is compared, so one more log line, for instance one quoting the request or the
  // answer, fails the test.
  EXPECT_EQ(platform.logLines, (std::vector<std::string>{"All Data Received", "Answer type: TermsAndConditions"}));
  expectNoLeak();
}

// The successful path of a filing: the confirmation number is taken from the answer, the answer
// itself is kept in NetfileXML, the return is marked as filed, and the workbook ends up saved.
TEST_F(AgencyClient, AConfirmationOverTheWireIsKeptAndSaved) {
  good_->setScenario("confirmation");
  client_->soapMessage = filingRequest();
  // The save answer has to be queued before the exchange, since the workbook is expected to be
  // saved by the time the exchange is over.
  platform.saveAnswers.push_back(home_ + "/Lee.X19");
  ASSERT_TRUE(exchange(FilingMethod::ReturnSend, true));
  EXPECT_EQ(client_->ConfirmationCode, "CONF12345");
  EXPECT_FALSE(client_->T1135Soap);
  EXPECT_EQ(steps, std::vector<std::string>{"result 2"});
  // NetfileXML keeps the agency's markup and not just the number, so the search is for the element
  // with its namespace prefix.
  EXPECT_NE(ret().NetfileXML.find("<ns:Code>CONF12345</ns:Code>"), std::string::npos);
  EXPECT_EQ(disp("returnNetfiled", "ID"), "2020-04-30");
  EXPECT_TRUE(thisWorkBook().saved);
  const std::vector<QJsonObject> got = good_->received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0]["failures"].toArray().size(), 0) << QJsonDocument(got[0]).toJson().toStdString();
  EXPECT_EQ(got[0]["action"].toString(), "FileReturnRequest");
  // Compared as one ordered list: a missing, additional or swapped value fails, and the leading
  // zero of the first value must survive because it travels as text.
  EXPECT_EQ(got[0]["values"].toArray().toVariantList(),
            (QVariantList{"046454286", "1985-04-07", "2019", "1", "2"}));
  expectNoLeak();
}

// Two exchanges with one client. A T1135 filing is rejected, which must use the other service path
// and leave no mark of filing; then a terms request is answered with a system error, which must
// lead to the result page instead of the document.
TEST_F(AgencyClient, AT1135GoesToTheFileFormServiceAndASystemErrorToTheResultPage) {
  good_->setScenario("rejection");
  client_->soapMessage = filingRequest();
  ASSERT_TRUE(exchange(FilingMethod::T1135Send, true));
  EXPECT_TRUE(client_->T1135Soap);
  // Errors are stored by number less one, so error 16 sits in slot 15 of errorCode and of the
  // message arrays beside it.
  EXPECT_EQ(client_->errorCode[15], "16");
  EXPECT_EQ(client_->errorMsgFr[15], "<br><br>Erreur 16, français");
  EXPECT_EQ(good_->received().at(0)["path"].toString(), "/ebci/efes/frrms/ws/services/FileFormService");
  EXPECT_TRUE(ret().NetfileXML.empty());
  EXPECT_EQ(disp("T1135Netfiled", "ID"), "");

  good_->setScenario("systemerror");
  client_->soapTermMessage = request("TermsAndConditionsRequest", "");
  ASSERT_TRUE(exchange(FilingMethod::ReFileSend, false));
  EXPECT_EQ(client_->SoapResponseType, "SystemError");
  EXPECT_EQ(client_->soapMsgTextFr, "Le service est fermé.");
  // Nothing clears steps between the two exchanges, so both entries are expected in order. The
  // second reads "result 52" although only the terms were requested, because a system error ends
  // the filing there.
  EXPECT_EQ(steps, (std::vector<std::string>{"result 12", "result 52"}));
}

// Runs one table of failing answers through the same checks. Each row points the client at a
// server and a scenario, sends one request, and expects exactly one alert and no trace of a
// filing, whatever the body of the answer claimed.
TEST_F(AgencyClient, FailingAnswersEndTheFilingWithAMessageAndChangeNothing) {
  struct Case {
    const char* what;
    StandIn* server;
    std::string scenario;
    std::string message;  // the alert's beginning
    bool filing = true;   // the request sent: the return, else the terms request
  };
  const std::string unread = "The agency's answer could not be read: ";
  const std::string redirect = "Connection Error: The agency's service answered with a redirect (HTTP status ";
  // Codes are hexadecimal and separated by commas. The string starts with the first one, so the
  // loop counts from 1 and adds 32 more to reach 33.
  std::string longCode = "41";  // 33 letters "A", one more than a confirmation number holds
  for (int k = 1; k < 33; ++k) longCode += ",41";
  // Only the beginning of the alert is compared, so a row may stop early where the rest varies:
  // the dropped connection gives just "Connection Error: ". A new row that sends the terms request
  // must set the last member to false, or the checks on an uncertain receipt go the wrong way.
  const Case cases[] = {
      {"malformed", good_, "malformed", unread + "it is not well-formed XML"},
      {"not UTF-8", good_, "notutf8", unread + "it is not UTF-8 text"},
      {"no French block", good_, "nofrench", unread + "it lacks the French text"},
      {"fault under 500", good_, "fault500", "Soap fault: Service unavailable"},
      {"unknown element", good_, "unknown", "Undefined soap response type: Receipt"},
      {"slow", good_, "slow", "Connection Error: The agency did not answer within the time limit of 1 s."},
      {"dropped halfway", good_, "dropped", "Connection Error: "},
      {"larger than an answer can be", good_, "large",
       "Connection Error: The agency's answer is larger than the program accepts."},
      {"certificate for another host", otherHost_, "confirmation",
       "Connection Error: SSL handshake failed: The host name did not match"},
      {"unknown authority", unknownCa_, "confirmation", "Connection Error: SSL handshake failed: The issuer certificate"},
      // Hostile answers: what would tell the filer something false.
      {"a confirmation answering the terms request", good_, "confirmation",
       "The agency answered the terms request with an answer to a filing (Confirmation), which is no answer to what "
       "was sent.",
       false},
      {"the terms answering the return", good_, "terms",
       "The agency answered the filing of the return with an answer to the terms request (TermsAndConditions)"},
      {"a confirmation without its number", good_, "emptycode", "The agency's answer held no confirmation number."},
      {"a confirmation number made of an entity", good_, "entitycode",
       unread + "it declares entities, which no answer of the agency does"},
      {"a confirmation number of no-break spaces", good_, "fixture answer-nbsp-code.xml",
       "The agency's answer held no confirmation number."},
      {"a confirmation number of zero-width characters", good_, "fixture answer-zero-width-code.xml",
       "The agency's answer held no confirmation number."},
      {"a confirmation number of ideographic spaces, line separators and a byte-order mark", good_,
       "code 3000,2028,2029,FEFF,200D", "The agency's answer held no confirmation number"},
      {"a confirmation number of blanks around no letters", good_, "code 20,A0,9,20", "The agency's answer held no confirmation number"},
      {"a confirmation number longer than the agency's", good_, "code " + longCode,
       "The agency's answer held no confirmation number"},
      {"a confirmation then a rejection", good_, "fixture answer-confirmation-then-rejection.xml",
       unread + "it holds more than one answer."},
      {"a confirmation and a rejection in one answer", good_, "fixture answer-two-answers-in-one.xml",
       unread + "it holds more than one answer."},
      {"two bodies", good_, "fixture answer-two-bodies.xml", unread + "it holds more than one answer."},
      {"an element with 20,000 attributes", good_, "attributes 20000",
       unread + "an element of the file has more than 16 attributes."},
      {"a 302 whose body is a confirmation", good_, "redirect 302 confirmation",
       redirect + "302) to another address. A redirect is never the agency's answer: nothing was taken from it."},
      {"a 307 whose body is a confirmation", good_, "redirect 307 confirmation", redirect + "307)"},
      {"a 301 whose body is the terms", good_, "redirect 301 terms", redirect + "301)", false},
      // Neither names another address: no words of a redirect.
      {"a 300 whose body is a confirmation", good_, "redirect 300 confirmation",
       "Connection Error: The agency's service answered with HTTP status 300, which is never the agency's answer: "
       "nothing was taken from it."},
      {"a 304 whose body is a confirmation", good_, "redirect 304 confirmation",
       "Connection Error: The agency's service answered with HTTP status 304, which is never the agency's answer"},
      // No content, by its status: whatever follows the head is no answer.
      {"a 204 whose body is a confirmation", good_, "redirect 204 confirmation",
       "Connection Error: The agency's service answered with HTTP status 204, which is never the agency's answer"},
      {"a 205 whose body is a confirmation", good_, "redirect 205 confirmation",
       "Connection Error: The agency's service answered with HTTP status 205, which is never the agency's answer"},
      {"a 204 answering the terms request", good_, "redirect 204 terms",
       "Connection Error: The agency's service answered with HTTP status 204, which is never the agency's answer",
       false},
      // The size is what it expands to.
      {"compressed, expanding past the limit", good_, "gzip large",
       "Connection Error: The agency's answer is larger than the program accepts."},
      {"compressed, expanding a thousandfold", good_, "gzip huge",
       "Connection Error: The agency's answer is larger than the program accepts."},
      {"in chunks, past the limit", good_, "chunked large",
       "Connection Error: The agency's answer is larger than the program accepts."},
  };
  // One second keeps the slow row short and is the figure its message quotes. The limit holds for
  // the whole table, so the large and compressed answers must also be dealt with inside it.
  platform.setSetting(netfile::kAgencyTimeLimitSetting, "1");
  // Done before the loop because every row expects a saved workbook and no save panel, even when
  // the return has just gained a NetfileReceiptUnknown text that must be saved with it.
  savedUnderAName();
  client_->soapMessage = filingRequest();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.clear();
    steps.clear();
    // Without this, the text left by a filing row would still be there for a following row that
    // expects none, such as a terms request or a refused certificate.
    ret().NetfileReceiptUnknown.clear();
    c.server->setScenario(c.scenario);
    useHost(*c.server);
    client_->soapTermMessage = request("TermsAndConditionsRequest", "");
    // The exchange counts as carried out even though its answer is refused: failure shows in
    // SoapReceivedOK and in the alert, not in this result.
    ASSERT_TRUE(exchange(FilingMethod::ReturnSend, c.filing));
    EXPECT_FALSE(client_->SoapReceivedOK);
    ASSERT_EQ(platform.alerts.size(), 1u);
    const std::string& text = platform.alerts[0].text;
    EXPECT_EQ(text.substr(0, c.message.size()), c.message) << text;
    // Every return that went out whole and came back with no answer of the
    // agency's own may have been received, and the return keeps that it may.
    const bool wentOut = c.filing && c.server == good_;
    // Comparing two truth values checks both directions. The slow row has wentOut true, so the
    // warning must appear; the row with a certificate for another host has it false, since no
    // return left the program, so the warning must be absent.
    EXPECT_EQ(text.find(kMayHave) != std::string::npos, wentOut) << text;
    EXPECT_EQ(ret().NetfileReceiptUnknown.empty(), !wentOut);
    // The alert has to explain the failure in the program's own words. When a transfer is stopped,
    // for example at the size limit, the transfer library's wording must not reach the user.
    for (const char* library : {"Out of memory", "libcurl", "Failed writing"})
      EXPECT_EQ(text.find(library), std::string::npos) << text;
    EXPECT_TRUE(steps.empty());  // neither the document nor the result page
    // Matters most in the rows whose body is a complete confirmation under a status such as 302 or
    // 204: the number in it must not be picked up.
    EXPECT_EQ(client_->ConfirmationCode, "");
    EXPECT_EQ(client_->termTextEn, "");
    EXPECT_FALSE(client_->busy());  // the commands can be used again
    // These three checks together say that the return is not treated as filed: no answer kept, no
    // filing mark on the ID form, and nothing left unsaved by a half-made change.
    EXPECT_TRUE(ret().NetfileXML.empty());
    EXPECT_EQ(disp("returnNetfiled", "ID"), "");
    EXPECT_TRUE(thisWorkBook().saved);
    EXPECT_TRUE(platform.savePanels.empty());
    expectNoLeak();
  }
  // A certificate the client refused carried no request to the stand-in.
  EXPECT_TRUE(otherHost_->received().empty());
  EXPECT_TRUE(unknownCa_->received().empty());
}

// The stand-in answers the terms, then writes a confirmation nobody asked for
// on the same connection; the filing that follows is answered with a
// rejection. Only the rejection answers the filing.
TEST_F(AgencyClient, AnAnswerNobodyAskedForIsNeverTakenAsTheFilingsAnswer) {
  struct Case {
    const char* what;
    FilingMethod method;
    // Kept as text because it is pasted into the scenario name as it stands.
    const char* delay;  // seconds from the terms' answer to the unasked one
  };
  // The delays place the unasked answer at different moments after the terms, and the rows cover
  // all three filing methods, since each must be protected from a leftover answer.
  const Case cases[] = {
      {"NETFILE, at once", FilingMethod::ReturnSend, "0"},
      {"NETFILE, a moment later", FilingMethod::ReturnSend, "0.2"},
      {"T1135", FilingMethod::T1135Send, "0.1"},
      {"ReFILE", FilingMethod::ReFileSend, "0.1"},
  };
  client_->soapMessage = filingRequest();
  client_->soapTermMessage = request("TermsAndConditionsRequest", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.clear();
    steps.clear();
    good_->forget();
    thisWorkBook().saved = true;
    // The scenario reads as delay, unasked answer, then the answer to the request, for example
    // "unasked 0.2 confirmation terms".
    good_->setScenario(std::string("unasked ") + c.delay + " confirmation terms");
    ASSERT_TRUE(exchange(c.method, false));
    ASSERT_EQ(client_->SoapResponseType, "TermsAndConditions");
    // The unasked answer is on the wire before the filing goes out.
    ASSERT_TRUE(waitFor([&] { return good_->received().size() == 2; }));
    // The record holds more than requests: entry 0 is the terms request, entry 1 notes the unasked
    // answer being written, and the filing becomes entry 2. That is why three entries are expected
    // after two exchanges.
    ASSERT_EQ(good_->received()[1]["unasked"].toString(), "confirmation");
    // The right answer is deliberately of another type than the unasked one. A client that took
    // the leftover would show a confirmation and its number where a rejection with no number is
    // expected.
    good_->setScenario("rejection");
    ASSERT_TRUE(exchange(c.method, true));
    ASSERT_EQ(good_->received().size(), 3u);
    EXPECT_EQ(good_->received()[2]["action"].toString(), "FileReturnRequest");
    EXPECT_EQ(client_->SoapResponseType, "Rejection");
    EXPECT_EQ(client_->ConfirmationCode, "");
    EXPECT_EQ(client_->errorCode[0], "1");
    EXPECT_EQ(client_->errorMsgEn[16 - 1], "<br><br>Error 16, English");
    // Both pages must carry the code of the row's method; for ReturnSend the list is "document 2",
    // "result 2".
    EXPECT_EQ(steps, (std::vector<std::string>{"document " + std::to_string(codeOf(c.method)),
                                               "result " + std::to_string(codeOf(c.method))}));
    EXPECT_TRUE(ret().NetfileXML.empty());
    // Kept answers and filing marks are checked for every method, not just the row's own, so a
    // confirmation stored under the wrong method is caught too.
    EXPECT_TRUE(ret().ReFileXML.empty());
    EXPECT_EQ(disp("returnNetfiled", "ID"), "");
    EXPECT_EQ(disp("T1135Netfiled", "ID"), "");
    EXPECT_TRUE(platform.savePanels.empty());
  }
}

// Interim answers (102 Processing, 103 Early Hints) come before the agency's
// real one: they are skipped and the final answer is read, on every request.
TEST_F(AgencyClient, InterimAnswersAreSkippedAndTheFinalAnswerRead) {
  client_->soapMessage = filingRequest();
  client_->soapTermMessage = request("TermsAndConditionsRequest", "");

  // Interim words come before the name of the final answer and can be repeated, as in the next
  // scenario, where two interim answers precede the rejection.
  good_->setScenario("interim 103 terms");
  ASSERT_TRUE(exchange(FilingMethod::ReturnSend, false));
  EXPECT_EQ(client_->termTextFr, "Lisez ces conditions.");

  good_->setScenario("interim 102 interim 103 rejection");
  ASSERT_TRUE(exchange(FilingMethod::T1135Send, true));
  EXPECT_EQ(client_->SoapResponseType, "Rejection");
  EXPECT_EQ(client_->errorCode[15], "16");

  good_->setScenario("interim 102 rejection");
  ASSERT_TRUE(exchange(FilingMethod::ReFileSend, true));
  EXPECT_EQ(client_->SoapResponseType, "Rejection");

  good_->setScenario("interim 103 confirmation");
  // Only this last exchange ends in a confirmation, so it is the one that needs a save answer.
  platform.saveAnswers.push_back(home_ + "/Lee.X19");
  ASSERT_TRUE(exchange(FilingMethod::ReturnSend, true));
  // The streamed text is evaluated only when the check fails, and then there is at least one
  // alert, so at(0) does not throw on an empty list.
  EXPECT_TRUE(platform.alerts.empty()) << platform.alerts.at(0).text;
  EXPECT_EQ(client_->ConfirmationCode, "CONF12345");
  EXPECT_EQ(disp("returnNetfiled", "ID"), "2020-04-30");
  // The list runs over all four exchanges, since steps is not cleared between them: the terms, the
  // T1135 rejection, the ReFILE rejection and the confirmation.
  EXPECT_EQ(steps, (std::vector<std::string>{"document 2", "result 12", "result 52", "result 2"}));
}

// Compressed and chunked answers are the agency's answer once expanded and
// put together: every error of a rejection (its body spans several chunks).
TEST_F(AgencyClient, CompressedAndChunkedAnswersAreReadWhole) {
  client_->soapMessage = filingRequest();
  for (const char* scenario : {"gzip rejection", "chunked rejection", "gzip chunked rejection"}) {
    SCOPED_TRACE(scenario);
    platform.clear();
    // Slot 15 still holds "16" from the scenario before. Emptied first, it can only pass the check
    // below if this scenario's answer was read as far as error 16.
    client_->errorCode[15].clear();
    good_->setScenario(scenario);
    ASSERT_TRUE(exchange(FilingMethod::ReturnSend, true));
    EXPECT_TRUE(platform.alerts.empty()) << platform.alerts.at(0).text;
    EXPECT_EQ(client_->SoapResponseType, "Rejection");
    EXPECT_EQ(client_->errorCode[15], "16");
    EXPECT_EQ(client_->errorMsgFr[15], "<br><br>Erreur 16, français");
  }
}

// Where the return went out and no whole answer came back, the agency may
// have it: the message says so and how to find out, where a terms request
// that failed the same way only says it failed.
TEST_F(AgencyClient, AFilingLeftWithoutItsAnswerSaysTheAgencyMayHaveTheReturn) {
  const std::string& mayHave = kMayHave;
  struct Case {
    const char* what;
    const char* scenario;
    std::string message;
  };
  const Case cases[] = {
      {"only an interim answer", "interimonly 103", "Connection Error: "},
      {"a connection cut halfway", "dropped", "Connection Error: "},
      {"no answer in time", "slow", "Connection Error: The agency did not answer within the time limit of 1 s."},
  };
  platform.setSetting(netfile::kAgencyTimeLimitSetting, "1");
  client_->soapMessage = filingRequest();
  client_->soapTermMessage = request("TermsAndConditionsRequest", "");
  savedUnderAName();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same failure is tried with the return and then with the terms request, so the expected
    // difference in wording can come only from what was sent.
    for (const bool filing : {true, false}) {
      platform.clear();
      // The filing pass leaves its text here, and the terms pass that follows expects none.
      ret().NetfileReceiptUnknown.clear();
      good_->setScenario(c.scenario);
      ASSERT_TRUE(exchange(FilingMethod::ReturnSend, filing));
      EXPECT_FALSE(client_->SoapReceivedOK);
      ASSERT_EQ(platform.alerts.size(), 1u);
      const std::string& text = platform.alerts[0].text;
      // Searching backwards from position 0 can match only at the start, so a result of 0 means
      // that the alert begins with the message.
      EXPECT_EQ(text.rfind(c.message, 0), 0u) << text;
      EXPECT_EQ(text.find(mayHave) != std::string::npos, filing) << text;
      // An answer cut halfway is also broken XML. It must be reported as a connection failure,
      // because blaming the XML would suggest that the agency's whole answer had arrived.
      EXPECT_EQ(text.find("not well-formed"), std::string::npos) << text;
      // Kept with the answer's words, and saved.
      EXPECT_EQ(ret().NetfileReceiptUnknown.find(c.message) != std::string::npos, filing) << ret().NetfileReceiptUnknown;
    }
    // Possibly received is not the same as filed: the uncertain receipt is noted, but no answer is
    // kept and no filing mark is set.
    EXPECT_TRUE(ret().NetfileXML.empty());
    EXPECT_EQ(disp("returnNetfiled", "ID"), "");
    EXPECT_TRUE(thisWorkBook().saved);
  }
}

// A host setting that is empty, or that holds more than a host and port, must stop the request
// before anything is sent, with an alert that says so.
TEST_F(AgencyClient, WithoutAHostSettingNothingIsSent) {
  // After the empty setting, each value adds one part that does not belong in a host: a path, a
  // user name, a query.
  for (const std::string host : {"", "127.0.0.1:1/elsewhere", "user@127.0.0.1", "127.0.0.1?x=1"}) {
    SCOPED_TRACE(host);
    platform.clear();
    platform.setSetting(netfile::kAgencyHostSetting, host);
    // Set to true beforehand so that the check after the call proves the refusal itself resets it,
    // and a success left from an earlier request cannot be mistaken for this one.
    client_->SoapReceivedOK = true;
    // Called directly instead of through exchange: it refuses at once with false, so there is no
    // answer to wait for.
    EXPECT_FALSE(client_->sendSoapTermRequest(FilingMethod::ReturnSend));
    EXPECT_FALSE(client_->SoapReceivedOK);
    EXPECT_FALSE(client_->busy());
    ASSERT_EQ(platform.alerts.size(), 1u);
    EXPECT_NE(platform.alerts[0].text.find("nothing was sent"), std::string::npos);
  }
  // Checked once after the loop, which covers all four settings, as the record is not emptied
  // between them.
  EXPECT_TRUE(good_->received().empty());
}

}  // namespace
}  // namespace ledger::testing

int main(int argc, char** argv) {
  // Qt's event loop and networking need an application object, so it is created before any test
  // runs and, being local to main, outlives them all.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  // The result is nonzero when a test fails, which is how a test runner learns of it.
  return RUN_ALL_TESTS();
}
