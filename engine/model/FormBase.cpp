#include "engine/model/FormBase.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "engine/field/FieldDeclTable.h"
#include "engine/memory/StartRoom.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FilterInputs.h"
#include "engine/model/Messages.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

std::size_t RecordTable::size() const {
  std::size_t n = 0;
  for (SrcFields* r : bySlot_) n += r != nullptr;
  return n;
}

void RecordTable::grow(std::uint32_t slot) {
  const std::size_t known = names_ ? declaredNames(*names_) : 0;
  growPlaces(bySlot_, std::max<std::size_t>(slot + 1, known));
}

FormBase::FormBase(std::string name, std::string number, bool mayDefer)
    : formName(std::move(name)), formNumber(std::move(number)), deferrable(mayDefer) {
  filterInputsChanged();
}

void FormTypeDelete::operator()(FormBase* t) const { delete t; }

void FormBase::init() {
  filterInputsChanged();
  if (deferrable && engine().initAllForm == 0) internalField = true;
  if (!childForm_) add_formData();
}

FormData* FormBase::adopt(std::unique_ptr<FormData> copy) {
  owned_.push_back(std::move(copy));
  return owned_.back().get();
}

SrcFields* FormBase::newRecordRun_(std::size_t expected) {
  const std::size_t capacity = records_.last ? 2 * records_.last->capacity : std::max<std::size_t>(expected, 4);
  StartRoom* room = parent ? parent->startRoomNow() : nullptr;
  void* memory = room ? room->take(capacity * sizeof(SrcFields)) : nullptr;
  const bool fromRoom = memory != nullptr;
  if (!memory) memory = ::operator new[](capacity * sizeof(SrcFields));
  SrcFields* records = static_cast<SrcFields*>(memory);
  for (std::size_t i = 0; i < capacity; ++i) new (records + i) SrcFields();
  RecordRun& run = records_.last ? records_.more.emplace_back() : records_.first;
  run = {records, 0, capacity, fromRoom};
  records_.last = &run;
  return &run.records[run.used++];
}

FormBase::RecordRuns::~RecordRuns() {
  auto release = [](RecordRun& run) {
    if (!run.records) return;
    for (std::size_t i = run.capacity; i-- > 0;) run.records[i].~SrcFields();
    if (!run.fromRoom) ::operator delete[](static_cast<void*>(run.records));
  };
  release(first);
  for (RecordRun& run : more) release(run);
}

void FormBase::releaseRetired() {
  if (retired_.empty()) return;
  // A copy shown again after it was retired stays.
  std::erase_if(retired_, [&](FormData* c) {
    return std::find(formDatas.begin(), formDatas.end(), c) != formDatas.end();
  });
  std::unordered_set<const FormData*> gone(retired_.begin(), retired_.end());
  if (gone.count(calculationForm)) calculationForm = nullptr;
  std::erase_if(owned_, [&](const std::unique_ptr<FormData>& c) { return gone.count(c.get()) != 0; });
  retired_.clear();
}

FormData* FormBase::buildCopy(std::unique_ptr<FormData> made) {
  Engine& e = engine();
  tmpForm = adopt(std::move(made));
  tmpForm->parent = this;
  FormData* saved = e.currInitForm;
  e.currInitForm = tmpForm;
  tmpForm->add_fields();
  if (!internalField) {
    e.currInitForm = tmpForm;
    tmpForm->pageNum = 0;
    tmpForm->add_internal_fields();
  }
  e.currInitForm = saved;
  FormData* built = tmpForm;
  tmpForm = nullptr;
  calculationInited = true;
  return built;
}

void FormBase::add_formData() {
  formDatas.push_back(buildCopy(newCopy()));
  filterInputsChanged();
}

namespace {

// Where the first "+" of a key stands (its size when it has none), a word at
// a time: keys are a few bytes, sooner found so than through a call.
std::uint64_t plusBytes(const char* p) {
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  const std::uint64_t x = load64(p) ^ (kOnes * '+');
  // The lowest byte flagged is the first "+" (a borrow flags bytes above it only).
  return (x - kOnes) & ~x & (kOnes * 0x80);
}

std::size_t plusIn(std::string_view key) {
  const char* p = key.data();
  const std::size_t n = key.size();
  if (n >= 8 && n <= 16) {
    // Two words, the second ending with the key, cover it all.
    if (const std::uint64_t at = plusBytes(p)) return std::countr_zero(at) / 8;
    if (const std::uint64_t at = plusBytes(p + n - 8)) return n - 8 + std::countr_zero(at) / 8;
    return n;
  }
  std::size_t at = 0;
  for (; at + 8 <= n; at += 8)
    if (const std::uint64_t found = plusBytes(p + at)) return at + std::countr_zero(found) / 8;
  while (at < n && p[at] != '+') ++at;
  return at;
}

}  // namespace

namespace {

using Where = DeclaredSource::Where;

Where whereOf(std::string_view form) {
  if (form.empty()) return DeclaredSource::kSameCopy;
  return form == "parent" ? DeclaredSource::kParent : DeclaredSource::kOtherForm;
}

// The calls a form declares a source with, as linkKept matches them against
// a declared source: the same key bytes, split the same way, so that the
// form and source names the call stands for are the declared ones. Each
// also gives its pieces, for the check build.

// add_src_key's: the key as given, split at its first "+" (found only
// when the pieces are asked for).
struct KeyCall {
  std::string_view key;
  bool same(const DeclaredSource& s) const { return s.firstPlus && sameName(s.key.str(), key); }
  std::string_view form() const {
    const std::size_t plus = plusIn(key);
    return plus == key.size() ? std::string_view() : key.substr(0, plus);
  }
  std::string_view source() const {
    const std::size_t plus = plusIn(key);
    return plus == key.size() ? key : key.substr(plus + 1);
  }
  std::string text() const { return std::string(key); }
};

// add_field_src's with a form: the key "form+source", compared with no
// key text built.
struct FormCall {
  std::string_view form_, source_;
  bool same(const DeclaredSource& s) const {
    return s.afterPlus && s.formSize == form_.size() && isKeyOf(s.key.str(), form_, source_);
  }
  std::string_view form() const { return form_; }
  std::string_view source() const { return source_; }
  std::string text() const { return std::string(form_) + "+" + std::string(source_); }
};

// One whose pieces are given: the source's name is the key's end, after
// a "+" when it is shorter than the key.
struct SplitCall {
  std::string_view form_, source_, key;
  bool same(const DeclaredSource& s) const {
    return s.formSize == form_.size() && s.afterPlus == (key.size() != source_.size()) && sameName(s.key.str(), key);
  }
  std::string_view form() const { return form_; }
  std::string_view source() const { return source_; }
  std::string text() const { return std::string(key); }
};

}  // namespace

LinkRun* FormBase::startRunOf(const FieldData& field) {
  if (engine().calculation_inited) return nullptr;
  const FormData* copy = field.parent;
  const FormBase* type = copy ? copy->parent : nullptr;
  return type && type->parent ? &type->parent->linkRun : nullptr;
}

FieldData* FormBase::dependantIn(const FormData& copy, std::string_view name) {
  // Every copy of the form type gives a name the same place.
  if (name == lastDependantName_ && !lastDependantName_.empty()) return copy.fieldAt(lastDependant_);
  FieldData* found = copy.field(name);
  if (found) {
    lastDependantName_ = name;
    lastDependant_ = found->declaration().slot;
  }
  return found;
}

std::string FormBase::dependantKey(std::string_view d, std::string_view f) const {
  return f.empty() ? std::string(d) : formName + "+" + std::string(d);
}

namespace {

// "form+name" written into `into`, whose room is kept from one key to the
// next: the keys a start links by are made in place, never one text each.
std::string_view joinedKey(std::string& into, std::string_view form, std::string_view name) {
  into.assign(form);
  into.push_back('+');
  into.append(name);
  return into;
}

// The room of the keys made while linking by name: the dependant's key and
// a source key given as its pieces, apart, since one is made while the
// other is in use.
thread_local std::string dependantKeyRoom;
thread_local std::string sourceKeyRoom;

}  // namespace

namespace {

// The form type a source in another form was found in last, with its
// return and the version of the return's forms it was found among: a form
// declares the sources it reads from one other form one after the other,
// which then take one look-up by name.
struct FormFound {
  const Taxpayer* where = nullptr;
  std::uint64_t version = 0;
  std::string name;
  FormBase* type = nullptr;
};
thread_local FormFound formFound;

FormBase* formNamed(Taxpayer& where, std::string_view name) {
  FormFound& last = formFound;
  const std::uint64_t version = where.allForms.version();
  if (last.where == &where && last.version == version && last.name == name) return last.type;
  last.name.assign(name);
  last.type = where.form(last.name);
  last.where = &where;
  last.version = version;
  return last.type;
}

}  // namespace

const FormData* FormBase::sourceCopy(const FormData& copy, const FieldData& dep, std::string_view f) const {
  Engine& e = engine();
  auto otherReturn = [&]() -> Taxpayer* {
    if (!parent || e.taxpayers.size() < 2) return nullptr;
    return e.taxpayers[parent->index == 0 ? 1 : 0].get();
  };
  if (f.empty()) {
    if (!dep.spouse_field) return &copy;
    if (Taxpayer* other = otherReturn())
      if (FormBase* t = other->form(formName)) return t->copy(0);
    return nullptr;
  }
  if (f == "parent") {
    if (auto* child = dynamic_cast<const FormDataChild*>(&copy)) return child->parentForm;
    return nullptr;
  }
  Taxpayer* where = dep.spouse_field ? otherReturn() : parent;
  if (where)
    if (FormBase* t = formNamed(*where, f)) return t->copy(0);
  return nullptr;
}

[[gnu::always_inline]] inline bool FormBase::isDependantKey(const DeclaredSource& s, std::string_view d) const {
  const std::string_view k = s.destKey.str();
  if (s.where == DeclaredSource::kSameCopy) [[likely]]
    return sameName(k, d);
  const std::size_t n = formName.size();
  return k.size() == n + 1 + d.size() && k[n] == '+' && sameBytes(k.data() + n + 1, d.data(), d.size()) &&
         sameBytes(k.data(), formName.data(), n);
}

namespace {

// How far ahead of the source being linked the walk asks for the record
// block the link after next will grow.
constexpr std::size_t kBlocksAhead = 4;

}  // namespace

void FormBase::prefetchDeclared(const FormData& copy, const std::vector<DeclaredSource>& sources,
                                std::size_t from) const {
  // The fields, records and kept keys the copy's links will touch were last
  // used when the copy was declared, long before: ask for all of them at
  // once, so that the waits overlap instead of adding up link by link.
  // (The kept keys are shared by every copy that links alike: most are at hand.)
  const DeclTable* table = copy.fieldDecls();
  std::uint32_t lastDependant = ~0u;
  for (std::size_t at = from; at < sources.size(); ++at) {
    const DeclaredSource& s = sources[at];
    if (s.dependantSlot != lastDependant)
      if (const FieldData* dep = copy.fieldAt(s.dependantSlot)) {
        __builtin_prefetch(&dep->spouse_field);
        __builtin_prefetch(&dep->calculationLocal);
      }
    lastDependant = s.dependantSlot;
    // A source in the same copy, and the form type's record of its name.
    if (s.sourceTable == table) {
      if (const FieldData* src = copy.fieldAt(s.sourceSlot)) {
        __builtin_prefetch(src);
        __builtin_prefetch(&src->fieldSubType);
      }
      if (const SrcFields* record = calculation.at(s.sourceSlot)) __builtin_prefetch(record);
    }
  }
}

void FormBase::prefetchLinks(Prefetch what) const {
  const FormData* c = copy(0);
  DeclTable* table = c ? c->fieldDecls() : nullptr;
  if (!table) return;
  const std::vector<DeclaredSource>& sources = declaredSources(*table);
  if (what == Prefetch::Tables) {
    prefetchLines(sources.data(), sources.size() * sizeof(DeclaredSource));
    prefetchLines(c->fieldPlaces().data(), c->fieldPlaces().size() * sizeof(FieldData*));
    prefetchLines(calculation.places().data(), calculation.places().size() * sizeof(SrcFields*));
  } else {
    prefetchDeclared(*c, sources, 0);
  }
}

void FormBase::prefetchBlock(const FormData& copy, const std::vector<DeclaredSource>& sources, std::size_t at) const {
  if (at >= sources.size()) return;
  const DeclaredSource& s = sources[at];
  if (s.sourceTable == copy.fieldDecls())
    if (const SrcFields* record = calculation.at(s.sourceSlot)) record->destField.prefetch();
}

// The run the links of a form type's copy take their blocks from: the
// return's while the program starts and while a deferred form type is
// completed on its first use (each once for a return), none otherwise.
static LinkRun* pooledRun(FormBase& type) {
  if (!type.parent || (engine().calculation_inited && !type.internalField)) return nullptr;
  return &type.parent->linkRun;
}

namespace {

// The dependant's key made last by name, for its next sources: its form
// type, table and place, and whether it was "FORM+name" (a source in
// another form).
struct KeyedLast {
  const FormBase* type = nullptr;
  const DeclTable* table = nullptr;
  std::uint32_t slot = 0;
  bool withForm = false;
  std::optional<LinkKey> key;
};
thread_local KeyedLast keyedLast;

}  // namespace

struct FormBase::LinkTo {
  const LinkKey& key;
  const LinkKey* destKey;  // nullptr: made from the names when needed
  std::string_view dependant;
  std::string_view form;
  Where where;
  // The source was found in the dependant's own copy.
  bool sameCopy;
  // Every link is listed in its source's record too: the program is
  // starting, or the form type's internal fields are being completed.
  bool listsAll;
  // The size class of the room the dependant's first link makes at once
  // (for the sources the form declares for it from this one on).
  std::uint8_t roomClass;
  // How many different dependants the links being made list in the
  // source's record from this one on, when they are known (a run linked
  // whole): an empty record makes its room for all of them at once instead
  // of growing link by link. 0: not known.
  std::uint32_t recordLinks = 0;
};

// Whether a link made once the program has started is listed in its
// source's record too: a form type's internal fields, a source in the
// owner, or one in the same copy of a form type of type "C".
[[gnu::noinline]] static bool listedOnceStarted(const FormBase& type, const FieldData& src, Where where) {
  return type.internalField || where == DeclaredSource::kParent ||
         (where == DeclaredSource::kSameCopy && src.parent && src.parent->parent &&
          src.parent->parent->formType == "C");
}

// While the program starts, and while a deferred form type's internal
// fields are completed, every link is listed (listedOnceStarted says yes
// to each), so a link need not ask.
static bool listsAll(const FormBase& type) { return !engine().calculation_inited || type.internalField; }

[[gnu::always_inline]] inline void FormBase::link(FieldData& dep, FieldData& src, const LinkTo& to, LinkRun* run) {
  LinkMap& sources = dep.calculationLocal.srcField;
  // The dependant's first link: room at once for the sources the form
  // declares for it next (only a size; what is linked is decided per call).
  if (run && !sources.hasBlock()) {
    sources.startWith(to.key, &src, *run, to.roomClass);
  } else {
    if (to.roomClass > 0 && sources.empty()) sources.reserve(std::size_t{1} << to.roomClass, run);
    auto source = sources.try_emplace(to.key, &src, run);
    if (!source.second) sources.setField(source.first, &src);
  }
  if (!src.calculation) return;
  if (!to.listsAll && !listedOnceStarted(*this, src, to.where)) return;
  // The dependant's key: its name, or "FORM+name" from another form.
  const LinkKey k = to.destKey ? *to.destKey : keyOfDependant(to.dependant, to.form);
  // The source's record is held in the source's return.
  LinkRun* held = !run || to.sameCopy || src.parent == dep.parent ? run : startRunOf(src);
  LinkMap& dependants = src.calculation->destField;
  // A record the run lists first: the room its growth would end with (the
  // least power of two holding them all), made once.
  if (to.recordLinks > 1 && dependants.empty()) dependants.reserve(to.recordLinks, held);
  auto listed = dependants.try_emplace(k, &dep, held);
  if (!listed.second) dependants.setField(listed.first, &dep);
  if (to.listsAll && src.isPercentScaled() && src.parent) [[unlikely]]
    linkPercentage(dep, src, k, to.form);
}

void FormBase::linkPercentage(FieldData& dep, FieldData& src, const LinkKey& destKey, std::string_view form) {
  if (FieldData* p = src.parent->field("percentage_internal"))
    addPercentSrcDest(dep, src, *p, destKey.str(),
                      form.empty() ? std::string("percentage_internal") : std::string(form) + "+percentage_internal");
}

LinkKey FormBase::keyOfDependant(std::string_view dependant, std::string_view form) const {
  return LinkKey::of(form.empty() ? dependant : joinedKey(dependantKeyRoom, formName, dependant));
}

namespace {

// A declared source's dependant and source in `copy` (of `table`), as the
// source resolved once: the source's form ("" in the same copy) and copy
// with them. `sourceCopy(copy, dependant, form)` finds the copy of another
// form. Nothing when either is not there.
struct DeclaredInCopy {
  FieldData* dep = nullptr;
  FieldData* src = nullptr;
  std::string_view form;
  const FormData* from = nullptr;
};
template <class SourceCopy>
[[gnu::always_inline]] inline DeclaredInCopy declaredInCopy(const FormData& copy, const DeclTable* table,
                                                            const DeclaredSource& s, SourceCopy sourceCopy) {
  DeclaredInCopy r;
  r.dep = copy.fieldAt(s.dependantSlot);
  if (!r.dep) return {};
  r.from = &copy;
  const DeclTable* fromTable = table;
  if (s.where != DeclaredSource::kSameCopy || r.dep->spouse_field) [[unlikely]] {
    // The call's form: the key's first bytes, which are the call's.
    r.form = std::string_view(s.key.str().data(), s.formSize);
    r.from = sourceCopy(copy, *r.dep, r.form);
    fromTable = r.from ? r.from->fieldDecls() : nullptr;
  }
  // A kept source table is never null, so the copy is there when they agree.
  r.src = fromTable == s.sourceTable ? r.from->fieldAt(s.sourceSlot) : nullptr;
  if (!r.src) return {};
  return r;
}

}  // namespace

template <class Call>
[[gnu::always_inline]] inline bool FormBase::linkKept(std::string_view d, const Call& call) {
  Engine& e = engine();
  const FormData* copy = this->copy(static_cast<std::size_t>(e.calculationFormIndex));
  if (!copy) return false;
  DeclTable* table = copy->fieldDecls();
  if (!table) return false;
  // A table's list stays where it is for the process.
  if (table != walkTable_) {
    walkTable_ = table;
    walkSources_ = &declaredSources(*table);
  }
  const std::vector<DeclaredSource>& sources = *walkSources_;
  const DeclaredSource* const first = sources.data();
  const DeclaredSource* const end = first + sources.size();
  // The same words as the form declared there before: the key, split the
  // same way, and the dependant's key (its name, or "FORM+name"), which
  // holds the name at the dependant's place. Both are kept texts, compared
  // by their bytes.
  auto sameAs = [&](const DeclaredSource* at) __attribute__((always_inline)) {
    return at < end && call.same(*at) && isDependantKey(*at, d);
  };
  std::size_t at = sourceAt_;
  if (!sameAs(first + at)) [[unlikely]] {
    // A copy added later declares its sources from the first again.
    at = 0;
    if (!sameAs(first)) return false;
  }
  const DeclaredSource& s = first[at];
  const DeclaredInCopy found = declaredInCopy(*copy, table, s, [this](const FormData& c, const FieldData& field, std::string_view f) {
    return sourceCopy(c, field, f);
  });
  if (!found.src) return false;
  FieldData* dep = found.dep;
  FieldData* src = found.src;
  const std::string_view f = found.form;
  const FormData* from = found.from;
#ifdef LEDGER_CHECK_DECLARED_SOURCES
  // A check build: the way by places must give what the way by names gives.
  {
    const FieldData* byName = copy->field(d);
    const FormData* fromByName = byName ? sourceCopy(*copy, *byName, call.form()) : nullptr;
    if (dep != byName || !fromByName || src != fromByName->field(call.source()) || f != call.form() ||
        s.key.str() != call.text() || s.destKey.str() != dependantKey(d, call.form()) ||
        s.where != whereOf(call.form())) {
      std::fprintf(stderr, "declared source %s of %s+%s differs from its look-up by name\n", call.text().c_str(),
                   formName.c_str(), std::string(d).c_str());
      std::abort();
    }
  }
#endif
  sourceAt_ = at + 1;
  noteDeclared(at);
  prefetchBlock(*copy, sources, at + kBlocksAhead);
  // The copy is this form type's, so its fields' links are this return's.
  LinkRun* run = pooledRun(*this);
  link(*dep, *src, {s.key, &s.destKey, d, f, s.where, from == copy, listsAll(*this), s.roomClass}, run);
  return true;
}

thread_local std::vector<std::string>* FormBase::otherSources_ = nullptr;

std::vector<std::string> FormBase::recordOtherFormSources() {
  std::vector<std::string> keys;
  std::vector<std::string>* saved = otherSources_;
  otherSources_ = &keys;
  add_internal_srcs();
  otherSources_ = saved;
  return keys;
}

void FormBase::noteOtherSource(std::string_view form, std::string_view field) {
  if (form.empty() || form == "parent" || form == formName) return;
  otherSources_->push_back(std::string(form) + "+" + std::string(field));
}

void FormBase::add_src_key(std::string_view dependant, std::string_view sourceKey) {
  if (otherSources_) [[unlikely]] {
    const std::size_t plus = plusIn(sourceKey);
    if (plus < sourceKey.size()) noteOtherSource(sourceKey.substr(0, plus), sourceKey.substr(plus + 1));
    return;
  }
  if (linkKept(dependant, KeyCall{sourceKey})) [[likely]]
    return;
  // Out of the way of the usual call: the key split at its "+".
  [this](std::string_view d, std::string_view key) __attribute__((noinline)) {
    const std::size_t plus = plusIn(key);
    if (plus == key.size())
      linkSource(d, key, {}, key);
    else
      linkSource(d, key.substr(plus + 1), key.substr(0, plus), key);
  }(dependant, sourceKey);
}

void FormBase::add_field_src(std::string_view d, std::string_view s, std::string_view f) {
  if (otherSources_) [[unlikely]]
    return noteOtherSource(f, s);
  if (f.empty()) {
    if (linkKept(d, SplitCall{f, s, s})) return;
    return linkSource(d, s, f, s);
  }
  if (linkKept(d, FormCall{f, s})) return;
  linkSource(d, s, f, joinedKey(sourceKeyRoom, f, s));
}

void FormBase::linkSource(std::string_view d, std::string_view s, std::string_view f, std::string_view srcKey) {
  Engine& e = engine();
  FormData* copy = this->copy(static_cast<std::size_t>(e.calculationFormIndex));
  linkByName(copy, d, s, f, srcKey, pooledRun(*this));
}

void FormBase::linkByName(FormData* copy, std::string_view d, std::string_view s, std::string_view f,
                          std::string_view srcKey, LinkRun* run) {
  // A call linked by name and not kept as a declared source: a run of
  // calls holding it is not linked from the declared sources again.
  const bool inOrder = recording_.inOrder;
  if (recording_.on) recording_.inOrder = false;
  FieldData* dep = copy ? dependantIn(*copy, d) : nullptr;
  if (!dep) {
    logLine("No object found for key: " + dependantKey(d, f));
    return;
  }
  const FormData* from = sourceCopy(*copy, *dep, f);
  FieldData* src = from ? from->field(s) : nullptr;
  if (!src) {
    logLine("No object found for key: " + std::string(srcKey));
    return;
  }
  const LinkKey key = LinkKey::of(srcKey);
  // Kept for the copies that declare the same again (this one's, the other
  // return's, the next start's), when the form declares in its usual order.
  DeclTable* table = copy->fieldDecls();
  std::optional<LinkKey> destKey;  // made once, for the record and the link
  if (table && from->fieldDecls() && f.size() <= 0xffff) {
    std::vector<DeclaredSource>& sources = declaredSources(*table);
    if (sourceAt_ == sources.size()) {
      const std::uint32_t slot = dep->declaration().slot;
      // A dependant's sources are declared one after the other: its key
      // (its name, or "FORM+name", as the place and the form's presence
      // say) is made once for them.
      KeyedLast& last = keyedLast;
      if (!last.key || last.type != this || last.table != table || last.slot != slot || last.withForm == f.empty()) {
        last = {this, table, slot, !f.empty(), keyOfDependant(d, f)};
      }
      destKey = last.key;
      // A source of another dependant ends the run before it, whose sources
      // then learn the room they make (closeSourceRun).
      if (!sources.empty() && sources.back().dependantSlot != slot) closeSourceRun(sources);
      const std::size_t plus = plusIn(srcKey);
      const bool afterPlus = srcKey.size() != s.size();
      const bool firstPlus = plus == srcKey.size() ? f.empty() && !afterPlus : f.size() == plus && afterPlus;
      sources.push_back({key, *destKey, from->fieldDecls(), slot, src->declaration().slot,
                         static_cast<std::uint16_t>(f.size()), whereOf(f), afterPlus, firstPlus, 0});
      sourceAt_ = sources.size();
      // Kept after all: the run may still be linked from its declared sources.
      if (recording_.on) {
        recording_.inOrder = inOrder;
        noteDeclared(sources.size() - 1);
      }
    }
  }
  link(*dep, *src, {key, destKey ? &*destKey : nullptr, d, f, whereOf(f), from == copy, listsAll(*this), 0}, run);
}

namespace {

// The declared sources a form type's add_internal_srcs resolved, as a run of
// its table's list, for the form types whose internal sources are the same
// every time; kept for the process, as the lists are.
struct InternalRun {
  const DeclTable* table;
  std::size_t from, to;
  // For each source of the run: at the first that lists a dependant in a
  // record of the copy's own fields, how many different dependants the run
  // lists in that record; 0 for the others.
  std::vector<std::uint32_t> recordLinks;
};

// The count of different dependants the run [from, to) lists in each
// record of `copy`'s own fields, given at the source that lists the first
// of them. (A spouse's field takes its sources in the other return.)
std::vector<std::uint32_t> recordLinksOf(const FormData& copy, const std::vector<DeclaredSource>& sources,
                                         std::size_t from, std::size_t to) {
  std::vector<std::uint32_t> counts(to - from, 0);
  // The first source of each record, and the dependants' keys it lists.
  std::unordered_map<std::uint32_t, std::pair<std::size_t, std::vector<LinkKey>>> bySource;
  for (std::size_t at = from; at < to; ++at) {
    const DeclaredSource& s = sources[at];
    if (s.where != DeclaredSource::kSameCopy) continue;
    const FieldData* dep = copy.fieldAt(s.dependantSlot);
    if (!dep || dep->spouse_field) continue;
    auto [it, made] = bySource.try_emplace(s.sourceSlot, at - from, std::vector<LinkKey>{});
    std::vector<LinkKey>& keys = it->second.second;
    if (std::find(keys.begin(), keys.end(), s.destKey) != keys.end()) continue;
    keys.push_back(s.destKey);
    ++counts[it->second.first];
  }
  return counts;
}

std::vector<InternalRun>& internalRuns() {
  static std::vector<InternalRun> runs;
  return runs;
}

}  // namespace

void FormBase::declareInternalSources() {
  const FormData* c = copy(static_cast<std::size_t>(engine().calculationFormIndex));
  DeclTable* table = c ? c->fieldDecls() : nullptr;
  if (!sameInternalSources || !table || recording_.on) return add_internal_srcs();
  std::vector<InternalRun>& runs = internalRuns();
  for (const InternalRun& r : runs)
    if (r.table == table) {
      if (linkDeclaredRun(r.from, r.to, r.recordLinks.data())) return;
      break;  // linked by name from the first call, the same links made again
    }
  recording_ = {true, true, 0, 0, 0};
  add_internal_srcs();
  const SourceRun made = recording_;
  recording_ = {};
  if (!made.inOrder || made.calls == 0) return;
  std::vector<std::uint32_t> recordLinks = recordLinksOf(*c, declaredSources(*table), made.first, made.next);
  for (InternalRun& r : runs)
    if (r.table == table) {
      r = {table, made.first, made.next, std::move(recordLinks)};
      return;
    }
  runs.push_back({table, made.first, made.next, std::move(recordLinks)});
}

bool FormBase::linkDeclaredRun(std::size_t from, std::size_t to, const std::uint32_t* recordLinks) {
  Engine& e = engine();
  const FormData* copy = this->copy(static_cast<std::size_t>(e.calculationFormIndex));
  DeclTable* table = copy ? copy->fieldDecls() : nullptr;
  if (!table) return false;
  const std::vector<DeclaredSource>& sources = declaredSources(*table);
  if (to > sources.size() || from > to) return false;
  const bool all = listsAll(*this);
  LinkRun* run = pooledRun(*this);
  for (std::size_t at = from; at < to; ++at) {
    const DeclaredSource& s = sources[at];
    const DeclaredInCopy found = declaredInCopy(*copy, table, s, [this](const FormData& c, const FieldData& d, std::string_view f) {
      return sourceCopy(c, d, f);
    });
    if (!found.src) return false;
    prefetchBlock(*copy, sources, at + kBlocksAhead);
    // A record of the copy's own fields (not the other return's, for a
    // spouse's field) takes the room for the run's dependants at once.
    const bool ownRecord = recordLinks && s.where == DeclaredSource::kSameCopy && found.from == copy;
    link(*found.dep, *found.src,
         {s.key, &s.destKey, found.dep->fieldName, found.form, s.where, found.from == copy, all, s.roomClass,
          ownRecord ? recordLinks[at - from] : 0},
         run);
  }
  // Where the calls of the run would have left the walk.
  walkTable_ = table;
  walkSources_ = &sources;
  sourceAt_ = to;
  return true;
}

FormBase::SameSources FormBase::beginSameSources(const KeptSourceRun& kept) {
  // Within a run recorded already (a form type's internal sources), the
  // calls go as they are: that run keeps them.
  if (recording_.on || otherSources_) return SameSources::Plain;
  const FormData* c = copy(static_cast<std::size_t>(engine().calculationFormIndex));
  const DeclTable* table = c ? c->fieldDecls() : nullptr;
  if (!table) return SameSources::Plain;
  const bool linked = kept.table_ == table && linkDeclaredRun(kept.from_, kept.to_, nullptr);
#ifdef LEDGER_CHECK_DECLARED_SOURCES
  // A check build: the calls, made again from the run's first source, must
  // each be linked through the next of the run's sources.
  if (linked) {
    sourceAt_ = kept.from_;
    recording_ = {true, true, 0, 0, 0};
    return SameSources::Checking;
  }
#endif
  if (linked) return SameSources::Linked;
  // Not kept, or a source of the run is not in this copy (those before it
  // are linked, and the calls link them again, the same links).
  recording_ = {true, true, 0, 0, 0};
  return SameSources::Recording;
}

void FormBase::endSameSources(SameSources how, KeptSourceRun& kept) {
  const SourceRun made = recording_;
  recording_ = {};
  if (how == SameSources::Checking) {
    if (made.inOrder && made.calls == kept.to_ - kept.from_ && (made.calls == 0 || made.first == kept.from_))
      return;
    std::fprintf(stderr, "the kept run of sources of %s differs from its calls\n", formName.c_str());
    std::abort();
  }
  const FormData* c = copy(static_cast<std::size_t>(engine().calculationFormIndex));
  const DeclTable* table = c ? c->fieldDecls() : nullptr;
  if (!table || !made.inOrder || made.calls == 0) {
    kept.forget();
    return;
  }
  kept.table_ = table;
  kept.from_ = made.first;
  kept.to_ = made.next;
}

namespace {

// The runs kept for constant tables of rows, by where the rows stand, how
// many bytes they are and the table of the copy they were declared into:
// one for each such table a form type declares, kept for the process.
struct FixedRows {
  const void* rows;
  std::size_t bytes;
  const DeclTable* table;
  bool operator==(const FixedRows&) const = default;
};
struct FixedRowsHash {
  std::size_t operator()(const FixedRows& k) const {
    return std::hash<const void*>()(k.rows) ^ (k.bytes * 0x9e3779b97f4a7c15ull) ^
           (std::hash<const void*>()(k.table) << 1);
  }
};
struct FixedRuns {
  std::mutex lock;
  std::unordered_map<FixedRows, FormBase::KeptSourceRun, FixedRowsHash> runs;
};
FixedRuns& fixedRuns() {
  static FixedRuns* runs = new FixedRuns;  // lives to the end of the process, as the tables do
  return *runs;
}

}  // namespace

FormBase::KeptSourceRun* FormBase::fixedSourceRun(const void* rows, std::size_t bytes) {
  if (bytes == 0 || otherSources_ || !detail::standsFixed(rows, bytes)) return nullptr;
  const FormData* c = copy(static_cast<std::size_t>(engine().calculationFormIndex));
  const DeclTable* table = c ? c->fieldDecls() : nullptr;
  if (!table) return nullptr;
  FixedRuns& f = fixedRuns();
  std::lock_guard<std::mutex> hold(f.lock);
  // A node of the map stays where it is as the map grows.
  return &f.runs[FixedRows{rows, bytes, table}];
}

void FormBase::addPercentSrcDest(FieldData& dependant, FieldData& source, FieldData& percentage,
                                 std::string_view destKey, std::string_view percentKey) {
  dependant.calculationLocal.srcField[percentKey] = &percentage;
  if (!percentage.calculation) return;
  percentage.calculation->destField[destKey] = &dependant;
  percentage.calculation->destField[source.fieldName] = &source;
}

FormBaseChild::FormBaseChild(std::string name, std::string number, bool mayDefer)
    : FormBase(std::move(name), std::move(number), mayDefer) {
  childForm_ = true;
}

void FormBaseChild::init() { FormBase::init(); }

FormDataChild* FormBaseChild::add_hideFormData() {
  std::unique_ptr<FormData> made = newCopy();
  if (!dynamic_cast<FormDataChild*>(made.get())) return nullptr;
  FormData* built = buildCopy(std::move(made));
  hideFormDatas.push_back(built);
  return static_cast<FormDataChild*>(built);
}

void FormBaseChild::add_formData(FormData* child) {
  formDatas.push_back(child);
  filterInputsChanged();
}

void FormBaseChild::delete_formData(FormData* child) {}

void FormBaseChild::releaseRetired() {
  for (FormData* c : retired_)
    if (std::find(formDatas.begin(), formDatas.end(), c) == formDatas.end()) std::erase(hideFormDatas, c);
  FormBase::releaseRetired();
}

}  // namespace ledger
