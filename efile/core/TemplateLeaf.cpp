/*
 * Writes one template value into the output document and lists a review error when its length is
 * outside the leaf's limits, or when it is empty though the leaf asks for it. leafValue tells the
 * two cases apart and words the message; report then reads the leaf's fldLoc to choose the field
 * the error points at. An error does not stop the writing and nothing is returned to the caller.
 */
#include "efile/core/TemplateLeaf.h"

#include "efile/core/NetfileXml.h"
#include "engine/field/Value.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
#include "review/core/ReviewList.h"

namespace ledger::netfile {

namespace {

void report(const xmlNode* leaf, const std::string& message, FormData* own, const std::string& ownForm) {
  const std::string name = attribute(leaf, "name");
  std::string location;
  // Without a fldLoc the error has no field to point at, so a message box names the leaf and
  // nothing is listed.
  if (!attribute(leaf, "fldLoc", location)) {
    MsgBox("Can't find field location in XML file: " + name);
    return;
  }
  // "first_name, ID" names field first_name of form ID, whatever copy is being written;
  // "first_name" alone is looked for in own, or in ownForm when there is no copy.
  const std::size_t comma = location.find(',');
  if (comma != std::string::npos) {
    review::add_review_list1(message, 1, trim(location.substr(0, comma)), trim(location.substr(comma + 1)));
  } else if (own) {
    review::add_review_list2(message, 1, trim(location), *own);
  } else {
    review::add_review_list1(message, 1, trim(location), ownForm);
  }
}

}  // namespace

std::string lengthMessage(const std::string& label, std::size_t length, const std::string& minLen,
                          const std::string& maxLen) {
  return "Invalid field length " + label + ":" + format("%zu", length) + "." +
         "\nThe valid length is between " + minLen + " and " + maxLen + ".";
}

void leafValue(const xmlNode* leaf, xmlNode* out, const std::string& value, const std::string& label,
               FormData* own, const std::string& ownForm) {
  std::string minLen, maxLen, required;
  const bool hasMin = attribute(leaf, "minLen", minLen);
  const bool hasMax = attribute(leaf, "maxLen", maxLen);
  const bool hasRequired = attribute(leaf, "required", required);
  if (!value.empty()) {
    // Written before it is measured, so a value of the wrong length still stands in the document
    // beside its review error.
    addText(out, value);
    const std::size_t n = filedLength(value);
    // Both limits are inclusive and an absent one is not checked: with 2 and 30, lengths 2 and 30
    // pass and 31 is listed.
    const bool shorter = hasMin && static_cast<double>(n) < leadingNumber(minLen);
    const bool longer = hasMax && static_cast<double>(n) > leadingNumber(maxLen);
    if (shorter || longer) report(leaf, lengthMessage(label, n, minLen, maxLen), own, ownForm);
    return;
  }
  // A "C" condition is not evaluated here: any empty value whose required starts with "C" is
  // listed, just as for "M".
  if (!hasRequired || (required != "M" && required.rfind("C", 0) != 0)) return;
  std::string errMsg;
  if (!attribute(leaf, "errMsg", errMsg)) MsgBox("Can't find error message in XML file: " + attribute(leaf, "name"));
  report(leaf, "Mandatory field is missing: " + errMsg, own, ownForm);
}

}  // namespace ledger::netfile
