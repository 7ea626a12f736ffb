#pragma once
// Fields a calculation names by a pattern (the rows of a chart, the boxes of
// a slip by their code), named once for the process instead of a name text
// made and looked up on every calculation, and read through the engine:
//
// - `SourceRows`: declared sources of the field being calculated, by their
//   source keys ("field", "FORM+field"). A read gives exactly the link
//   `fieldValue` reads (a key appears once among a field's links), found by
//   its kept key (`LinkKey`: the same text is the same key) instead of
//   comparing names, trying first the link after the one read last; the engine's relinking when copies come
//   and go keeps the links themselves right.
// - `NamedFields`: fields of one form's copies by name, found at the name's
//   place (`FieldDecl::slot`), which is the same in every copy and never
//   changes, instead of a look-up by name.
// - `sourceRunSum`: the numbered rows of a run of declared sources (stem,
//   row number, suffix) added in row order, found in one walk of the links.
// - `ByFieldPlace`: what a method shared by many fields of one form works out
//   from the name of the field being calculated (the row of a chart's cell,
//   the rule of a line), worked out once for each name and kept by its place.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cascade/CalcReads.h"
#include "engine/field/SrcFields.h"
#include "engine/model/FieldAccess.h"

namespace ledger {

class DeclTable;
class FormData;

class SourceRows {
 public:
  // The source keys, in the order a calculation mostly reads them.
  explicit SourceRows(const std::vector<std::string>& keys);

  std::size_t size() const { return keys_.size(); }
  const std::string_view& key(std::size_t i) const { return keys_[i].str(); }

  // The declared sources of the field being calculated, read through this
  // list. Make one per calculation: it keeps where the last read was found.
  class Reads {
   public:
    explicit Reads(const SourceRows& rows);
    // The source of key `i`, nullptr when the field has none of that key.
    // Most reads find it at the link after the one read last, or the one
    // after that (a row whose other part was not read): those two are tried
    // inline, as the walk from there would find them first.
    const FieldData* operator[](std::size_t i) {
      if (links_) {
        const auto [all, count] = links_->all();
        for (std::size_t at = next_; at < count && at < next_ + 2; ++at)
          if (all[at].first == rows_.keys_[i]) {
            next_ = at + 1;
#ifdef LEDGER_CHECK_SOURCE_ROWS
            checkRead(i, all[at].second);
#endif
            noteSourceRead(all[at].second);
            return all[at].second;
          }
      }
      return find(i);
    }
    double number(std::size_t i) { return sourceNumber((*this)[i]); }
    std::string text(std::size_t i) { return sourceText((*this)[i]); }
    // text(i) == t, without copying the text.
    bool textIs(std::size_t i, std::string_view t) { return sourceTextIs((*this)[i], t); }

   private:
    const FieldData* find(std::size_t i);
    // The checking build's read by name, which stops on a difference.
    void checkRead(std::size_t i, const FieldData* found) const;

    const SourceRows& rows_;
    // The links of the field being calculated (a field outlives its own
    // calculation); what they hold is read afresh on every read.
    const LinkMap* links_;
    std::size_t next_ = 0;
  };

 private:
  std::vector<LinkKey> keys_;  // kept once for the process, as link keys are
};

class NamedFields {
 public:
  // Names of fields of form `form`.
  NamedFields(std::string form, std::vector<std::string> names);

  std::size_t size() const { return names_.size(); }
  const std::string& name(std::size_t i) const { return names_[i]; }
  // copy.field(name(i)), for a copy of the form the names were given for.
  FieldData* in(const FormData& copy, std::size_t i) const;

 private:
  static constexpr std::uint32_t kUnknown = 0xffffffffu;
  std::string form_;
  std::vector<std::string> names_;
  // A name's place, found on first use; a name no copy has declared yet is
  // looked for again on the next use.
  mutable std::vector<std::uint32_t> slots_;
  mutable const DeclTable* table_ = nullptr;
};


template <class T>
class ByFieldPlace {
 public:
  using Make = T (*)(const std::string& fieldName);
  explicit ByFieldPlace(Make make) : make_(make) {}

  // make(field's name), for a field of the one form this is kept for: a
  // name has one place in every copy of its form, for the whole process.
  // Given by value: a later field may move what is kept.
  T of(const FieldData& field) {
    const FieldDecl& decl = declarationOf(field);
    const std::uint32_t place = decl.slot;
    if (place >= made_.size()) made_.resize(place + 1);
    std::optional<T>& made = made_[place];
    if (!made) made.emplace(make_(decl.name));
#ifdef LEDGER_CHECK_SOURCE_ROWS
    if (!(make_(decl.name) == *made)) std::abort();
#endif
    return *made;
  }

 private:
  Make make_;
  std::vector<std::optional<T>> made_;
};

// What adding fieldValue(stem + row + suffix, form).num() over rows
// first..last gives, in that order, for the field being calculated.
double sourceRunSum(std::string_view stem, int first, int last, std::string_view suffix = {},
                    std::string_view form = {});

}  // namespace ledger
