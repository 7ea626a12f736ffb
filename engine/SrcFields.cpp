#include "engine/SrcFields.h"

#include "engine/KeptLock.h"
#include "engine/TaggedEntries.h"
#include "engine/WordHash.h"

#include <link.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <cstdlib>
#include <mutex>
#include <new>
#include <ostream>
#include <vector>

namespace ledger {

namespace detail {

namespace {

// The loaded segment without write access that holds `at`, in the object
// that holds it.
struct FindImage {
  std::uintptr_t at;
  ReadOnlyImage found;
};
int findImage(dl_phdr_info* info, std::size_t, void* data) {
  auto* f = static_cast<FindImage*>(data);
  for (int k = 0; k < info->dlpi_phnum; ++k) {
    const ElfW(Phdr)& seg = info->dlpi_phdr[k];
    if (seg.p_type != PT_LOAD) continue;
    const std::uintptr_t first = info->dlpi_addr + seg.p_vaddr;
    if (f->at < first || f->at - first >= seg.p_memsz) continue;
    // Only a segment mapped without write access is known never to change.
    if (!(seg.p_flags & PF_W)) f->found = {first, seg.p_filesz < seg.p_memsz ? seg.p_filesz : seg.p_memsz};
    return 1;
  }
  return 0;
}

// A constant of the read-only data: the segment holding it holds the
// program's literal texts with it.
const char kInImage[] = "read-only image";

ReadOnlyImage findReadOnlyImage() {
  FindImage f{reinterpret_cast<std::uintptr_t>(kInImage), {}};
  dl_iterate_phdr(findImage, &f);
  return f.found;
}

// The data the loader relocates and then maps without write access, in the
// object that holds `kInImage`: the program's constant tables that hold
// addresses (rows of names and methods) stand there.
int findRelocated(dl_phdr_info* info, std::size_t, void* data) {
  auto* f = static_cast<FindImage*>(data);
  bool holds = false;
  for (int k = 0; k < info->dlpi_phnum; ++k) {
    const ElfW(Phdr)& seg = info->dlpi_phdr[k];
    const std::uintptr_t first = info->dlpi_addr + seg.p_vaddr;
    if (seg.p_type == PT_LOAD && f->at >= first && f->at - first < seg.p_memsz) holds = true;
  }
  if (!holds) return 0;
  for (int k = 0; k < info->dlpi_phnum; ++k)
    if (info->dlpi_phdr[k].p_type == PT_GNU_RELRO)
      f->found = {info->dlpi_addr + info->dlpi_phdr[k].p_vaddr, info->dlpi_phdr[k].p_memsz};
  return 1;
}

ReadOnlyImage findRelocatedImage() {
  FindImage f{reinterpret_cast<std::uintptr_t>(kInImage), {}};
  dl_iterate_phdr(findRelocated, &f);
  return f.found;
}

const ReadOnlyImage relocatedImage = findRelocatedImage();

}  // namespace

ReadOnlyImage readOnlyImage = findReadOnlyImage();

bool standsFixed(const void* at, std::size_t size) {
  return standsIn(readOnlyImage, at, size) || standsIn(relocatedImage, at, size);
}

}  // namespace detail

namespace {

// The kept texts' numbers by text: an open table of one word an entry,
// the number in its low bits and a tag of the text's hash above them (the
// texts' records stand in their runs). The table holds at least twice as
// many entries as texts, so a number never fills its bits (an entry of
// every bit set is an empty one).
struct KeptTexts {
  static constexpr std::uint32_t kNone = detail::kNoEntry;
  std::vector<std::uint32_t> entries;
  std::uint32_t count = 0;

  static std::uint32_t tagOf(std::uint64_t h, std::uint32_t mask) { return detail::entryTag(h, mask); }
  void place(std::uint64_t h, std::uint32_t number) { detail::placeEntry(entries, h, number); }
  // Twice the room, every text placed again from its hash. A start of the
  // program keeps some ten thousand texts: the first room holds them, so
  // that a start places each once instead of again at each doubling.
  static constexpr std::size_t kFirstRoom = std::size_t{1} << 15;
  void grow() {
    entries.assign(entries.empty() ? kFirstRoom : entries.size() * 2, kNone);
    for (std::uint32_t n = 0; n < count; ++n) place(wordHash(detail::keptTextAt(n)), n);
  }

  // The characters of the texts that are copied, each followed by a NUL, in
  // chunks that are never moved nor freed; a text longer than a chunk takes
  // one of its own size. Most texts are short: one allocation holds
  // hundreds of them.
  static constexpr std::size_t kChunk = std::size_t{16} << 10;
  std::vector<char*> chunks;  // every chunk, counted (and reachable)
  std::size_t chunkBytes = 0;
  char* room = nullptr;
  std::size_t roomLeft = 0;
  const char* copy(std::string_view text) {
    const std::size_t need = text.size() + 1;
    char* at;
    if (need <= roomLeft) {
      at = room;
      room += need;
      roomLeft -= need;
    } else {
      const std::size_t size = need > kChunk ? need : kChunk;
      at = static_cast<char*>(::operator new(size));
      chunks.push_back(at);
      chunkBytes += size;
      if (size == kChunk) {
        room = at + need;
        roomLeft = kChunk - need;
      }
    }
    if (!text.empty()) std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\0';
    return at;
  }
};

KeptTexts& keptTexts() {
  static KeptTexts* k = new KeptTexts;  // lives to the end of the process, past every holder
  return *k;
}

// Whether a text is a whole literal of the program's read-only image, so
// that it can be kept where it stands: it never changes, a NUL follows it,
// and it holds none (so no other text kept there starts at its address).
bool wholeLiteral(std::string_view text) {
  const char* at = text.data();
  return standsInReadOnlyImage(at, text.size() + 1) && at[text.size()] == '\0' &&
         std::memchr(at, '\0', text.size()) == nullptr;
}

}  // namespace

namespace detail {

std::uint32_t keptTextNumber(std::string_view text) {
  KeptTexts& k = keptTexts();
  std::lock_guard<KeptLock> hold(keptTextsLock);
  const std::uint64_t h = wordHash(text);
  if (!k.entries.empty()) {
    const std::uint32_t mask = static_cast<std::uint32_t>(k.entries.size() - 1);
    const std::uint32_t tag = KeptTexts::tagOf(h, mask);
    for (std::uint32_t i = static_cast<std::uint32_t>(h) & mask; k.entries[i] != KeptTexts::kNone; i = (i + 1) & mask) {
      const std::uint32_t e = k.entries[i];
      if ((e & ~mask) == tag && sameName(keptTextAt(e & mask), text)) return e & mask;
    }
  }
  const std::uint32_t number = k.count;
  const std::size_t run = number >> kKeptRunBits;
  if (run >= kKeptRuns) {
    // Kept texts are the program's own: four thousand million of them is a fault.
    std::fprintf(stderr, "Too many kept texts\n");
    std::abort();
  }
  std::string_view* texts = keptRuns[run].load(std::memory_order_relaxed);
  if (!texts) {
    texts = static_cast<std::string_view*>(::operator new(kKeptRun * sizeof(std::string_view)));
    keptRuns[run].store(texts, std::memory_order_release);
  }
  const char* chars = wholeLiteral(text) ? text.data() : k.copy(text);
  new (texts + (number & (kKeptRun - 1))) std::string_view(chars, text.size());
  ++k.count;
  if ((std::size_t{k.count} * 2) > k.entries.size()) k.grow();
  else k.place(h, number);
  return number;
}

}  // namespace detail

const std::string_view& keptText(std::string_view text) { return detail::keptTextAt(detail::keptTextNumber(text)); }

std::size_t keptTextBytes() {
  KeptTexts& k = keptTexts();
  std::lock_guard<KeptLock> hold(keptTextsLock);
  const std::size_t runs = (std::size_t{k.count} + detail::kKeptRun - 1) / detail::kKeptRun;
  return k.entries.size() * sizeof(std::uint32_t) + runs * detail::kKeptRun * sizeof(std::string_view) +
         k.chunkBytes + k.chunks.capacity() * sizeof(char*);
}

void fastReadDiffers(std::string_view read, std::string_view name) {
  std::fprintf(stderr, "Fast read differs from the plain read: %.*s, %.*s\n", static_cast<int>(read.size()),
               read.data(), static_cast<int>(name.size()), name.data());
  std::abort();
}

std::ostream& operator<<(std::ostream& out, const LinkKey& key) { return out << key.str(); }

FieldData* LinkMap::findByTag(std::string_view form, std::string_view field) const {
  if (!block_) return nullptr;
  const std::size_t count = block_->size;
  const value_type* all = links();
  const std::uint32_t tag = LinkKey::tagOf(form, field);
  // From the cursor to the end, then from the start to the cursor (a key
  // appears once, so a link of no field found in the first run is the only one).
  auto walk = [&](std::size_t first, std::size_t last) -> FieldData* {
    for (std::size_t at = first; at < last; ++at) {
      if (all[at].first.tag() != tag || !sameKey(all[at].first.str(), form, field)) continue;
      block_->cursor = at + 1 <= 0xffff ? static_cast<std::uint16_t>(at + 1) : 0;
      return all[at].second;
    }
    return nullptr;
  };
  const std::size_t from = block_->cursor < count ? block_->cursor : 0;
  if (FieldData* found = walk(from, count)) return found;
  return walk(0, from);
}

bool LinkMap::findMarked(std::uint64_t mark, FieldData*& found) const {
  const std::size_t count = block_->size;
  for (std::size_t at = 0; at < count; ++at) {
    if (markAt(at) != mark) continue;
    block_->cursor = at + 1 <= 0xffff ? static_cast<std::uint16_t>(at + 1) : 0;
    found = links()[at].second;
    return true;
  }
  return false;
}

FieldData* LinkMap::findAndMark(std::string_view form, std::string_view field, std::uint64_t mark) const {
  FieldData* found = find(form, field);
  // The find leaves its cursor just after the link it found.
  if (!found || !mark || block_->cursor == 0) return found;
  const std::size_t at = block_->cursor - 1u;
  if (at >= block_->size || links()[at].second != found) return found;
  if (!block_->marked) {
    if (block_->unmarked) return found;
    makeMarks();
  }
  markAt(at) = mark;
  return found;
}

void LinkMap::remake(bool slots) const {
  const std::size_t n = block_->capacity();
  const std::size_t before = n * (sizeof(std::uint64_t) + (slots ? sizeof(detail::ReadSlot) : 0));
  Block* old = block_;
  value_type* from = links();
  const bool wasMarked = old->marked;
  auto* b = reinterpret_cast<Block*>(static_cast<char*>(::operator new(before + kHeader + n * sizeof(value_type))) + before);
  *b = *old;
  b->pooled = 0;
  b->marked = 1;
  b->slotted = slots;
  if (slots) b->unmarked = 0;
  block_ = b;
  value_type* to = links();
  for (std::uint32_t k = 0; k < b->size; ++k) {
    new (to + k) value_type(std::move(from[k]));
    from[k].~value_type();
  }
  const std::uint64_t* oldMarks = reinterpret_cast<const std::uint64_t*>(old) - n;
  std::uint64_t* marks = reinterpret_cast<std::uint64_t*>(b) - n;
  if (wasMarked)
    std::copy_n(oldMarks, n, marks);
  else
    std::fill_n(marks, n, std::uint64_t{0});
  if (slots) std::uninitialized_fill_n(readSlots(), n, detail::ReadSlot{});
  // A block of a run is freed with its run.
  if (!old->pooled) freeOwn(old);
}

void LinkMap::slotsGone() const {
  if (!block_->slotted) return;
  if (detail::readOwner == this) detail::readCursor = {};
  ++detail::readSlotsFreed;
}

void LinkMap::checkFind(const FieldData* found, std::string_view form, std::string_view field) const {
  const std::string key = form.empty() ? std::string(field) : std::string(form) + "+" + std::string(field);
  const_iterator plain = const_cast<LinkMap*>(this)->plainFind(key);
  checkFastRead(found == (plain == end() ? nullptr : plain->second), "link by form and field", key);
}

struct LinkRun::Chunk {
  Chunk* next;
  std::size_t bytes;
};

namespace {
// A run's chunks: large enough that a return's links take a few, small
// enough that the room left in the last one stays small beside them.
constexpr std::size_t kChunkBytes = 32 * 1024;
}  // namespace

LinkRun::~LinkRun() {
  while (Chunk* c = chunks_) {
    chunks_ = c->next;
    ::operator delete(static_cast<void*>(c));
  }
}

void* LinkRun::takeNew(std::size_t bytes) {
  // The header keeps the blocks after it aligned as the blocks are.
  const std::size_t header = (sizeof(Chunk) + 7) / 8 * 8;
  const std::size_t size = std::max(kChunkBytes, header + bytes);
  auto* c = static_cast<Chunk*>(::operator new(size));
  c->next = chunks_;
  c->bytes = size;
  chunks_ = c;
  next_ = reinterpret_cast<char*>(c) + header + bytes;
  end_ = reinterpret_cast<char*>(c) + size;
  return reinterpret_cast<char*>(c) + header;
}

void LinkRun::giveBack(void* block, std::uint8_t room) {
  if (room >= kClasses) return;
  // Only a block of this run's own chunks: one of another run must not
  // outlive that run here.
  const char* at = static_cast<const char*>(block);
  const Chunk* c = chunks_;
  while (c && !(at >= reinterpret_cast<const char*>(c) && at < reinterpret_cast<const char*>(c) + c->bytes)) c = c->next;
  if (!c) return;
  *static_cast<void**>(block) = free_[room];
  free_[room] = block;
}

std::size_t LinkRun::bytes() const {
  std::size_t n = 0;
  for (const Chunk* c = chunks_; c; c = c->next) n += c->bytes;
  return n;
}

LinkMap::iterator LinkMap::append(const LinkKey& key, FieldData* field, LinkRun* run) {
  // Most fields hold one link of a kind: start with room for one.
  if (!block_ || block_->size == block_->capacity()) grow(block_ ? std::size_t{block_->capacity()} * 2 : 1, run);
  value_type* at = links() + block_->size;
  new (at) value_type(key, field);
  if (block_->marked) markAt(block_->size) = 0;
  ++block_->size;
  return at;
}

void LinkMap::grow(std::size_t n, LinkRun* run) {
  const std::uint8_t room = roomFor(n);
  const std::size_t bytes = kHeader + (std::size_t{1} << room) * sizeof(value_type);
  const std::uint32_t size = block_ ? block_->size : 0;
  auto* grown = static_cast<Block*>(run ? run->take(bytes, room) : ::operator new(bytes));
  grown->size = size;
  grown->room = room;
  grown->pooled = run != nullptr;
  // The reads mark the links anew in the grown block.
  grown->marked = 0;
  grown->slotted = 0;
  grown->unmarked = 0;
  grown->cursor = block_ ? block_->cursor : 0;
  if (block_) slotsGone();
  auto* to = reinterpret_cast<value_type*>(reinterpret_cast<char*>(grown) + kHeader);
  if (block_) {
    value_type* from = links();
    for (std::uint32_t k = 0; k < size; ++k) {
      new (to + k) value_type(std::move(from[k]));
      from[k].~value_type();
    }
    if (!block_->pooled)
      freeOwn(block_);
    else if (run)
      run->giveBack(block_, block_->room);
  }
  block_ = grown;
}

void LinkMap::release() {
  if (!block_) return;
  value_type* all = links();
  for (std::uint32_t k = block_->size; k-- > 0;) all[k].~value_type();
  slotsGone();
  // A block of a run is freed with its run.
  if (!block_->pooled) freeOwn(block_);
  block_ = nullptr;
}

}  // namespace ledger
