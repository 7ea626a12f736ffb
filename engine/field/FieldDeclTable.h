#pragma once
// For the engine's own use when it builds copies: the declaration of a
// field found by its place in the copy, where the copies of a form (after
// the first) find theirs without a look-up by name, and the sources a form
// declares, resolved to places once for the process, and the form's table
// of declarations that holds them.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/field/FieldDecl.h"
#include "engine/field/SrcFields.h"
#include "engine/memory/TaggedEntries.h"
#include "engine/memory/WordHash.h"

namespace ledger {

// As declareField, trying first the declaration made `position`-th for the
// table's form: the one a copy declaring its fields in the form's usual
// order wants there.
const FieldDecl& declareFieldAt(DeclTable& table, std::size_t position, std::string_view name, const char* def,
                                const char* label, const FieldShow& show);

// A table of rows a form declares whole (FormData::declare), as it was
// declared last: the declarations its rows made stand in the form's table
// one after the other from `first`, and `words` is a hash of every word and
// view the rows were matched by. The same table given again with the same
// words (hashed again from the rows, never trusted by address) makes the
// same declarations, which are then taken without matching row by row.
// Their places in the form's names follow one another too, from `slot`,
// and their page views are `view` but for the rows listed in `otherViews`
// (in order), and their defaults (kept texts) are empty but for the rows
// listed in `defaults`: a field is made from these without reading its
// declaration.
struct DeclaredRun {
  const void* rows = nullptr;  // the form's table, as it was given
  std::size_t count = 0;
  std::uint64_t words = 0;
  // The mark of the table that keeps the rows' texts (FieldSpecTable), which it
  // gives again only while its rows stay as they were; 0: the rows are
  // known by their words.
  std::uint64_t mark = 0;
  std::size_t first = 0;
  std::uint32_t slot = 0;
  const FieldShow* view = nullptr;
  std::vector<std::pair<std::uint32_t, const FieldShow*>> otherViews;
  const std::string_view* noDefault = nullptr;
  std::vector<std::pair<std::uint32_t, const std::string_view*>> defaults;
};

// The run kept for a table of `count` rows at `rows`; nullptr when none.
const DeclaredRun* declaredRun(const DeclTable& table, const void* rows, std::size_t count);
// Keeps the run of the rows at `rows` when the declarations they made
// (`made`, in order) stand one after the other in the table, beginning at
// `hint` or at the table's last declarations, with places that follow one
// another. A table kept before at the same address is kept anew.
void keepDeclaredRun(DeclTable& table, const void* rows, std::uint64_t words, std::uint64_t mark,
                     std::span<const FieldDecl* const> made, std::size_t hint);
// The run's declarations, read in order one after the other.
class RunDeclarations {
 public:
  explicit RunDeclarations(std::deque<FieldDecl>::const_iterator first) : at_(first) {}
  const FieldDecl& next() { return *at_++; }
  // The declarations from `k` after the next one on.
  RunDeclarations later(std::ptrdiff_t k) const { return RunDeclarations(at_ + k); }

 private:
  std::deque<FieldDecl>::const_iterator at_;
};
RunDeclarations runDeclarations(const DeclTable& table, const DeclaredRun& run);

// Grows a list by place (a copy's fields, a form type's records) to at
// least `n` places, the new ones empty. A list with no room yet is made at
// its size at once, its places zeroed in one go rather than filled one by
// one; a list that has room takes all of it, so that the names a form
// declares one after the other grow it once for each time it doubles, not
// once a name.
template <class T>
void growPlaces(std::vector<T*>& places, std::size_t n) {
  if (places.empty() && places.capacity() < n) {
    std::vector<T*> made(n);
    places.swap(made);
  } else {
    places.resize(n > places.capacity() ? n : places.capacity(), nullptr);
  }
}

// One source a form declares for a field, as it resolved once: the
// dependant's place in the form, the table of the copy the source was
// found in and the source's place there, with the link's two keys. A copy
// of the form declaring the same source again links through it without a
// look-up by name, once its dependant's name (the one at that place) and
// its key are seen to be the same words, split the same way.
// A form's table of declarations as a declared source names it: the
// table's number, in four bytes where its address took eight (a couple's
// forms declare some seventeen thousand sources).
class TableRef {
 public:
  TableRef(const DeclTable* table);
  friend bool operator==(const TableRef& a, const DeclTable* table);

 private:
  static constexpr std::uint32_t kNone = 0xffffffffu;
  std::uint32_t number_;
};

struct DeclaredSource {
  // Where the source stands: the dependant's own copy, the owner of a
  // child copy ("parent"), or copy 0 of another form.
  enum Where : std::uint8_t { kSameCopy, kParent, kOtherForm };

  LinkKey key;      // as the form gave it: "field", "FORM+field" or "parent+field"
  LinkKey destKey;  // the dependant's key in the source's record
  TableRef sourceTable;
  std::uint32_t dependantSlot;
  std::uint32_t sourceSlot;
  // How the call split the key: the form is its first `formSize` bytes,
  // and the source's name the rest after the "+" that follows them
  // (`afterPlus`) or, with no form, possibly the whole key. `firstPlus`:
  // the split is at the key's first "+" (none: no form), the one
  // add_src_key makes of these bytes.
  std::uint16_t formSize;
  Where where : 2;
  bool afterPlus : 1;
  bool firstPlus : 1;
  // The size class (LinkMap::roomFor) of the sources declared one after
  // the other for the same dependant from this one on: the room its first
  // link makes at once.
  std::uint8_t roomClass;
};
static_assert(sizeof(DeclaredSource) == 32, "a couple's forms declare some seventeen thousand sources");

// The sources a form has declared, in the order it first declared them.
std::vector<DeclaredSource>& declaredSources(DeclTable& table);
// Gives each source of the run that ends the list (the sources declared one
// after the other for its last dependant) the room class of the sources
// from it to the run's end. Until then a run's sources make no room ahead.
void closeSourceRun(std::vector<DeclaredSource>& sources);
// Closes the last run of every form's sources, once a return has declared
// them, so that the other return's copies make the room at once.
void closeDeclaredSources();
// Gives back the room the lists of declared sources and of each form's
// names hold beyond what they list, once a start has declared them (their
// last runs closed).
void trimDeclaredSources();

namespace detail {

// Field name to its place: an open table of one word an entry, the place
// in its low bits and a tag of the name's hash above them, so a look-up
// touches one compact entry and the declaration's name it confirms. The
// names themselves are the declarations' own. The table holds at least
// twice as many entries as names, so a place never fills its bits (an
// entry of every bit set is an empty one).
class NameIndex {
 public:
  bool find(std::string_view name, const std::vector<FieldDecl*>& bySlot, std::uint32_t& slot) const {
    return find(name, wordHash(name), bySlot, slot);
  }
  // As above, with the name's hash (wordHash) known.
  bool find(std::string_view name, std::uint64_t h, const std::vector<FieldDecl*>& bySlot,
            std::uint32_t& slot) const {
    if (entries_.empty()) return false;
    const std::uint32_t mask = static_cast<std::uint32_t>(entries_.size() - 1);
    const std::uint32_t tag = tagOf(h, mask);
    for (std::uint32_t i = static_cast<std::uint32_t>(h) & mask;; i = (i + 1) & mask) {
      const std::uint32_t e = entries_[i];
      if (e == kEmpty) return false;
      if ((e & ~mask) == tag && sameName(bySlot[e & mask]->name, name)) {
        slot = e & mask;
        return true;
      }
    }
  }
  // Adds the name of place `slot` (the count of names before it), not held
  // yet, whose hash is `h`.
  void add(const std::vector<FieldDecl*>& bySlot, std::uint32_t slot, std::uint64_t h) {
    if ((std::size_t{slot} + 1) * 2 > entries_.size()) grow(bySlot, slot + 1, slot + 1);
    else place(h, slot);
  }
  // Room for `names` names at once (the places 0 .. names - 1 held now
  // placed again), so that a table of many rows about to be declared
  // places the names held once instead of again at each doubling.
  void reserve(const std::vector<FieldDecl*>& bySlot, std::size_t names) {
    if (names * 2 > entries_.size() && names > bySlot.size()) grow(bySlot, bySlot.size(), names);
  }
  std::size_t bytes() const { return entries_.capacity() * sizeof(std::uint32_t); }

 private:
  static constexpr std::uint32_t kEmpty = kNoEntry;
  static std::uint32_t tagOf(std::uint64_t h, std::uint32_t mask) { return entryTag(h, mask); }
  void place(std::uint64_t h, std::uint32_t slot) { placeEntry(entries_, h, slot); }
  // Room for `room` names, the first `names` places placed again.
  void grow(const std::vector<FieldDecl*>& bySlot, std::size_t names, std::size_t room) {
    std::size_t n = entries_.empty() ? 8 : entries_.size() * 2;
    while (n < room * 2) n *= 2;
    if (n > (std::size_t{1} << 32)) {
      // A form's names are the program's own: thousands of millions are a fault.
      std::fprintf(stderr, "Too many field names in one form\n");
      std::abort();
    }
    entries_.assign(n, kEmpty);
    entries_.shrink_to_fit();
    for (std::uint32_t k = 0; k < names; ++k) place(wordHash(bySlot[k]->name), k);
  }
  std::vector<std::uint32_t> entries_;
};

}  // namespace detail

class DeclTable {
 public:
  std::uint32_t number = 0;  // the count of tables made before it
  std::deque<FieldDecl> decls;  // in the order they were made; never moved: fields refer to them
  detail::NameIndex slots;
  std::vector<FieldDecl*> bySlot;  // the first declaration of each name
  // The later declarations of a name, by its place, made when a copy
  // declares a name again otherwise (few forms do).
  std::unique_ptr<std::unordered_multimap<std::uint32_t, FieldDecl*>> laterOfName;
  std::vector<DeclaredSource> sources;
  std::vector<DeclaredRun> runs;
};

inline TableRef::TableRef(const DeclTable* table) : number_(table ? table->number : kNone) {}
inline bool operator==(const TableRef& a, const DeclTable* table) { return table && a.number_ == table->number; }

}  // namespace ledger
