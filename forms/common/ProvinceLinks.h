#pragma once
// What the federal forms ask of the provincial and territorial ones: ID when
// the province of residence or the jurisdictions of a return change, and the
// T1 which other jurisdictions take part in a return. The provinces install
// it at start-up (installProvincialRules), as they do the jurisdiction
// rules, so that no federal form names them.

#include <span>
#include <string>
#include <string_view>

namespace ledger {

class Taxpayer;

// The most a jurisdiction's spouse-transfer schedule takes from a spouse of
// 18 or older with no age amount to transfer: its disability amount.
struct SpouseAmountCap {
  const char* form;
  const char* field;
  double (*cap)();
};

struct ProvinceLinks {
  // Puts the current return's forms of jurisdiction `code` in use and takes
  // the other jurisdictions' forms out of use.
  void (*adjustSheets)(const std::string& code) = nullptr;
  // Brings the multiple-jurisdiction forms of return `t` in or out of use as
  // its jurisdictions give them income.
  void (*setMultipleJurisdictionForms)(Taxpayer& t) = nullptr;
  // Puts the other jurisdictions' credit forms of return `t` in or out of
  // use as they take part in the return.
  void (*setCreditForms)(Taxpayer& t) = nullptr;
  // Every jurisdiction's spouse-transfer cap, in the order ID holds them.
  std::span<const SpouseAmountCap> spouseAmountCaps;
  // Whether jurisdiction `code` takes part in return `ret` as one of the
  // jurisdictions of its T2203 (a multiple-jurisdiction return only).
  bool (*jurisdictionOnT2203)(std::string_view code, int ret) = nullptr;
};

void installProvinceLinks(const ProvinceLinks& links);
// What was installed; empty links before (a test's own form set).
const ProvinceLinks& provinceLinks();

}  // namespace ledger
