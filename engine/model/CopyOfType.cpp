// A copy's side of its form type: the fields it makes from the type's
// declarations and dependants records (their blocks, places and kept runs),
// and its name, index and return.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <span>
#include <vector>

#include "engine/field/DeclareCheck.h"
#include "engine/field/FieldDeclTable.h"
#include "engine/memory/Bytes.h"
#include "engine/model/Engine.h"
#include "engine/model/FieldData.h"
#include "engine/model/FieldSpecTable.h"
#include "engine/model/FilterInputs.h"
#include "engine/model/FormBase.h"
#include "engine/model/FormData.h"
#include "engine/model/Taxpayer.h"

namespace ledger {

namespace {

// Two words mixed into one through their 128-bit product; the constants
// keep a zero word (or a pointer, below 2^48) from zeroing the product.
std::uint64_t mixed(std::uint64_t a, std::uint64_t b) {
  const unsigned __int128 p =
      static_cast<unsigned __int128>(a ^ 0xa0761d6478bd642full) * (b ^ 0xe7037ed1a0b428dbull);
  return static_cast<std::uint64_t>(p) ^ static_cast<std::uint64_t>(p >> 64);
}

// The 128-bit products of pairs of words, each folded into one word and
// added. Where the rows' texts are hashed neither word of a pair is ever
// zero (no byte of a text is, and a salt changes only a word's low four
// bytes), so a product changes with every byte of either word.
struct Products {
  std::uint64_t h = 0;
  [[gnu::always_inline]] void add(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    h += static_cast<std::uint64_t>(p) ^ static_cast<std::uint64_t>(p >> 64);
  }
  void add(const Products& o) { h += o.h; }
};

// Which text of its row a text is, in a salt's fourth byte; the low bytes
// tell the 16 bytes of a long text apart (their offset, or 1 for the last
// 16). Below 2^31, so that a salt is an instruction's own operand and
// leaves a word's top bytes as they are. No salt is zero: a product of two
// words is the same with the words swapped, so the first word of every
// pair is salted ("amountA_amountB_" and "amountB_amountA_" differ).
constexpr std::uint32_t kNameSalt = 0x37000000;
constexpr std::uint32_t kDefaultSalt = 0x4e000000;
constexpr std::uint32_t kLabelSalt = 0x5b000000;
constexpr std::uint64_t kShortText = 0x9e3779b97f4a7c15ull;

// A text of 8 to 16 bytes: two words, the second ending with the text.
[[gnu::always_inline]] inline void wordsOf8To16(Products& p, const char* text, std::size_t n, std::uint32_t salt) {
  p.add(load64(text) ^ salt, load64(text + n - 8));
}
// A text of 17 to 48 bytes: its first 16, its last 16 and, past 32, the
// 16 after the first.
[[gnu::always_inline]] inline void wordsOf17To48(Products& p, const char* text, std::size_t n, std::uint32_t salt) {
  p.add(load64(text) ^ salt, load64(text + 8));
  p.add(load64(text + n - 16) ^ (salt ^ 1), load64(text + n - 8));
  if (n > 32) p.add(load64(text + 16) ^ (salt ^ 16), load64(text + 24));
}

// The bytes of a text of 1 to 3 bytes: its first, middle and last are all
// of them.
[[gnu::always_inline]] inline std::uint64_t shortWord(const char* text, std::size_t n) {
  const auto byte = [text](std::size_t k) { return std::uint64_t{static_cast<unsigned char>(text[k])}; };
  return byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
}

// Every byte of a text of n bytes (none for an empty one), each 16 of a
// long text told apart, as the two above take the texts of their lengths.
// Its length is hashed with its row.
[[gnu::noinline]] Products textWords(const char* text, std::size_t n, std::uint32_t salt) {
  Products p;
  if (n - 8 <= 8) {
    wordsOf8To16(p, text, n, salt);
  } else if (n - 17 <= 31) {
    wordsOf17To48(p, text, n, salt);
  } else if (n > 16) {
    p.add(load64(text + n - 16) ^ (salt ^ 1), load64(text + n - 8));
    for (std::size_t at = 0; at + 16 < n; at += 16) p.add(load64(text + at) ^ (salt ^ at), load64(text + at + 8));
  } else if (n >= 4) {
    p.add((std::uint64_t{load32(text)} << 32 | load32(text + n - 4)) ^ salt, kShortText);
  } else if (n > 0) {
    p.add(shortWord(text, n) ^ salt, kShortText);
  }
  return p;
}

// A row's page view as the eight words it stands in: every member, and the
// marks (column, tick, Quebec) without the padding after them.
constexpr std::size_t kMarksWord = offsetof(FieldShow, column) / 8;
static_assert(sizeof(FieldShow) == 8 * 8 && offsetof(FieldShow, column) % 8 == 0 &&
              offsetof(FieldShow, tick) == offsetof(FieldShow, column) + 1 &&
              offsetof(FieldShow, quebecOnly) == offsetof(FieldShow, column) + 2 &&
              offsetof(FieldShow, jurisdiction) == offsetof(FieldShow, column) + 8);

[[gnu::always_inline]] inline std::uint64_t viewWord(const FieldShow& v, std::size_t k) {
  const std::uint64_t w = load64(reinterpret_cast<const char*>(&v) + 8 * k);
  return k == kMarksWord ? w & 0xffffff : w;
}

// Every word of a row's view OR-ed: none set for a row shown plainly.
[[gnu::always_inline]] inline std::uint64_t anyViewWord(const FieldShow& v) {
  return viewWord(v, 0) | viewWord(v, 1) | viewWord(v, 2) | viewWord(v, 3) | viewWord(v, 4) | viewWord(v, 5) |
         viewWord(v, 6) | viewWord(v, 7);
}

// What most rows have none of: a default (its bytes and its length) and a
// view (`anyView`: its words OR-ed).
[[gnu::noinline]] std::uint64_t defaultAndViewWords(const FieldSpec& s, std::uint64_t anyView) {
  std::uint64_t h = 0;
  if (const char* d = s.def; d && *d) {
    // Most defaults are a byte or two: their bytes and length make one word.
    std::size_t n = 1;
    while (n < 4 && d[n]) ++n;
    Products p;
    if (n < 4) {
      p.add((shortWord(d, n) | n << 24) ^ kDefaultSalt, kShortText);
    } else {
      n += std::strlen(d + 4);
      p = textWords(d, n, kDefaultSalt);
      p.add(n ^ kDefaultSalt, kShortText);
    }
    h = p.h;
  }
  const FieldShow& v = s.show;
  if (anyView)
    h += mixed(viewWord(v, 0), viewWord(v, 1) ^ 0x1d8e4e27c47d124full) +
         mixed(viewWord(v, 2) ^ 0x9e3779b97f4a7c15ull, viewWord(v, 3)) +
         mixed(viewWord(v, 4) ^ 0xbf58476d1ce4e5b9ull, viewWord(v, 5)) +
         mixed(viewWord(v, 6) ^ 0x94d049bb133111ebull, viewWord(v, 7));
  return h;
}

// A hash of everything the rows' declarations are matched by, in order:
// each row's name, default and label (a missing one reads as an empty one,
// as the match reads it), their lengths, and its page view. The lengths are
// added whole (a label's above a name's), so that texts of other lengths
// whose words happen to be the same still differ; the odd multiplier keeps
// each row's place.
[[gnu::noinline]] std::uint64_t tableWords(std::span<const FieldSpec> specs) {
  constexpr std::int32_t kStep = -0x61c88645;  // 0x...9e3779bb: 3 modulo 4, so two rows swapped change the hash
  std::uint64_t h = 0x243f6a8885a308d3ull ^ specs.size();
  for (const FieldSpec& s : specs) {
    Products p;
    const std::size_t n = std::strlen(s.name);
    if (n - 8 <= 8)
      wordsOf8To16(p, s.name, n, kNameSalt);
    else
      p = textWords(s.name, n, kNameSalt);
    std::uint64_t lengths = n;
    if (s.label) {
      const std::size_t labelN = std::strlen(s.label);
      if (labelN - 17 <= 31)
        wordsOf17To48(p, s.label, labelN, kLabelSalt);
      else
        p.add(textWords(s.label, labelN, kLabelSalt));
      lengths += std::uint64_t{labelN} << 32;
    }
    std::uint64_t row = p.h + lengths;
    const std::uint64_t anyView = anyViewWord(s.show);
    if (reinterpret_cast<std::uintptr_t>(s.def) | anyView) [[unlikely]]
      row += defaultAndViewWords(s, anyView);
    h = (h + row) * static_cast<std::uint64_t>(std::int64_t{kStep});
  }
  return h ^ (h >> 31);
}

}  // namespace

void FormData::roomForPlaces_(std::uint32_t lastSlot) {
  if (bySlot_.size() > lastSlot) return;
  // Room at once for every name the form has declared so far.
  const std::size_t known = declaredNames(*table_);
  const std::size_t want = std::max<std::size_t>(std::size_t{lastSlot} + 1, known);
  if (inPlaceOrder_) {
    if (bySlot_.capacity() < want) bySlot_.reserve(std::max(want, 2 * bySlot_.capacity()));
    return;
  }
  growPlaces(bySlot_, want);
  if (fieldOrder_.capacity() < known) fieldOrder_.reserve(known);
}

inline void FormData::listAt_(FieldData* f, std::uint32_t slot) {
  filterInputsChanged();
  if (inPlaceOrder_) {
    if (slot == bySlot_.size()) {
      bySlot_.push_back(f);
      return;
    }
    if (slot < bySlot_.size()) {  // a name declared again, in its place
      bySlot_[slot] = f;
      return;
    }
    // Past a gap: the order is listed apart from here on.
    fieldOrder_.assign(bySlot_.begin(), bySlot_.end());
    inPlaceOrder_ = false;
  }
  if (bySlot_.size() <= slot) roomForPlaces_(slot);
  FieldData*& listed = bySlot_[slot];
  if (listed)
    std::replace(fieldOrder_.begin(), fieldOrder_.end(), listed, f);
  else
    fieldOrder_.push_back(f);
  listed = f;
}

DeclTable& FormData::ownDeclTable_() {
  // The form type knows its table once its first copy has fields.
  if (!table_ && parent) table_ = parent->calculation.names();
  if (!table_) table_ = &declTable(parent ? std::string_view(parent->formName) : std::string_view());
  return *table_;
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
      declareFieldAt(copy->ownDeclTable_(), copy->fieldCount(), name, def, nullptr, FieldShow{});
  struct Row {
    int type, subType;
    const char* dec;
    const char* def;
    bool inChart, spouse;
  };
  makeField_(*copy, makingOf_(*copy), {decl, decl.slot, *decl.show, decl.defaultValue()},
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

// A new field of `copy` takes its copy, page and the codes its row names.
template <class Row>
[[gnu::always_inline]] inline void FormData::giveRowCodes_(FieldData& f, FormData& copy, int page, const Row& row) {
  f.parent = &copy;
  f.pageNum = page;
  f.fieldType = row.type;
  f.fieldSubType = row.subType;
  f.fieldDec = row.dec ? static_cast<int>(leadingNumberOf(row.dec)) : (row.type == kMoney ? 2 : 0);
  f.inChart = row.inChart;
  f.spouse_field = row.spouse;
  if (row.spouse) copy.spouseField = true;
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
  giveRowCodes_(*f, *copy, copy->pageNum, row);

  FormBase* t = m.type;
  if (t && !m.copyLocal) {
    SrcFields*& record = t->calculation.slot(slot);
    if (m.freshRecord || !record) record = t->newRecordFor(*copy->table_);
    f->calculation = record;
  }
  if (!t) f->calculation = copy->ownRecord(*f);

  // Listed before the default is set, so that a percentage-scaled default
  // finds its copy. A second declaration of a name replaces the first.
  copy->roomForPlaces_(slot);
  copy->listAt_(raw, slot);

  if (row.def) {
    raw->storeDeclaredDefault(d.keptDefault);
    raw->valueType = 2;
  }
  if (m.copyLocal) raw->calculation = copy->ownRecord(*raw);
}

namespace {
// How many fields of a kept run are written where they will stand ahead of
// their making.
constexpr std::size_t kWriteAhead = 12;
// A table of at least this many rows declared row by row makes room in its
// index of names for all of them first.
constexpr std::size_t kReserveNamesFrom = 16;
void writeAhead(const char* room, std::size_t k) {
  prefetchLines<true>(room + k * sizeof(FieldData), sizeof(FieldData));
}
// The row and the declaration a field made that many rows later is made
// from: process-wide tables a start has not touched since the last first
// use, asked for ahead with its room.
void readAhead(const FieldSpec& row, const FieldDecl& decl) {
  __builtin_prefetch(&row);
  __builtin_prefetch(&decl);
}
}  // namespace

// A kept run's rows as they are made: the declarations taken for them, the
// rows whose view or default is not the run's usual one (in order, the next
// of each known by its row), and where the run's fields stand.
struct FormData::KeptRows {
  static constexpr std::size_t kNoRow = ~std::size_t{0};
  using Views = std::pair<std::uint32_t, const FieldShow*>;
  using Defaults = std::pair<std::uint32_t, const std::string_view*>;

  std::span<const FieldSpec> specs;
  RunDeclarations decls;
  DeclTable& table;
  std::uint32_t firstSlot;
  const char* room;
  const FieldShow* runView;
  const std::string_view* noDefault;
  const Views* other;
  const Views* otherEnd;
  const Defaults* given;
  const Defaults* givenEnd;
  std::size_t otherRow = kNoRow;
  std::size_t givenRow = kNoRow;
  // The last row's field and kept default.
  FieldData* lastMade = nullptr;
  const std::string_view* keptDefault = nullptr;

  // The row of the entry at `at`; kNoRow past the last.
  template <class Entry>
  static std::size_t rowAt(const Entry* at, const Entry* end) {
    return at != end ? at->first : kNoRow;
  }
  void seeNext() {
    otherRow = rowAt(other, otherEnd);
    givenRow = rowAt(given, givenEnd);
  }
};

std::size_t FormData::makeKeptRows_(FormData& copy, const Making& m, KeptRows& r, std::size_t i) {
  const std::size_t n = r.specs.size();
  // The copy's places and the form type's records have room for the run's
  // last row, grown as the first row past their end would grow them.
  const std::uint32_t lastSlot = r.firstSlot + static_cast<std::uint32_t>(n - 1);
  if (copy.bySlot_.size() <= lastSlot) {
    const bool atThisRow = copy.bySlot_.size() <= r.firstSlot + i;
    copy.roomForPlaces_(lastSlot);
    // A deferred form's first use lists its rows after the first fields:
    // room for them all at once, not grown row by row.
    if (atThisRow && !copy.inPlaceOrder_)
      copy.fieldOrder_.reserve(std::max(copy.fieldOrder_.capacity(), copy.fieldOrder_.size() + (n - i)));
  }
  FormBase* const t = m.type;
  SrcFields** const records = t && !m.copyLocal ? &t->calculation.slot(lastSlot) - lastSlot : nullptr;
  // What the loop reads of the run, held apart from the fields it writes.
  const FieldSpec* const specs = r.specs.data();
  const std::uint32_t firstSlot = r.firstSlot;
  const char* const ahead = r.room;
  const FieldShow* const runView = r.runView;
  const std::string_view* const noDefault = r.noDefault;
  FieldBlock* const knownRoom = m.room;
  const bool freshRecord = m.freshRecord, copyLocal = m.copyLocal;
  const KeptRows::Views* other = r.other;
  const KeptRows::Defaults* given = r.given;
  std::size_t otherRow = r.otherRow, givenRow = r.givenRow;
  RunDeclarations decls = r.decls;
  // The declarations kWriteAhead rows on, taken in step with the rows.
  RunDeclarations readFrom = decls;
  bool seen = false;
  // The run's fields take places of the copy, most of them listed below
  // without listAt_: the recalculation filter counts them once for the run.
  filterInputsChanged();
  while (i < n) {
    // The fields of the rows up to the next that gives a default are made
    // first, one after the other in the room known to hold them (one row
    // at a time where none is known), then given their records and listed
    // in the same order.
    FieldBlock* room = knownRoom;
    if (!room) {
      if (copy.blocks_.back()->used == copy.blocks_.back()->capacity) roomFor_(copy, 1);
      room = copy.blocks_.back().get();
    }
    const std::size_t most = knownRoom ? n : i + 1;
    FieldData* const first = room->fields + room->used;
    std::size_t end = i;
    bool givesDefault = false;
    while (end < most) {
      if (end + kWriteAhead < n) {
        writeAhead(ahead, end + kWriteAhead);
        if (!seen) readFrom = decls.later(kWriteAhead), seen = true;
        readAhead(specs[end + kWriteAhead], readFrom.next());
      }
      const FieldSpec& s = specs[end];
      const FieldShow* view = runView;
      if (end == otherRow) {
        view = (other++)->second;
        otherRow = KeptRows::rowAt(other, r.otherEnd);
      }
      const std::string_view* keptDefault = noDefault;
      if (end == givenRow) {
        keptDefault = (given++)->second;
        givenRow = KeptRows::rowAt(given, r.givenEnd);
      }
      const FieldDecl& d = decls.next();
      if constexpr (kCheckDeclaredFields) {
        const FieldDecl& matched =
            declareFieldAt(r.table, copy.fieldCount() + (end - i), s.name, s.def, s.label, s.show);
        checkDeclaredRun(d, matched, s.name);
        if (matched.slot != firstSlot + end || matched.show != view || &matched.defaultValue() != keptDefault)
          declaredFieldDiffers("place, view or default of the kept run", s.name);
      }
      FieldData* f = new (first + (end - i)) FieldData(d, *view);
      giveRowCodes_(*f, copy, s.page, s);
      ++end;
      if (s.def) {
        givesDefault = true;
        r.keptDefault = keptDefault;
        break;
      }
    }
    room->used += end - i;
    for (std::size_t k = i; k < end; ++k) {
      FieldData* f = first + (k - i);
      const std::uint32_t slot = firstSlot + static_cast<std::uint32_t>(k);
      if (records) {
        SrcFields*& record = records[slot];
        if (freshRecord || !record) record = t->newRecordFor(*copy.table_);
        f->calculation = record;
      } else if (!t) {
        f->calculation = copy.ownRecord(*f);
      }
      // Listed before its default is set, so that a percentage-scaled
      // default finds its copy. A second declaration of a name replaces
      // the first. (Most are listed at the end of a copy declaring in
      // place order, here without a call.)
      if (copy.inPlaceOrder_ && slot == copy.bySlot_.size()) [[likely]]
        copy.bySlot_.push_back(f);
      else
        copy.listAt_(f, slot);
      // A form of type "C" gives a field its own sources once its default is set.
      if (copyLocal && !(givesDefault && k + 1 == end)) f->calculation = copy.ownRecord(*f);
    }
    copy.pageNum = specs[end - 1].page;
    r.other = other, r.otherRow = otherRow, r.given = given, r.givenRow = givenRow, r.decls = decls;
    if (givesDefault) {
      r.lastMade = first + (end - 1 - i);
      return end - 1;
    }
    i = end;
  }
  return n;
}

void FormData::declare(std::span<const FieldSpec> specs) { declareRows_(specs, 0); }

void FormData::declare(const FieldSpecTable& table) { declareRows_(table.rows(), table.mark()); }

void FormData::declareRows_(std::span<const FieldSpec> specs, std::uint64_t mark) {
  Engine& e = engine();
  if (specs.empty()) return;
  FormData* copy = e.currInitForm ? e.currInitForm : this;
  DeclTable& table = copy->ownDeclTable_();
  const std::size_t hint = copy->fieldCount();
  // A table's mark is given again only while its rows stay as they were:
  // its rows need no reading to be known.
  const std::uint64_t words = mark ? 0 : tableWords(specs);
  const bool oneCopyAtFirst = copy == this;
  const DeclaredRun* run = oneCopyAtFirst ? declaredRun(table, specs.data(), specs.size()) : nullptr;
  std::size_t i = 0;
  if (run && run->mark == mark && run->words == words) {
    // The fields are written where they will stand, ahead of their making.
    const char* room = reinterpret_cast<const char*>(roomFor_(*copy, specs.size()));
    for (std::size_t k = 0; k < kWriteAhead && k < specs.size(); ++k) writeAhead(room, k);
    KeptRows rows{specs, runDeclarations(table, *run), table, run->slot, room, run->view, run->noDefault,
                  run->otherViews.data(), run->otherViews.data() + run->otherViews.size(),
                  run->defaults.data(), run->defaults.data() + run->defaults.size()};
    rows.seeNext();
    // The last block has room for every row left until a default's
    // cascade may have made fields of this copy too.
    Making making = makingOf_(*copy);
    making.room = copy->blocks_.back().get();
    while (i < specs.size()) {
      i = makeKeptRows_(*copy, making, rows, i);
      if (i == specs.size()) break;
      // Row i gives a default: its field is made and listed, with every
      // row before it, and its default is stored now.
      FieldData& f = *rows.lastMade;
      f.storeDeclaredDefault(*rows.keptDefault);
      f.valueType = 2;
      if (making.copyLocal) f.calculation = copy->ownRecord(f);
      ++i;
      // Only a default's store (its cascade) can move the copy being built,
      // which ends the run, or change its form type.
      if ((e.currInitForm ? e.currInitForm : this) != copy) break;
      making = makingOf_(*copy);
      const FieldBlock& last = *copy->blocks_.back();
      if (last.capacity - last.used >= specs.size() - i) making.room = copy->blocks_.back().get();
    }
    if (i == specs.size()) return;
  }
  // The declarations the rows make one by one, kept for the next copy
  // (only a run declared whole from its first row on is kept).
  constexpr std::size_t kOnStack = 256;
  const FieldDecl* onStack[kOnStack];
  std::vector<const FieldDecl*> onHeap;
  const FieldDecl** made = onStack;
  if (specs.size() > kOnStack) {
    onHeap.resize(specs.size());
    made = onHeap.data();
  }
  bool oneCopy = oneCopyAtFirst && i == 0;
  // A copy declaring past every name its table holds (the form's first
  // copy of the process) names a place for each row: the table's index of
  // names takes room for all of them at once.
  if (copy->fieldCount() == table.bySlot.size() && specs.size() - i >= kReserveNamesFrom)
    table.slots.reserve(table.bySlot, table.bySlot.size() + (specs.size() - i));
  for (; i < specs.size(); ++i) {
    const FieldSpec& s = specs[i];
    pageNum = s.page;
    copy = e.currInitForm ? e.currInitForm : this;
    oneCopy = oneCopy && copy == this;
    const FieldDecl& decl =
        declareFieldAt(copy->ownDeclTable_(), copy->fieldCount(), s.name, s.def, s.label, s.show);
    made[i] = &decl;
    makeField_(*copy, makingOf_(*copy), {decl, decl.slot, *decl.show, decl.defaultValue()}, s);
  }
  if (oneCopy && &copy->ownDeclTable_() == &table)
    keepDeclaredRun(table, specs.data(), words, mark, std::span<const FieldDecl* const>(made, specs.size()), hint);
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
