/*
 * Turns a two-letter jurisdiction code into its line name, and tests a form's name against such a
 * code.
 */
#include "engine/model/JurisdictionNames.h"

#include <utility>

namespace ledger {

std::string lineFromProvMJ(const std::string& code) {
  static const std::pair<const char*, const char*> kLines[] = {
      {"NL", "line52100"}, {"PE", "line52110"}, {"NS", "line52120"}, {"NB", "line52130"},
      {"QC", "line52140"}, {"ON", "line52150"}, {"MB", "line52160"}, {"SK", "line52170"},
      {"AB", "line52180"}, {"BC", "line52190"}, {"NT", "line52200"}, {"YT", "line52210"},
      {"NR", "line52220"}, {"NU", "line52230"},
  };
  for (const auto& [c, line] : kLines)
    if (code == c) return line;
  return {};
}

bool namedForJurisdiction(std::string_view formName, std::string_view code) {
  // The size test refuses a code like "ONT"; a name shorter than two letters is compared as it
  // stands, so "T" matches no code.
  if (code.size() != 2 || formName.substr(0, 2) != code) return false;
  return formName != "ABIL" && formName != "ON-WSA";
}

}  // namespace ledger
