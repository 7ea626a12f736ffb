// The province a Canadian postal code belongs to, from its first letter
// (and, for the north, its first three characters).
#include <cctype>
#include <string>

#include "engine/Helpers.h"

namespace ledger {

std::string provinceOfPostalCode(const std::string& postal) {
  if (postal.empty()) return {};
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(postal[0])));
  switch (first) {
    case 'A': return "NL";
    case 'B': return "NS";
    case 'C': return "PE";
    case 'E': return "NB";
    case 'G': case 'H': case 'J': return "QC";
    case 'K': case 'L': case 'M': case 'N': case 'P': return "ON";
    case 'R': return "MB";
    case 'S': return "SK";
    case 'T': return "AB";
    case 'V': return "BC";
    case 'Y': return "YT";
    case 'X': {
      const std::string p = upperCased(postal.substr(0, 3));
      if (p == "X0A" || p == "X0B" || p == "X0C") return "NU";
      if (p == "X0E" || p == "X0G" || p == "X1A") return "NT";
      return {};
    }
    default: return {};
  }
}

bool postalCodeInProvince(const std::string& prefix, const std::string& code) {
  const std::string p = provinceOfPostalCode(prefix);
  return !p.empty() && p == code;
}

}  // namespace ledger
