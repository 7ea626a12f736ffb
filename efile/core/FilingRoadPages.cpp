/*
 * Fills HTML templates of the help folder and writes the results out as user pages. filledHelpPage
 * drives this: it reads a template, hands the text to the caller's fill function and writes what
 * comes back. withBodyContent replaces a whole body, for instance with the text of termsPageBody
 * or resultPageBody, while promptsPage parses the page and clears the style of chosen spans.
 * currentResultNotice gathers from the current return the data that resultPageBody takes as its
 * notice.
 */
#include "efile/core/FilingRoadPages.h"

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "base/HtmlText.h"
#include "efile/core/NetfileXml.h"
#include "engine/cascade/Access.h"
#include "engine/field/Limits.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Helpers.h"
#include "engine/model/Taxpayer.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Platform.h"
#include "review/core/ReFile.h"

namespace ledger::netfile {
namespace {

// Changes bytes one for one, so a position found in the result also holds in the original text;
// withBodyContent depends on that. The unsigned char parameter is needed because std::tolower is
// undefined for most negative values.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string link(const std::string& address, const char* id, const char* text) {
  std::string a = "<a href='" + htmlText(address) + "' target='_blank'";
  if (*id) a += std::string(" id='") + id + "'";
  return a + ">" + text + "</a>";
}

// A refund takes precedence over a balance owing, and amounts of zero or less count as neither.
// Both amount texts close the div without opening it, so a return path that uses one must put the
// opening div in front.
std::string noticeOf(const ResultNotice& n) {
  const bool refund = n.refund > 0;
  const bool balance = !refund && n.balanceOwing > 0;
  const std::string& site = n.site;
  const std::string refundText =
      "<strong>Want to get your refund faster? Sign up for " +
      link(site + "/en/revenue-agency/services/about-canada-revenue-agency-cra/direct-deposit.html", "directDeposit",
           "direct deposit") +
      ".</strong></div>";
  const std::string balanceText =
      "<strong>Owe money? " +
      link(site + "/en/revenue-agency/services/e-services/payment-save-time-pay-online.html", "payNow", "Pay now") +
      " or " +
      link(site + "/en/revenue-agency/services/tax/individuals/topics/about-your-tax-return/making-payments-individuals/"
                  "payment-arrangements.html",
           "", "arrange to pay") +
      " it later.</strong></div>";
  if (n.emailGiven) {
    // Leaves its div and strong elements open; each return below closes them.
    const std::string opening =
        "<div style='border:1px solid lightgreen'><strong>You provided your email address. Don't forget to sign up "
        "for " +
        link(site + "/en/revenue-agency/services/e-services/e-services-individuals/account-individuals.html",
             "myAccount", "My Account");
    if (refund) return opening + "</strong><br><br>" + refundText;
    if (balance) return opening + ".</strong><br><br>" + balanceText;
    return opening + ".</strong><br>" + "</div><br>";
  }
  if (refund) return "<div style='border:1px solid lightgreen'>" + refundText;
  if (balance) return "<div style='border:1px solid lightgreen'>" + balanceText;
  return {};
}

std::string idText(const char* field) {
  FormBase* type = engine().current().form("ID");
  const FormData* id = type ? type->copy(0) : nullptr;
  const FieldData* f = id ? id->field(field) : nullptr;
  return f ? valueOf(f).str() : std::string();
}

struct HtmlDocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

bool isElement(const xmlNode* n, const char* name) {
  return n->type == XML_ELEMENT_NODE && xmlStrcasecmp(n->name, BAD_CAST name) == 0;
}

// xmlGetProp returns an allocated string that the caller must free, so it is copied first. A
// missing attribute and an empty one both give an empty string.
std::string attribute(xmlNode* n, const char* name) {
  xmlChar* v = xmlGetProp(n, BAD_CAST name);
  std::string out = v ? reinterpret_cast<const char*>(v) : "";
  xmlFree(v);
  return out;
}

// The page's span elements in document order.
void spans(xmlNode* n, std::vector<xmlNode*>& out) {
  for (; n; n = n->next) {
    if (isElement(n, "span")) out.push_back(n);
    spans(n->children, out);
  }
}

}  // namespace

std::optional<std::string> withBodyContent(const std::string& page, const std::string& content) {
  const std::string low = lower(page);
  std::size_t open = low.find("<body");
  while (open != std::string::npos) {
    // The character after the tag name must end it, so an element whose name merely starts with
    // "body" is passed over and the search goes on.
    const char next = open + 5 < low.size() ? low[open + 5] : '\0';
    if (next == '>' || std::isspace(static_cast<unsigned char>(next))) break;
    open = low.find("<body", open + 5);
  }
  if (open == std::string::npos) return std::nullopt;
  const std::size_t start = low.find('>', open);
  if (start == std::string::npos) return std::nullopt;
  // The template's own opening tag stays, with its attributes, as does everything from the closing
  // tag on. Without a closing tag the rest of the old page is dropped and a closing tag is added.
  const std::size_t end = low.find("</body", start);
  return page.substr(0, start + 1) + content + (end == std::string::npos ? "</body>" : page.substr(end));
}

std::string termsPageBody(const SoapAnswer& a) {
  return "<p><strong>Terms &amp; Conditions and Privacy Notice</strong></p>\n<p>" + a.termTextEn + "</p>\n<p>" +
         a.termTextFr + "</p>\n";
}

ResultNotice currentResultNotice() {
  ResultNotice n;
  n.emailGiven = !idText("email_address").empty();
  n.refund = getFieldValue("line48400", "T1").num();
  n.balanceOwing = getFieldValue("line48500", "T1").num();
  // noticeOf appends paths that begin with a slash, so trailing slashes are cut from the address
  // below.
  const std::string site = ui().setting(kAgencySiteSetting, kDefaultAgencySite);
  // Links are made of web addresses only; a site set to anything else is not used.
  n.site = isWebAddress(site) ? site : kDefaultAgencySite;
  while (!n.site.empty() && n.site.back() == '/') n.site.pop_back();
  return n;
}

std::string resultPageBody(const SoapAnswer& a, const ResultNotice& notice) {
  std::string out;
  // Any type other than the three named ones, an empty one included, is shown as a system error.
  // Only a confirmation gets the notice and the code.
  const std::string& type = a.SoapResponseType;
  if (type == "Confirmation") {
    out = noticeOf(notice) + "<p><strong>Confirmation</strong></p>";
    if (!a.ConfirmationCode.empty()) out += "<p>Confirmation code: " + htmlText(a.ConfirmationCode) + "</p>";
  } else if (type == "ProcessingError") {
    out = "<p><strong>Processing Error</strong></p>\n";
  } else if (type == "Rejection") {
    out = "<p><strong>Rejection</strong></p>\n";
  } else {
    out = "<p><strong>System Error</strong></p>\n";
  }
  out += "<p>" + a.soapMsgTextEn + "</p>\n<p>" + a.soapMsgTextFr + "</p>\n";
  for (std::size_t k = 0; k < kErrorSlots; ++k) {
    // Slots are tested one by one, so a gap doesn't hide later errors; a slot without a code is
    // left out even if it holds a message.
    if (a.errorCode[k].empty()) continue;
    out += "<p><br><br>Error code: " + a.errorCode[k] + "\n" + a.errorMsgEn[k] + "\n" + a.errorMsgFr[k] + "</p>\n";
  }
  return out;
}

std::set<std::string> promptSpansShown(const std::vector<std::string>& spanIds,
                                       const std::function<bool(const std::string&)>& changed) {
  static const std::set<std::string> kQuestions = {"line24500", "line208", "line129", "line31600", "line33099"};
  std::set<std::string> shown;
  // Once false, this holds back later "noQuestion" spans, while question spans are still tested.
  // With the order line208, noQuestion, line129 and only line129 changed, both noQuestion and
  // line129 are shown.
  bool noQuestionYet = true;
  for (const std::string& id : spanIds) {
    if (id == "noQuestion") {
      if (noQuestionYet) {
        shown.insert(id);
        noQuestionYet = false;
      }
    } else if (kQuestions.count(id) && changed(id)) {
      shown.insert(id);
      noQuestionYet = false;
    }
  }
  return shown;
}

bool promptLineChanged(const std::string& spanId) {
  // The ids here must match kQuestions in promptSpansShown: an id missing here counts as
  // unchanged, so its span would never be shown. One differing line is enough: if line31600 is 500
  // both times but line31800 went from 0 to 200, the answer is true.
  static const std::map<std::string, std::vector<std::string>> kLines = {
      {"line24500", {"line24500"}},
      {"line208", {"line20800"}},
      {"line129", {"line12900"}},
      {"line31600", {"line31600", "line31800"}},
      {"line33099", {"line33099", "line33199"}},
  };
  const auto it = kLines.find(spanId);
  if (it == kLines.end()) return false;
  for (const std::string& line : it->second) {
    const double filed = leadingNumber(review::getFieldValue4ReFile(line, "T1"));
    if (filed != getFieldValue(line, "T1").num()) return true;
  }
  return false;
}

std::optional<std::string> promptsPage(const std::string& page) {
  std::unique_ptr<xmlDoc, HtmlDocFree> doc(
      htmlReadMemory(page.data(), static_cast<int>(page.size()), "prompts.htm", "UTF-8",
                     HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING));
  if (!doc) return std::nullopt;
  // These pointers belong to doc and are valid only while it lives. The ids list runs parallel,
  // with an empty entry for a span without an id, so index k means the same span in both.
  std::vector<xmlNode*> found;
  spans(xmlDocGetRootElement(doc.get()), found);
  std::vector<std::string> ids;
  for (xmlNode* s : found) ids.push_back(attribute(s, "id"));
  const std::set<std::string> shown = promptSpansShown(ids, promptLineChanged);
  for (std::size_t k = 0; k < found.size(); ++k)
    if (!ids[k].empty() && shown.count(ids[k])) xmlSetProp(found[k], BAD_CAST "style", BAD_CAST "");
  xmlChar* text = nullptr;
  int size = 0;
  htmlDocDumpMemoryFormat(doc.get(), &text, &size, 0);
  if (!text) return std::nullopt;
  std::string out(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
  xmlFree(text);
  return out;
}

std::string filledHelpPage(const std::string& name,
                           const std::function<std::optional<std::string>(const std::string&)>& fill) {
  std::string page;
  if (readRegularFile(helpDir() + name, kMaxPageBytes, page) != FileRefusal::None) {
    MsgBox("The page " + name + " of the help folder can't be read.");
    return {};
  }
  const std::optional<std::string> filled = fill(page);
  if (!filled) {
    MsgBox("The page " + name + " of the help folder has no body to fill.");
    return {};
  }
  // The last slash splits folder from file: "a/b.htm" is written as "b.htm" in "a", a plain
  // "b.htm" in "pages".
  const std::size_t slash = name.rfind('/');
  std::string reason;
  const std::string path = writeUserPage(slash == std::string::npos ? std::string("pages") : name.substr(0, slash),
                                         slash == std::string::npos ? name : name.substr(slash + 1), *filled, &reason);
  if (path.empty()) {
    MsgBox("The page " + name + " can't be written to the program's folder." + (reason.empty() ? "" : " " + reason));
    return {};
  }
  return path;
}

}  // namespace ledger::netfile
