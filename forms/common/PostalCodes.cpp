// The province a Canadian postal code belongs to, from the postal table the
// program ships with its farm program code lists (forms/common/IndustryCodes.h).
#include <string>

#include "forms/common/IndustryCodes.h"

namespace ledger {

std::string provinceOfPostalCode(const std::string& postal) {
  return industry_code().province_from_postal_code(postal);
}

bool postalCodeInProvince(const std::string& prefix, const std::string& code) {
  return industry_code().postal_code_province_found(prefix, code);
}

}  // namespace ledger
