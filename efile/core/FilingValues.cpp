/*
 * Reads single values of the current return through FormDataSFD and formats amounts as text;
 * getProvS2 builds on amount to test a provincial total.
 */
#include "efile/core/FilingValues.h"

#include <string_view>

#include "engine/field/NumberText.h"
#include "engine/model/Engine.h"
#include "forms/common/FilingLines.h"

namespace ledger::filing {

double amount(const char* field, const char* form) { return FormDataSFD::getRoundValue(field, form); }

bool isSet(const char* field, const char* form) { return !FormDataSFD::getStringValue(field, form).empty(); }

std::string money(double value) {
  char text[kFixedTextRoom];
  // Negative zero compares equal to 0, so this replaces it with plain 0.0 before formatting.
  return std::string(text, writeFixed(value == 0 ? 0.0 : value, 2, text));
}

namespace {

struct S2Total {
  const char* province;
  const char* line;
};
constexpr S2Total kS2Totals[] = {
    {"AB", "line9"},  {"BC", "line9"},  {"MB", "line9"},  {"NB", "line9"}, {"NL", "line9"},  {"NS", "line9"},
    {"NT", "line9"},  {"NU", "line10"}, {"ON", "line8"},  {"PE", "line9"}, {"SK", "line10"}, {"YT", "line10"},
};

}  // namespace

bool getProvS2() {
  const std::string& province = engine().currProvince;
  for (const S2Total& t : kS2Totals)
    if (province == t.province) return amount(t.line, province + "(S2)") != 0;
  return false;
}

}  // namespace ledger::filing
