// The agency's answers to the filing requests: the texts the terms window and
// the result page show, the answers that end a filing with a message, and
// what a confirmation records in the return.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdlib.h>

#include <filesystem>

#include "efile/core/SoapAnswer.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"
#include "review/core/ReviewClock.h"
#include "storage/WorkBook.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ManyAttributes.h"

namespace ledger::testing {
namespace {

using netfile::Awaited;
using netfile::SoapAnswer;

// The opening tag only, with the prefix soapenv for the envelope and ns for the agency's elements.
// It stays unclosed so that envelope() and some cases can append their own contents and closing
// tag.
constexpr const char* kEnvelope =
    "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:ns=\"urn:agency\">";

// The header text goes in raw between the envelope's opening and its body, so a test can pass a
// header, a comment or a processing instruction. The XML declaration in front is 38 characters
// long, and the UTF-7 case below cuts off exactly that many to put another in its place.
std::string envelope(const std::string& body, const std::string& header = "") {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + kEnvelope + header + "<soapenv:Body>" +
         body + "</soapenv:Body></soapenv:Envelope>";
}

std::string block(const std::string& inner) { return "<ns:Text>" + inner + "</ns:Text>"; }
// The text is inserted without escaping, so a caller that wants a literal angle bracket or
// ampersand in the answer has to write it as an entity.
std::string para(const std::string& text) { return "<ns:Paragraph>" + text + "</ns:Paragraph>"; }
// The label comes first and the address second; the case with a link of one part shows that a link
// lacking either makes the answer unreadable.
std::string link(const std::string& text, const std::string& address) {
  return "<ns:Hyperlink><ns:Label>" + text + "</ns:Label><ns:Address>" + address + "</ns:Address></ns:Hyperlink>";
}
// The two blocks carry no language mark: the first is taken as English and the second as French,
// so their order matters.
std::string terms(const std::string& en, const std::string& fr) {
  return envelope("<ns:TermsAndConditionsResponse><ns:TermsAndConditions>" + block(en) + block(fr) +
                  "</ns:TermsAndConditions></ns:TermsAndConditionsResponse>");
}
// Since the inner text goes in raw, a case may close the element itself and open another, as "a
// rejection after a confirmation" does to get several answers into one operation.
std::string fileAnswer(const std::string& element, const std::string& inner) {
  return envelope("<ns:FileReturnResponse><ns:" + element + ">" + inner + "</ns:" + element +
                  "></ns:FileReturnResponse>");
}
// The code precedes the two texts. The French one holds accented letters, so a confirmation also
// proves that UTF-8 text arrives unchanged.
std::string confirmation(const std::string& code) {
  return fileAnswer("Confirmation", "<ns:Code>" + code + "</ns:Code>" + block(para("Your return was received.")) +
                                        block(para("Votre déclaration a été reçue.")));
}
// English gets two texts and French one, so the tests see both how several texts are joined and
// that the languages are kept apart.
std::string error(int n) {
  const std::string k = std::to_string(n);
  return "<ns:Error><ns:Code>E" + k + "</ns:Code><ns:En><ns:T>first " + k + "</ns:T><ns:T>second " + k +
         "</ns:T></ns:En><ns:Fr><ns:T>premier " + k + "</ns:T></ns:Fr></ns:Error>";
}

// A file of the reproductions, as it came.
std::string repro(const std::string& name) {
  // Opened in binary so that no byte is converted on the way. A file that cannot be opened reads
  // as empty text.
  std::ifstream in(std::string(LEDGER_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SoapAnswers : public EngineTest {
 protected:
  void SetUp() override {
    // The name is a writable array because mkdtemp replaces the six X in place. Each test gets a
    // directory of its own this way, and HOME points to it before the engine starts.
    char templ[] = "/tmp/ledger-soap-XXXXXX";
    dir_ = ::mkdtemp(templ);
    ::setenv("HOME", dir_.c_str(), 1);
    EngineTest::SetUp();
    resetWorkBook();
    thisWorkBook().Workbook_Open();
    // 2020-05-01 00:00 UTC is April 30 in Eastern Standard Time.
    review::setClock([] { return std::int64_t{1588291200}; });
    enter("ID", "first_name", "Ann");
    enter("ID", "last_name", "Lee");
    enter("ID", "SIN", "046454286");
    // Drops what the setup itself caused, so the counts of alerts and save panels in a test cover
    // only its own steps.
    platform.clear();
    // Set to true beforehand so that a false after processResponse can only come from the answer.
    client.SoapReceivedOK = true;
  }
  void TearDown() override {
    // The clock is set outside the fixture and would otherwise carry the fixed date into later
    // tests.
    review::setClock({});
    EngineTest::TearDown();
    // The error code overload reports a failed removal without throwing, so tearing down cannot
    // fail over a leftover directory.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  Taxpayer& ret() { return engine().taxpayer(0); }
  FormBase& type(const char* form) { return *ret().form(form); }
  std::string id(const char* field) { return disp(field, "ID"); }
  // Marks as the review leaves them, and records of changes since a filing.
  void reviewedWithChanges() {
    // All three review marks are set with one change record of each sort. A failed filing must
    // leave the records as they are, and a first confirmation must clear them while the marks
    // stay.
    ret().returnReviewed = ret().reviewDone = ret().barcodeReviewDone = true;
    type("T1").copy(0)->fields4ReFile = "line10100=5";
    type("T1").copy(0)->add4ReFile = true;
    type("T1").delFormData4ReFile = "T1=earlier";
  }

  // The file saved under a name once, as a filer's is: a later save needs
  // no panel.
  void savedUnderAName() {
    // The queued path is what the save panel answers. With nothing queued the panel counts as
    // cancelled, which the two cancellation tests rely on.
    platform.saveAnswers.push_back(path("Lee.X19"));
    thisWorkBook().saveTaxFile();
    ASSERT_TRUE(thisWorkBook().saved);
    platform.clear();
    // The panel used here must not count later: the tests of failed answers expect that no panel
    // opened.
    platform.savePanels.clear();
  }

  SoapAnswer client;
  std::string dir_;
};

// The leading blank belongs to the text, since it follows another sentence in the alert. The tests
// look for it anywhere in the alert instead of comparing the whole.
const std::string kMayHave =
    " The return was sent, so the agency may have received it. Before you file it again, find out whether it was "
    "received: look for it in the agency's My Account, or call the agency.";

TEST_F(SoapAnswers, TermsBuildParagraphsAndLinksWhateverTheHeader) {
  const std::string en = para("Read the terms.") + link("Privacy", "https://agency.example/privacy") +
                         para("Then agree.");
  const std::string fr = para("Lisez.");
  // No header, the usual one, one with a foreign prefix in capitals holding a child, and one
  // without any namespace: the terms must come out the same each time.
  for (const std::string header : {"", "<soapenv:Header/>", "<x:HEADER xmlns:x=\"urn:x\"><x:a/></x:HEADER>",
                                   "<header/>"}) {
    SCOPED_TRACE(header);
    std::string answer = terms(en, fr);
    answer.insert(answer.find("<soapenv:Body>"), header);
    client.processResponse(answer, FilingMethod::ReturnSend, Awaited::Terms);
    EXPECT_TRUE(client.SoapReceivedOK);
    EXPECT_EQ(client.SoapResponseType, "TermsAndConditions");
    // Parts are joined by two breaks with none before the first, and a link is followed by a line
    // feed.
    EXPECT_EQ(client.termTextEn,
              "Read the terms.<br><br><a href='https://agency.example/privacy' target='_blank'>Privacy</a>\n"
              "<br><br>Then agree.");
    EXPECT_EQ(client.termTextFr, "Lisez.");
  }
  EXPECT_TRUE(platform.alerts.empty());
}

TEST_F(SoapAnswers, TheAgencysTextIsShownAsTextAndOnlyWebAddressesBecomeLinks) {
  client.processResponse(
      terms(para("a &lt;script&gt;alert(1)&lt;/script&gt; &amp; b") + link("run", "javascript:alert(1)") +
                link("<b>x</b>' onclick='y", "HTTP://agency.example/a?b=1&amp;c='2'") + link("file", "file:///etc/passwd"),
            para("fr")),
      FilingMethod::ReturnSend, Awaited::Terms);
  // The parser turns the entities into characters, and the text is escaped again for display, so
  // the script stays visible as text. Only the http address becomes a link, its scheme accepted in
  // capitals, while the javascript and file links keep just their label. Quotes in label and
  // address become &#39; and cannot end the attribute they stand in.
  EXPECT_EQ(client.termTextEn,
            "a &lt;script&gt;alert(1)&lt;/script&gt; &amp; b<br><br>run"
            "<br><br><a href='HTTP://agency.example/a?b=1&amp;c=&#39;2&#39;' target='_blank'>"
            "x&#39; onclick=&#39;y</a>\n<br><br>file");
}

TEST_F(SoapAnswers, ARejectionKeepsTheFirstSixteenErrorsAndChangesNothing) {
  std::string errors;
  // One error more than the sixteen slots; the seventeenth is dropped without an alert.
  for (int k = 1; k <= 17; ++k) errors += error(k);
  client.processResponse(fileAnswer("Rejection", block(para("Rejected.")) + block(para("Rejetée.")) + errors), FilingMethod::ReturnSend,
                         Awaited::Filing);
  EXPECT_TRUE(client.SoapReceivedOK);  // the result page shows it
  EXPECT_EQ(client.SoapResponseType, "Rejection");
  EXPECT_EQ(client.soapMsgTextEn, "Rejected.");
  EXPECT_EQ(client.soapMsgTextFr, "Rejetée.");
  for (int k = 0; k < 16; ++k) {
    const std::string n = std::to_string(k + 1);
    EXPECT_EQ(client.errorCode[k], "E" + n);
    // Each text of an error gets its breaks in front, the first included, unlike the paragraphs of
    // a block.
    EXPECT_EQ(client.errorMsgEn[k], "<br><br>first " + n + "<br><br>second " + n);
    EXPECT_EQ(client.errorMsgFr[k], "<br><br>premier " + n);
  }
  EXPECT_TRUE(ret().NetfileXML.empty());
  EXPECT_EQ(id("returnNetfiled"), "");
  EXPECT_TRUE(platform.savePanels.empty());
  EXPECT_TRUE(platform.alerts.empty());
}

TEST_F(SoapAnswers, ErrorAnswersFillTheMessagesAndASystemErrorMayAnswerTheTermsRequest) {
  for (const std::string answer :
       {fileAnswer("ProcessingError", block(para("Try later.")) + block(para("Plus tard.")) + error(1)),
        fileAnswer("SystemError", block(para("Try later.")) + block(para("Plus tard.")) + error(1)),
        envelope("<ns:TermsAndConditionsResponse><ns:SystemError>" + block(para("Try later.")) +
                 block(para("Plus tard.")) + error(1) + "</ns:SystemError></ns:TermsAndConditionsResponse>")}) {
    // The kind awaited has to match the operation around the error: a SystemError in the terms
    // operation is an answer only to the terms request, as the cases of the next test show from
    // the other side.
    client.processResponse(answer, FilingMethod::ReturnSend,
                           answer.find("TermsAndConditionsResponse") != std::string::npos ? Awaited::Terms
                                                                                          : Awaited::Filing);
    EXPECT_TRUE(client.SoapReceivedOK);
    EXPECT_EQ(client.soapMsgTextEn, "Try later.");
    EXPECT_EQ(client.soapMsgTextFr, "Plus tard.");
    EXPECT_EQ(client.errorCode[0], "E1");
    // The slots after the last error stay blank, so the result page can tell where the list ends.
    EXPECT_EQ(client.errorCode[1], "");
  }
  EXPECT_TRUE(ret().NetfileXML.empty());
}

TEST_F(SoapAnswers, AnswersThatEndTheFilingSayWhyAndChangeNothing) {
  const std::string en = block(para("e")), fr = block(para("f"));
  // The message is only the start of the alert expected, because the advice on an unknown receipt
  // may follow. Cases that name no awaited kind are answers to a filing.
  struct Case {
    const char* what;
    std::string answer;
    std::string message;
    Awaited awaited = Awaited::Filing;
  };
  const std::string unread = "The agency's answer could not be read: ";
  const std::string noNumber = "The agency's answer held no confirmation number.";
  std::string withEntity = confirmation("&e;");
  // The document type goes directly behind the XML declaration, because XML allows the declaration
  // only at the very start of the text.
  withEntity.insert(withEntity.find("?>") + 2, "<!DOCTYPE soapenv:Envelope [<!ENTITY e \"\">]>");
  // Each entry spoils one thing in an otherwise sound answer. The terms without French lose the 19
  // characters of the empty second block. The code AB, no-break space, 12 is split into two
  // literals because the digits would otherwise be read as part of the hexadecimal escape. A code
  // of 33 letters is already too long to count as one.
  const Case cases[] = {
      {"malformed", "<soapenv:Envelope><soapenv:Body>", unread + "it is not well-formed XML"},
      {"not UTF-8", confirmation("C\xE9\xFF"), unread + "it is not UTF-8 text"},
      {"overlong UTF-8", confirmation("C\xC0\xAF"), unread + "it is not UTF-8 text"},
      {"empty", "", unread + "it is not well-formed XML"},
      {"no French block", fileAnswer("Confirmation", "<ns:Code>C1</ns:Code>" + en), unread + "it lacks the French text"},
      {"no code", fileAnswer("Confirmation", ""), unread + "it lacks the confirmation code"},
      {"terms without French", terms(para("e"), "").replace(terms(para("e"), "").find("<ns:Text></ns:Text>"), 19, ""),
       unread + "it lacks the French text", Awaited::Terms},
      {"link of one part", terms(para("e") + "<ns:Hyperlink><ns:L>x</ns:L></ns:Hyperlink>", para("f")),
       unread + "a link in it lacks its text or address", Awaited::Terms},
      {"a confirmation answering the terms request", confirmation("C1"),
       "The agency answered the terms request with an answer to a filing (Confirmation), which is no answer to "
       "what was sent. Nothing was taken from it. Nothing in the return was changed.",
       Awaited::Terms},
      {"a rejection answering the terms request", fileAnswer("Rejection", en + fr),
       "The agency answered the terms request with an answer to a filing (Rejection)", Awaited::Terms},
      {"terms answering the filing", terms(para("e"), para("f")),
       "The agency answered the filing of the return with an answer to the terms request (TermsAndConditions), "
       "which is no answer"},
      {"a system error of the terms answering the filing",
       envelope("<ns:TermsAndConditionsResponse><ns:SystemError>" + en + fr +
                "</ns:SystemError></ns:TermsAndConditionsResponse>"),
       "The agency answered the filing of the return with an answer to the terms request (SystemError)"},
      {"an empty confirmation code", confirmation(""), noNumber},
      {"a confirmation code element closed at once",
       fileAnswer("Confirmation", "<ns:Code/>" + en + fr), noNumber},
      {"a confirmation code of blanks", confirmation(" \n\t "), noNumber},
      // Codes that show nothing: no-break, ideographic and zero-width
      // spaces, a byte-order mark, line and paragraph separators.
      {"a confirmation code of no-break spaces", confirmation("\xC2\xA0\xC2\xA0"), noNumber},
      {"a confirmation code of ideographic spaces", confirmation("\xE3\x80\x80"), noNumber},
      {"a confirmation code of zero-width characters", confirmation("\xE2\x80\x8B\xE2\x80\x8D\xEF\xBB\xBF"),
       noNumber},
      {"a confirmation code of separators", confirmation("\xE2\x80\xA8\xE2\x80\xA9"), noNumber},
      {"a confirmation code with a no-break space inside", confirmation("AB\xC2\xA0" "12"), noNumber},
      {"a confirmation code longer than any", confirmation(std::string(33, 'A')), noNumber},
      // One answer of the kind awaited, never two.
      {"two bodies",
       envelope("<ns:FileReturnResponse><ns:Confirmation><ns:Code>C1</ns:Code>" + en + fr +
                "</ns:Confirmation></ns:FileReturnResponse></soapenv:Body><soapenv:Body><ns:FileReturnResponse>"
                "<ns:Rejection>" + en + fr + "</ns:Rejection></ns:FileReturnResponse>"),
       unread + "it holds more than one answer"},
      {"two operations in the body",
       envelope("<ns:FileReturnResponse><ns:Confirmation><ns:Code>C1</ns:Code>" + en + fr +
                "</ns:Confirmation></ns:FileReturnResponse><ns:FileReturnResponse><ns:Rejection>" + en + fr +
                "</ns:Rejection></ns:FileReturnResponse>"),
       unread + "it holds more than one answer"},
      {"a rejection after a confirmation",
       fileAnswer("Confirmation", "<ns:Code>C1</ns:Code>" + en + fr + "</ns:Confirmation><ns:Rejection>" + en + fr +
                                      "</ns:Rejection><ns:Confirmation><ns:Code>C2</ns:Code>" + en + fr),
       unread + "it holds more than one answer"},
      {"an element of many attributes",
       [] {
         // The names a0 to a19999 all differ because XML forbids repeated attributes; the limit of
         // 16 should be the only reason to refuse this answer.
         std::string attributes;
         for (int k = 0; k < 20000; ++k) attributes += " a" + std::to_string(k) + "=\"1\"";
         std::string answer = confirmation("C1");
         // Eight characters is the length of the opening tag's start without its closing bracket,
         // so the attributes land inside the Code tag.
         answer.insert(answer.find("<ns:Code>") + 8, attributes);
         return answer;
       }(),
       unread + "an element of the file has more than 16 attributes"},
      // The look before the parser reads the document type as XML does: a
      // comment holding a quote hides no element's attributes from it.
      {"a document type's comment holding a quote, before 17 attributes", repro("answer-doctype-comment-quote-17-attributes.xml"),
       unread + "an element of the file has more than 16 attributes"},
      {"a document type's comment holding a quote, before 104,000 attributes",
       [] {
         std::string answer = repro("answer-doctype-comment-quote-17-attributes.xml");
         // The new attributes go in front of the existing zz attribute, and so into the same tag
         // that already carries the 17.
         return answer.insert(answer.find(" zz="), manyAttributes(104000));
       }(),
       unread + "an element of the file has more than 16 attributes"},
      {"an answer in UTF-7", "<?xml version=\"1.0\" encoding=\"UTF-7\"?>" + confirmation("C1").substr(38),
       unread + "the file is written in UTF-7; the program reads only files written in UTF-8"},
      // A code is the text of an element that holds no element.
      {"a rejection inside the confirmation's code", repro("answer-rejection-inside-code.xml"), noNumber},
      {"an element inside an error's code",
       fileAnswer("Rejection", en + fr + "<ns:Error><ns:Code>E1<ns:X>2</ns:X></ns:Code><ns:E/><ns:F/></ns:Error>"),
       unread + "an error code in it holds other elements"},
      {"a confirmation code made of an entity", withEntity,
       unread + "it declares entities, which no answer of the agency does"},
      {"error of two parts", fileAnswer("Rejection", en + fr + "<ns:Error><ns:C>1</ns:C><ns:E/></ns:Error>"),
       unread + "an error in it lacks its code or texts"},
      {"header alone", std::string(kEnvelope) + "<soapenv:Header/></soapenv:Envelope>", unread + "it lacks the body"},
      {"no answer element", envelope("<ns:FileReturnResponse/>"), unread + "it lacks the answer"},
      {"fault", envelope("<soapenv:Fault><faultcode>Server</faultcode><faultstring>Down for "
                         "maintenance</faultstring></soapenv:Fault>"),
       "Soap fault: Down for maintenance"},
      {"unknown answer", fileAnswer("Acknowledgement", en + fr), "Undefined soap response type: Acknowledgement"},
      {"confirmation to the terms request",
       envelope("<ns:TermsAndConditionsResponse><ns:Confirmation><ns:Code>C</ns:Code>" + en + fr +
                "</ns:Confirmation></ns:TermsAndConditionsResponse>"),
       "Undefined soap response type: Confirmation"},
      {"unknown operation", envelope("<ns:StatusResponse/>"), "Unrecognized response type."},
      {"text before the body", std::string(kEnvelope) + "stray<soapenv:Body/></soapenv:Envelope>",
       "Unexpected soap response root element type: text"},
  };
  // Done once before the loop, so every case faces the same records and a saved file. A case that
  // changed either would fail here and in the cases after it.
  reviewedWithChanges();
  savedUnderAName();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.clear();
    ret().NetfileReceiptUnknown.clear();
    client.SoapReceivedOK = true;
    // A leftover from an earlier terms answer; the check below that the text is empty shows that a
    // failed answer clears it.
    client.termTextEn = "left from before";
    client.processResponse(c.answer, FilingMethod::ReturnSend, c.awaited);
    EXPECT_FALSE(client.SoapReceivedOK);
    ASSERT_EQ(platform.alerts.size(), 1u);
    const std::string& text = platform.alerts[0].text;
    EXPECT_EQ(text.substr(0, c.message.size()), c.message);
    // The filing's answer comes once the whole return went out: short of the
    // agency's own answer, it may have the return, and the return keeps that
    // its receipt is unknown (with the answer's words).
    const bool filing = c.awaited == Awaited::Filing;
    // The advice must come with an answer to the filing and must be absent for the terms request,
    // where no return has gone out yet.
    EXPECT_EQ(text.find(kMayHave) != std::string::npos, filing) << text;
    EXPECT_EQ(text.find("may not have been received"), std::string::npos) << text;
    EXPECT_EQ(ret().NetfileReceiptUnknown.empty(), !filing);
    // The note kept in the return holds the same words as the alert, behind its date.
    if (filing) EXPECT_NE(ret().NetfileReceiptUnknown.find(c.message), std::string::npos);
    EXPECT_EQ(client.termTextEn, "");
    EXPECT_EQ(client.ConfirmationCode, "");
    EXPECT_TRUE(ret().NetfileXML.empty());
    EXPECT_EQ(id("returnNetfiled"), "");
    EXPECT_EQ(type("T1").copy(0)->fields4ReFile, "line10100=5");
    EXPECT_EQ(type("T1").delFormData4ReFile, "T1=earlier");
    // Even where the note on the receipt was added, the file is saved again. It has a name from
    // savedUnderAName, so no panel opens.
    EXPECT_TRUE(thisWorkBook().saved);
    EXPECT_TRUE(platform.savePanels.empty());
  }
  noReopenCheck("the re-filing records were written by hand to show they stay");
}

// A comment or a processing instruction is XML like any other: between the
// envelope's parts, in the body or in the code, it is read past.
TEST_F(SoapAnswers, ACommentOrProcessingInstructionInTheEnvelopeIsReadPast) {
  const std::string en = block(para("Your return was received.")), fr = block(para("Votre déclaration a été reçue."));
  // The comment splits the code into two pieces of text, C1 and 23, which have to be joined to
  // C123.
  const std::string inner = "<ns:Confirmation><ns:Code>C1<!-- n -->23</ns:Code>" + en + fr + "</ns:Confirmation>";
  struct Case {
    const char* what;
    std::string answer;
  };
  const Case cases[] = {
      {"a comment between the header and the body",
       envelope("<ns:FileReturnResponse>" + inner + "</ns:FileReturnResponse>", "<soapenv:Header/><!-- note -->")},
      {"a processing instruction and blanks before the header",
       envelope("<ns:FileReturnResponse>" + inner + "</ns:FileReturnResponse>", "<?agency trace?>\n <soapenv:Header/>")},
      {"a comment before the body, no header",
       envelope("<ns:FileReturnResponse>" + inner + "</ns:FileReturnResponse>", "<!-- note -->")},
      {"comments in the body and the operation",
       envelope("<!-- a --><ns:FileReturnResponse><?b?>" + inner + "<!-- c --></ns:FileReturnResponse>")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.clear();
    // Without this the answer kept by the previous case would still be there, and the comparison
    // at the end could not show that this one was recorded.
    ret().NetfileXML.clear();
    platform.saveAnswers.push_back(path("Lee.X19"));
    client.SoapReceivedOK = true;
    client.processResponse(c.answer, FilingMethod::ReturnSend, Awaited::Filing);
    EXPECT_TRUE(client.SoapReceivedOK) << platform.alertsSaid();
    EXPECT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
    EXPECT_EQ(client.ConfirmationCode, "C123");
    // The answer is kept byte for byte, with its comments and processing instructions, though the
    // code was read past them.
    EXPECT_EQ(ret().NetfileXML, c.answer);
  }
}

// An answer that left the receipt unknown is kept in the return and in its
// file, as a confirmation is, for each way of sending apart; a file saved
// before holds none and opens. The agency's own answer to a later sending
// of the same kind (a rejection, a confirmation) ends it.
TEST_F(SoapAnswers, AnUnknownReceiptIsKeptThroughSaveAndOpenUntilTheAgencyAnswers) {
  savedUnderAName();
  // The copy is taken before any answer arrives, so it serves as a file without a note on the
  // receipt.
  std::filesystem::copy_file(path("Lee.X19"), path("before.X19"));
  client.processResponse("<soapenv:Envelope>", FilingMethod::ReturnSend, Awaited::Filing);
  // The note starts with the filing date in Eastern time, then a line feed and the reason. The
  // advice shown in the alert is not part of it.
  const std::string kept = "2020-04-30\nThe agency's answer could not be read: it is not well-formed XML.";
  EXPECT_EQ(ret().NetfileReceiptUnknown, kept);
  EXPECT_TRUE(thisWorkBook().saved);
  // The T1135 statement has a note of its own, so this answer leaves the one for the return alone
  // and adds none for ReFILE.
  client.processResponse(fileAnswer("Receipt", ""), FilingMethod::T1135Send, Awaited::Filing);
  EXPECT_EQ(ret().T1135ReceiptUnknown, "2020-04-30\nUndefined soap response type: Receipt");
  EXPECT_EQ(ret().ReFileReceiptUnknown, "");

  // Opening the earlier file must empty both notes in memory instead of leaving those of the
  // return that was open before.
  ASSERT_TRUE(thisWorkBook().openPanelDidEnd(path("before.X19"))) << platform.alertsSaid();
  EXPECT_EQ(ret().NetfileReceiptUnknown, "");
  EXPECT_EQ(ret().T1135ReceiptUnknown, "");
  // Both notes come back from the file, which shows that each was saved as soon as it arose.
  ASSERT_TRUE(thisWorkBook().openPanelDidEnd(path("Lee.X19"))) << platform.alertsSaid();
  EXPECT_EQ(ret().NetfileReceiptUnknown, kept);
  EXPECT_EQ(ret().T1135ReceiptUnknown, "2020-04-30\nUndefined soap response type: Receipt");

  platform.clear();
  client.processResponse(fileAnswer("Rejection", block(para("Rejected.")) + block(para("Rejetée.")) + error(1)),
                         FilingMethod::ReturnSend, Awaited::Filing);
  EXPECT_TRUE(platform.alerts.empty()) << platform.alertsSaid();
  EXPECT_EQ(ret().NetfileReceiptUnknown, "");
  // A rejection removes the note in memory but does not save by itself, so the work book now
  // counts as changed. The confirmation below ends the other note and does save.
  EXPECT_FALSE(thisWorkBook().saved);
  EXPECT_EQ(ret().T1135ReceiptUnknown, "2020-04-30\nUndefined soap response type: Receipt");
  client.processResponse(confirmation("T77"), FilingMethod::T1135Send, Awaited::Filing);
  EXPECT_EQ(ret().T1135ReceiptUnknown, "");
  EXPECT_TRUE(thisWorkBook().saved);
  noReopenCheck("the file was opened by the test itself");
}

TEST_F(SoapAnswers, AFirstConfirmationStartsTheReFileRecordsKeepsTheAnswerDatesAndSaves) {
  reviewedWithChanges();
  // The file has no name yet, so the save after the confirmation opens a panel, which takes this
  // path.
  platform.saveAnswers.push_back(path("Lee.X19"));
  const std::string answer = confirmation("ABC123");
  client.processResponse(answer, FilingMethod::ReturnSend, Awaited::Filing);

  EXPECT_TRUE(client.SoapReceivedOK);
  EXPECT_EQ(client.ConfirmationCode, "ABC123");
  EXPECT_EQ(client.soapMsgTextFr, "Votre déclaration a été reçue.");
  EXPECT_EQ(ret().NetfileXML, answer);
  EXPECT_EQ(id("returnNetfiled"), "2020-04-30");
  EXPECT_EQ(id("returnReNetfiled"), "");
  // The starting point: no change since filing, snapshots of ID and T1.
  EXPECT_EQ(type("T1").copy(0)->fields4ReFile, "");
  EXPECT_FALSE(type("T1").copy(0)->add4ReFile);
  // Both snapshots begin with "1=" and hold the form's data as XML. The SIN entered as 046454286
  // appears in them in its display form, with dashes.
  const std::string idSnap = type("ID").delFormData4ReFile, t1Snap = type("T1").delFormData4ReFile;
  EXPECT_EQ(idSnap.substr(0, 2), "1=");
  EXPECT_NE(idSnap.find("<field name=\"SIN\" type=\"0\">046-454-286</field>"), std::string::npos) << idSnap;
  EXPECT_EQ(t1Snap.substr(0, 2), "1=");
  EXPECT_NE(t1Snap.find("formData"), std::string::npos);
  // The filing date is no change that needs a new review.
  EXPECT_TRUE(ret().returnReviewed && ret().reviewDone && ret().barcodeReviewDone);
  ASSERT_EQ(platform.savePanels.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(path("Lee.X19")));
  EXPECT_TRUE(thisWorkBook().saved);
  // The status line announces the save and is then set to blank, so no message remains after it.
  EXPECT_EQ(platform.statuses, (std::vector<std::string>{"Save the tax return with Netfile result.", ""}));
  EXPECT_TRUE(platform.alerts.empty());
}

TEST_F(SoapAnswers, ALaterConfirmationReplacesTheAnswerButKeepsTheRecordsAndDates) {
  platform.saveAnswers.push_back(path("Lee.X19"));
  client.processResponse(confirmation("FIRST"), FilingMethod::ReturnSend, Awaited::Filing);
  // Written by hand as a change made since the filing. If the second confirmation started the
  // records again, this text and the snapshot taken next would be replaced.
  type("T1").copy(0)->fields4ReFile = "line10100=5";
  const std::string snap = type("ID").delFormData4ReFile;

  // Filed, not amended: no new date.
  client.processResponse(confirmation("SECOND"), FilingMethod::ReturnSend, Awaited::Filing);
  EXPECT_EQ(ret().NetfileXML, confirmation("SECOND"));
  EXPECT_EQ(type("T1").copy(0)->fields4ReFile, "line10100=5");
  EXPECT_EQ(type("ID").delFormData4ReFile, snap);
  EXPECT_EQ(id("returnNetfiled"), "2020-04-30");
  EXPECT_EQ(id("returnReNetfiled"), "");

  // Amended: the re-filing date, and the first ReFILE answer starts the records again.
  ASSERT_TRUE(enter("ID", "returnAmended", "2020-04-29"));
  // The clock moves on by 86400 seconds, one day, so the date of the second filing can be told
  // from the first.
  review::setClock([] { return std::int64_t{1588377600}; });  // May 1 in EST
  client.processResponse(confirmation("REFILED"), FilingMethod::ReFileSend, Awaited::Filing);
  EXPECT_EQ(ret().ReFileXML, confirmation("REFILED"));
  EXPECT_EQ(ret().NetfileXML, confirmation("SECOND"));
  // The change record is emptied because this is the first ReFILE answer, whereas the second
  // confirmation of the ordinary filing left it alone.
  EXPECT_EQ(type("T1").copy(0)->fields4ReFile, "");
  EXPECT_EQ(id("returnNetfiled"), "2020-04-30");
  EXPECT_EQ(id("returnReNetfiled"), "2020-05-01");
  EXPECT_TRUE(thisWorkBook().saved);  // the file has a name now: saved in place
  // Still the one panel from the first confirmation.
  EXPECT_EQ(platform.savePanels.size(), 1u);
  noReopenCheck("the re-filing records were written by hand to show they stay");
}

TEST_F(SoapAnswers, AT1135ConfirmationDatesTheStatementAndKeepsNoAnswer) {
  reviewedWithChanges();
  platform.saveAnswers.push_back(path("Lee.X19"));
  // The client is told that it sends the statement, in addition to the method passed below.
  client.T1135Soap = true;
  client.processResponse(confirmation("T1135OK"), FilingMethod::T1135Send, Awaited::Filing);
  EXPECT_EQ(id("T1135Netfiled"), "2020-04-30");
  EXPECT_EQ(id("returnNetfiled"), "");
  EXPECT_TRUE(ret().NetfileXML.empty());
  EXPECT_TRUE(ret().ReFileXML.empty());
  // The change records belong to the return and not to the statement, so this confirmation must
  // leave them for a later ReFILE.
  EXPECT_EQ(type("T1").copy(0)->fields4ReFile, "line10100=5");
  EXPECT_EQ(type("T1").delFormData4ReFile, "T1=earlier");
  noReopenCheck("the re-filing records were written by hand to show they stay");
}

TEST_F(SoapAnswers, AConfirmationWhoseSaveIsCancelledSaysSoAndStaysUnsaved) {
  client.processResponse(confirmation("ABC123"), FilingMethod::ReturnSend, Awaited::Filing);  // no answer queued: the panel is cancelled
  EXPECT_EQ(platform.savePanels.size(), 1u);
  EXPECT_FALSE(thisWorkBook().saved);
  ASSERT_EQ(platform.alerts.size(), 1u);
  EXPECT_EQ(platform.alerts[0].text, "The return was filed; save it to keep the confirmation.");
  // A cancelled save takes nothing back: the answer and the filing date stay in the return until
  // the filer saves it.
  EXPECT_EQ(ret().NetfileXML, confirmation("ABC123"));
  EXPECT_EQ(id("returnNetfiled"), "2020-04-30");
}

// The file has no name and the filer cancels the save panel: the return
// keeps the unknown receipt in memory, unsaved, and the filer is told to save.
TEST_F(SoapAnswers, AnUnknownReceiptWhoseSaveIsCancelledSaysSoAndStaysUnsaved) {
  client.processResponse("<soapenv:Envelope>", FilingMethod::ReFileSend, Awaited::Filing);
  EXPECT_EQ(platform.savePanels.size(), 1u);
  EXPECT_FALSE(thisWorkBook().saved);
  // The first alert gives the reason and the advice, the second asks the filer to save. Their
  // order is checked through the index.
  ASSERT_EQ(platform.alerts.size(), 2u);
  EXPECT_NE(platform.alerts[0].text.find(kMayHave), std::string::npos) << platform.alerts[0].text;
  EXPECT_EQ(platform.alerts[1].text,
            "Save the tax return to keep the note that the agency may have received it: without it, the program "
            "cannot ask before the return is sent again.");
  // The note goes to the field of the method used for sending, here ReFILE, and the one for
  // ordinary filing stays empty.
  EXPECT_EQ(ret().ReFileReceiptUnknown, "2020-04-30\nThe agency's answer could not be read: it is not well-formed XML.");
  EXPECT_EQ(ret().NetfileReceiptUnknown, "");
}

TEST_F(SoapAnswers, AnswersAreNeverLogged) {
  platform.saveAnswers.push_back(path("Lee.X19"));
  // The code is a word that would not occur in a log by chance. The SIN is looked for in its
  // display form, as the snapshots write it.
  client.processResponse(confirmation("SECRETCODE"), FilingMethod::ReturnSend, Awaited::Filing);
  for (const std::string& line : platform.logLines) {
    EXPECT_EQ(line.find("SECRETCODE"), std::string::npos) << line;
    EXPECT_EQ(line.find("046-454-286"), std::string::npos) << line;
  }
}

TEST(Utf8Check, RefusesWhatIsNotUtf8) {
  struct Case {
    std::string bytes;
    bool ok;
  };
  // The accepted text covers sequences of one to four bytes. Refused are a lead byte without its
  // follower, the overlong form of a slash, a surrogate, a code point above U+10FFFF, Latin-1
  // letters and a continuation byte standing alone.
  const Case cases[] = {{"", true},           {"plain", true},        {"é€𝄞", true},
                        {"\xC3", false},      {"\xC0\xAF", false},    {"\xED\xA0\x80", false},
                        {"\xF4\x90\x80\x80", false}, {"\xE9t\xE9", false}, {"\x80", false}};
  for (const Case& c : cases) EXPECT_EQ(netfile::isUtf8(c.bytes), c.ok) << c.bytes;
}

}  // namespace
}  // namespace ledger::testing
