#pragma once
// The review run: the three chains of checks over the current return, the
// filing-field pass in review mode, the summary and the review marks.

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace ledger::review {

// A whole review of the return being edited.
void review_return();
// The editor's review command: commits the entry being edited and checks
// form ID's marital status, date of birth and province first.
void mnuTaxReturnReviewTaxReturn_Click();

// The three chains; each ends at its first check that answers no.
void EPS();
void EPS_netfile();
void EPS_ReFile();

// The filing-field pass of the filing document builder (for the T1 return,
// or with `t1135` for form T1135), run in review mode; installed by the filing service. It
// lists its findings through add_review_list1 and add_review_list2.
using FilingFieldPass = std::function<void(bool t1135)>;
void setFilingFieldPass(FilingFieldPass pass);

// ---- the chains as data (tests)
std::span<const std::string_view> generalChain();
std::span<const std::string_view> netfileChain();
std::span<const std::string_view> refileChain();
// True when a check of that name is built.
bool checkBuilt(std::string_view name);
// The names of every built check, in no particular order.
std::vector<std::string_view> builtCheckNames();

}  // namespace ledger::review
