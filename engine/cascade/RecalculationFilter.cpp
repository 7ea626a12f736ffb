#include "engine/cascade/RecalculationFilter.h"

#include <array>
#include <string>

#include "engine/field/FastReadCheck.h"
#include "engine/memory/Bytes.h"
#include "engine/model/Engine.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormList.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

namespace detail {
const FormBase* filterInputTypes[4] = {};
}  // namespace detail

namespace {

constexpr int kLetters = 26;
constexpr int kGroups = kLetters * kLetters;

// A group's place in the tables below, -1 for a code that is not two
// capitals (none of the kept ones).
int codeIndex(std::string_view j) {
  const bool letters = j.size() == 2 && j[0] >= 'A' && j[0] <= 'Z' && j[1] >= 'A' && j[1] <= 'Z';
  return letters ? (j[0] - 'A') * kLetters + (j[1] - 'A') : -1;
}

JurisdictionRules installed;
// The jurisdictions whose answers are kept, by their code's place.
std::array<bool, kGroups> keptGroup{};

bool groupCalculatesNow(std::string_view group, int ret) {
  return installed.groupCalculates ? installed.groupCalculates(group, ret) : true;
}

// A province's code is two letters (or none): compared byte by byte here,
// at every ask of the filter, with no call.
bool sameProvince(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() == 2) return a[0] == b[0] && a[1] == b[1];
  return a.empty() || sameName(a, b);
}

// The filter's answers for returns 0 and 1, kept while the count of changes
// to what they read and the engine's settings they read stand as they were
// (`Kept::stands`). A change of either starts a new generation: every
// answer of an older one is worked out anew when next asked.
class KeptAnswers {
 public:
  // Whether the answers of the current generation still stand, starting a
  // new one if not.
  void refresh(const Engine& e) {
    const std::size_t returns = e.taxpayers.size();
    const Taxpayer* first = returns > 0 ? e.taxpayers[0].get() : nullptr;
    const Taxpayer* second = returns > 1 ? e.taxpayers[1].get() : nullptr;
    if (changes_ == detail::filterInputChanges && returns_ == returns && owners_[0] == first &&
        owners_[1] == second && (!first || versions_[0] == first->allForms.version()) &&
        (!second || versions_[1] == second->allForms.version()) && taxpayerNumber_ == e.taxpayerNumber &&
        sameProvince(province_, e.currProvince))
      return;
    changes_ = detail::filterInputChanges;
    returns_ = returns;
    owners_[0] = first;
    owners_[1] = second;
    versions_[0] = first ? first->allForms.version() : 0;
    versions_[1] = second ? second->allForms.version() : 0;
    taxpayerNumber_ = e.taxpayerNumber;
    province_ = e.currProvince;
    if (installed.lookAgain) installed.lookAgain();
    ++generation_;
  }
  // The answer kept for a jurisdiction (its code's place) or, at kGroups,
  // the multiple-jurisdiction forms; those also read the return's
  // catalogue, known by its marks.
  struct Answer {
    std::uint64_t generation = 0;
    const formlist* list = nullptr;
    std::uint64_t marks = 0;
    bool follows = false;
  };
  Answer& at(int ret, int group) { return answers_[ret][group]; }
  std::uint64_t generation() const { return generation_; }

 private:
  std::uint64_t changes_ = 0;
  std::size_t returns_ = 0;
  const Taxpayer* owners_[2] = {};
  std::uint64_t versions_[2] = {};
  int taxpayerNumber_ = 0;
  std::string province_;
  std::uint64_t generation_ = 0;
  Answer answers_[2][kGroups + 1];
};

}  // namespace

void installJurisdictionRules(const JurisdictionRules& rules) {
  installed = rules;
  keptGroup.fill(false);
  for (const std::string_view code : rules.keptGroups)
    if (const int place = codeIndex(code); place >= 0) keptGroup[static_cast<std::size_t>(place)] = true;
  filterInputsChanged();
}

const JurisdictionRules& jurisdictionRules() { return installed; }

std::string_view recalculationGroup(std::string_view name, std::string_view kind) {
  return installed.recalculationGroup ? installed.recalculationGroup(name, kind) : std::string_view();
}

std::string_view recalculationGroup(const FormBase& type) {
  return recalculationGroup(std::string_view(type.formName), std::string_view(type.formType));
}

bool takesNoPart(const Taxpayer& t, const FormBase& type) {
  return installed.takesNoPart && installed.takesNoPart(t, type);
}

std::string_view givenProvince(int ret) {
  return installed.givenProvince ? installed.givenProvince(ret) : std::string_view();
}

void filterTypeGone(const FormBase* type) {
  filterInputsChanged();
  for (const FormBase*& watched : detail::filterInputTypes)
    if (watched == type) watched = nullptr;
  if (installed.typeGone) installed.typeGone(type);
}

void detail::watchedFieldChanged(int watched, const FieldData& f) {
  if (!installed.unread || !installed.unread(watched, f)) ++filterInputChanges;
}

bool groupCalculates(std::string_view group, int ret) {
  const Engine& e = engine();
  // While clearing, the visited provinces decide; a third return is never kept.
  if (e.clearing || (ret != 0 && ret != 1)) return groupCalculatesNow(group, ret);
  const bool mj = group == kMultipleJurisdictionGroup;
  const int place = mj ? kGroups : codeIndex(group);
  if (place < 0 || (!mj && !keptGroup[static_cast<std::size_t>(place)])) return groupCalculatesNow(group, ret);
  static KeptAnswers* kept = new KeptAnswers;  // lives to the end of the process
  kept->refresh(e);
  KeptAnswers::Answer& a = kept->at(ret, place);
  const formlist* list = nullptr;
  std::uint64_t marks = 0;
  if (mj) {
    list = static_cast<std::size_t>(ret) < e.taxpayers.size() ? e.taxpayers[ret]->formList.get() : nullptr;
    marks = list ? list->marks : 0;
    // A catalogue whose marks are 0 has no state to be known by.
    if (list && marks == 0) return groupCalculatesNow(group, ret);
  }
  if (a.generation == kept->generation() && a.list == list && a.marks == marks) {
    if constexpr (kCheckFastReads) checkFastRead(a.follows == groupCalculatesNow(group, ret), "kept filter answer", group);
    return a.follows;
  }
  const bool follows = groupCalculatesNow(group, ret);
  // Worked out under the generation standing now: finding ID or T2203 anew
  // on the way counts a change, and the next ask works it out again.
  a = {kept->generation(), list, marks, follows};
  return follows;
}

}  // namespace ledger
