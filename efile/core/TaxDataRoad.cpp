/*
 * Runs one download as a chain of steps driven by callbacks. Starting it asks for the network
 * time, and each time that arrives sends the stage request, opens the sign-in page or sends a get
 * request, by its step number. Answers are checked against the request last sent and then open the
 * connect window, go on polling, or end the road with a document or a message. The road, the
 * signed-in mark, the desk and the workbook's token and time are shared state without a lock, so
 * one download runs at a time and callbacks must not overlap.
 */
#include "efile/core/TaxDataRoad.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <optional>
#include <vector>

#include "efile/core/NetfileXml.h"
#include "efile/core/SoapAnswer.h"
#include "efile/core/TaxDataFiles.h"
#include "efile/core/TaxDataRequests.h"
#include "engine/field/Limits.h"
#include "engine/model/Engine.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "platform/Platform.h"
#include "storage/WorkBook.h"

namespace ledger::taxdata {
namespace {

// Hands out a reference to the pointer itself, so setTaxDataDesk can assign through it. It is null
// until then, which is why callers test it.
TaxDataDesk*& desk() {
  static TaxDataDesk* d = nullptr;
  return d;
}

// Set when the browser's token is accepted and cleared by startDownload. Without it, reloading the
// return page would ask for the time again and start a second round of polling.
bool& signedIn() {
  static bool s = false;
  return s;
}

std::string nameOf(const xmlNode* n) { return n && n->name ? reinterpret_cast<const char*>(n->name) : std::string(); }

// libxml2 returns a fresh copy of the text, nested elements included, so it is copied into the
// string and then freed.
std::string contentOf(const xmlNode* n) {
  xmlChar* c = n ? xmlNodeGetContent(n) : nullptr;
  std::string out = c ? reinterpret_cast<const char*>(c) : "";
  xmlFree(c);
  return out;
}

// Direct children only, without the white space and comments between them; a null node gives an
// empty list.
std::vector<xmlNode*> elements(xmlNode* n) {
  std::vector<xmlNode*> out;
  for (xmlNode* c = n ? n->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) out.push_back(c);
  return out;
}

// The first element child: a comment or processing instruction before it is
// no part.
xmlNode* firstPart(xmlNode* n) { return netfile::elementChild(n, 0); }

// Null in gives null out, so calls can be nested without a test at each level.
xmlNode* lastElement(xmlNode* n) {
  const std::vector<xmlNode*> parts = elements(n);
  return parts.empty() ? nullptr : parts.back();
}

// The road ends, with its message: the connect window is put back and closed.
void endWith(const std::string& message) {
  // Cleared before the windows are touched, so a callback they set off finds the road already
  // ended. The message comes last, after the windows are closed; an empty one ends the road
  // silently.
  road().active = false;
  if (TaxDataDesk* d = desk()) {
    d->hideWait();
    d->resetConnectWindow();
    d->closeConnectWindow();
  }
  ui().status("");
  if (!message.empty()) MsgBox(message);
}

// `why` is a clause without a full stop, such as "it lacks the body", because the sentence is
// closed here.
void unreadable(const std::string& why) { endWith("The agency's answer could not be read: " + why + "."); }

// The four values of the user-name token, worked out afresh for a request.
std::optional<UserToken> userToken(const Service& s, std::string& why) {
  // Needs a desk; timeArrived makes sure of one before it starts a step.
  TaxDataDesk& d = *desk();
  const std::string key = d.softwareKey();
  UserToken t;
  t.softwareId = ui().setting(s.softwareIdSetting, "");
  if (key.empty() || t.softwareId.empty()) {
    why = "The program has no software identifier or key for the agency's download services, so nothing was sent.";
    return std::nullopt;
  }
  // One nonce serves twice: its raw text goes into the digest and its Base64 form into the token.
  // The creation time is the one timeArrived stored, so a network time must have come before a
  // request is built.
  const std::string nonce = d.nonceText();
  t.created = thisWorkBook().UTCString;
  t.digest = base64(d.sha1(digestInput(nonce, t.created, key)));
  t.nonce = base64(nonce);
  return t;
}

// Builds one request and posts it; a request that cannot be built ends the
// road with its message and nothing is posted.
bool post(bool stage, const std::string& first, const std::string& second) {
  const Service& s = service(road().TDDMethod);
  std::string why;
  const std::optional<UserToken> token = userToken(s, why);
  std::optional<std::string> request;
  // Tried only with a token, so `why` still holds the reason when there is none. It is empty when
  // the template could not be read, and the road then ends without a second message.
  if (token) request = fillRequest(netfile::helpDir() + (stage ? s.stageTemplate : s.getTemplate), *token, first, second, why);
  if (!request) {
    endWith(why);
    return false;
  }
  // A failed send is only reported to the caller; the road is not ended here.
  return desk()->send(road().TDDMethod, stage, *request);
}

// Takes the token that follows "ReturnCode"; false (with its message) when
// the element there is not a token, and false (the last token kept) when
// its text is no token.
bool takeToken(xmlNode* returnCode, bool& named) {
  // Line breaks and indentation between elements are nodes too, so the walk skips to the next
  // element.
  xmlNode* next = returnCode->next;
  while (next && next->type != XML_ELEMENT_NODE) next = next->next;
  named = next && nameOf(next) == "TokenIdentifier";
  if (!named) {
    MsgBox("Undefined soap response element: " + nameOf(next));
    return false;
  }
  // A token element that holds other elements counts as empty text, which then has to pass the
  // same test as any other token.
  const std::string token = netfile::leafText(next).value_or("");
  if (!isSignInToken(token)) return false;
  thisWorkBook().tokenFromCRA = token;
  return true;
}

// What an answer that is no answer to what was sent ends the road with.
std::string notAwaited(Awaited a, int method, const std::string& name) {
  const std::string service = method == 1 ? "tax data" : "notice of assessment";
  const std::string answered =
      a == Awaited::Nothing ? "The agency sent " + name + " while the " + service + " download awaited no answer"
                            : "The agency answered the " + std::string(a == Awaited::Stage ? "stage" : "get") +
                                  " request of the " + service + " download with " + name +
                                  ", which is no answer to what was sent";
  return answered + ". Nothing was taken from it and the download was stopped.";
}

// The answer is saved as it came, envelope included, not as the tree parsed from it.
void saveDocument(int method, std::string_view answer) {
  ui().status("Enter file name to save the tax data downloaded from CRA.");
  thisWorkBook().saveTDDFile(method, std::string(answer));
  ui().status("");
}

void noticeResult(xmlNode* returnCode, std::string_view answer) {
  xmlNode* result = returnCode->next;
  while (result && result->type != XML_ELEMENT_NODE) result = result->next;
  // The result is the element after the return code. Its first child leads to the code, as the
  // last element of that child's last element; its last child leads to the messages.
  xmlNode* head = result ? netfile::elementChild(result, 0) : nullptr;
  xmlNode* codeHolder = lastElement(lastElement(head));
  if (!codeHolder) return unreadable("it lacks the notice's result code");
  const std::string code = netfile::leafText(codeHolder).value_or("");
  // No notice is an ordinary outcome with a page of its own, so the road ends without an error
  // message.
  if (code == "NO_DATA") {
    road().active = false;
    if (desk()) desk()->showHelpPage("enoa/noData.html", "", "");
    return;
  }
  if (code != "FOUND") {
    road().active = false;
    MsgBox("Unrecognized result code.");
    return;
  }
  xmlNode* message = netfile::elementChild(lastElement(result), 0);
  const std::vector<xmlNode*> parts = elements(message);
  road().active = false;
  // Exactly three parts mean a message in place of a notice, with the English text second and the
  // French third. Any other count is taken as the notice itself and saved.
  if (parts.size() == 3) {
    road().soapMsgTextEn = contentOf(parts[1]);
    road().soapMsgTextFr = contentOf(parts[2]);
    if (desk()) desk()->showHelpPage("enoa/enoaResult.html", road().soapMsgTextEn, road().soapMsgTextFr);
    return;
  }
  saveDocument(2, answer);
}

void stageOrGet(xmlNode* a, bool stage, std::string_view answer) {
  Road& r = road();
  WorkBook& wb = thisWorkBook();
  r.SoapResponseType = nameOf(a);
  xmlNode* rc = firstPart(a);
  const std::string first = nameOf(rc);
  if (first != "ReturnCode") {
    if (first == "SystemError") {
      // The first block alone is shown when there are blocks; otherwise the element's whole text
      // is.
      const std::vector<xmlNode*> blocks = elements(rc);
      const std::string text = blocks.empty() ? contentOf(rc) : contentOf(blocks[0]);
      return endWith("The agency could not serve the request: " + text);
    }
    return endWith("Undefined soap response type: " + first);
  }
  const std::optional<std::string> held = netfile::leafText(rc);
  if (!held) return unreadable("its return code holds other elements");
  const std::string& code = *held;
  TaxDataDesk* d = desk();
  if (stage) {
    if (code != "0") return endWith("Server failure with return code: " + code);
    // `named` tells the two failures apart: when the element is not a token, takeToken has already
    // shown a message, so the road ends here without another.
    bool named = false;
    const bool taken = takeToken(rc, named);
    if (!named) {
      r.active = false;
      return;
    }
    // The sign-in carries the token and the listener takes only that token
    // back: without one the connect window could never finish.
    if (!taken)
      return endWith("The agency's answer held no sign-in token, so the sign-in cannot start. The download was "
                     "stopped; please try again later.");
    if (d) d->showConnectWindow();
    return;
  }
  // Codes are compared as text, so "00" is not "0". After "0" the poll goes on regardless; after
  // "10" only while TDDResend is set, which tokenArrived does and cancelDownload undoes.
  if (code == "0" || code == "10") {
    // A missing token, or one that is no token, keeps the last one; the
    // poll goes on with it.
    bool named = false;
    takeToken(rc, named);
    if (code == "0" || wb.TDDResend) {
      if (d) d->pollLater();
    }
    return;
  }
  // The document is here, so the connect window goes before the user is asked for a file name or
  // shown a page.
  if (code == "20") {
    if (d) {
      d->resetConnectWindow();
      d->closeConnectWindow();
    }
    if (r.TDDMethod == 1) {
      // Ended before saving, so a callback that comes in during the save is ignored.
      r.active = false;
      return saveDocument(1, answer);
    }
    return noticeResult(rc, answer);
  }
  endWith("Server failure with return code: " + code);
}

}  // namespace

// The desk stays the caller's: only the pointer is kept and nothing here deletes it, so set null
// before the desk is destroyed.
void setTaxDataDesk(TaxDataDesk* d) { desk() = d; }
TaxDataDesk* taxDataDesk() { return desk(); }

Road& road() {
  static Road r;
  return r;
}

// Any method but 1 is stored as 2, so later comparisons see just these two. Nothing is sent yet:
// the requests carry the network time, which step 1 fetches first.
void startDownload(int tddMethod) {
  Road& r = road();
  r.TDDMethod = tddMethod == 1 ? 1 : 2;
  r.active = true;
  r.awaited = Awaited::Nothing;
  signedIn() = false;
  if (desk()) desk()->askTime(1);
}

void timeArrived(int step, std::int64_t secondsSince1970) {
  WorkBook& wb = thisWorkBook();
  // Both forms come from the same instant: the seconds go into the signed address, the text into
  // the user-name token. They are stored even when the road has ended; only the step is dropped.
  wb.SecondsSince1970 = secondsSince1970;
  wb.UTCString = utcString(secondsSince1970);
  if (!road().active || !desk()) return;
  if (step == 1) sendStageTDD();
  else if (step == 2) showCRAweb();
  else if (step == 3) sendGetTDD();
}

void sendStageTDD() {
  const std::string sin = sinOfId();
  if (sin.empty()) {
    road().active = false;
    MsgBox("Please first enter SIN on form ID.");
    return;
  }
  ui().status("Sending StageTDD request to CRA...");
  desk()->showWait("Sending StageTDD request to CRA...");
  // Set before sending, so that an answer delivered during the send is already expected.
  road().awaited = Awaited::Stage;
  // Covers a failed send, which post does not clean up after; where post has ended the road
  // itself, this only repeats it.
  if (!post(true, kTaxYear, sin)) {
    road().active = false;
    desk()->hideWait();
    ui().status("");
  }
}

void sendGetTDD() {
  ui().status("Sending GetTDD request to CRA...");
  // Stays set through the polls, so each repeated get answer is accepted. The get request takes
  // the token and then the year, while the stage request takes the year first and then the SIN.
  road().awaited = Awaited::Get;
  if (!post(false, thisWorkBook().tokenFromCRA, kTaxYear)) ui().status("");
}

void showCRAweb() {
  WorkBook& wb = thisWorkBook();
  const Service& s = service(road().TDDMethod);
  const std::string host = ui().setting(kSignInHostSetting, "");
  const std::string id = ui().setting(s.softwareIdSetting, "");
  const std::string key = desk()->softwareKey();
  wb.CRAWebAppURL = signInStart(host);
  // An empty host, identifier or key would still produce a text to sign, so they are ruled out
  // beforehand.
  const std::optional<std::string> text =
      host.empty() || id.empty() || key.empty()
          ? std::nullopt
          : signedText(id, wb.CRAWebAppURL, wb.SecondsSince1970, s.authPath, wb.tokenFromCRA);
  if (!text) {
    MsgBox("The program has no sign-in address for the agency's download services, so the sign-in page was not opened.");
    return;
  }
  const std::string signature = base64(desk()->hmacSha256(key, *text));
  // The address must carry the same seconds, path and token that were signed above, so both calls
  // read them from the workbook and the service.
  ui().openURL(signInAddress(wb.CRAWebAppURL, id, wb.SecondsSince1970, s.authPath, signature, wb.tokenFromCRA));
}

void processTddResponse(std::string_view answer) {
  Road& r = road();
  // Cleared before the test for an active road, so texts of an earlier answer do not outlast the
  // arrival of a new one.
  r.SoapResponseType.clear();
  r.soapMsgTextEn.clear();
  r.soapMsgTextFr.clear();
  // Cancel ended the road: whatever the code, nothing more happens.
  if (!r.active) return;
  // Size and encoding are judged on the raw bytes, before the parser sees them.
  if (!agencyAnswerFits(answer)) return unreadable("it is larger than an answer can be");
  if (!netfile::isUtf8(answer)) return unreadable("it is not UTF-8 text");
  bool entities = false;
  std::string refusal;
  const netfile::Doc doc = netfile::readAgencyXml(answer, "UTF-8", entities, refusal);
  // The reader's outcomes are told apart in this order, each with its own message: declared
  // entities, a refusal in the reader's words, then no document at all.
  if (entities) return unreadable("it declares entities, which no answer of the agency does");
  if (!refusal.empty()) return unreadable(refusal);
  xmlNode* envelope = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
  if (!envelope) return unreadable("it is not well-formed XML");
  const netfile::EnvelopeParts parts = netfile::envelopeParts(envelope);
  if (parts.stray) return endWith("Unexpected soap response root element type: " + nameOf(parts.stray));
  if (!parts.header && !parts.body) return unreadable("it lacks the body");
  if (!parts.body) return endWith("Unexpected soap response root element type: " + nameOf(parts.header));
  xmlNode* body = parts.body;
  xmlNode* a = firstPart(body);
  if (!a) return unreadable("it lacks the answer");
  // One answer: one body holding one answer element.
  if (parts.more || elements(body).size() > 1) return unreadable("it holds more than one answer");
  const std::string name = nameOf(a);
  const Awaited awaited = r.awaited;
  const Service& s = service(r.TDDMethod);
  // The names of both services are tried, so an answer for the wrong service is reported as not
  // awaited rather than as unrecognized. When nothing is awaited the expected name is empty, which
  // no such answer equals.
  const bool stage = name == service(1).stageAnswer || name == service(2).stageAnswer;
  const bool get = name == service(1).getAnswer || name == service(2).getAnswer;
  if (stage || get) {
    // An answer counts only as the answer to the request sent: a get answer
    // to the stage request would be saved before any sign-in, a notice
    // answering the tax data's request saved as tax data.
    if (name != (awaited == Awaited::Stage ? s.stageAnswer : awaited == Awaited::Get ? s.getAnswer : ""))
      return endWith(notAwaited(awaited, r.TDDMethod, name));
    // The stage request is answered once: the same answer again, while the
    // sign-in is under way, answers nothing. (A get request is sent again at
    // every poll.)
    if (stage) r.awaited = Awaited::Nothing;
    return stageOrGet(a, stage, answer);
  }
  if (name == "Fault") {
    // The second element of a SOAP 1.1 fault is its readable text, after the fault code; with
    // fewer than two elements the message ends after the colon.
    const std::vector<xmlNode*> parts = elements(a);
    return endWith("Soap fault: " + (parts.size() > 1 ? contentOf(parts[1]) : std::string()));
  }
  endWith("Unrecognized response type.");
}

// One rule for both ends: the token taken from the agency's answer and the one the browser brings
// back.
bool isSignInToken(const std::string& token) { return netfile::agencyCode(token, "+/=-_.", kMaxSignInTokenLength); }

bool tokenArrived(const std::string& token) {
  WorkBook& wb = thisWorkBook();
  // The token must equal the one kept from the stage answer. False leaves the state untouched, so
  // a wrong or repeated return does not disturb a download under way.
  if (!road().active || signedIn() || !isSignInToken(token) || token != wb.tokenFromCRA) return false;
  signedIn() = true;
  // From here on a "10" answer leads to another poll.
  wb.TDDResend = true;
  if (desk()) {
    desk()->showConnectMessage("Getting tax data from CRA...");
    // A fresh time is fetched first because the user-name token is built from it; step 3 then
    // sends the get request.
    desk()->askTime(3);
  }
  return true;
}

void cancelDownload() {
  // With this cleared, a late answer is dropped, a late time is stored but starts no step, and a
  // returning browser is turned away. The road ends without a message, as the user asked for it.
  road().active = false;
  road().awaited = Awaited::Nothing;
  thisWorkBook().TDDResend = false;
  if (desk()) {
    desk()->stopPolling();
    desk()->resetConnectWindow();
    desk()->closeConnectWindow();
  }
}

}  // namespace ledger::taxdata
