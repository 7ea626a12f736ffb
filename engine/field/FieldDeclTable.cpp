#include "engine/field/FieldDeclTable.h"

#include "engine/field/FieldDecl.h"
#include "engine/field/SrcFields.h"

#include "engine/field/DeclareCheck.h"
#include "engine/memory/Bytes.h"
#include "engine/memory/KeptLock.h"
#include "engine/memory/WordHash.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <ostream>
#include <unordered_map>
#include <vector>

namespace ledger {

namespace {

struct Registry {
  std::deque<std::string> names;  // keys of `tables`, never moved
  std::unordered_map<std::string_view, std::unique_ptr<DeclTable>> tables;
};

Registry& registry() {
  static Registry* r = new Registry;  // lives to the end of the process, past every field
  return *r;
}

// The number of a declaration's default, kept once for the process; most
// fields have none, whose kept empty text is found once.
std::uint32_t keptDefault(const char* def) {
  if (def && *def) return detail::keptTextNumber(def);
  static const std::uint32_t none = detail::keptTextNumber("");
  return none;
}

bool sameText(std::string_view held, const char* text) {
  return text ? held == text : held.empty();
}

// The page views of every declaration, each kept once for the process.
struct KeptViews {
  std::deque<FieldShow> views;  // never moved: declarations refer to them
  std::unordered_multimap<std::uint64_t, const FieldShow*> byHash;
  // The view kept or found last: a form declares its rows one after the
  // other, most of them shown alike, so most views asked for are this one.
  const FieldShow* last = nullptr;
};

KeptViews& keptViews() {
  static KeptViews* k = new KeptViews;  // lives to the end of the process, past every declaration
  return *k;
}

std::uint64_t viewHash(const FieldShow& v) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto mix = [&h](std::uint64_t w) { h = (h ^ w) * 0x100000001b3ull; };
  for (const void* p : {static_cast<const void*>(v.heading), static_cast<const void*>(v.subheading),
                        static_cast<const void*>(v.choices.data()), static_cast<const void*>(v.group),
                        static_cast<const void*>(v.answer), static_cast<const void*>(v.jurisdiction)})
    mix(reinterpret_cast<std::uintptr_t>(p));
  mix(v.choices.size());
  mix(static_cast<std::uint64_t>(v.column) | std::uint64_t{v.tick} << 8 | std::uint64_t{v.quebecOnly} << 16);
  return h;
}

const FieldShow& keptView(const FieldShow& view) {
  KeptViews& k = keptViews();
  std::lock_guard<KeptLock> hold(keptViewsLock);
  // A view is kept once, so the last one is the one the look-up would find.
  if (k.last && sameView(*k.last, view)) return *k.last;
  const std::uint64_t h = viewHash(view);
  auto [from, to] = k.byHash.equal_range(h);
  for (auto it = from; it != to; ++it)
    if (sameView(*it->second, view)) return *(k.last = it->second);
  const FieldShow& kept = k.views.emplace_back(view);
  k.byHash.emplace(h, &kept);
  k.last = &kept;
  return kept;
}

// The label given again from the literal it was copied from (a form's
// table, declared again for another copy) is that text still: the
// read-only image never changes. Any other text is compared.
bool sameLabel(const FieldDecl& d, const char* label) {
  if (!label) return d.label().empty();
  return label == d.labelAt() || d.label() == label;
}

bool sameDecl(const FieldDecl& d, std::string_view name, const char* def, const char* label,
              const FieldShow& show) {
  return sameName(d.name, name) && sameText(d.defaultValue(), def) && sameLabel(d, label) && sameView(*d.show, show);
}

}  // namespace

DeclTable& declTable(std::string_view formName) {
  Registry& r = registry();
  std::lock_guard<KeptLock> hold(declTablesLock);
  auto it = r.tables.find(formName);
  if (it != r.tables.end()) return *it->second;
  const std::string& key = r.names.emplace_back(formName);
  auto made = std::make_unique<DeclTable>();
  made->number = static_cast<std::uint32_t>(r.tables.size());
  return *r.tables.emplace(key, std::move(made)).first->second;
}

const FieldDecl& declareField(DeclTable& table, std::string_view name, const char* def, const char* label,
                              const FieldShow& show) {
  std::uint32_t slot = 0;
  const std::uint64_t h = wordHash(name);
  const bool known = table.slots.find(name, h, table.bySlot, slot);
  auto same = [&](const FieldDecl& d) {
    return sameText(d.defaultValue(), def) && sameLabel(d, label) && sameView(*d.show, show);
  };
  if (known) {
    if (same(*table.bySlot[slot])) return *table.bySlot[slot];
    if (table.laterOfName) {
      // At most one declaration of a name matches: another is made only when none does.
      auto [from, to] = table.laterOfName->equal_range(slot);
      for (auto it = from; it != to; ++it)
        if (same(*it->second)) return *it->second;
    }
  }
  FieldDecl& d = table.decls.emplace_back(name, keptDefault(def), label, keptView(show));
  if (!known) {
    d.slot = static_cast<std::uint32_t>(table.bySlot.size());
    table.bySlot.push_back(&d);
    table.slots.add(table.bySlot, d.slot, h);
  } else {
    d.slot = slot;
    if (!table.laterOfName) table.laterOfName = std::make_unique<std::unordered_multimap<std::uint32_t, FieldDecl*>>();
    table.laterOfName->emplace(slot, &d);
  }
  return d;
}

const FieldDecl& declareFieldAt(DeclTable& table, std::size_t position, std::string_view name, const char* def,
                                const char* label, const FieldShow& show) {
  if (position < table.decls.size() && sameDecl(table.decls[position], name, def, label, show))
    return table.decls[position];
  return declareField(table, name, def, label, show);
}

const DeclaredRun* declaredRun(const DeclTable& table, const void* rows, std::size_t count) {
  for (const DeclaredRun& r : table.runs)
    if (r.rows == rows && r.count == count) return &r;
  return nullptr;
}

void keepDeclaredRun(DeclTable& table, const void* rows, std::uint64_t words, std::uint64_t mark,
                     std::span<const FieldDecl* const> made, std::size_t hint) {
  const std::size_t n = made.size();
  if (n == 0 || n > table.decls.size()) return;
  auto standsAt = [&](std::size_t first) {
    if (first + n > table.decls.size()) return false;
    auto it = table.decls.begin() + static_cast<std::ptrdiff_t>(first);
    for (std::size_t i = 0; i < n; ++i, ++it)
      if (made[i] != &*it) return false;
    return true;
  };
  std::size_t first = hint;
  if (!standsAt(first) && !standsAt(first = table.decls.size() - n)) return;
  for (std::size_t i = 1; i < n; ++i)
    if (made[i]->slot != made[0]->slot + i) return;
  DeclaredRun run{rows, n, words, mark, first, made[0]->slot, made[0]->show, {}, nullptr, {}};
  // The rows that differ are counted first, so each list is made once at
  // its size instead of growing and giving back its spare room.
  run.noDefault = &keptText("");
  std::size_t views = 0, defaults = 0;
  for (std::size_t i = 0; i < n; ++i) {
    views += i > 0 && made[i]->show != run.view;
    defaults += &made[i]->defaultValue() != run.noDefault;
  }
  run.otherViews.reserve(views);
  for (std::size_t i = 1; i < n && run.otherViews.size() < views; ++i)
    if (made[i]->show != run.view) run.otherViews.emplace_back(static_cast<std::uint32_t>(i), made[i]->show);
  run.defaults.reserve(defaults);
  for (std::size_t i = 0; i < n && run.defaults.size() < defaults; ++i)
    if (&made[i]->defaultValue() != run.noDefault)
      run.defaults.emplace_back(static_cast<std::uint32_t>(i), &made[i]->defaultValue());
  for (DeclaredRun& r : table.runs)
    if (r.rows == rows && r.count == n) {
      r = std::move(run);
      return;
    }
  // A form building its table anew for every copy gives other addresses;
  // a few runs are enough for the tables a form declares.
  constexpr std::size_t kRunsPerForm = 16;
  if (table.runs.size() < kRunsPerForm) table.runs.push_back(std::move(run));
}

RunDeclarations runDeclarations(const DeclTable& table, const DeclaredRun& run) {
  return RunDeclarations(table.decls.cbegin() + static_cast<std::ptrdiff_t>(run.first));
}

std::vector<DeclaredSource>& declaredSources(DeclTable& table) { return table.sources; }

void closeSourceRun(std::vector<DeclaredSource>& sources) {
  if (sources.empty()) return;
  const std::uint32_t slot = sources.back().dependantSlot;
  std::size_t room = 0;
  for (auto it = sources.rbegin(); it != sources.rend() && it->dependantSlot == slot; ++it)
    it->roomClass = LinkMap::roomFor(++room);
}

void closeDeclaredSources() {
  Registry& r = registry();
  std::lock_guard<KeptLock> hold(declTablesLock);
  for (const auto& [name, t] : r.tables) closeSourceRun(t->sources);
}

void trimDeclaredSources() {
  Registry& r = registry();
  std::lock_guard<KeptLock> hold(declTablesLock);
  for (const auto& [name, t] : r.tables) {
    closeSourceRun(t->sources);
    if (t->sources.capacity() > t->sources.size()) t->sources.shrink_to_fit();
    if (t->bySlot.capacity() > t->bySlot.size()) t->bySlot.shrink_to_fit();
  }
}

bool findSlot(const DeclTable& table, std::string_view name, std::uint32_t& slot) {
  return table.slots.find(name, table.bySlot, slot);
}

std::size_t declaredNames(const DeclTable& table) { return table.bySlot.size(); }

const std::string& slotName(const DeclTable& table, std::uint32_t slot) { return table.bySlot[slot]->name; }

FieldDecl::FieldDecl(std::string_view fieldName, std::uint32_t defaultValue, const char* label, const FieldShow& shown)
    : name(fieldName), show(&shown), default_(defaultValue) {
  if (!label) return;
  label_ = detail::keptTextNumber(label);
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(label) - detail::readOnlyImage.first;
  if (at < detail::readOnlyImage.size && at < kNotInImage) labelFrom_ = static_cast<std::uint32_t>(at);
}

const char* FieldDecl::labelAt() const {
  return labelFrom_ == kNotInImage ? nullptr : reinterpret_cast<const char*>(detail::readOnlyImage.first + labelFrom_);
}

const FieldDecl& undeclaredField() {
  static const FieldDecl* none = new FieldDecl({}, detail::keptTextNumber(""), nullptr, keptView(FieldShow{}));
  return *none;
}

std::size_t declarationBytes() {
  const std::size_t keys = keptTextBytes();  // the kept texts are shared the same way
  Registry& r = registry();
  auto heap = [](const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; };
  std::size_t bytes = keys;
  {
    std::lock_guard<KeptLock> hold(declTablesLock);
    for (const auto& [name, t] : r.tables) {
      bytes += sizeof(DeclTable) + t->slots.bytes() + t->bySlot.capacity() * sizeof(void*) +
               t->sources.capacity() * sizeof(DeclaredSource) + t->runs.capacity() * sizeof(DeclaredRun);
      for (const DeclaredRun& run : t->runs)
        bytes += run.otherViews.capacity() * sizeof(run.otherViews[0]) + run.defaults.capacity() * sizeof(run.defaults[0]);
      for (const FieldDecl& d : t->decls)
        bytes += sizeof(FieldDecl) + sizeof(void*) + heap(d.name);  // labels: kept texts
      if (t->laterOfName)
        bytes += sizeof(*t->laterOfName) + t->laterOfName->bucket_count() * sizeof(void*) +
                 t->laterOfName->size() * (sizeof(std::pair<const std::uint32_t, FieldDecl*>) + sizeof(void*));
    }
  }
  // One lock at a time: a start takes them all in its own order.
  KeptViews& k = keptViews();
  std::lock_guard<KeptLock> holdViews(keptViewsLock);
  bytes += k.views.size() * (sizeof(FieldShow) + 4 * sizeof(void*)) + k.byHash.bucket_count() * sizeof(void*);
  return bytes;
}

}  // namespace ledger
