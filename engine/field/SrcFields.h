#pragma once
// The links of one field: its sources (by source key) or its dependants (by
// dependant key). Keys are a field name, or "FORM+field", or "parent+field".
// No code relies on an order among the links of one record.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "engine/field/FastReadCheck.h"
#include "engine/field/ReadCursor.h"
#include "engine/memory/Bytes.h"
#include "engine/memory/KeptText.h"
#include "engine/memory/LinkRun.h"

namespace ledger {

class FieldData;

namespace detail {
// The program's read-only data, where its literal texts stand: mapped
// without write access, so a text there never changes, and where a name
// stands tells what it says. Empty until the program has found it (at
// static initialisation), and then nothing is marked.
struct ReadOnlyImage {
  std::uintptr_t first = 0;
  std::uintptr_t size = 0;
};
extern ReadOnlyImage readOnlyImage;
// Whether the `size` bytes at `at` stand in `image`.
inline bool standsIn(const ReadOnlyImage& image, const void* at, std::size_t size) {
  const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(at) - image.first;
  return from < image.size && image.size - from >= size;
}
// Whether the `size` bytes at `at` stand where the program never writes
// once loaded: the read-only image, or the constant data the loader
// relocates and then maps without write access (a constant table of rows
// holding names and methods).
bool standsFixed(const void* at, std::size_t size);
}  // namespace detail

// What tells a read of `field` of `form` by where the names stand: each name
// as its place in the read-only image and its length. 0 when either name
// stands elsewhere (a std::string, a buffer: anything that may change) or
// is too long or too far in to be told so. Two reads of the same mark read
// the same texts.
[[gnu::always_inline]] inline std::uint64_t readMark(std::string_view field, std::string_view form) {
  const detail::ReadOnlyImage image = detail::readOnlyImage;
  // A name's place in 24 bits and its length in 8.
  auto told = [&image](std::string_view name, std::uint64_t& out) {
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(name.data()) - image.first;
    if (at >= image.size || name.size() >= 256 || image.size - at < name.size() || at >= (std::uintptr_t{1} << 24))
      return false;
    out = at << 8 | name.size();
    return true;
  };
  std::uint64_t f = 0, g = 0;
  if (field.empty() || !told(field, f)) return 0;  // f is never 0: its length is not
  if (!form.empty() && !told(form, g)) return 0;
  return f << 32 | g;
}

// Whether the `size` bytes at `text` stand in the program's read-only image
// (so that they never change).
inline bool standsInReadOnlyImage(const char* text, std::size_t size) {
  return detail::standsIn(detail::readOnlyImage, text, size);
}

// Whether a key's text is "form+field" (or "field" with no form), with no
// key text built.
inline bool isKeyOf(std::string_view key, std::string_view form, std::string_view field) {
  if (form.empty()) return key.size() == field.size() && sameBytes(key.data(), field.data(), field.size());
  return key.size() == form.size() + 1 + field.size() && key[form.size()] == '+' &&
         sameBytes(key.data() + form.size() + 1, field.data(), field.size()) &&
         sameBytes(key.data(), form.data(), form.size());
}

// The key of a link, its text kept once for the whole process: the links of
// every copy and both returns that name the same source share it. It reads
// like the std::string it stands for. Beside the kept text's number it holds
// a tag of the text (its length and a mix of its last bytes): keys whose
// tags differ differ, so a search passes most links without reading their
// texts; a key whose tag agrees is compared in full.
class LinkKey {
 public:
  // The kept text of `key`, made on first use; it lives as long as the process.
  static LinkKey of(std::string_view key) { return LinkKey(detail::keptTextNumber(key), tagOf(key)); }

  // The tag of a key, and of the key "form+field" (or "field" with no form)
  // without building it: both give the same tag for the same text.
  static std::uint32_t tagOf(std::string_view key) {
    return tagFrom(key.size(), key.size() >= 8 ? load64(key.data() + key.size() - 8) : shortTail(key));
  }
  static std::uint32_t tagOf(std::string_view form, std::string_view field) {
    if (form.empty()) return tagOf(field);
    const std::size_t n = form.size() + 1 + field.size();
    if (field.size() >= 8) return tagFrom(n, load64(field.data() + field.size() - 8));
    // The last (up to 8) bytes of "form+field" as they stand in the key:
    // the end of the form, "+", the field.
    const std::size_t fromForm = (n < 8 ? n : 8) - field.size() - 1;
    std::uint64_t last = shortTail(form.substr(form.size() - fromForm)) |
                         std::uint64_t{'+'} << (8 * fromForm);
    if (!field.empty()) last |= shortTail(field) << (8 * (fromForm + 1));
    return tagFrom(n, last);
  }

  std::uint32_t tag() const { return tag_; }
  const std::string_view& str() const { return detail::keptTextAt(number_); }
  // Asks for the kept text ahead of a compare with it.
  void prefetch() const { __builtin_prefetch(&str()); }
  operator std::string_view() const { return str(); }
  std::size_t size() const { return str().size(); }
  bool empty() const { return str().empty(); }
  const char* data() const { return str().data(); }
  const char* c_str() const { return str().data(); }  // a kept text is followed by a NUL
  char operator[](std::size_t at) const { return str()[at]; }
  std::size_t find(char c, std::size_t from = 0) const { return str().find(c, from); }
  std::size_t find(std::string_view s, std::size_t from = 0) const { return str().find(s, from); }
  std::string substr(std::size_t from, std::size_t n = std::string::npos) const {
    return std::string(str().substr(from, n));
  }

  // A text is kept once: two keys are the same text when they are the same kept text.
  friend bool operator==(const LinkKey& a, const LinkKey& b) { return a.number_ == b.number_; }
  friend bool operator==(const LinkKey& a, std::string_view b) { return a.str() == b; }
  friend bool operator==(const LinkKey& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const LinkKey& a, const char* b) { return a.str() == b; }
  friend std::string operator+(const LinkKey& a, std::string_view b) { return detail::joined(a.str(), b); }
  friend std::string operator+(std::string_view a, const LinkKey& b) { return detail::joined(a, b.str()); }
      friend std::ostream& operator<<(std::ostream& out, const LinkKey& key);

 private:
  LinkKey(std::uint32_t number, std::uint32_t tag) : number_(number), tag_(tag) {}
  // A text of fewer than 8 bytes as the low bytes of a word (overlapping
  // loads put the same byte at the same place).
  static std::uint64_t shortTail(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    if (n >= 4)
      return std::uint64_t{load32(text.data())} | std::uint64_t{load32(text.data() + n - 4)} << (8 * (n - 4));
    if (n == 0) return 0;
    return std::uint64_t{p[0]} | std::uint64_t{p[n / 2]} << (8 * (n / 2)) | std::uint64_t{p[n - 1]} << (8 * (n - 1));
  }
  static std::uint32_t tagFrom(std::size_t size, std::uint64_t last) {
    const auto length = static_cast<std::uint32_t>(size < 0xffff ? size : 0xffff);
    return length << 16 | static_cast<std::uint32_t>((last * 0x9e3779b97f4a7c15ull) >> 48);
  }

  std::uint32_t number_;
  std::uint32_t tag_;
};

// A field's links, kept side by side in one block: a field has a handful of
// them, so a walk over a short array beats a hash map in time and memory and
// costs one allocation per record instead of a node per link. Most fields
// have no links of one kind at all: an empty map is one null pointer, and
// the block (its count, its room and the read cursor before the links) is
// made with the first link. Most maps that have links have one: a map's
// first link taken from a run stands there alone, with no header (the map's
// word says so), until a second link, a mark or a read slot moves it into a
// block. The few blocks whose links are read by marks hold the marks and
// then the read slots before the header, in a block of their own made for
// them, so the others carry no room for them. It answers the map operations
// the engine and its callers use; a key appears once.
class LinkMap {
 public:
  using value_type = std::pair<LinkKey, FieldData*>;
  // A link's field changes only through the map (setField, operator[]), which
  // keeps its read slot in step: the links are walked read-only.
  using iterator = const value_type*;
  using const_iterator = const value_type*;

  LinkMap() = default;
  LinkMap(const LinkMap&) = delete;
  LinkMap& operator=(const LinkMap&) = delete;
  ~LinkMap() { release(); }

  // The links and how many, with one test of the word (a walk takes both).
  struct Span {
    const value_type* first;
    std::size_t count;
  };
  Span all() const {
    if (isBlock()) return {blockLinks(), block()->size};
    return {reinterpret_cast<const value_type*>(word_ & ~kWordBits), word_ & kLoneHeld};
  }
  iterator begin() { return all().first; }
  iterator end() {
    const Span links = all();
    return links.first + links.count;
  }
  const_iterator begin() const { return const_cast<LinkMap*>(this)->begin(); }
  const_iterator end() const { return const_cast<LinkMap*>(this)->end(); }
  std::size_t size() const { return all().count; }
  bool empty() const { return isBlock() ? block()->size == 0 : (word_ & kLoneHeld) == 0; }
  void clear() { release(); }
  // Asks for the links' block ahead of a walk, so that loading it overlaps
  // the work before the walk.
  void prefetch() const {
    // The word's low bits stay within the line; a prefetch of no map (0) is
    // no fault either.
    __builtin_prefetch(reinterpret_cast<const void*>(word_));
  }
  // Room for `n` links in all, made at once (links already held stay); a
  // block made for them comes from `run` when one is given (room for one
  // is the first link's own, made with it).
  [[gnu::always_inline]] void reserve(std::size_t n, LinkRun* run = nullptr) {
    if (!word_ && run) {
      if (n > 1) startIn(*run, roomFor(n));
    } else if (n > capacity()) {
      grow(n, run);
    }
  }

  // Whether the map has its room for links (it may hold no link).
  bool hasBlock() const { return word_ != 0; }
  // The size class of a block with room for `n` links: room for 2^class.
  static std::uint8_t roomFor(std::size_t n) {
    std::uint8_t room = 0;
    while ((std::size_t{1} << room) < n) ++room;
    return room;
  }
  // The first link of a map with no block yet, with room for 2^`room`
  // links from `run`.
  [[gnu::always_inline]] void startWith(const LinkKey& key, FieldData* field, LinkRun& run, std::uint8_t room) {
    if (room == 0) {
      startLone(run, key, field);
      return;
    }
    startIn(run, room);
    new (links()) value_type(key, field);
    block()->size = 1;
  }

  iterator find(std::string_view key) {
    const std::uint32_t tag = LinkKey::tagOf(key);
    iterator found = end();
    for (iterator it = begin(), e = end(); it != e; ++it) {
      if (it->first.tag() != tag) continue;
      const std::string_view text = it->first.str();
      if (text.size() == key.size() && sameBytes(text.data(), key.data(), key.size())) {
        found = it;
        break;
      }
    }
    if constexpr (kCheckFastReads) checkFastRead(found == plainFind(key), "link by key", key);
    return found;
  }
  const_iterator find(std::string_view key) const { return const_cast<LinkMap*>(this)->find(key); }
  // The link "form+field" (or "field" with no form), with no key text built.
  // A calculation reads its sources in the same order every time: the walk
  // starts after the link found last, where the next read mostly is.
  [[gnu::always_inline]] FieldData* find(std::string_view form, std::string_view field) const {
    FieldData* found = atCursor(form, field);
    if (!found) found = findByTag(form, field);
    if constexpr (kCheckFastReads) checkFind(found, form, field);
    return found;
  }
  // The link a calculation reads as `field` of `form`: names that stand in
  // the read-only image (literals) find it by their text the first time,
  // then by their mark alone (readMark), the link at the cursor first, with
  // no text compared; other names by their text. What a read finds is what
  // find(form, field) finds.
  [[gnu::always_inline]] FieldData* findRead(std::string_view form, std::string_view field) const {
    return findRead(form, field, readMark(field, form));
  }
  // The same, the names' mark (readMark) given.
  [[gnu::always_inline]] FieldData* findRead(std::string_view form, std::string_view field, std::uint64_t mark) const {
    if (!mark) return find(form, field);
    if (marked()) {
      Block* b = block();
      const std::size_t count = b->size;
      const std::size_t at = b->cursor < count ? b->cursor : 0;
      FieldData* found = nullptr;
      bool took = false;
      if (at < count && markAt(at) == mark) {
        b->cursor = at + 1 <= 0xffff ? static_cast<std::uint16_t>(at + 1) : 0;
        found = blockLinks()[at].second;
        took = true;
      } else {
        took = findMarked(mark, found);
      }
      if (took) {
        if constexpr (kCheckFastReads) checkFind(found, form, field);
        return found;
      }
    }
    return findAndMark(form, field, mark);
  }
  // The link a read of literal names marked `mark` (not 0) took before, at
  // the cursor or anywhere in the block, the cursor moved past it; nullptr
  // when no link holds the mark (or the link holds no field): the read then
  // goes the way of findRead, which finds the same link. No call and no
  // text compared: most reads of a calculation end here.
  [[gnu::always_inline]] FieldData* atMark(std::uint64_t mark) const {
    if (!marked()) return nullptr;
    Block* b = block();
    const std::size_t count = b->size;
    std::size_t at = b->cursor < count ? b->cursor : 0;
    if (at >= count) return nullptr;
    if (markAt(at) != mark) {
      at = 0;
      while (at < count && markAt(at) != mark) ++at;
      if (at == count) return nullptr;
    }
    b->cursor = at + 1 <= 0xffff ? static_cast<std::uint16_t>(at + 1) : 0;
    return blockLinks()[at].second;
  }
  std::size_t count(std::string_view key) const { return find(key) == end() ? 0 : 1; }

  // The link's field, to be written: the read slots are emptied first.
  FieldData*& operator[](std::string_view key) {
    iterator it = find(key);
    if (it == end()) it = append(key, nullptr);
    forgetReads();
    return const_cast<value_type*>(it)->second;
  }
  // Points the link at another field (the read slots emptied).
  void setField(const_iterator at, FieldData* field) {
    forgetReads();
    const_cast<value_type*>(at)->second = field;
  }
  // Where the calculation of the field holding these links records and
  // takes its reads (engine/field/ReadCursor.h): its read slots, in the order of
  // the last calculation's reads; nothing before the block has marks.
  // Called as the calculation starts. A field's first calculation makes no
  // marks (most fields a start or an open works out are worked out once,
  // and a mark pays only from the next read); its second makes the marks
  // and the slots and records its reads there for the third.
  detail::ReadCursor readRange() const {
    const std::uintptr_t word = word_;
    if (!(word & kBlock) || !block()->slotted) [[unlikely]] {
      if (!word) return {};
      return firstSlots();
    }
    return slotsOf(word);
  }
  std::pair<iterator, bool> try_emplace(std::string_view key, FieldData* field) {
    iterator it = find(key);
    if (it != end()) return {it, false};
    return {append(key, field), true};
  }
  // A block made for the link comes from `run` when one is given.
  [[gnu::always_inline]] std::pair<iterator, bool> try_emplace(const LinkKey& key, FieldData* field,
                                                               LinkRun* run = nullptr) {
    if (!word_) {
      // The map's first link (most maps hold one): alone in the run, with no call.
      if (!run) return {append(key, field, run), true};
      startLone(*run, key, field);
      return {links(), true};
    }
    if (iterator held = findKept(key)) return {held, false};
    if (size() == capacity()) return {append(key, field, run), true};
    return {place(key, field), true};
  }
  // The link of a kept key, or nullptr. Keys are the same exactly when
  // their numbers are: four links are compared at once with one branch (a
  // record of a much-read field lists hundreds of dependants, every one of
  // which is looked for before its link is added).
  [[gnu::always_inline]] iterator findKept(const LinkKey& key) {
    iterator it = begin();
    const iterator e = end();
    for (; e - it >= 4; it += 4)
      if ((it[0].first == key) | (it[1].first == key) | (it[2].first == key) | (it[3].first == key)) break;
    for (; it != e; ++it)
      if (it->first == key) return it;
    return nullptr;
  }
  // Removes the link; the links after it move up one place.
  iterator erase(const_iterator at) {
    value_type* it = const_cast<value_type*>(at);
    if (lone()) {
      // The room stays the map's, for a link added later.
      it->~value_type();
      word_ &= ~kLoneHeld;
      return it;
    }
    Block* b = block();
    value_type* last = blockLinks() + b->size - 1;
    for (value_type* p = it; p != last; ++p) *p = std::move(*(p + 1));
    last->~value_type();
    if (b->marked) {
      // The marks follow their links; a read slot may name the link gone.
      for (std::size_t k = static_cast<std::size_t>(it - links()); k + 1 < b->size; ++k) markAt(k) = markAt(k + 1);
      markAt(b->size - 1) = 0;
      forgetReads();
    }
    --b->size;
    return it;
  }
  // Walks the links in order, keeping those `keep` (given the link) says
  // yes to and erasing the others; `keep` may point its link elsewhere
  // (setField), which moves no link. The walk reads the block again only
  // after an erase.
  template <class Keep>
  [[gnu::always_inline]] void keepIf(Keep keep) {
    Span links = all();
    for (std::size_t k = 0; k < links.count;) {
      if (keep(links.first + k)) {
        ++k;
        continue;
      }
      erase(links.first + k);
      links = all();
    }
  }
  std::size_t erase(std::string_view key) {
    iterator it = find(key);
    if (it == end()) return 0;
    erase(it);
    return 1;
  }

 private:
  static bool sameKey(std::string_view key, std::string_view form, std::string_view field) {
    return isKeyOf(key, form, field);
  }
  // The link at the cursor when it is the one asked for, nullptr otherwise:
  // most reads are, so they need no tag and no walk. A key appears once, so
  // it is the link the walk would find.
  FieldData* atCursor(std::string_view form, std::string_view field) const {
    if (!word_) return nullptr;
    const std::size_t count = size();
    const std::size_t at = cursorIn(count);
    if (at >= count) return nullptr;
    const value_type& link = links()[at];
    if (!sameKey(link.first.str(), form, field)) return nullptr;
    cursorPast(at);
    return link.second;
  }
  // The checking build's proof of find(form, field) against a plain walk.
  void checkFind(const FieldData* found, std::string_view form, std::string_view field) const;
  // The link of that mark anywhere in the block (a key appears once, and a
  // mark is given to the link its names found): false when none has it.
  bool findMarked(std::uint64_t mark, FieldData*& found) const;
  // A read found by its text; the link found takes the mark when there is one.
  FieldData* findAndMark(std::string_view form, std::string_view field, std::uint64_t mark) const;
  // The link anywhere in the block, its tags compared first.
  FieldData* findByTag(std::string_view form, std::string_view field) const;
  // The link of that key by a walk comparing every text, for the check of the fast reads.
  iterator plainFind(std::string_view key) {
    for (iterator it = begin(), e = end(); it != e; ++it)
      if (it->first.str() == key) return it;
    return end();
  }
  struct Block {
    std::uint32_t size;
    // Where the next walk of find(form, field) starts; only a hint, so a
    // place past what it holds starts the walk at the first link.
    mutable std::uint16_t cursor;
    std::uint8_t room;    // room for 2^room links
    std::uint8_t pooled : 1;  // taken from a LinkRun, which frees it
    // The marks of the names each link was last read by (readMark; 0: none),
    // one for each link the block has room for, stand before the header,
    // the first link's nearest: made with the first read by literal names,
    // in a block of their own.
    std::uint8_t marked : 1;
    // The read slots (engine/field/ReadCursor.h), as many as the block has room
    // for links, stand before the marks once a calculation started on them.
    std::uint8_t slotted : 1;
    // The first calculation of the links is under way: its reads make no marks.
    std::uint8_t unmarked : 1;
    std::uint32_t capacity() const { return 1u << room; }
  };
  static_assert(sizeof(Block) == 8);
  static_assert(sizeof(detail::ReadSlot) == 3 * sizeof(std::uint64_t));
  // The links stand after the block's header, aligned for a string.
  static constexpr std::size_t kHeader = (sizeof(Block) + alignof(value_type) - 1) / alignof(value_type) *
                                         alignof(value_type);
  // The map's word: 0 (no room), a block's header address plus kBlock, or
  // a lone link's room (a run's, the size of one link: no count, cursor or
  // flags) with the two flags it needs beside it. A header and a link's
  // room are aligned to a word, so the low bits are free. A block is told
  // by one bit, so the one test that finds a header passes a map with no
  // room as well, and the header's fields are read at a fixed offset from
  // the word; a lone link's count is its word's lowest bit.
  static constexpr std::uintptr_t kLoneHeld = 1;      // the room holds its link
  static constexpr std::uintptr_t kBlock = 2;
  static constexpr std::uintptr_t kLoneUnmarked = 4;  // as Block::unmarked
  static constexpr std::uintptr_t kWordBits = kBlock | kLoneUnmarked | kLoneHeld;
  static_assert(alignof(value_type) > kWordBits && alignof(std::uint64_t) > kWordBits);
  bool isBlock() const { return word_ & kBlock; }
  // Whether a map that has room holds a lone link rather than a block.
  bool lone() const { return !isBlock(); }
  // The block's header, for a map that has a block.
  Block* block() const { return reinterpret_cast<Block*>(word_ - kBlock); }
  // Whether the map is a block whose links are read by marks.
  bool marked() const { return isBlock() && block()->marked; }
  std::size_t capacity() const {
    if (!word_) return 0;
    return isBlock() ? block()->capacity() : 1;
  }
  // The first link (nullptr for a map with no room).
  value_type* links() const {
    return reinterpret_cast<value_type*>((word_ & ~kWordBits) + (word_ & kBlock) * (kHeader / kBlock));
  }
  // The same, for a map that has a block.
  value_type* blockLinks() const { return reinterpret_cast<value_type*>(word_ - kBlock + kHeader); }
  // Where a walk of `count` links starts, and the place after the link it
  // found (a lone link has no cursor: its walk starts at it).
  std::size_t cursorIn(std::size_t count) const {
    const std::size_t at = lone() ? 0 : block()->cursor;
    return at < count ? at : 0;
  }
  void cursorPast(std::size_t at) const {
    if (!lone()) block()->cursor = at + 1 <= 0xffff ? static_cast<std::uint16_t>(at + 1) : 0;
  }
  // Whether this is the links' first calculation, which makes no marks,
  // noted as it starts.
  bool firstCalculation() const {
    if (lone()) {
      if (word_ & kLoneUnmarked) return false;
      word_ |= kLoneUnmarked;
      return true;
    }
    Block* b = block();
    if (b->marked || b->unmarked) return false;
    b->unmarked = 1;
    return true;
  }
  // The read slots of a slotted block, from the map's word: they end where
  // the marks start, a mark's width for each link before the header, and
  // take three times their room.
  static detail::ReadCursor slotsOf(std::uintptr_t word) {
    const std::ptrdiff_t back = std::ptrdiff_t{-8} << reinterpret_cast<const Block*>(word - kBlock)->room;
    const char* at = reinterpret_cast<const char*>(word);
    return {reinterpret_cast<const detail::ReadSlot*>(at + 4 * back - kBlock),
            reinterpret_cast<const detail::ReadSlot*>(at + back - kBlock)};
  }
  // readRange for links with no slots yet (or no links): none on their
  // first calculation, made on the next.
  [[gnu::noinline]] detail::ReadCursor firstSlots() const;
  // The mark of link `k` (a marked block's), found with no load.
  std::uint64_t& markAt(std::size_t k) const {
    return reinterpret_cast<std::uint64_t*>(block())[-1 - static_cast<std::ptrdiff_t>(k)];
  }
  // The read slots stand before the marks.
  static detail::ReadSlot* readSlotsOf(Block* b) {
    return reinterpret_cast<detail::ReadSlot*>(reinterpret_cast<std::uint64_t*>(b) - b->capacity()) - b->capacity();
  }
  detail::ReadSlot* readSlots() const { return readSlotsOf(block()); }
  // Frees a block that is not a run's (a marked one from its first slot or mark).
  static void freeOwn(Block* b) {
    if (b->slotted)
      ::operator delete(static_cast<void*>(readSlotsOf(b)));
    else if (b->marked)
      ::operator delete(static_cast<void*>(reinterpret_cast<std::uint64_t*>(b) - b->capacity()));
    else
      ::operator delete(static_cast<void*>(b));
  }
  // Empties the read slots, when the block has them: what they name may
  // have changed.
  void forgetReads() {
    if (!lone() && block()->slotted) std::fill_n(readSlots(), block()->capacity(), detail::ReadSlot{});
  }
  // Makes the block's marks, all empty: the links move into a block of
  // their own with room for them.
  void makeMarks() const { remake(false); }
  // Makes the read slots, all empty, with the marks before them (kept as
  // they are, or made empty): the links move into a block with room for both.
  void makeSlots() const { remake(true); }
  void remake(bool slots) const;
  // The block's read slots are about to go: a cursor on them is emptied,
  // and one kept aside is known to be gone (detail::readSlotsFreed).
  void slotsGone() const;
  iterator append(std::string_view key, FieldData* field) { return append(LinkKey::of(key), field); }
  iterator append(const LinkKey& key, FieldData* field, LinkRun* run = nullptr);
  // The link after the last, in the room the map has for it.
  [[gnu::always_inline]] value_type* place(const LinkKey& key, FieldData* field) {
    if (lone()) {
      word_ |= kLoneHeld;
      return new (links()) value_type(key, field);
    }
    Block* b = block();
    value_type* at = new (blockLinks() + b->size) value_type(key, field);
    if (b->marked) markAt(b->size) = 0;
    ++b->size;
    return at;
  }
  // An empty map's first block, of size class `room`, from `run`.
  [[gnu::always_inline]] void startIn(LinkRun& run, std::uint8_t room) {
    auto* b = static_cast<Block*>(run.take(kHeader + (std::size_t{1} << room) * sizeof(value_type), room));
    b->size = 0;
    b->cursor = 0;
    b->room = room;
    b->pooled = 1;
    b->marked = 0;
    b->slotted = 0;
    b->unmarked = 0;
    word_ = reinterpret_cast<std::uintptr_t>(b) + kBlock;
  }
  // An empty map's first link, alone in its room from `run`.
  [[gnu::always_inline]] void startLone(LinkRun& run, const LinkKey& key, FieldData* field) {
    void* at = run.take(sizeof(value_type), LinkRun::kLoneClass);
    new (at) value_type(key, field);
    word_ = reinterpret_cast<std::uintptr_t>(at) | kLoneHeld;
  }
  // Moves the links into a block with room for at least `n`, from `run`
  // when one is given.
  void grow(std::size_t n, LinkRun* run);
  void release();

  // A read making the block's marks or slots moves the links: a walk of
  // them that reads a source through the map (or calculates the field
  // holding it) walks no further.
  mutable std::uintptr_t word_ = 0;
};

// A field's dependants record: the links to the fields that read it. The
// copies of a form type share one per field name (the form type holds
// them); a field of a copy that keeps its own links (a form of type "C", a
// copy of no form type, a copy taken out) has one of its own, which its
// copy holds (FormData::ownRecord).
class SrcFields {
 public:
  LinkMap destField;
};

// A field's own sources: the links to the fields its calculation reads.
class FieldSources {
 public:
  LinkMap srcField;
};

}  // namespace ledger
