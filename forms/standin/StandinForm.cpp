#include "forms/standin/StandinForm.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/FieldAccess.h"

namespace ledger {

namespace {

// The rows of each form, in table order, indexed once.
const std::unordered_map<std::string_view, std::vector<StandinField>>& byForm() {
  static const auto index = [] {
    std::unordered_map<std::string_view, std::vector<StandinField>> map;
    // The keys are views that do not copy the rows' form names, so that text must live as long as
    // the index.
    for (const StandinField& row : allStandinFields()) map[row.form].push_back(row);
    return map;
  }();
  return index;
}

void declareStandinFields(FormData& copy) {
  for (const StandinField& f : standinFields(copy.formName())) {
    copy.new_field(f.name, f.type, f.subType, f.dec, f.def);
    FieldData* field = copy.field(f.name);
    if (!field) continue;
    if (f.label) labelOf(field) = f.label;
    showOf(field) = f.show;
  }
}

}  // namespace

std::span<const StandinField> standinFields(const std::string& formName) {
  const auto& map = byForm();
  auto it = map.find(formName);
  // The span points into the static index, which stays unchanged once built; a form without rows
  // gets an empty span.
  return it == map.end() ? std::span<const StandinField>{} : it->second;
}

void FormStandin::add_fields() {
  FormData::add_fields();
  declareStandinFields(*this);
}

void FormStandinChild::add_fields() {
  FormData::add_fields();
  declareStandinFields(*this);
}

bool standinShows(const std::string& formName, const std::string& fieldName) {
  for (const StandinField& f : standinFields(formName))
    if (fieldName == f.name) return f.shown;
  // A field without a row counts as shown; among rows of one name the first decides.
  return true;
}

bool isStandin(const FormBase& form) {
  return dynamic_cast<const FormStandins*>(&form) || dynamic_cast<const FormStandinChilds*>(&form);
}

}  // namespace ledger
