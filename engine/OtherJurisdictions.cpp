/*
 * Decides whether a province's forms take part in a return, and records and restores the state
 * those forms started with. A form's jurisdiction comes from its name; the residence on the ID
 * form and the entries on T2203 then settle whether it takes part. keepStartingState must run
 * before the comparison and the restoring, because a slot without a record counts as having
 * started empty. Only copy 0 is recorded and put back.
 */
#include "engine/OtherJurisdictions.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/Access.h"
#include "engine/Engine.h"
#include "engine/FieldData.h"
#include "engine/FormBase.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"

namespace ledger {

namespace {

// T2203's line of a jurisdiction (lineFromProvMJ), kept once made: the
// provincial filter of every store asks it.
const std::string& lineOfJurisdiction(std::string_view j) {
  constexpr int kLetters = 26;
  static std::string kept[kLetters * kLetters];
  static bool made[kLetters * kLetters] = {};
  const bool letters = j.size() == 2 && j[0] >= 'A' && j[0] <= 'Z' && j[1] >= 'A' && j[1] <= 'Z';
  static const std::string none;  // every code of the table is two capitals
  if (!letters) return none;
  // Two capitals give one index: "AB" is 0 * 26 + 1 = 1, "ON" is 14 * 26 + 13 = 377.
  const int k = (j[0] - 'A') * kLetters + (j[1] - 'A');
  // A separate flag, so that an empty answer is also kept and not asked for again.
  if (!made[k]) {
    kept[k] = lineFromProvMJ(std::string(j));
    made[k] = true;
  }
  return kept[k];
}

// A field's place in the kept start-up state, or nullptr when it was empty.
const FieldData::Held* atStart(const FormBase& type, std::uint32_t slot) {
  const auto& kept = type.startingState;
  auto it = std::lower_bound(kept.begin(), kept.end(), slot,
                             [](const auto& entry, std::uint32_t s) { return entry.first < s; });
  return it != kept.end() && it->first == slot ? &it->second : nullptr;
}

}  // namespace

// The view points into the type's own formName, so it must not outlive the type or a change of
// that name.
std::string_view jurisdictionOfForm(const FormBase& type) {
  const std::string& name = type.formName;
  if (type.formType != "P" || name.size() < 2 || endsWith(name, "MJ")) return {};
  return std::string_view(name).substr(0, 2);
}

bool jurisdictionOnT2203(std::string_view j, int ret) {
  FormBase* t2203 = findForm("T2203", ret);
  FormData* c0 = t2203 ? t2203->copy(0) : nullptr;
  if (!c0) return false;
  // While internalField is set, the deferred form's internal fields and sources are not set up
  // yet; the column entry alone decides.
  if (!t2203->internalField) {
    if (FieldData* f = c0->field(lineOfJurisdiction(j)); f && f->fieldValue().num() != 0) return true;
  }
  std::string column = "column2_";
  column += j;
  FieldData* col = c0->field(column);
  return col && !col->dispValue.empty();
}

// A form of no jurisdiction, or of the residence's, gives false without consulting T2203.
bool takesNoPart(const Taxpayer& t, const FormBase& type) {
  const std::string_view j = jurisdictionOfForm(type);
  if (j.empty()) return false;
  const FieldData* residence = findField("dec31_province", "ID", std::string("0"), std::to_string(t.index));
  if (residence && residence->value == j) return false;
  return !jurisdictionOnT2203(j, t.index);
}

void keepStartingState() {
  for (auto& t : engine().taxpayers) {
    std::unordered_set<FormBase*> seen;
    for (FormBase* type : t->allForms.values()) {
      // One type may be listed under several names; it is recorded once.
      if (!type || !seen.insert(type).second) continue;
      type->startingState.clear();
      const FormData* c0 = type->copy(0);
      if (jurisdictionOfForm(*type).empty() || !c0) continue;
      for (const FieldData* f : c0->fields())
        if (!f->value.empty() || !f->dispValue.empty() || f->numValue != 0)
          type->startingState.emplace_back(f->declaration().slot, f->held());
      // atStart searches by halves and would miss entries left out of slot order.
      std::sort(type->startingState.begin(), type->startingState.end(),
                [](const auto& a, const auto& b) { return a.first < b.first; });
    }
  }
}

bool standsAsAtStart(const FormBase& type) {
  // Further copies have no record to compare with.
  if (type.formDatas.size() > 1) return false;
  const FormData* c0 = type.copy(0);
  if (!c0) return true;
  for (const FieldData* f : c0->fields()) {
    const FieldData::Held* start = atStart(type, f->declaration().slot);
    const bool same = start ? f->dispValue == start->dispValue && f->numValue == start->numValue
                            : f->dispValue.empty() && f->numValue == 0;
    if (!same) return false;
  }
  return true;
}

void putBackStartingState(FormBase& type) {
  FormData* c0 = type.copy(0);
  if (!c0) return;
  static const FieldData::Held kEmpty;
  for (FieldData* f : c0->fields()) {
    const FieldData::Held* start = atStart(type, f->declaration().slot);
    const FieldData::Held& back = start ? *start : kEmpty;
    // Fields already as recorded are not written again.
    if (f->value != back.value || f->dispValue != back.dispValue || f->numValue != back.numValue ||
        f->roundValue != back.roundValue)
      f->putBack(back);
  }
}

}  // namespace ledger
