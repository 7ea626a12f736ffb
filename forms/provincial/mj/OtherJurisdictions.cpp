#include "forms/provincial/mj/OtherJurisdictions.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/cascade/Access.h"
#include "engine/field/FastReadCheck.h"
#include "engine/memory/Bytes.h"
#include "engine/model/FieldData.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/FormFrame.h"
#include "engine/model/FormList.h"
#include "engine/model/JurisdictionNames.h"
#include "engine/model/Taxpayer.h"
#include "engine/model/Text.h"
#include "forms/common/IndustryCodes.h"
#include "forms/provincial/mj/ProvincialSheets.h"

namespace ledger {

namespace {

constexpr int kLetters = 26;

// A jurisdiction code's place in the tables below, -1 for a code that is
// not two capitals (none of the table's).
int codeIndex(std::string_view j) {
  const bool letters = j.size() == 2 && j[0] >= 'A' && j[0] <= 'Z' && j[1] >= 'A' && j[1] <= 'Z';
  return letters ? (j[0] - 'A') * kLetters + (j[1] - 'A') : -1;
}

// T2203's two fields of a jurisdiction, their names kept once made: the
// provincial filter of every store asks them.
struct JurisdictionNames {
  std::string line;    // lineFromProvMJ
  std::string column;  // "column2_" + code
  std::string column3;  // "column3_" + code
  bool made = false;
};

const JurisdictionNames* namesOfJurisdiction(std::string_view j) {
  static JurisdictionNames kept[kLetters * kLetters];
  const int k = codeIndex(j);
  if (k < 0) return nullptr;
  JurisdictionNames& n = kept[k];
  if (!n.made) {
    n.line = lineFromProvMJ(std::string(j));
    n.column = "column2_" + std::string(j);
    n.column3 = "column3_" + std::string(j);
    n.made = true;
  }
  return &n;
}

}  // namespace

namespace {

// A form of a return (T2203, ID), kept while the return's forms stay as they
// were when it was found (a version of a dictionary is never another's, so a
// return made again at the same place finds it anew). The filter counts the
// changes to the fields of the types found (`Watch`: their place among the
// types it reads).
template <const char* Name, int Watch>
FormBase* keptFormOf(int ret) {
  const Taxpayer* owner = FormFrame::returnAt(ret);
  if (!owner) return nullptr;
  struct Kept {
    const Taxpayer* owner = nullptr;
    std::uint64_t version = 0;
    FormBase* type = nullptr;
  };
  static Kept kept[2];
  if (ret >= 2) return findForm(Name, ret);
  Kept& k = kept[ret];
  if (k.owner != owner || k.version != owner->allForms.version()) {
    k = {owner, owner->allForms.version(), findForm(Name, ret)};
    detail::filterInputTypes[Watch + ret] = k.type;
    filterInputsChanged();
  }
  if constexpr (kCheckFastReads) checkFastRead(k.type == findForm(Name, ret), "kept form", Name);
  return k.type;
}

constexpr char kT2203[] = "T2203";
constexpr char kID[] = "ID";
FormBase* t2203Of(int ret) { return keptFormOf<kT2203, 2>(ret); }

// The shown texts of T2203's column 2 and the amounts of the jurisdiction's
// line and columns, read through the places kept for its names.
struct OnT2203 {
  double line = 0, column2 = 0, column3 = 0;
  bool column2Shown = false;
};

bool onT2203(std::string_view j, int ret, OnT2203& out) {
  FormBase* t2203 = t2203Of(ret);
  FormData* c0 = t2203 ? t2203->copy(0) : nullptr;
  if (!c0) return false;
  const int k = codeIndex(j);
  if (k < 0) return false;  // every code of the table is two capitals
  // The places of a jurisdiction's fields, found once for T2203's table.
  static FormData::NamePlace lineAt[kLetters * kLetters], columnAt[kLetters * kLetters],
      column3At[kLetters * kLetters];
  const JurisdictionNames& names = *namesOfJurisdiction(j);
  if (!t2203->internalField)
    if (FieldData* f = c0->field(names.line, lineAt[k])) out.line = f->fieldValue().num();
  if (FieldData* col = c0->field(names.column, columnAt[k])) {
    out.column2 = col->fieldValue().num();
    out.column2Shown = !col->dispValue().empty();
  }
  if (FieldData* col = c0->field(names.column3, column3At[k])) out.column3 = col->fieldValue().num();
  return true;
}

// A field's place in the kept start-up state, or nullptr when it was empty.
const FieldData::Held* atStart(const FormBase& type, std::uint32_t slot) {
  const auto& kept = type.startingState;
  auto it = std::lower_bound(kept.begin(), kept.end(), slot,
                             [](const auto& entry, std::uint32_t s) { return entry.first < s; });
  return it != kept.end() && it->first == slot ? &it->second : nullptr;
}

}  // namespace

namespace {

// The provincial forms whose names carry no jurisdiction code.
struct NamedApart {
  std::string_view form;
  std::string_view code;
};
constexpr NamedApart kNamedApart[] = {
    {"T89", "AB"},   // Alberta stock savings plan tax credit
    {"T224", "NS"},  // Nova Scotia venture capital tax credit
    {"T225", "NS"},  // Nova Scotia innovation equity tax credit
    // the credits claimed against the province's tax, and T1129
    {"T1231", "BC"},
    {"T1241", "MB"},
    {"T1256", "MB"},
    {"T12561", "MB"},
    {"T12562", "MB"},
    {"T1258", "NB"},
    {"T1285", "NS"},
    {"T1272", "NL"},
    {"T1297", "NL"},
    {"T1129", "NL"},
};

// Every such name is a "T" and two to five digits, and those of five or six
// characters are "T1" and digits: the federal forms a cascade reaches most
// ("T2209", "T2036", "T2204", ...) are passed by their length and first two
// letters alone.
constexpr bool mayBeNamedApart(std::string_view name) {
  const std::size_t n = name.size();
  return n >= 3 && n <= 6 && name[0] == 'T' && (n < 5 || name[1] == '1');
}
static_assert([] {
  for (const NamedApart& f : kNamedApart)
    if (!mayBeNamedApart(f.form)) return false;
  return true;
}());

std::string_view namedApart(std::string_view name) {
  if (!mayBeNamedApart(name)) return {};
  for (const NamedApart& f : kNamedApart)
    if (sameName(f.form, name)) return f.code;  // compared inline: most differ in length
  return {};
}

}  // namespace

std::string_view jurisdictionOfForm(std::string_view name, std::string_view kind) {
  const std::size_t n = name.size();
  const bool provincial = kind.size() == 1 && kind[0] == 'P';
  const bool none = !provincial || n < 2 || (name[n - 2] == 'M' && name[n - 1] == 'J');
  if constexpr (kCheckFastReads)
    checkFastRead(none == (kind != "P" || n < 2 || endsWith(std::string(name), "MJ")), "jurisdiction of a form",
                  std::string(name));
  if (!none) return name.substr(0, 2);
  return provincial ? std::string_view() : namedApart(name);
}

std::string_view jurisdictionOfForm(const FormBase& type) {
  return jurisdictionOfForm(std::string_view(type.formName), std::string_view(type.formType));
}

bool servesMultipleJurisdictions(std::string_view name, std::string_view kind) {
  const std::size_t n = name.size();
  if (kind.size() == 1 && kind[0] == 'P') return n >= 2 && name[n - 2] == 'M' && name[n - 1] == 'J';
  return n == 5 && sameName(name, "T2203");
}

bool servesMultipleJurisdictions(const FormBase& type) {
  return servesMultipleJurisdictions(std::string_view(type.formName), std::string_view(type.formType));
}

namespace {
std::string_view groupOfForm(std::string_view name, std::string_view kind) {
  if (servesMultipleJurisdictions(name, kind)) return kMultipleJurisdictionGroup;
  return jurisdictionOfForm(name, kind);
}
}  // namespace

namespace {

// The return whose multiple-jurisdiction forms are being worked out whole:
// they follow their sources meanwhile, whatever the return shows.
int followingWhole = -1;

// Whether a form serving only a multiple-jurisdiction return is in use in
// the catalogue.
bool multipleJurisdictionFormInUse(const formlist& list) {
  for (int i = 0; i < list.iFormcount; ++i)
    if (list.getFormUsed(i) && servesMultipleJurisdictions(list.getForm(i), list.getFormType(i))) return true;
  return false;
}

// The codes of T2203's allocation lines.
constexpr std::string_view kAllocationCodes[] = {"NL", "PE", "NS", "NB", "QC", "ON", "MB",
                                            "SK", "AB", "BC", "YT", "NT", "NU", "NR"};
constexpr std::size_t kAllocationCodeCount = std::size(kAllocationCodes);

// A column entry: shown (an entered 0 included) or an amount.
bool columnEntered(const FieldData* f) { return f && (!f->dispValue().empty() || f->numValue != 0); }

// Whether T2203's copy shows an entry in column 2 or 3 of any jurisdiction.
// The filter asks it of nearly every change: the columns' places are found
// once for the copy's declarations (a name has one place in every copy of
// its form, and declarations live as long as the process), again whenever
// the declarations name more fields; each ask reads the fields the copy
// holds at those places now.
bool anyColumnEntered(const FormData& t2203) {
  constexpr std::uint32_t kNone = ~std::uint32_t{0};
  struct Places {
    const DeclTable* table = nullptr;
    std::size_t names = 0;
    std::array<std::uint32_t, 2 * kAllocationCodeCount> slots{};
  };
  static Places kept;
  const DeclTable* table = t2203.fieldDecls();
  if (!table) return false;  // a copy with no field shows no entry
  const std::size_t names = declaredNames(*table);
  if (kept.table != table || kept.names != names) {
    kept.table = table;
    kept.names = names;
    for (std::size_t c = 0; c < kAllocationCodeCount; ++c) {
      const JurisdictionNames& n = *namesOfJurisdiction(kAllocationCodes[c]);
      std::uint32_t slot = 0;
      kept.slots[2 * c] = findSlot(*table, n.column, slot) ? slot : kNone;
      kept.slots[2 * c + 1] = findSlot(*table, n.column3, slot) ? slot : kNone;
    }
  }
  const std::vector<FieldData*>& places = t2203.fieldPlaces();
  bool entered = false;
  for (const std::uint32_t slot : kept.slots)
    if (slot < places.size() && columnEntered(places[slot])) {
      entered = true;
      break;
    }
  if constexpr (kCheckFastReads) {
    bool plain = false;
    for (const std::string_view code : kAllocationCodes) {
      const JurisdictionNames& n = *namesOfJurisdiction(code);
      plain = plain || columnEntered(t2203.field(n.column)) || columnEntered(t2203.field(n.column3));
    }
    checkFastRead(entered == plain, "column entry by its place", "T2203");
  }
  return entered;
}

// Whether a form serving only a multiple-jurisdiction return is in use in
// the return's catalogue, kept while the catalogue's marks stand
// (`formlist::marks`, a number no other catalogue's state takes once it has
// been read or marked; a catalogue still at 0 is asked every time).
bool catalogueHasOneInUse(int ret, const Taxpayer& owner) {
  struct Kept {
    const formlist* list = nullptr;
    std::uint64_t marks = 0;
    bool inUse = false;
  };
  static Kept kept[2];
  Kept& k = kept[ret];
  const formlist* list = owner.formList.get();
  if (k.list != list || (list && (k.marks != list->marks || k.marks == 0))) {
    k.list = list;
    k.marks = list ? list->marks : 0;
    k.inUse = list && multipleJurisdictionFormInUse(*list);
  }
  if constexpr (kCheckFastReads)
    checkFastRead(k.inUse == (list && multipleJurisdictionFormInUse(*list)), "kept catalogue answer",
                  "multiple jurisdictions");
  return k.inUse;
}

bool followsNow(int ret) {
  // Only a couple's two returns are ever made.
  if (ret != 0 && ret != 1) return false;
  const Taxpayer* made = FormFrame::returnAt(ret);
  if (!made) return false;
  const Taxpayer& owner = *made;
  if (multipleJurisdictions(ret)) return true;
  if (catalogueHasOneInUse(ret, owner)) return true;
  FormBase* t2203 = t2203Of(ret);
  const FormData* copy = t2203 ? t2203->copy(0) : nullptr;
  return copy && anyColumnEntered(*copy);
}

}  // namespace

bool multipleJurisdictionFormsFollow(int ret) {
  if (FormFrame::clearingUnderWay() || ret == followingWhole) return true;
  return followsNow(ret);
}

MultipleJurisdictionFormsWhole::MultipleJurisdictionFormsWhole(int ret) : saved_(followingWhole) {
  followingWhole = ret;
  filterInputsChanged();
}
MultipleJurisdictionFormsWhole::~MultipleJurisdictionFormsWhole() {
  followingWhole = saved_;
  filterInputsChanged();
}

namespace {

// The places of the fields the filter reads in each watched form type (ID's
// two province fields; T2203's allocation lines and columns 2 and 3), as the
// type's declarations named them when last looked at.
struct Watch {
  const FormBase* type = nullptr;
  const DeclTable* table = nullptr;
  std::size_t names = 0;
  std::vector<bool> reads;  // by place
};
Watch watches[4];

void markRead(Watch& w, std::string_view name) {
  std::uint32_t slot = 0;
  if (findSlot(*w.table, name, slot) && slot < w.reads.size()) w.reads[slot] = true;
}

// Looks at the watched types' declarations again where they are other
// than when last looked at.
void lookAtWatchedTypes() {
  for (int k = 0; k < 4; ++k) {
    Watch& w = watches[k];
    const FormBase* type = detail::filterInputTypes[k];
    const FormData* c0 = type ? type->copy(0) : nullptr;
    const DeclTable* table = c0 ? c0->fieldDecls() : nullptr;
    const std::size_t names = table ? declaredNames(*table) : 0;
    if (w.type == type && w.table == table && w.names == names) continue;
    w.type = type;
    w.table = table;
    w.names = names;
    w.reads.assign(names, false);
    if (!table) continue;
    if (k < 2) {
      markRead(w, "dec31_province");
      markRead(w, "self_employ_province");
    } else {
      for (const std::string_view code : kAllocationCodes) {
        const JurisdictionNames& n = *namesOfJurisdiction(code);
        markRead(w, n.line);
        markRead(w, n.column);
        markRead(w, n.column3);
      }
    }
  }
}


void watchedTypeGone(const FormBase* type) {
  for (Watch& w : watches)
    if (w.type == type) w = Watch{};
}

// Whether field `f` of the watched type at `watched` is known to be none
// the filter reads: of the table looked at, of a name declared then, and
// not marked read.
bool unreadByFilter(int watched, const FieldData& f) {
  const Watch& w = watches[watched];
  const std::uint32_t slot = f.declaration().slot;
  return w.type == f.parent->parent && w.table && f.parent->fieldDecls() == w.table && slot < w.reads.size() &&
         !w.reads[slot];
}

bool groupCalculatesNow(std::string_view group, int ret) {
  if (group == kMultipleJurisdictionGroup) return multipleJurisdictionFormsFollow(ret);
  return jurisdictionCalculates(group, ret);
}

}  // namespace

bool multipleJurisdictions(int ret) {
  FormBase* id = keptFormOf<kID, 0>(ret);
  FormData* c0 = id ? id->copy(0) : nullptr;
  static FormData::NamePlace at[2];
  FormData::NamePlace scratch;
  FieldData* f = c0 ? c0->field("self_employ_province", ret >= 0 && ret < 2 ? at[ret] : scratch) : nullptr;
  return f && f->value() == "MJ";
}

namespace {

// ID's fields the jurisdiction rule reads of return 0 or 1, through the
// places kept for their names.
const FieldData* residenceOn(const FormData* id, int ret) {
  static FormData::NamePlace at[2];
  return id ? id->field("dec31_province", at[ret]) : nullptr;
}
const FieldData* selfEmploymentOn(const FormData* id, int ret) {
  static FormData::NamePlace at[2];
  return id ? id->field("self_employ_province", at[ret]) : nullptr;
}
const FormData* idOf(int ret) {
  FormBase* id = keptFormOf<kID, 0>(ret);
  return id ? id->copy(0) : nullptr;
}
std::string_view textOf(const FieldData* f) { return f ? std::string_view(f->value()) : std::string_view(); }

// The province a return gives on its ID (return 0 or 1, whose ID is `id`),
// else the one its spouse's return gives.
std::string_view givenOn(const FormData* id, int ret) {
  std::string_view province = textOf(residenceOn(id, ret));
  if (province.empty() && FormFrame::isCouple()) province = textOf(residenceOn(idOf(1 - ret), 1 - ret));
  return province;
}

std::string_view givenProvinceOf(int ret) {
  if (ret != 0 && ret != 1) return {};
  return givenOn(idOf(ret), ret);
}

}  // namespace

std::string_view provinceOfReturn(int ret) {
  const std::string_view province = givenProvinceOf(ret);
  return province.empty() ? std::string_view(FormFrame::residenceProvince()) : province;
}

namespace {
// T2203 of return `ret` gives `j` income (its allocation line is not 0) or
// shows an entry in its column 2.
bool takesPartOnT2203(std::string_view j, int ret) {
  OnT2203 on;
  return onT2203(j, ret, on) && (on.line != 0 || on.column2Shown);
}
}  // namespace

bool jurisdictionOnT2203(std::string_view j, int ret) { return multipleJurisdictions(ret) && takesPartOnT2203(j, ret); }

bool multipleJurisdictionFormsApply(std::string_view j, int ret) {
  if (!multipleJurisdictions(ret)) return false;
  OnT2203 on;
  return onT2203(j, ret, on) && (on.column2 + on.column3 != 0 || on.column2Shown);
}

bool jurisdictionCalculates(std::string_view j) { return jurisdictionCalculates(j, FormFrame::returnIndex()); }

bool jurisdictionCalculates(std::string_view j, int ret) {
  if (FormFrame::clearingUnderWay()) {
    const std::vector<std::string>& visited = FormFrame::provincesVisited();
    return std::any_of(visited.begin(), visited.end(), [j](const std::string& p) { return p == j; });
  }
  if (ret != 0 && ret != 1) return sameName(j, provinceOfReturn(ret)) || jurisdictionOnT2203(j, ret);
  // The rule of provinceOfReturn and jurisdictionOnT2203, the return's ID
  // found once for both of its fields.
  const FormData* id = idOf(ret);
  const std::string_view given = givenOn(id, ret);
  if (sameName(j, given.empty() ? std::string_view(FormFrame::residenceProvince()) : given)) return true;
  const FieldData* selfEmployment = selfEmploymentOn(id, ret);
  return selfEmployment && selfEmployment->value() == "MJ" && takesPartOnT2203(j, ret);
}

namespace {
bool takesNoPartIn(const Taxpayer& t, const FormBase& type) {
  if (servesMultipleJurisdictions(type)) return !multipleJurisdictionFormsFollow(t.index);
  const std::string_view j = jurisdictionOfForm(type);
  if (j.empty()) return false;
  const FieldData* residence = findField("dec31_province", "ID", std::string("0"), std::to_string(t.index));
  if (residence && residence->value() == j) return false;
  return !jurisdictionOnT2203(j, t.index);
}
}  // namespace

void keepStartingState() {
  // What copy 0 of one form type holds, gathered here and then kept at its
  // exact size: one allocation per form type.
  std::vector<std::pair<std::uint32_t, FieldData::Held>> held;
  // The walk reads what the start wrote long before (the form types and
  // their fields): what it reads next is asked for ahead.
  constexpr std::size_t kAhead = 8;
  for (int ret = 0; ret < FormFrame::returnCount(); ++ret) {
    const std::vector<FormBase*>& types = FormFrame::returnAt(ret)->allForms.values();
    for (std::size_t k = 0; k < types.size(); ++k) {
      if (k + 2 < types.size() && types[k + 2]) {
        const FormBase& next = *types[k + 2];
        __builtin_prefetch(&next.formName);
        __builtin_prefetch(&next.formType);
        __builtin_prefetch(&next.formDatas);
      }
      FormBase* type = types[k];
      // A form type listed twice is kept twice from the same copy: the same state.
      if (!type) continue;
      type->startingState.clear();
      const FormData* c0 = type->copy(0);
      if (!c0 || recalculationGroup(*type).empty()) continue;
      held.clear();
      // By place, which is the field's declared slot: the state comes out in
      // the order it is kept in, with no declaration read.
      const std::vector<FieldData*>& places = c0->fieldPlaces();
      for (std::size_t slot = 0; slot < places.size(); ++slot) {
        if (slot + kAhead < places.size())
          if (const FieldData* next = places[slot + kAhead]) __builtin_prefetch(&next->numValue);
        const FieldData* f = places[slot];
        if (f && (f->numValue != 0 || !f->value().empty() || !f->dispValue().empty()))
          held.emplace_back(static_cast<std::uint32_t>(slot), f->held());
      }
      if constexpr (kCheckFastReads) {
        for (const FieldData* f : c0->fields())
          checkFastRead(f->declaration().slot < places.size() && places[f->declaration().slot] == f,
                        "a field stands at its declared place", f->fieldName);
        checkFastRead(c0->fields().size() == static_cast<std::size_t>(std::count_if(
                                                 places.begin(), places.end(), [](const FieldData* f) { return f; })),
                      "every field at a place is listed", type->formName);
      }
      type->startingState.assign(std::make_move_iterator(held.begin()), std::make_move_iterator(held.end()));
    }
  }
}

bool standsAsAtStart(const FormBase& type) {
  if (type.formDatas.size() > 1) return false;
  const FormData* c0 = type.copy(0);
  if (!c0) return true;
  for (const FieldData* f : c0->fields()) {
    const FieldData::Held* start = atStart(type, f->declaration().slot);
    const bool same = start ? f->dispValue() == start->dispValue && f->numValue == start->numValue
                            : f->dispValue().empty() && f->numValue == 0;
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
    if (f->value() != back.value || f->dispValue() != back.dispValue || f->numValue != back.numValue ||
        f->roundValue() != back.roundValue)
      f->putBack(back);
  }
}

bool if_self_employ_province(const std::string& code) {
  if (code == "NR") return false;
  if (FormFrame::returnCount() == 0) return false;
  static const char* kStatements[] = {"T2125", "T2042", "T2121", "T1163", "T1164", "T1273", "T1274"};
  Taxpayer& t = FormFrame::returnWorkedOut();
  if (getFieldValue("self_employ_province", "ID").text() != "MJ") return false;
  FieldData* column = findField("column2_" + code, "T2203");
  if (!column || column->dispValue().empty()) return false;
  for (const char* name : kStatements) {
    FormBase* type = t.form(name);
    if (!type) continue;
    for (std::size_t i = 0; i < type->formDatas.size(); ++i) {
      const std::string copy = std::to_string(i);
      if (getFieldValue("netfile", name, copy).text() != "1") continue;
      const std::string postal = getFieldValue("postal_code", name, copy).text();
      if (postal.empty()) continue;
      if (postalCodeInProvince(postal.substr(0, 3), code)) return true;
    }
  }
  return false;
}

void installProvincialRules() {
  JurisdictionRules rules;
  rules.recalculationGroup = groupOfForm;
  rules.groupCalculates = groupCalculatesNow;
  rules.keptGroups = kAllocationCodes;
  rules.lookAgain = lookAtWatchedTypes;
  rules.unread = unreadByFilter;
  rules.typeGone = watchedTypeGone;
  rules.takesNoPart = takesNoPartIn;
  rules.multipleJurisdictionFormsFollow = multipleJurisdictionFormsFollow;
  rules.calculateMultipleJurisdictionForms = calculateMultipleJurisdictionForms;
  rules.allocationCleared = setEveryCreditForm;
  rules.givenProvince = givenProvinceOf;
  rules.keepStartingState = keepStartingState;
  installJurisdictionRules(rules);
  installIdentificationLinks();
}

}  // namespace ledger
