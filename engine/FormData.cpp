#include "engine/FormData.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Bytes.h"
#include "engine/CopySums.h"
#include "engine/DeclareCheck.h"
#include "engine/Engine.h"
#include "engine/FastReadCheck.h"
#include "engine/FieldDeclTable.h"
#include "engine/FormBase.h"
#include "engine/Helpers.h"
#include "engine/Taxpayer.h"

namespace ledger {

namespace {

std::uint64_t word(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// Whether a row's text says what a kept text says, byte for byte up to
// and with its terminator (a missing text reads as empty). The kept texts
// of a table's rows hold no zero byte before their end (they were made from
// the rows' texts), so a text that agrees there is that text exactly. The
// row's text is compared 16 bytes at a time in place: those reads may pass
// its end, but only within the page its first byte stands in (a text that
// could reach the next page is measured and compared the usual way), so
// they never touch memory that is not mapped. The kept text is read only
// within its own buffer (a short one is held in its string's 16 bytes).
[[gnu::no_sanitize_address]] inline bool sameWords(const char* text, const std::string& kept) {
  const std::size_t n = kept.size();
  if (!text) return n == 0;
#if defined(__SSE2__)
  constexpr std::size_t kPage = 4096;
  const std::size_t inPage = reinterpret_cast<std::uintptr_t>(text) & (kPage - 1);
  const char* k = kept.data();
  auto same16 = [&](std::size_t at) {
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at)),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(k + at)))));
  };
  if (n < 16) {
    if (inPage + 16 <= kPage && kept.capacity() >= 15) {
      const unsigned textAndEnd = (2u << n) - 1;
      return (same16(0) & textAndEnd) == textAndEnd;
    }
  } else if (inPage + n + 1 <= kPage) {
    unsigned all = same16(n + 1 - 16);
    for (std::size_t at = 0; at + 16 <= n; at += 16) all &= same16(at);
    return all == 0xffff;
  }
#endif
  return std::strlen(text) == n && std::memcmp(text, kept.data(), n) == 0;
}

// Whether a row's page view is the plain one (most rows show plainly).
// Its three marks stand side by side and are read as one word (the bytes
// after them are padding, masked away).
static_assert(offsetof(FieldShow, tick) == offsetof(FieldShow, column) + 1 &&
              offsetof(FieldShow, quebecOnly) == offsetof(FieldShow, column) + 2 &&
              offsetof(FieldShow, jurisdiction) >= offsetof(FieldShow, column) + 8);
[[gnu::always_inline]] inline bool plainView(const FieldShow& v) {
  std::uint64_t marks;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&marks, &v.column, sizeof marks);
    marks &= 0xffffff;
  } else {
    marks = static_cast<std::uint64_t>(v.column) | std::uint64_t{v.tick} << 8 | std::uint64_t{v.quebecOnly} << 16;
  }
  return (word(v.heading) | word(v.subheading) | word(v.choices.data()) | v.choices.size() | word(v.group) |
          word(v.answer) | word(v.jurisdiction) | marks) == 0;
}

}  // namespace

// A run of fields made in place, one allocation for many fields: the
// block's header, then its fields.
struct FormData::FieldBlock {
  std::size_t used = 0;
  std::size_t capacity = 0;
  FieldData* fields = nullptr;
  bool fromRoom = false;  // taken from a start room, which frees it
};

void FormData::BlockFree::operator()(FieldBlock* b) const {
  for (std::size_t i = b->used; i-- > 0;) b->fields[i].~FieldData();
  const bool fromRoom = b->fromRoom;
  b->~FieldBlock();
  if (!fromRoom) ::operator delete(static_cast<void*>(b));
}

FormData::~FormData() { forgetCopySums(parent); }

void FormData::add_fields() {
  hasChildForm = false;
  fields4ReFile.clear();
  spouse_fields4ReFile.clear();
  // Fields declared before stay in their blocks, out of sight: nothing that
  // still links to one can dangle.
  bySlot_.clear();
  fieldOrder_.clear();
}

const MethodTable& FormData::methods() const {
  static const MethodTable none;
  return none;
}

DeclTable& FormData::ownDeclTable_() {
  // The form type knows its table once its first copy has fields.
  if (!table_ && parent) table_ = parent->calculation.names();
  if (!table_) table_ = &declTable(parent ? std::string_view(parent->formName) : std::string_view());
  return *table_;
}

FieldData* FormData::field(std::string_view name) const {
  std::uint32_t slot = 0;
  if (!table_ || !findSlot(*table_, name, slot) || slot >= bySlot_.size()) return nullptr;
  return bySlot_[slot];
}

FieldData* FormData::field(std::string_view name, NamePlace& place) const {
  FieldData* found = nullptr;
  if (table_) {
    std::uint32_t slot = 0;
    if (place.table == table_)
      found = fieldAt(place.slot);
    else if (findSlot(*table_, name, slot))
      place = {table_, slot}, found = fieldAt(slot);
  }
  if constexpr (kCheckFastReads) checkFastRead(found == field(name), "field by its kept place", name);
  return found;
}

FieldData* FormData::roomFor_(FormData& copy, std::size_t count) {
  auto& blocks = copy.blocks_;
  if (blocks.empty() || blocks.back()->capacity - blocks.back()->used < count) {
    // The first block of a copy holds every name its form has declared so
    // far (all of them, from the second copy on); later blocks double.
    std::size_t held = 0;
    for (const auto& b : blocks) held += b->capacity;
    const std::size_t known = copy.table_ ? declaredNames(*copy.table_) : 0;
    const std::size_t capacity = std::max(held > 0 ? held : known > 0 ? known : 16, count);
    // At a start, the block comes from its return's start room.
    constexpr std::size_t kBlockHeader =
        (sizeof(FieldBlock) + alignof(FieldData) - 1) / alignof(FieldData) * alignof(FieldData);
    const std::size_t bytes = kBlockHeader + capacity * sizeof(FieldData);
    FormBase* type = copy.parent;
    StartRoom* room = type && type->parent ? type->parent->startRoomNow() : nullptr;
    void* memory = room ? room->take(bytes) : nullptr;
    const bool fromRoom = memory != nullptr;
    if (!memory) memory = ::operator new(bytes);
    auto* b = new (memory) FieldBlock;
    b->capacity = capacity;
    b->fields = reinterpret_cast<FieldData*>(static_cast<char*>(memory) + kBlockHeader);
    b->fromRoom = fromRoom;
    blocks.emplace_back(b);
  }
  return blocks.back()->fields + blocks.back()->used;
}

void FormData::new_field(const std::string& name, int type, int subType, const char* dec,
                         const char* def, bool inChart, bool spouse) {
  Engine& e = engine();
  FormData* copy = e.currInitForm ? e.currInitForm : this;
  const FieldDecl& decl =
      declareFieldAt(copy->ownDeclTable_(), copy->fieldOrder_.size(), name, def, nullptr, FieldShow{});
  struct Row {
    int type, subType;
    const char* dec;
    const char* def;
    bool inChart, spouse;
  };
  makeField_(*copy, makingOf_(*copy), {decl, decl.slot, *decl.show, *decl.defaultValue},
             Row{type, subType, dec, def, inChart, spouse});
}

FormData::Making FormData::makingOf_(const FormData& copy) {
  FormBase* t = copy.parent;
  const bool copyLocal = t && t->formType == "C";
  // The form type's records are indexed by the places of its table, the
  // one every copy of the form declares in.
  if (t && !copyLocal) t->calculation.bind(*copy.table_);
  return {t, copyLocal, t && !copyLocal && (!t->calculationInited || t->internalField)};
}

// Made inline where a table's fields are made one after the other.
template <class Row>
[[gnu::always_inline]] inline void FormData::makeField_(FormData& copyRef, const Making& m, const Declared& d,
                                                        const Row& row) {
  FormData* copy = &copyRef;
  const std::uint32_t slot = d.slot;
  FieldBlock* room = m.room;
  if (!room) {
    if (copy->blocks_.empty() || copy->blocks_.back()->used == copy->blocks_.back()->capacity) roomFor_(*copy, 1);
    room = copy->blocks_.back().get();
  }
  FieldBlock& block = *room;
  FieldData* raw = new (block.fields + block.used) FieldData(d.decl, d.view);
  ++block.used;
  FieldData* f = raw;
  f->parent = copy;
  f->pageNum = copy->pageNum;
  f->fieldType = row.type;
  f->fieldSubType = row.subType;
  f->fieldDec = row.dec ? static_cast<int>(leadingNumber(row.dec)) : (row.type == kMoney ? 2 : 0);
  f->inChart = row.inChart;
  f->spouse_field = row.spouse;
  if (row.spouse) copy->spouseField = true;

  FormBase* t = m.type;
  if (t && !m.copyLocal) {
    SrcFields*& record = t->calculation.slot(slot);
    if (m.freshRecord || !record) record = t->newRecordFor(*copy->table_);
    f->calculation = record;
  }
  if (!t) f->calculation = &f->calculationLocal;

  // Listed before the default is set, so that a percentage-scaled default
  // finds its copy. A second declaration of a name replaces the first.
  if (copy->bySlot_.size() <= slot) {
    // Room at once for every name the form has declared so far.
    const std::size_t known = declaredNames(*copy->table_);
    growPlaces(copy->bySlot_, std::max<std::size_t>(slot + 1, known));
    if (copy->fieldOrder_.empty()) copy->fieldOrder_.reserve(known);
  }
  FieldData*& listed = copy->bySlot_[slot];
  if (listed)
    std::replace(copy->fieldOrder_.begin(), copy->fieldOrder_.end(), listed, raw);
  else
    copy->fieldOrder_.push_back(raw);
  listed = raw;

  if (row.def) {
    raw->storeDeclaredDefault(d.keptDefault);
    raw->valueType = 2;
  }
  if (m.copyLocal) raw->calculation = &raw->calculationLocal;
}

void FormData::declare(std::span<const FieldSpec> specs) {
  Engine& e = engine();
  if (specs.empty()) return;
  FormData* copy = e.currInitForm ? e.currInitForm : this;
  DeclTable& table = copy->ownDeclTable_();
  const std::size_t hint = copy->fieldOrder_.size();
  // The declarations of a table declared before at this address.
  constexpr std::size_t kOnStack = 256;
  const FieldDecl* onStack[kOnStack];
  std::vector<const FieldDecl*> onHeap;
  const FieldDecl** made = onStack;
  if (specs.size() > kOnStack) {
    onHeap.resize(specs.size());
    made = onHeap.data();
  }
  const bool oneCopyAtFirst = copy == this;
  const DeclaredRun* run = oneCopyAtFirst ? declaredRun(table, specs.data(), specs.size()) : nullptr;
  std::size_t i = 0;
  if (run) {
    runDeclarations(table, *run, made);
    // The fields are written where they will stand, ahead of their making.
    const char* room = reinterpret_cast<const char*>(roomFor_(*copy, specs.size()));
    constexpr std::size_t kAhead = 12;
    auto writeAhead = [&](std::size_t k) { prefetchLines<true>(room + k * sizeof(FieldData), sizeof(FieldData)); };
    for (std::size_t k = 0; k < kAhead && k < specs.size(); ++k) writeAhead(k);
    // The rows whose view or default is not the run's usual one, in order:
    // the next of each is known by its row.
    constexpr std::size_t kNoRow = ~std::size_t{0};
    auto other = run->otherViews.begin();
    const auto otherEnd = run->otherViews.end();
    auto given = run->defaults.begin();
    const auto givenEnd = run->defaults.end();
    std::size_t otherRow = other != otherEnd ? other->first : kNoRow;
    std::size_t givenRow = given != givenEnd ? given->first : kNoRow;
    const FieldShow* const runView = run->view;
    const std::string* const noDefault = run->noDefault;
    const std::uint32_t firstSlot = run->slot;
    const bool runViewPlain = plainView(*runView);
    // The last block has room for every row left until a default's
    // cascade may have made fields of this copy too.
    Making making = makingOf_(*copy);
    making.room = copy->blocks_.back().get();
    // A row is made from the declaration kept at its place while it says
    // what that declaration says now (its texts compared in full, its view
    // by what the view holds): the row-by-row way would find that very
    // declaration, the only one of the table with these words. The first
    // row that says anything else, and every row after it, take the
    // row-by-row way.
    for (; i < specs.size(); ++i) {
      if (i + kAhead < specs.size()) writeAhead(i + kAhead);
      const FieldSpec& s = specs[i];
      const FieldShow* view = runView;
      bool viewPlain = runViewPlain;
      if (i == otherRow) {
        view = (other++)->second;
        viewPlain = plainView(*view);
        otherRow = other != otherEnd ? other->first : kNoRow;
      }
      const std::string* keptDefault = noDefault;
      if (i == givenRow) {
        keptDefault = (given++)->second;
        givenRow = given != givenEnd ? given->first : kNoRow;
      }
      const FieldDecl& d = *made[i];
      if (!(viewPlain ? plainView(s.show) : sameView(s.show, *view)) || !sameWords(s.def, *keptDefault) ||
          !sameWords(s.name, d.name) || !sameWords(s.label, d.label))
        break;
      pageNum = s.page;
      const std::uint32_t slot = firstSlot + static_cast<std::uint32_t>(i);
      if constexpr (kCheckDeclaredFields) {
        const FieldDecl& matched = declareFieldAt(table, fieldOrder_.size(), s.name, s.def, s.label, s.show);
        checkDeclaredRun(d, matched, s.name);
        if (matched.slot != slot || matched.show != view || matched.defaultValue != keptDefault)
          declaredFieldDiffers("place, view or default of the kept run", s.name);
      }
      const bool givesDefault = s.def != nullptr;
      makeField_(*copy, making, {d, slot, *view, *keptDefault}, s);
      // Only a default's store (its cascade) can move the copy being built,
      // which ends the run, or change its form type.
      if (givesDefault) {
        if ((e.currInitForm ? e.currInitForm : this) != copy) {
          ++i;
          break;
        }
        making = makingOf_(*copy);
        const FieldBlock& last = *copy->blocks_.back();
        if (last.capacity - last.used >= specs.size() - i - 1) making.room = copy->blocks_.back().get();
      }
    }
    if (i == specs.size()) return;
  }
  bool oneCopy = oneCopyAtFirst;
  for (; i < specs.size(); ++i) {
    const FieldSpec& s = specs[i];
    pageNum = s.page;
    copy = e.currInitForm ? e.currInitForm : this;
    oneCopy = oneCopy && copy == this;
    const FieldDecl& decl =
        declareFieldAt(copy->ownDeclTable_(), copy->fieldOrder_.size(), s.name, s.def, s.label, s.show);
    made[i] = &decl;
    makeField_(*copy, makingOf_(*copy), {decl, decl.slot, *decl.show, *decl.defaultValue}, s);
  }
  if (oneCopy && &copy->ownDeclTable_() == &table)
    keepDeclaredRun(table, specs.data(), std::span<const FieldDecl* const>(made, specs.size()), hint);
}

void FormData::store(double amount) {
  if (FieldData* f = engine().currCalculationField) f->storeAmount(amount, 6);
}
void FormData::storeWhole(double amount) {
  if (FieldData* f = engine().currCalculationField) f->storeAmount(amount, 0);
}
void FormData::storeCents(double amount) {
  if (FieldData* f = engine().currCalculationField) f->storeAmount(amount, 2);
}
void FormData::storeText(const std::string& text) {
  if (FieldData* f = engine().currCalculationField) f->setFieldValue(text);
}

Taxpayer* FormData::taxpayer() const { return parent ? parent->parent : nullptr; }

int FormData::copyIndex() const {
  if (!parent) return -1;
  auto& v = parent->formDatas;
  auto it = std::find(v.begin(), v.end(), this);
  return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

const std::string& FormData::formName() const {
  static const std::string none;
  return parent ? parent->formName : none;
}

}  // namespace ledger
