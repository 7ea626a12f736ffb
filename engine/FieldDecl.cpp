/*
 * Stores each distinct field declaration once per form name, so that fields can refer to a shared
 * record. Callers get a form's table from declTable() and declare into it; an equal declaration
 * returns the existing record. Each name has one slot number, shared by all its declarations.
 * Records are neither moved nor removed here, which keeps references and the maps' text keys
 * valid. The lock covers the registry of tables but not declaring, so calls that declare into one
 * table must not overlap.
 */
#include "engine/FieldDecl.h"
#include "engine/FieldDeclTable.h"

#include <cstring>
#include <deque>
#include <mutex>
#include <ostream>
#include <unordered_map>
#include <vector>

namespace ledger {

class DeclTable {
 public:
  std::deque<FieldDecl> decls;  // never moved: fields refer to them
  // The keys are views of the names inside `decls`, so a record's name must not change once it is
  // entered here.
  std::unordered_map<std::string_view, std::uint32_t> slots;
  std::vector<std::vector<const FieldDecl*>> bySlot;  // the declarations of each name
  std::vector<const FieldDecl*> made;                 // in the order they were made
};

namespace {

struct Registry {
  std::mutex lock;
  std::deque<std::string> names;  // keys of `tables`, never moved
  std::unordered_map<std::string_view, std::unique_ptr<DeclTable>> tables;
};

Registry& registry() {
  static Registry* r = new Registry;  // lives to the end of the process, past every field
  return *r;
}

bool sameShow(const FieldShow& a, const FieldShow& b) {
  // Choices are compared by address and count, not content: equal lists stored in two places make
  // two declarations.
  return a.heading == b.heading && a.subheading == b.subheading && a.choices.data() == b.choices.data() &&
         a.choices.size() == b.choices.size() && a.group == b.group && a.answer == b.answer &&
         a.column == b.column && a.tick == b.tick && a.quebecOnly == b.quebecOnly;
}

bool sameText(const std::string& held, const char* text) {
  // A null text equals an empty one, matching declareField(), which leaves the text empty when
  // given null.
  return text ? held == text : held.empty();
}

bool sameDecl(const FieldDecl& d, std::string_view name, const char* def, const char* label,
              const FieldShow& show) {
  return d.name == name && sameText(d.defaultValue, def) && sameText(d.label, label) && sameShow(d.show, show);
}

}  // namespace

DeclTable& declTable(std::string_view formName) {
  Registry& r = registry();
  std::lock_guard<std::mutex> hold(r.lock);
  auto it = r.tables.find(formName);
  if (it != r.tables.end()) return *it->second;
  // The name is copied first because the map's key is only a view, and the caller's text may not
  // last.
  const std::string& key = r.names.emplace_back(formName);
  return *r.tables.emplace(key, std::make_unique<DeclTable>()).first->second;
}

const FieldDecl& declareField(DeclTable& table, std::string_view name, const char* def, const char* label,
                              const FieldShow& show) {
  auto it = table.slots.find(name);
  if (it != table.slots.end()) {
    // One name may have several declarations. The same name with a second label gets a new record
    // here but keeps its slot.
    for (const FieldDecl* d : table.bySlot[it->second])
      if (sameText(d->defaultValue, def) && sameText(d->label, label) && sameShow(d->show, show)) return *d;
  }
  FieldDecl& d = table.decls.emplace_back();
  d.name = name;
  if (def) d.defaultValue = def;
  if (label) d.label = label;
  d.show = show;
  if (it == table.slots.end()) {
    // Slots count up from 0 in order of first appearance, so the third distinct name gets slot 2,
    // its index in `bySlot`.
    d.slot = static_cast<std::uint32_t>(table.bySlot.size());
    table.bySlot.emplace_back();
    // The key must view d.name, not the parameter, whose text belongs to the caller.
    table.slots.emplace(d.name, d.slot);
  } else {
    d.slot = it->second;
  }
  table.bySlot[d.slot].push_back(&d);
  table.made.push_back(&d);
  return d;
}

const FieldDecl& declareFieldAt(DeclTable& table, std::size_t position, std::string_view name, const char* def,
                                const char* label, const FieldShow& show) {
  // A shortcut for a form declared again in the same order, which saves the lookup by name. The
  // position counts records made, not calls, as a repeated declaration adds none. A mismatch or a
  // position past the end costs only the ordinary search.
  if (position < table.made.size() && sameDecl(*table.made[position], name, def, label, show))
    return *table.made[position];
  return declareField(table, name, def, label, show);
}

// When the name is unknown, `slot` is left as it was.
bool findSlot(const DeclTable& table, std::string_view name, std::uint32_t& slot) {
  auto it = table.slots.find(name);
  if (it == table.slots.end()) return false;
  slot = it->second;
  return true;
}

std::size_t declaredNames(const DeclTable& table) { return table.bySlot.size(); }

const FieldDecl& undeclaredField() {
  static const FieldDecl* none = new FieldDecl;
  return *none;
}

std::size_t declarationBytes() {
  Registry& r = registry();
  std::lock_guard<std::mutex> hold(r.lock);
  // Estimates a string's separate storage: up to 15 characters are taken to fit inside the object,
  // while a capacity of 30 counts as 31 bytes with the terminator.
  auto heap = [](const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; };
  std::size_t bytes = 0;
  for (const auto& [name, t] : r.tables) {
    bytes += sizeof(DeclTable) + t->slots.size() * 48 + t->bySlot.size() * 32;
    for (const FieldDecl& d : t->decls)
      bytes += sizeof(FieldDecl) + sizeof(void*) + heap(d.name) + heap(d.defaultValue) + heap(d.label);
  }
  return bytes;
}

const std::string& DeclText::none() {
  // Never destroyed, so the reference can still be read while other statics are being torn down.
  static const std::string* empty = new std::string;
  return *empty;
}

std::ostream& operator<<(std::ostream& out, const DeclText& t) { return out << t.str(); }

}  // namespace ledger
