/*
 * Adds up credit amounts read from RC269 and from fixed lists of T1 lines, and names the fields
 * that sum depends on. Both functions walk the same two lists, so a line added to a list reaches
 * the sum and its declared sources together.
 */
#include "forms/common/OwnCreditAmounts.h"

#include "forms/common/LineReads.h"

namespace ledger {

using namespace lines;

namespace {

// The spouse's credit amounts that reduce what the spouse can transfer.
constexpr const char* kSpouseCreditLines[] = {
    "line30000", "line30800", "line31000", "line31200", "line31217", "line31220", "line31240",
    "line31260", "line31285", "line31270", "line31300", "line32300"};
constexpr const char* kQuebecCreditLines[] = {"line31205", "line31210", "line31215"};

}  // namespace

double ownCreditAmounts() {
  double sum = amount("line51200", "RC269");
  for (const char* line : kSpouseCreditLines) sum += amount(line, "T1");
  if (quebec())
    for (const char* line : kQuebecCreditLines) sum += amount(line, "T1");
  return sum;
}

std::vector<std::string> ownCreditSources() {
  std::vector<std::string> sources;
  for (const char* line : kSpouseCreditLines) sources.push_back(std::string("T1+") + line);
  // Declared for every residence, though the sum reads these lines only when `quebec()` holds.
  for (const char* line : kQuebecCreditLines) sources.push_back(std::string("T1+") + line);
  sources.insert(sources.end(), {"ID+dec31_province_internal", "RC269+line51200"});
  return sources;
}

}  // namespace ledger
