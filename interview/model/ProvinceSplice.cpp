// The province of residence's pages in the walk: the slot after "Init
// Province" holds the topic page of that province's list.

#include <array>
#include <utility>

#include "engine/cascade/Access.h"
#include "engine/model/Engine.h"
#include "engine/model/Taxpayer.h"
#include "interview/model/CallbackBodies.h"
#include "interview/model/CallbackSupport.h"
#include "interview/model/InterviewPages.h"
#include "interview/model/InterviewTables.h"

namespace ledger::interview {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kProvinceNames = {{
    {"Alberta", "AB"},
    {"British Columbia", "BC"},
    {"Manitoba", "MB"},
    {"New Brunswick", "NB"},
    {"Newfoundland and Labrador", "NL"},
    {"Nova Scotia", "NS"},
    {"Northwest Territories", "NT"},
    {"Nunavut", "NU"},
    {"Ontario", "ON"},
    {"Prince Edward Island", "PE"},
    {"Quebec", "QC"},
    {"Saskatchewan", "SK"},
    {"Yukon Territory", "YT"},
    {"Multiple Jurisdiction", "MJ"},
}};

}  // namespace

std::string getProvince() {
  const std::string value = cb::fieldOf("dec31_province", "ID").text();
  for (const auto& [name, code] : kProvinceNames)
    if (value == name) return std::string(code);
  return value;
}

void linkProvPages(const std::string& province, int position, int ret) {
  if (province.empty()) return;
  Engine& e = engine();
  if (ret < 0 || ret >= static_cast<int>(e.taxpayers.size())) return;
  InterviewPages* root = e.taxpayer(ret).interviewPages.get();
  if (!root || position < 0 || position >= static_cast<int>(root->children.count())) return;
  const InterviewPages::PageList* list = root->provincePages(province);
  // No page list for it (more than one jurisdiction, a text that is no
  // code): the slot goes back to the empty page the walk passes over.
  std::shared_ptr<InterviewPages> topic =
      list && list->count() > 0 ? list->objectAtIndex(0) : root->emptySlot;
  if (!topic) return;
  const auto at = static_cast<std::size_t>(position);
  root->children.removeObjectAtIndex(at);
  root->children.setObject(topic, std::string(kProvinceSlotKey), at);
  topic->currIndex = position;
}

namespace body {

bool I4mn35(const CallArg&) { return getProvince().empty(); }

bool I4mn36(const CallArg& arg) {
  const int slot = arg.page ? arg.page->currIndex + 1 : 0;
  if (!arg.page) return false;
  linkProvPages(getProvince(), slot, 0);
  linkProvPages(getProvince(), slot, 1);
  return false;
}

}  // namespace body
}  // namespace ledger::interview
