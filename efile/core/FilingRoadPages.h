#pragma once
// The pages of the filing windows, filled by the program before they are
// shown: the terms page with the agency's terms, the ReFILE prompts page with
// the questions of the lines that changed since the return was filed, and the
// result page with the agency's answer. The agency's texts come already
// escaped from the answer reading (SoapAnswer); what is taken here raw is
// escaped here. The filled pages go to the user's folder, never beside their
// templates.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "efile/core/SoapAnswer.h"

namespace ledger::netfile {

// The page with the content of its first "body" element replaced;
// nullopt when it has none.
std::optional<std::string> withBodyContent(const std::string& page, const std::string& content);

// The terms page's content: its heading, then the English and the French terms.
std::string termsPageBody(const SoapAnswer& answer);

// What the confirmation notice of the result page depends on.
struct ResultNotice {
  bool emailGiven = false;
  double refund = 0;       // T1 line 48400
  double balanceOwing = 0; // T1 line 48500
  std::string site;        // the agency's web site, "https://host"
};
// The notice of the current return (form "ID", T1 and the site setting).
ResultNotice currentResultNotice();
// The result page's content for the last answer.
std::string resultPageBody(const SoapAnswer& answer, const ResultNotice& notice);

// The setting that names the agency's web site of the result page's links.
inline constexpr const char* kAgencySiteSetting = "AgencyWebSite";
inline constexpr const char* kDefaultAgencySite = "https://www.canada.ca";

// The ids of the prompts page's spans to show, from the ids of its spans in
// document order: a question's span when its line changed (`changed` is asked
// with the span's id), "noQuestion" when no question span before it is shown.
std::set<std::string> promptSpansShown(const std::vector<std::string>& spanIds,
                                       const std::function<bool(const std::string&)>& changed);
// True when a question span's line (or its second line) differs from the
// value it had when the return was last filed.
bool promptLineChanged(const std::string& spanId);
// The prompts page with the spans of promptSpansShown shown (their "style"
// emptied); nullopt when the page cannot be read as HTML.
std::optional<std::string> promptsPage(const std::string& page);

// Reads the page `name` of the help folder, lets `fill` change it, and writes
// the result under the same name into the user's folder: the path written, or
// "" (with a message) when the page can't be read, filled or written.
std::string filledHelpPage(const std::string& name,
                           const std::function<std::optional<std::string>(const std::string&)>& fill);

}  // namespace ledger::netfile
