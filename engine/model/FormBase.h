#pragma once
// A form type: one per form name and return. It owns the copies of a form,
// carries the catalogue attributes and declares the dependencies.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/field/FieldHeld.h"
#include "engine/model/FormData.h"

namespace ledger {

class LinkKey;
class LinkRun;
class SrcFields;
class Taxpayer;
struct DeclaredSource;

// The shared dependants record of each field name of a form type, by the
// name's place in the form (`FieldDecl::slot`): one pointer a name, no node
// and no name kept. It reads as a map from field name to record.
class RecordTable {
 public:
  // The record of the name at `slot`, nullptr while it has none.
  SrcFields* at(std::uint32_t slot) const { return slot < bySlot_.size() ? bySlot_[slot] : nullptr; }
  SrcFields*& slot(std::uint32_t slot) {
    if (slot >= bySlot_.size()) grow(slot);
    return bySlot_[slot];
  }
  std::size_t size() const;
  bool empty() const { return size() == 0; }
  // The records by place, as at() reads them.
  const std::vector<SrcFields*>& places() const { return bySlot_; }

  // The names that have a record, as (name, record).
  class const_iterator {
   public:
    std::pair<const std::string&, SrcFields*> operator*() const {
      return {slotName(*table_->names_, at_), table_->bySlot_[at_]};
    }
    const_iterator& operator++() {
      ++at_;
      skip();
      return *this;
    }
    bool operator==(const const_iterator& o) const { return at_ == o.at_; }

   private:
    friend class RecordTable;
    const_iterator(const RecordTable* table, std::uint32_t at) : table_(table), at_(at) { skip(); }
    void skip() {
      while (at_ < table_->bySlot_.size() && !table_->bySlot_[at_]) ++at_;
    }
    const RecordTable* table_;
    std::uint32_t at_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, static_cast<std::uint32_t>(bySlot_.size())}; }

  // The form's declarations, whose places index the records.
  void bind(DeclTable& names) { names_ = &names; }
  // nullptr before the form type's first record.
  DeclTable* names() const { return names_; }

 private:
  // Room for `slot` and every name the form has declared so far.
  void grow(std::uint32_t slot);
  std::vector<SrcFields*> bySlot_;
  DeclTable* names_ = nullptr;
};

// The destructor and `retire` are defined with what a form type or copy that
// goes takes with it (engine/cascade/Leaving.cpp).
class FormBase : public FormFrame {
 public:
  FormBase(std::string name, std::string number = {}, bool deferrable = false);
  virtual ~FormBase();
  FormBase(const FormBase&) = delete;
  FormBase& operator=(const FormBase&) = delete;

  std::string formName;
  std::string formAlias;
  std::string formType;  // catalogue code: "D", "N", "P", "C" or empty
  std::string formNumber;
  std::string delFormData4ReFile;
  std::string spouse_delFormData4ReFile;
  Taxpayer* parent = nullptr;
  bool formMultiFormData = false;
  bool calculationInited = false;
  bool internalField = false;  // deferred: internal fields wait for first use
  bool deferrable = false;     // the form type may wait for its first use

  // The child copies a copy of this form can hold: the place (1 T1139,
  // 2 T1175, 3 MOTOR) and the field of the copy whose value keeps the child.
  // A child anywhere else, or under an empty trigger, has no parent form to
  // show it: a tax file holding one is refused.
  struct ChildSlot {
    int slot;
    const char* trigger;
  };
  std::vector<ChildSlot> childSlots;
  const ChildSlot* childSlot(int slot) const {
    for (const ChildSlot& c : childSlots)
      if (c.slot == slot) return &c;
    return nullptr;
  }

  // The visible copies, in order; the index is the copy number.
  std::vector<FormData*> formDatas;
  // The shared dependants record of each field name (not used by type "C").
  RecordTable calculation;
  FormData* tmpForm = nullptr;
  FormData* calculationForm = nullptr;  // a removed copy 0 kept alive
  // What copy 0 of a provincial form held once the program had started, by
  // field place, empty fields left out (forms/provincial/mj/OtherJurisdictions.h).
  std::vector<std::pair<std::uint32_t, FieldHeld>> startingState;

  // Post-construction set-up: deferral and copy 0 (none for child forms).
  virtual void init();

  // Makes a new copy of this form type's copy class.
  virtual std::unique_ptr<FormData> newCopy() = 0;

  // Builds a copy and appends it to `formDatas`.
  virtual void add_formData();
  virtual void add_cal_srcs() {}
  virtual void add_internal_srcs() {}
  // Asks for the memory declaring the sources of copy 0 will touch, ahead
  // of declaring them: first the tables (the declared sources, the copy's
  // fields and the records by place), then what they lead to (the fields,
  // records and kept keys).
  enum class Prefetch { Tables, Fields };
  void prefetchLinks(Prefetch what) const;
  // add_cal_srcs, and the internal fields' sources unless deferred.
  void declareAllSources() {
    add_cal_srcs();
    if (!internalField) declareInternalSources();
  }
  // The internal fields' sources of copy `calculationFormIndex`: by
  // add_internal_srcs, or, for a form type whose add_internal_srcs declares
  // the same sources every time (`sameInternalSources`), from the sources
  // an earlier call resolved for the form, when every one of its sources
  // was so resolved.
  void declareInternalSources();
  bool sameInternalSources = false;

  // The declared sources a list of calls fixed for the process (each call
  // the same every time the list declares: a form's table of calculations)
  // resolved the last time it was declared: the run of its form's table
  // they stand in. A list changed since forgets it; a copy keeps it (the
  // same calls), a move leaves the list moved from without it.
  class KeptSourceRun {
   public:
    KeptSourceRun() = default;
    KeptSourceRun(const KeptSourceRun&) = default;
    KeptSourceRun& operator=(const KeptSourceRun&) = default;
    KeptSourceRun(KeptSourceRun&& other) noexcept : KeptSourceRun(other) { other.forget(); }
    KeptSourceRun& operator=(KeptSourceRun&& other) noexcept {
      *this = other;
      other.forget();
      return *this;
    }
    void forget() { table_ = nullptr; }

   private:
    friend class FormBase;
    const DeclTable* table_ = nullptr;
    std::size_t from_ = 0, to_ = 0;
  };
  // Makes the calls `declare` makes (add_src_key, add_field_src) for copy
  // `calculationFormIndex`, through the run `kept` when one was kept for the
  // copy's table: its links are made from the declared sources one after
  // the other, without the calls or a compare of their keys. Otherwise the
  // calls are made, and the run they went through is kept when each was
  // linked through the declared source after the one before.
  template <class Declare>
  void declareSameSources(KeptSourceRun& kept, Declare&& declare) {
    const SameSources how = beginSameSources(kept);
    if (how == SameSources::Linked) return;
    declare();
    if (how != SameSources::Plain) endSameSources(how, kept);
  }
  // The same for the calls a constant table of rows makes (`bytes` at
  // `rows`): a table where the program never writes once loaded says the
  // same every time it is declared, so the run it went through into the
  // copy's table is kept for the process by where the rows stand. A table
  // anywhere else (a list built at run time, rows on the stack) makes its
  // calls.
  template <class Declare>
  void declareFixedSources(const void* rows, std::size_t bytes, Declare&& declare) {
    if (KeptSourceRun* kept = fixedSourceRun(rows, bytes)) return declareSameSources(*kept, declare);
    declare();
  }

  // The "FORM+field" keys of the sources in other forms that
  // add_internal_srcs declares, made by its calls without linking anything
  // (the internal fields need not exist yet).
  std::vector<std::string> recordOtherFormSources();

  // Declares that field `dependant` of copy `calculationFormIndex` reads
  // `source` (in the same copy, or in form `form`, or in "parent").
  void add_field_src(std::string_view dependant, std::string_view source, std::string_view form = {});
  // Same, with a source key "field", "FORM+field" or "parent+field".
  void add_src_key(std::string_view dependant, std::string_view sourceKey);
  void addPercentSrcDest(FieldData& dependant, FieldData& source, FieldData& percentage,
                         std::string_view destKey, std::string_view percentKey);

  FormData* copy(std::size_t index) const {
    return index < formDatas.size() ? formDatas[index] : nullptr;
  }
  bool isChildForm() const { return childForm_; }

  // Takes ownership of a copy (visible or not); a copy is destroyed only
  // once it is retired and released, so no link to one can dangle.
  FormData* adopt(std::unique_ptr<FormData> copy);
  // A new dependants record owned by this form type; `expected` is how
  // many the form type will likely want. (Templates, so that a record's
  // layout is needed only where one is made.)
  template <class Record = SrcFields>
  SrcFields* newRecord(std::size_t expected = 0) {
    RecordRun* run = records_.last;
    if (!run || run->used == run->capacity) return newRecordRun_(expected);
    return static_cast<Record*>(run->records) + run->used++;
  }
  // The same, expecting as many as the form `names` declares (counted only
  // when a new run is made).
  template <class Record = SrcFields>
  SrcFields* newRecordFor(const DeclTable& names) {
    RecordRun* run = records_.last;
    if (!run || run->used == run->capacity) return newRecordRun_(declaredNames(names));
    return static_cast<Record*>(run->records) + run->used++;
  }

  // A copy taken out of the form type for good (nothing links to it any
  // more) waits here until releaseRetired frees it: at New and Open, once
  // the editor has left every copy of the file behind.
  void retire(FormData* copy);
  virtual void releaseRetired();
  // The copies this form type holds, shown or not, retired ones included.
  std::size_t heldCopies() const { return owned_.size(); }

 protected:
  // Makes `made` a copy of this form type: its fields, and its internal
  // fields unless the form type is deferred. Not yet listed anywhere.
  FormData* buildCopy(std::unique_ptr<FormData> made);
  bool childForm_ = false;
  std::vector<FormData*> retired_;

 private:
  // Links field `dependant` of the copy sources are declared for to the
  // source `source` of form `form` ("" the same copy, "parent" the owner),
  // listed under `sourceKey`, when linkKept did not.
  void linkSource(std::string_view dependant, std::string_view source, std::string_view form,
                  std::string_view sourceKey);
  // The same by the names, for what the way below does not link (its
  // first time, another order, a text rewritten in place): kept as a
  // declared source when it comes in the form's usual order.
  [[gnu::noinline]] void linkByName(FormData* copy, std::string_view dependant, std::string_view source,
                                    std::string_view form, std::string_view sourceKey, LinkRun* run);
  // The same through the way the form's copies declared it before, for a
  // call (FormBase.cpp: its key, and how it splits it) that is the same as
  // the one declared there; false when that way does not hold here
  // (nothing is linked then).
  template <class Call>
  bool linkKept(std::string_view dependant, const Call& call);
  // Whether the dependant of the declared source `s` is `dependant`: the
  // key its source lists it under holds its name.
  bool isDependantKey(const DeclaredSource& s, std::string_view dependant) const;
  // Asks for the memory the declared sources from `from` on will touch.
  void prefetchDeclared(const FormData& copy, const std::vector<DeclaredSource>& sources, std::size_t from) const;
  // Asks for the block of the record the declared source at `at` grows.
  void prefetchBlock(const FormData& copy, const std::vector<DeclaredSource>& sources, std::size_t at) const;
  // The key a source lists its dependant under: its name, or "FORM+name"
  // when the source stands in another form.
  std::string dependantKey(std::string_view dependant, std::string_view form) const;
  // The copy `dependant`'s source in `form` is found in ("" the same copy or,
  // for a spouse field, the other return's copy 0; "parent" the owner).
  const FormData* sourceCopy(const FormData& copy, const FieldData& dependant, std::string_view form) const;
  // What a link is made of besides its two fields (FormBase.cpp).
  struct LinkTo;
  // Links the dependant to its found source, as linkSource does.
  // `run` gives the dependant's link blocks (its return's run at a start).
  void link(FieldData& dep, FieldData& src, const LinkTo& to, LinkRun* run);
  // The rare parts of a link, out of the way of the usual one: a
  // percentage-scaled source's percentage, and the dependant's key made
  // from the names.
  [[gnu::noinline]] void linkPercentage(FieldData& dep, FieldData& src, const LinkKey& destKey, std::string_view form);
  [[gnu::noinline]] LinkKey keyOfDependant(std::string_view dependant, std::string_view form) const;
  // Where the link blocks of `field` (its own and its record's) come from
  // while the program starts: the run of the return holding the field,
  // which outlives its form types. Links made once started are made on
  // their own (nullptr), so the run grows only at a start.
  static LinkRun* startRunOf(const FieldData& field);
  // The dependant's field in `copy`: a form declares the sources of one
  // field one after the other, so the place found last is tried first.
  FieldData* dependantIn(const FormData& copy, std::string_view name);

  std::vector<std::unique_ptr<FormData>> owned_;
  // The records, in runs: the first holds as many as the form had names
  // when it was made, each later run twice the one before; none before the
  // first record.
  // The first run stands in the form type itself, the later ones in a list;
  // at a start a run large enough to share the start room's chunks is
  // taken from the return's room (which outlives its form types and frees
  // it), any other is the run's own.
  struct RecordRun {
    SrcFields* records = nullptr;
    std::size_t used = 0;
    std::size_t capacity = 0;
    bool fromRoom = false;
  };
  struct RecordRuns {
    RecordRuns() = default;
    RecordRuns(const RecordRuns&) = delete;
    RecordRuns& operator=(const RecordRuns&) = delete;
    ~RecordRuns();
    RecordRun first;
    std::vector<RecordRun> more;
    RecordRun* last = nullptr;  // where new records are taken; nullptr before the first
  };
  RecordRuns records_;
  // The first record of a new run.
  SrcFields* newRecordRun_(std::size_t expected);
  // Links the declared sources [from, to) as add_internal_srcs' calls of
  // them would; false when one of them does not hold in this copy (those
  // before it are linked). `recordLinks[k]`: how many dependants the run
  // lists from its source k on in that source's record (0: not known).
  bool linkDeclaredRun(std::size_t from, std::size_t to, const std::uint32_t* recordLinks);
  // declareSameSources' ends: linked from the run kept, the calls to be
  // made with their run recorded, made as they are (within a run recorded
  // already), or, in the check build, made again to be checked against the
  // run just linked.
  enum class SameSources { Linked, Recording, Plain, Checking };
  SameSources beginSameSources(const KeptSourceRun& kept);
  // The run kept for the constant rows at `rows` declared into copy
  // `calculationFormIndex`'s table; nullptr for rows that may change.
  KeptSourceRun* fixedSourceRun(const void* rows, std::size_t bytes);
  void endSameSources(SameSources how, KeptSourceRun& kept);
  // While add_internal_srcs runs for a form type with the same internal
  // sources every time: whether each of its calls was linked through the
  // declared source after the one before (`next`), from `first` on.
  struct SourceRun {
    bool on = false;
    bool inOrder = true;
    std::size_t first = 0, next = 0, calls = 0;
  };
  SourceRun recording_;
  // While recordOtherFormSources runs: where the calls note their keys.
  static thread_local std::vector<std::string>* otherSources_;
  [[gnu::noinline]] void noteOtherSource(std::string_view form, std::string_view field);
  void noteDeclared(std::size_t at) {
    if (!recording_.on) return;
    if (recording_.calls++ == 0)
      recording_.first = at;
    else if (at != recording_.next)
      recording_.inOrder = false;
    recording_.next = at + 1;
  }
  std::string lastDependantName_;    // the dependant found last, and its place
  std::uint32_t lastDependant_ = 0;
  // Where the next declared source stands among the form's, when its copies
  // declare them in the same order again.
  std::size_t sourceAt_ = 0;
  // The table the last source was declared for, and its list.
  const DeclTable* walkTable_ = nullptr;
  const std::vector<DeclaredSource>* walkSources_ = nullptr;
};

// The usual pair: a form type whose copies are of class Copy.
template <class Copy>
class FormTypeOf : public FormBase {
 public:
  using FormBase::FormBase;
  std::unique_ptr<FormData> newCopy() override { return std::make_unique<Copy>(); }
};

// Child form types: copies are made as children of other copies.
class FormBaseChild : public FormBase {
 public:
  FormBaseChild(std::string name, std::string number = {}, bool deferrable = false);
  std::vector<FormData*> hideFormDatas;  // every child copy made, visible or dropped

  void init() override;
  // Builds a child copy, not yet visible.
  virtual FormDataChild* add_hideFormData();
  // Makes a child copy visible.
  void add_formData(FormData* child);
  using FormBase::add_formData;
  // Drops a visible child copy (the form resets what it fed in its owner).
  virtual void delete_formData(FormData* child);
  void releaseRetired() override;
};

class FormBLANKs : public FormTypeOf<FormBLANK> {
 public:
  FormBLANKs() : FormTypeOf("BLANK") {}
};

// ---- one calculated field: its method and the sources it reads, declared together
template <class F>
struct Calc {
  const char* field;
  void (F::*method)();
  std::initializer_list<const char*> sources;  // "field", "FORM+field", "parent+field"
};

// A calculated field whose name or sources a form builds from its own tables
// when first asked (one line written for two plans or parts); a form keeps
// them in lists, one a translation unit.
template <class F>
struct BuiltCalc {
  std::string field;
  void (F::*method)();
  std::vector<std::string> sources;  // "field", "FORM+field"
};

template <class F>
using BuiltCalcs = std::span<const std::vector<BuiltCalc<F>>* const>;

template <class F>
MethodTable methodsOf(BuiltCalcs<F> lists) {
  MethodTable table;
  for (const auto* list : lists)
    for (const BuiltCalc<F>& c : *list) table.add(c.field + "_cal", c.method);
  return table;
}

template <class F>
void declareSources(FormBase& type, BuiltCalcs<F> lists) {
  for (const auto* list : lists)
    for (const BuiltCalc<F>& c : *list)
      for (const std::string& key : c.sources) type.add_src_key(c.field, key);
}

template <class F>
MethodTable methodsOf(std::span<const Calc<F>> calcs) {
  MethodTable table;
  for (const auto& c : calcs) table.add(std::string(c.field) + "_cal", c.method);
  return table;
}

template <class F>
void declareSources(FormBase& type, std::span<const Calc<F>> calcs) {
  type.declareFixedSources(calcs.data(), calcs.size_bytes(), [&] {
    for (const auto& c : calcs)
      for (const char* key : c.sources) type.add_src_key(c.field, key);
  });
}

}  // namespace ledger
