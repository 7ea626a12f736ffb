/*
 * Turns the agency's reply to a terms request or a filing into the texts and codes of a
 * SoapAnswer, or into a message saying why it was refused. processResponse checks the bytes,
 * parses them, walks from envelope to body to operation to answer element, and fills a fresh
 * object that replaces the old one only at the end. A confirmation goes on to applyConfirmation,
 * which updates the current taxpayer and saves the file. A refused reply to a filing leaves a note
 * in the return, which askAfterUnknownReceipt reads before another send and a later answer of the
 * agency clears.
 */
#include "efile/core/SoapAnswer.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "base/HtmlText.h"
#include "efile/core/NetfileXml.h"
#include "engine/field/Limits.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "review/core/ReviewClock.h"
#include "storage/TaxFileWriter.h"
#include "storage/WorkBook.h"

namespace ledger::netfile {
namespace {

// This is the local name: libxml2 keeps a declared namespace prefix apart from it, so the
// comparisons below hold whatever prefix the agency uses. A null node gives an empty name.
std::string nameOf(const xmlNode* n) {
  return n && n->name ? reinterpret_cast<const char*>(n->name) : std::string();
}

std::string contentOf(const xmlNode* n) {
  // libxml2 returns a newly allocated copy of the text of the node and its descendants, which the
  // caller must release with xmlFree. It is copied into the string first, and null becomes empty
  // text.
  xmlChar* c = xmlNodeGetContent(n);
  std::string out = c ? reinterpret_cast<const char*>(c) : "";
  xmlFree(c);
  return out;
}

// The element children of a node, in order: the answer's parts are taken by
// position, and a comment between them is not a part.
std::vector<const xmlNode*> elements(const xmlNode* n) {
  std::vector<const xmlNode*> out;
  // A null node gives an empty list, so callers can test the size alone before they index.
  for (const xmlNode* c = n ? n->children : nullptr; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) out.push_back(c);
  return out;
}

// Why an answer could not be read; empty while it can.
struct Fault {
  std::string what;
  // The text doubles as the failure mark, so whoever reports a fault must give a reason that is
  // not empty.
  bool failed() const { return !what.empty(); }
};

// A message or terms block: the first paragraph, then further paragraphs and
// links, each after a blank line.
bool blockText(const xmlNode* block, std::string& out, Fault& fault, const char* which) {
  const std::vector<const xmlNode*> parts = elements(block);
  if (!block || parts.empty()) {
    fault.what = std::string("it lacks the ") + which + " text";
    return false;
  }
  // The first part is assigned and the rest are appended, so whatever `out` held before is
  // dropped. Each text taken from the answer is escaped, which leaves the tags added here as the
  // only intended markup.
  out = escapedForPage(contentOf(parts[0]));
  for (std::size_t k = 1; k < parts.size(); ++k) {
    out += "<br><br>";
    if (nameOf(parts[k]) == "Hyperlink") {
      // A link's parts go by position: the first element child is the text shown, the second the
      // address.
      const std::vector<const xmlNode*> link = elements(parts[k]);
      if (link.size() < 2) {
        fault.what = "a link in it lacks its text or address";
        return false;
      }
      const std::string text = escapedForPage(contentOf(link[0]));
      const std::string address = contentOf(link[1]);
      // An address of another scheme, such as javascript:, never becomes a link; the reader then
      // sees the text alone.
      if (isWebAddress(address))
        out += "<a href='" + escapedForPage(address) + "' target='_blank'>" + text + "</a>\n";
      else
        out += text;
    } else {
      out += escapedForPage(contentOf(parts[k]));
    }
  }
  return true;
}

// The message blocks and errors of an answer element (setSoapFields).
bool soapFields(const xmlNode* a, SoapAnswer& s, Fault& fault) {
  // The element's name also decides its layout. A confirmation is code, English block, French
  // block; the other kinds start with the English block and may end with errors.
  s.SoapResponseType = nameOf(a);
  const bool confirmation = s.SoapResponseType == "Confirmation";
  const std::vector<const xmlNode*> parts = elements(a);
  std::size_t at = 0;
  if (confirmation) {
    if (parts.empty()) {
      fault.what = "it lacks the confirmation code";
      return false;
    }
    // A code holding an element is no code: the answer is then no filing.
    s.ConfirmationCode = leafText(parts[at++]).value_or("");
  }
  // When the parts have run out, null is passed on, and blockText reports the missing language
  // instead of reading past the end.
  if (!blockText(at < parts.size() ? parts[at] : nullptr, s.soapMsgTextEn, fault, "English")) return false;
  ++at;
  if (!blockText(at < parts.size() ? parts[at] : nullptr, s.soapMsgTextFr, fault, "French")) return false;
  ++at;
  if (confirmation) return true;
  // Part and slot advance together: without a code in front, the blocks are parts 0 and 1, so the
  // error in part 2 fills slot 0. Errors beyond kErrorSlots are left out without making the answer
  // unreadable.
  for (std::size_t slot = 0; at < parts.size() && slot < kErrorSlots; ++at, ++slot) {
    const std::vector<const xmlNode*> error = elements(parts[at]);
    if (error.size() < 3) {
      fault.what = "an error in it lacks its code or texts";
      return false;
    }
    const std::optional<std::string> code = leafText(error[0]);
    if (!code) {
      fault.what = "an error code in it holds other elements";
      return false;
    }
    s.errorCode[slot] = escapedForPage(*code);
    // Texts are appended, which relies on the slots starting empty, as they do in a fresh
    // SoapAnswer. Even the first text gets the break before it.
    for (const xmlNode* t : elements(error[1])) s.errorMsgEn[slot] += "<br><br>" + escapedForPage(contentOf(t));
    for (const xmlNode* t : elements(error[2])) s.errorMsgFr[slot] += "<br><br>" + escapedForPage(contentOf(t));
  }
  return true;
}

// An answer refused. One to the filing came after the return went out
// whole: whatever it is, short of the agency's own answer, the agency may
// well have the return, and filing it again blind could file it twice.
void refused(SoapAnswer& s, Awaited awaited, FilingMethod method, const std::string& message) {
  // The texts are not cleared here, so a caller that has set some, such as the undefined response
  // type, keeps them.
  s.SoapReceivedOK = false;
  if (awaited == Awaited::Filing) return receiptUnknown(method, message);
  MsgBox(message + " Nothing in the return was changed.");
}

void unreadable(SoapAnswer& s, Awaited awaited, FilingMethod method, const std::string& why) {
  s.clearTexts();
  refused(s, awaited, method, "The agency's answer could not be read: " + why + ".");
}

// Calls `fn` once for each form type, not for each copy; empty places in the list are skipped, and
// a caller that needs the copies loops over them itself.
template <class Fn>
void eachCopy(Taxpayer& t, Fn fn) {
  for (std::size_t k = 0; k < t.allForms.count(); ++k)
    if (FormBase* type = t.allForms.objectAtIndex(k)) fn(*type);
}

// Keeps copy 0 of the form as text in delFormData4ReFile. It must run after that field has been
// cleared for all forms, or the clearing would wipe the snapshot. A form or copy that does not
// exist is passed over.
void snapshot(Taxpayer& t, const char* form) {
  FormBase* type = t.form(form);
  if (!type) return;
  if (const FormData* copy = type->copy(0)) type->delFormData4ReFile = "1=" + xmlByFormData(*copy);
}

}  // namespace

// The text starts with a space because it is joined directly to the sentence that reports the
// answer.
std::string mayHaveReceived(FilingMethod netfileMethod) {
  const std::string what = forT1135(netfileMethod) ? "T1135" : "return";
  return " The " + what + " was sent, so the agency may have received it. Before you file it again, find out whether "
         "it was received: look for it in the agency's My Account, or call the agency. The " + what +
         " is not marked as filed.";
}

// Each of the three kinds of filing has its own note, so an unsettled T1135 does not hold up the
// return. The T1135 test comes first and wins over the re-file test. The reference lets callers
// read, set or clear the note in place.
std::string& receiptUnknownOf(Taxpayer& t, FilingMethod netfileMethod) {
  if (forT1135(netfileMethod)) return t.T1135ReceiptUnknown;
  return forReFile(netfileMethod) ? t.ReFileReceiptUnknown : t.NetfileReceiptUnknown;
}

void receiptUnknown(FilingMethod netfileMethod, const std::string& earlierAnswer) {
  MsgBox(earlierAnswer + mayHaveReceived(netfileMethod));
  // A method that sends nothing gets the message only, and no note is kept.
  if (!sends(netfileMethod)) return;
  // Kept as a confirmation is kept: in the return, and saved at once, so
  // that neither a later session nor another copy of the file sends it
  // again without asking.
  receiptUnknownOf(engine().current(), netfileMethod) = review::today().text() + "\n" + earlierAnswer;
  WorkBook& book = thisWorkBook();
  // Marked unsaved before the save, so that a true value afterwards can only come from the save
  // itself.
  book.saved = false;
  book.saveTaxFile();
  if (!book.saved)
    MsgBox("Save the tax return to keep the note that the agency may have received it: without it, the program "
           "cannot ask before the return is sent again.");
}

// True means the sending may go on: either no note is kept for this kind of filing, or the user
// chose to send again.
bool askAfterUnknownReceipt(FilingMethod netfileMethod) {
  const std::string& kept = receiptUnknownOf(engine().current(), netfileMethod);
  if (kept.empty()) return true;
  // The note is the date, a line break, then the earlier message. Only the first break divides
  // them, so breaks inside the message survive; a note with no break is taken as a date alone.
  const std::size_t line = kept.find('\n');
  const std::string date = kept.substr(0, line);
  const std::string earlier = line == std::string::npos ? std::string() : kept.substr(line + 1);
  const std::string what = forT1135(netfileMethod) ? "T1135" : "this return";
  return ui().alert("",
                    "When " + what + " was last sent to the agency (" + date +
                        "), the answer did not say whether the agency received it:\n\n" + earlier +
                        "\n\nThe agency may have received it. Before you send it again, find out whether it was "
                        "received: look for it in the agency's My Account, or call the agency.\n\nSend it again?",
                    AlertButtons::YesNoDefaultNo) == AlertAnswer::Yes;
}

// SoapReceivedOK and T1135Soap are not touched, since they are not texts of an answer.
void SoapAnswer::clearTexts() {
  SoapResponseType.clear();
  termTextEn.clear();
  termTextFr.clear();
  ConfirmationCode.clear();
  soapMsgTextEn.clear();
  soapMsgTextFr.clear();
  for (std::size_t k = 0; k < kErrorSlots; ++k) {
    errorCode[k].clear();
    errorMsgEn[k].clear();
    errorMsgFr[k].clear();
  }
}

// Works on the object in place. The old texts go first, so a refusal at any later step cannot
// leave those of an earlier answer on show.
void SoapAnswer::processResponse(std::string_view answer, FilingMethod netfileMethod, Awaited awaited) {
  clearTexts();
  if (!agencyAnswerFits(answer)) return unreadable(*this, awaited, netfileMethod, "it is larger than an answer can be");
  if (!isUtf8(answer)) return unreadable(*this, awaited, netfileMethod, "it is not UTF-8 text");
  // libxml2's memory parser takes the length as an int, so a larger size could not be passed to it
  // unchanged.
  if (answer.size() > static_cast<std::size_t>(INT32_MAX)) return unreadable(*this, awaited, netfileMethod, "it is too large");
  bool entities = false;
  std::string refusal;
  const Doc doc = readAgencyXml(answer, "UTF-8", entities, refusal);
  // Tested ahead of the general refusal and the missing root, so that the user is told the most
  // specific reason.
  if (entities) return unreadable(*this, awaited, netfileMethod, "it declares entities, which no answer of the agency does");
  if (!refusal.empty()) return unreadable(*this, awaited, netfileMethod, refusal);
  // The root and the nodes reached from it belong to `doc`, which therefore has to live until the
  // last text has been copied out.
  xmlNode* envelope = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
  if (!envelope) return unreadable(*this, awaited, netfileMethod, "it is not well-formed XML");

  const EnvelopeParts parts = envelopeParts(envelope);
  if (parts.stray) return refused(*this, awaited, netfileMethod, "Unexpected soap response root element type: " + nameOf(parts.stray));
  if (!parts.body) return unreadable(*this, awaited, netfileMethod, "it lacks the body");
  const xmlNode* body = parts.body;
  // An answer is one answer: one body holding one operation holding one
  // answer element. A second of any of them could say the opposite of the
  // first, so neither is taken.
  if (parts.more) return unreadable(*this, awaited, netfileMethod, "it holds more than one answer");

  const std::vector<const xmlNode*> ops = elements(body);
  if (ops.empty()) return refused(*this, awaited, netfileMethod, "Unrecognized response type.");
  if (ops.size() > 1) return unreadable(*this, awaited, netfileMethod, "it holds more than one answer");
  const xmlNode* op = ops[0];
  const std::string opName = nameOf(op);

  SoapAnswer next;
  Fault fault;
  if (opName == "TermsAndConditionsResponse" || opName == "FileReturnResponse") {
    const std::vector<const xmlNode*> inner = elements(op);
    if (inner.empty()) return unreadable(*this, awaited, netfileMethod, "it lacks the answer");
    if (inner.size() > 1) return unreadable(*this, awaited, netfileMethod, "it holds more than one answer");
    const xmlNode* a = inner[0];
    const std::string type = nameOf(a);
    const bool terms = opName == "TermsAndConditionsResponse";
    // SystemError is accepted under both operations; the other types belong to one of them only.
    const bool known = type == "SystemError" || (terms ? type == "TermsAndConditions"
                                                       : type == "Confirmation" || type == "ProcessingError" ||
                                                             type == "Rejection");
    if (!known) {
      SoapResponseType = type;
      return refused(*this, awaited, netfileMethod, "Undefined soap response type: " + type);
    }
    // An answer counts only as the answer to the request that was sent: a
    // confirmation to the terms request files nothing, terms to the filing
    // request are no terms the filer agreed to.
    if (terms != (awaited == Awaited::Terms)) {
      const std::string sent = awaited == Awaited::Terms ? "terms request" : "filing of the return";
      const std::string got = terms ? "an answer to the terms request" : "an answer to a filing";
      return refused(*this, awaited, netfileMethod,
                     "The agency answered the " + sent + " with " + got + " (" + type +
                         "), which is no answer to what was sent. Nothing was taken from it.");
    }
    if (type == "TermsAndConditions") {
      next.SoapResponseType = type;
      const std::vector<const xmlNode*> blocks = elements(a);
      if (blockText(blocks.empty() ? nullptr : blocks[0], next.termTextEn, fault, "English"))
        blockText(blocks.size() < 2 ? nullptr : blocks[1], next.termTextFr, fault, "French");
    } else {
      // The result can be ignored because a failure also fills `fault`, which is checked once for
      // both branches below.
      soapFields(a, next, fault);
    }
  } else if (opName == "Fault") {
    // The parts of a fault go by position too: the second one holds the readable text.
    const std::vector<const xmlNode*> faultParts = elements(op);
    if (faultParts.size() < 2) return unreadable(*this, awaited, netfileMethod, "the fault lacks its text");
    return refused(*this, awaited, netfileMethod, "Soap fault: " + contentOf(faultParts[1]));
  } else {
    return refused(*this, awaited, netfileMethod, "Unrecognized response type.");
  }
  if (fault.failed()) return unreadable(*this, awaited, netfileMethod, fault.what);
  // A filing without its confirmation number is not a filing.
  if (next.SoapResponseType == "Confirmation" && !isConfirmationCode(next.ConfirmationCode)) {
    clearTexts();
    return refused(*this, awaited, netfileMethod, "The agency's answer held no confirmation number.");
  }

  // The whole answer was read: only now do its texts replace the last ones.
  next.SoapReceivedOK = SoapReceivedOK;
  // The new object would otherwise bring its own initial values for these flags, and the move
  // below would overwrite the current ones.
  next.T1135Soap = T1135Soap;
  *this = std::move(next);
  if (SoapResponseType == "Confirmation") return applyConfirmation(answer, netfileMethod);
  // The agency's own answer to the filing, with its codes: it says what
  // became of the return, which is no longer unknown.
  if (awaited == Awaited::Filing && sends(netfileMethod)) {
    std::string& unknown = receiptUnknownOf(engine().current(), netfileMethod);
    // The file is marked unsaved only if there was a note to drop, so an ordinary rejection does
    // not make the return look changed.
    if (!unknown.empty()) {
      unknown.clear();
      thisWorkBook().saved = false;
    }
  }
}

void applyConfirmation(std::string_view answer, FilingMethod netfileMethod) {
  Engine& e = engine();
  Taxpayer& t = e.current();
  // This must be worked out before the answer is stored further down, since an empty stored answer
  // is what marks the first filing of its kind. Only then is the re-file tracking reset, to count
  // changes from what was just filed.
  const bool firstOfKind = (netfileMethod == FilingMethod::ReturnSend && t.NetfileXML.empty()) ||
                           (netfileMethod == FilingMethod::ReFileSend && t.ReFileXML.empty());
  if (firstOfKind) {
    eachCopy(t, [](FormBase& type) {
      type.delFormData4ReFile.clear();
      for (FormData* copy : type.formDatas) {
        copy->add4ReFile = false;
        copy->fields4ReFile.clear();
      }
    });
    snapshot(t, "ID");
    snapshot(t, "T1");
    if (e.taxpayerNumber == 2) {
      // With two taxpayers the indexes are 0 and 1, so 1 minus the current one is the other: 1 - 0
      // = 1 and 1 - 1 = 0. That person's forms carry separate spouse_ marks, which restart as
      // well.
      eachCopy(e.taxpayer(1 - e.currTaxpayer), [](FormBase& type) {
        type.spouse_delFormData4ReFile.clear();
        for (FormData* copy : type.formDatas) {
          copy->spouse_add4ReFile = false;
          copy->spouse_fields4ReFile.clear();
        }
      });
    }
  }
  if (netfileMethod == FilingMethod::ReturnSend) t.NetfileXML = std::string(answer);
  if (netfileMethod == FilingMethod::ReFileSend) t.ReFileXML = std::string(answer);
  if (sends(netfileMethod)) receiptUnknownOf(t, netfileMethod).clear();

  const std::string today = review::today().text();
  // Remembered here and put back after the dates are written, so that recording the filing does
  // not alter the review state.
  const bool reviewed = t.returnReviewed, done = t.reviewDone, barcode = t.barcodeReviewDone;
  FormBase* idType = t.form("ID");
  FormData* id = idType ? idType->copy(0) : nullptr;
  WorkBook& book = thisWorkBook();
  // Picks the one date field to fill. With `filed` empty, today goes there. With `filed` and
  // `amended` both filled, today goes into `refiled`, replacing an earlier date. With `filed`
  // filled but `amended` empty, no date is written.
  auto date = [&](const char* filed, const char* amended, const char* refiled) {
    FieldData* first = id ? id->field(filed) : nullptr;
    if (!first) return;
    FieldData* target = nullptr;
    if (valueOf(first).empty()) {
      target = first;
    } else if (FieldData* a = id->field(amended); a && !valueOf(a).empty()) {
      target = id->field(refiled);
    }
    if (!target) return;
    setValueOf(target, today);
    book.saved = false;
  };
  if (forT1135(netfileMethod))
    date("T1135Netfiled", "T1135Amended", "T1135ReNetfiled");
  else
    date("returnNetfiled", "returnAmended", "returnReNetfiled");
  // Put back before the save below, so the file holds the flags as they were.
  t.returnReviewed = reviewed;
  t.reviewDone = done;
  t.barcodeReviewDone = barcode;

  ui().status("Save the tax return with Netfile result.");
  book.saveTaxFile();
  ui().status("");
  if (!book.saved) MsgBox("The return was filed; save it to keep the confirmation.");
}

// Only the tested copy is trimmed; the code kept in the answer retains any surrounding blanks.
bool isConfirmationCode(const std::string& code) {
  return agencyCode(trim(code), "", kMaxConfirmationCodeLength);
}

bool isWebAddress(std::string_view address) {
  auto starts = [&](std::string_view scheme) {
    // The scheme alone is not an address: at least one character must follow it. Letter case is
    // ignored for ASCII letters, so an upper-case scheme passes too.
    if (address.size() <= scheme.size()) return false;
    for (std::size_t k = 0; k < scheme.size(); ++k) {
      char c = address[k];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != scheme[k]) return false;
    }
    return true;
  };
  return starts("http://") || starts("https://");
}

std::string escapedForPage(std::string_view text) { return htmlText(text); }

// Reads one character per round, by its lead byte; empty input passes.
bool isUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    unsigned cp;
    // Lead bytes C0 and C1 could only spell ASCII in two bytes, and those above F4 would exceed
    // U+10FFFF, so both ranges fall through to the refusal.
    if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07; }
    else return false;
    // Refuses a character cut off by the end of the text, before its missing bytes are read.
    if (i + len > n) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits. For E2 82 AC the value goes from 2 to 2 * 64 + 2 =
      // 130, then to 130 * 64 + 44 = 8364, the euro sign U+20AC.
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Refuses values written longer than needed, surrogates and values past the Unicode range: E0
    // 80 80 gives 0, below 0x800, and ED A0 80 gives D800. Two-byte characters need no test, as C2
    // 80 already gives 0x80.
    if ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += len;
  }
  return true;
}

}  // namespace ledger::netfile
