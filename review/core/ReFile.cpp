// Last filed values, and the two changes a re-filed return may not make.
#include "review/core/ReFile.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cctype>

#include "engine/cascade/Access.h"
#include "engine/field/FieldTypes.h"
#include "engine/field/Value.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldAccess.h"
#include "engine/model/FormBase.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"
#include "review/core/ReviewChecks.h"
#include "review/core/ReviewList.h"
#include "review/core/ReviewReads.h"
#include "storage/ReFileFormat.h"

namespace ledger::review {

namespace {

// The fallback when no filed value exists: "0" for the five numeric types listed, an empty string
// for other types and for a field that findField does not know. getFieldValue4ReFile uses it both
// for an empty snapshot and for a snapshot with no element of that name.
std::string noValue(const std::string& field, const std::string& form) {
  FieldData* f = findField(field, form);
  if (!f) return "";
  switch (fieldTypeOf(f)) {
    case kMoney:
    case kNumber:
    case kYear:
    case kMonth:
    case kDay:
      return "0";
    default:
      return "";
  }
}

// With ',' as the separator "1,234.50" becomes "1234.50", which filed() can then read as one
// number. The unsigned char casts keep tolower defined for characters above 127.
std::string withoutGroupSeparators(std::string value) {
  const char sep = static_cast<char>(std::tolower(static_cast<unsigned char>(engine().groupSep)));
  value.erase(std::remove_if(value.begin(), value.end(),
                             [sep](char c) { return std::tolower(static_cast<unsigned char>(c)) == sep; }),
              value.end());
  return value;
}

}  // namespace

std::string getFieldValue4ReFile(const std::string& field, const std::string& form) {
  FormBase* type = findForm(form, engine().currTaxpayer);
  const std::string snapshot = type ? type->delFormData4ReFile : std::string();
  if (snapshot.empty()) return noValue(field, form);
  // Only the text after the first '=' is XML, so the '=' signs of its attributes stay in it. A
  // snapshot without any '=' hands the parser an empty string.
  const std::size_t eq = snapshot.find('=');
  const std::string xml = eq == std::string::npos ? std::string() : snapshot.substr(eq + 1);

  const XmlDocPtr doc = refile::readSnapshot(xml);
  xmlNode* root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
  if (!root) {
    MsgBox("Failed to parse change log data for " + form + "\n");
    return "";
  }
  // The loop runs on after a match, so the last element of a repeated name wins. An element with
  // no name attribute ends the search at once with a message and an empty result.
  bool found = false;
  std::string value;
  for (xmlNode* child = root->children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    xmlChar* name = xmlGetProp(child, BAD_CAST "name");
    if (!name) {
      MsgBox("Failed to locate field name for " + form + "\n");
      return "";
    }
    const bool match = field == reinterpret_cast<const char*>(name);
    // xmlGetProp returns a copy the caller owns; freeing it before the mismatch test covers both
    // paths.
    xmlFree(name);
    if (!match) continue;
    xmlChar* content = xmlNodeGetContent(child);
    value = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    found = true;
  }
  if (!found) return noValue(field, form);
  return withoutGroupSeparators(value);
}

namespace {

double filed(const std::string& field, const std::string& form) {
  return leadingNumber(getFieldValue4ReFile(field, form));
}

bool EPSReFileNewcomer() {
  // Filed and current entry dates must all be zero to pass: a filed month of 5 raises the Error
  // even when the user has since cleared it.
  if (filed("entry_month", "ID") != 0 || filed("entry_day", "ID") != 0 || amount("ID", "entry_month") != 0 ||
      amount("ID", "entry_day") != 0)
    add_review_list("You cannot use ReFile to change tax return for a newcomer to Canada.", kError, "entry_month",
                    "ID");
  return true;
}

bool EPSReFileSplitPension() {
  // The lines are compared separately, so two changed lines give two Errors.
  for (const char* line : {"line11600", "line21000"})
    if (filed(line, "T1") != amount("T1", line))
      add_review_list("You cannot use ReFile to change the elected split-pension amount.", kError, line, "T1");
  return true;
}

constexpr ReviewCheck kChecks[] = {
    {"EPSReFileNewcomer", &EPSReFileNewcomer},
    {"EPSReFileSplitPension", &EPSReFileSplitPension},
};

}  // namespace

std::span<const ReviewCheck> refileChecks() { return kChecks; }

}  // namespace ledger::review
