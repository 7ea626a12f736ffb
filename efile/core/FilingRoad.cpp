/*
 * Takes a filing from the user's choice to a request file or a transmission, in steps that either
 * stop early or start the next. A file method runs straight from the gates to the build. A sending
 * method pauses several times, for the terms, the agreement and the first-time-filer answer, and
 * resumes when the desk or a window calls the next step. What must survive those pauses sits in
 * the work book and in the target document slot, so the steps depend on running in order. In
 * review mode the build runs without the gates, questions or windows.
 */
#include "efile/core/FilingRoad.h"

#include "efile/core/DocumentBuilder.h"
#include "efile/core/FormX12.h"
#include "efile/core/NetfileXml.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "review/core/ReviewList.h"
#include "storage/WorkBook.h"

namespace ledger::netfile {
namespace {

// Returned by reference so that setFilingDesk can assign through it. The pointer is not owned and
// starts as null, so callers test it before use; an installed desk must outlive its use here.
FilingDesk*& desk() {
  static FilingDesk* d = nullptr;
  return d;
}

// Reads copy 0 of the current return's "ID" form. A form, copy or field that is not there gives
// "", the same as an empty field.
std::string idText(const char* field) {
  FormBase* type = engine().current().form("ID");
  const FormData* id = type ? type->copy(0) : nullptr;
  const FieldData* f = id ? id->field(field) : nullptr;
  return f ? valueOf(f).str() : std::string();
}

// Pads the digits, not the sign, and never cuts a longer number: 7 at width 2 gives "07", -7 gives
// "-07", 1980 at width 2 stays "1980".
std::string padded(int n, std::size_t width) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return n < 0 ? "-" + digits : digits;
}

int wholeNumber(const char* field) { return static_cast<int>(leadingNumber(idText(field))); }

// An all-blank string returns early; past that point a non-blank character exists, so the search
// from the end must find one too.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

const char* kSendingQuestionT1 =
    "By using the new Netfile option, your tax return is sent to CRA directly, and no .TAX Netfile is created on "
    "your computer. You will see CRA response message immediately after the submission.\n\nMake sure your tax "
    "return is ready before proceeding. If you are using joint spousal return, make sure your spouse's tax return "
    "is ready as well (in case changes in his or her return cause changes in your tax return.)\n\nAlso make sure "
    "that you have Internet connection.\n\nContinue?";
const char* kSendingQuestionT1135 =
    "By using the new Netfile option, form T1135 is sent to CRA directly. You will see CRA response message "
    "immediately after the submission.\n\nMake sure your tax return is ready before proceeding\n\nAlso make sure "
    "that you have Internet connection.\n\nContinue?";
const char* kFirstTimeFiler =
    "If you are filing an income tax return with the Canada Revenue Agency for the first time (you never filed a "
    "paper return and you never had your return filed electronically by a tax professional), please agree to the "
    "following statement::\n\nI am filing an income tax return with the CRA for the very first time.";

}  // namespace

// Tests only that the setting for this kind of filing is not blank; the code itself is not checked
// against anything.
bool certificationCodeSet(FilingMethod method) {
  const bool reFile = forReFile(method), t1135 = forT1135(method);
  const char* setting = reFile ? x12::kProductNumXMLReFile : t1135 ? x12::kProductNumT1135 : x12::kProductNumXML;
  if (!trimmed(ui().setting(setting, "")).empty()) return true;
  const char* filing = reFile ? "a ReFILE of an amended return" : t1135 ? "a T1135 filing" : "a NETFILE filing";
  MsgBox(std::string("The agency-issued certification code for ") + filing + " is not set (setting \"" + setting +
         "\"). Filing needs it: the agency refuses a document without it. Nothing was built or sent.");
  return false;
}

void setFilingDesk(FilingDesk* d) { desk() = d; }
FilingDesk* filingDesk() { return desk(); }

// The first test that fails shows its message and ends the gate, so the filer sees one reason at a
// time. An outdated review is reported before leftover items.
bool reviewGatePassed() {
  const Taxpayer& t = engine().current();
  if (!t.returnReviewed) {
    MsgBox("You haven't reviewed your tax return after the latest change.\nPlease first use the menu Tax Return > Review "
           "Tax Return.");
    return false;
  }
  if (!t.reviewDone) {
    MsgBox("There are Errors or unticked Review items.\nPlease first use the menu Tax Return > Review Tax Return.");
    return false;
  }
  // The review's notice that the return is mailed was read and ticked: the
  // agency takes such a return on paper only.
  if (review::mailedOnly(t.index)) {
    MsgBox("The review found that this return is not eligible to NETFILE. Print it with File > Print Return for "
           "Mailing and mail it to CRA.");
    return false;
  }
  return true;
}

void output_netfileXML(FilingMethod method) {
  WorkBook& wb = thisWorkBook();
  if (!wb.inReview && !reviewGatePassed()) return;
  if (!wb.inReview && !certificationCodeSet(method)) return;
  // A ReFILE method stops here with the prompts page open, and its Agree carries on through
  // reFilePromptsAgreed. In review mode this entry does nothing for ReFILE.
  if (forReFile(method)) {
    if (!wb.inReview && desk())
      desk()->showUploadPage("refile/prompts.htm", true, method,
                             "Please review ReFILE terms and applicable CRA survey questions.");
    return;
  }
  output_netfileXML0(method);
}

void output_netfileXML0(FilingMethod method) {
  WorkBook& wb = thisWorkBook();
  // Both values are read by later steps: output_netfileXML1 opens its result windows only while
  // errorno is 0, and sendToCRA1 takes its method from netfileMethod.
  wb.errorno = 0;
  wb.netfileMethod = codeOf(method);
  // Asked again because reFilePromptsAgreed enters the road at this step. The function returns
  // nothing, so errorno carries the failure.
  if (!wb.inReview && !certificationCodeSet(method)) {
    wb.errorno = 1;
    return;
  }
  // File methods and the review need no terms from the agency and go directly to the build.
  if (!sends(method) || wb.inReview) return output_netfileXML1(method);
  // Every road that sends comes here: after an answer that left the
  // receipt unknown, none sends again without the filer's word.
  if (!askAfterUnknownReceipt(method)) return;
  const char* question = method == FilingMethod::T1135Send ? kSendingQuestionT1135 : kSendingQuestionT1;
  if (ui().alert("", question, AlertButtons::YesNo) != AlertAnswer::Yes) return;
  FilingDesk* d = desk();
  if (!d) {
    MsgBox("The program cannot reach the agency's filing services.");
    return;
  }
  const std::string path = helpDir() + (method == FilingMethod::ReFileSend ? "wservice/soapReFileTerm.xml" : "wservice/soapTerm.xml");
  const Doc request = readTemplate(path, false);
  if (!request) {
    MsgBox("Failed to read term file " + path + "\n");
    return;
  }
  ui().status("Loading term and conditions from CRA...");
  d->answer().SoapReceivedOK = true;
  d->showWait("Sending tax return to CRA...");
  // On success the wait window stays up after this returns, since the answer arrives later. On
  // false no answer will come, so it is taken down here.
  if (!d->sendTerms(method, xmlDocToString(request.get()))) {
    d->hideWait();
    ui().status("");
  }
}

void output_netfileXML1(FilingMethod method) {
  WorkBook& wb = thisWorkBook();
  std::string requestFile;
  if (!wb.inReview) {
    if (!sends(method)) {
      ui().status("Enter file name for your netfile");
      const std::optional<std::string> chosen = ui().savePanel(homeFolder(), "", "WS");
      // A cancelled panel and an empty name both end the filing before any document is built.
      if (!chosen || chosen->empty()) {
        ui().status("");
        return;
      }
      requestFile = *chosen;
    }
    ui().status("Generating netfile...");
    wb.setGV(0, requestFile);
  }
  // The path is empty for a sending method and in review. The result is read from errorno below.
  buildFilingDocuments(method, requestFile);
  if (!wb.inReview && wb.errorno == 0) {
    if (method == FilingMethod::ReturnFile || method == FilingMethod::ReFileFile) {
      if (desk()) desk()->showResultSheet(true, idText("first_name") + " " + idText("last_name"), requestFile);
    } else if (method == FilingMethod::T1135File) {
      if (desk()) desk()->showResultSheet(false, "form T1135", requestFile);
    } else if (desk()) {
      desk()->hideWait();
      desk()->showUploadPage(method == FilingMethod::ReFileSend ? "wservice/ReFileTerms.htm" : "wservice/terms.htm", false, method, "");
    }
  }
  ui().status("");
}

void output_netfileXML2(FilingMethod) {
  if (desk()) {
    desk()->hideWait();
    desk()->showResultPage();
  }
}

// Only the presence of the two ids counts, not their values. True means the prompts were accepted;
// the filing may still have stopped in a later step.
bool reFilePromptsAgreed(FilingMethod method, const std::map<std::string, std::string>& ticked) {
  if (!ticked.count("wish") || !ticked.count("correct")) return false;
  thisWorkBook().checkBoxes = ticked;
  // The page's own method: the work book's is the last filing's until the
  // road starts this one.
  output_netfileXML0(method);
  return true;
}

void sendToCRA(int agreement) {
  WorkBook& wb = thisWorkBook();
  wb.agreementIndicator = agreement;
  wb.firstTimeFiler = 0;
  // The answer is the button's index: 0 is "No" and is stored as 2, 2 is "Yes" and is stored as 1.
  // "Yes" sends nothing yet, as fullNameEntered continues once the names are in. Cancel leaves
  // firstTimeFiler at 0 and ends here.
  switch (ui().alertChoice3("First Time Filer", kFirstTimeFiler, "No", "Cancel", "Yes")) {
    case 0:
      wb.firstTimeFiler = 2;
      return sendToCRA1();
    case 2:
      wb.firstTimeFiler = 1;
      if (desk()) desk()->showFullNameSheet();
      return;
    default:
      return;
  }
}

// The given and second names may be empty. The names are stored before sendToCRA1, which reads
// them from the work book.
bool fullNameEntered(const std::string& given, const std::string& second, const std::string& family) {
  if (trimmed(family).empty()) {
    MsgBox("You must enter Family Name.");
    return false;
  }
  WorkBook& wb = thisWorkBook();
  wb.soapFirstName = trimmed(given);
  wb.soapSecondName = trimmed(second);
  wb.soapFamilyName = trimmed(family);
  sendToCRA1();
  return true;
}

void sendToCRA1() {
  WorkBook& wb = thisWorkBook();
  FilingDesk* d = desk();
  // Only a road of a method that sends comes here; a code kept by no road
  // sends nothing.
  const auto method = static_cast<FilingMethod>(wb.netfileMethod);
  if (!d || !sends(method) || !requestElement()) return;
  // These calls address the request's children by position, so they rely on the element order of
  // the envelope template. A birth date of 1980, 3 and 7 becomes "1980-03-07".
  setSoapValue(0, idText("SIN"));
  setSoapValue(1, padded(wholeNumber("DOB_year"), 4) + "-" + padded(wholeNumber("DOB_month"), 2) + "-" +
                      padded(wholeNumber("DOB_day"), 2));
  setSoapValue(2, std::to_string(2019));
  setSoapValue(3, std::to_string(wb.agreementIndicator));
  setSoapValue(4, std::to_string(wb.firstTimeFiler));
  if (wb.firstTimeFiler == 1) {
    addSoapValue("comm", "GivenName", wb.soapFirstName);
    addSoapValue("t1rq", "SecondName", wb.soapSecondName);
    addSoapValue("comm", "FamilyName", wb.soapFamilyName);
  }
  // Inserting a child can shift the ones after it, so this follows the calls that set values by
  // position.
  insertSoapValue("comm", "OriginatingIP", kExternalIP, 4);
  // The request holds the SIN and the whole return: it is never written out.
  const std::string request = xmlDocToString(documentSlots().target.get());
  ui().status("Sending tax return to CRA...");
  d->showWait("Sending tax return to CRA...");
  if (!d->sendFiling(method, request)) {
    d->hideWait();
    ui().status("");
  }
}

}  // namespace ledger::netfile
