/*
 * Keeps one program-wide set of links, which installing overwrites whole and readers get by
 * reference.
 */
#include "forms/common/ProvinceLinks.h"

namespace ledger {

namespace {

ProvinceLinks& installed() {
  static ProvinceLinks links;
  return links;
}

}  // namespace

void installProvinceLinks(const ProvinceLinks& links) { installed() = links; }

const ProvinceLinks& provinceLinks() { return installed(); }

}  // namespace ledger
