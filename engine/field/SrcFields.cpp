#include "engine/field/SrcFields.h"

#include "engine/memory/KeptLock.h"
#include "engine/memory/StartRoom.h"
#include "engine/memory/TaggedEntries.h"
#include "engine/memory/WordHash.h"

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
  if (!word_) return nullptr;
  const std::size_t count = size();
  const value_type* all = links();
  const std::uint32_t tag = LinkKey::tagOf(form, field);
  // From the cursor to the end, then from the start to the cursor (a key
  // appears once, so a link of no field found in the first run is the only one).
  auto walk = [&](std::size_t first, std::size_t last) -> FieldData* {
    for (std::size_t at = first; at < last; ++at) {
      if (all[at].first.tag() != tag || !sameKey(all[at].first.str(), form, field)) continue;
      cursorPast(at);
      return all[at].second;
    }
    return nullptr;
  };
  const std::size_t from = cursorIn(count);
  if (FieldData* found = walk(from, count)) return found;
  return walk(0, from);
}

bool LinkMap::findMarked(std::uint64_t mark, FieldData*& found) const {
  const std::size_t count = block()->size;
  for (std::size_t at = 0; at < count; ++at) {
    if (markAt(at) != mark) continue;
    cursorPast(at);
    found = blockLinks()[at].second;
    return true;
  }
  return false;
}

FieldData* LinkMap::findAndMark(std::string_view form, std::string_view field, std::uint64_t mark) const {
  FieldData* found = find(form, field);
  if (!found || !mark) return found;
  // The find leaves a block's cursor just after the link it found; a lone
  // link found is the one.
  std::size_t at = 0;
  if (!lone()) {
    if (block()->cursor == 0) return found;
    at = block()->cursor - 1u;
  }
  if (at >= size() || links()[at].second != found) return found;
  if (!marked()) {
    if (lone() ? (word_ & kLoneUnmarked) != 0 : block()->unmarked) return found;
    makeMarks();
  }
  markAt(at) = mark;
  return found;
}

void LinkMap::remake(bool slots) const {
  const std::size_t n = capacity();
  const std::size_t before = n * (sizeof(std::uint64_t) + (slots ? sizeof(detail::ReadSlot) : 0));
  // A lone link (in its run's room, which the run frees) moves into a block
  // of room for one.
  Block* old = lone() ? nullptr : block();
  value_type* from = links();
  const bool wasMarked = old && old->marked;
  auto* b = reinterpret_cast<Block*>(static_cast<char*>(::operator new(before + kHeader + n * sizeof(value_type))) + before);
  if (old) {
    *b = *old;
  } else {
    b->size = static_cast<std::uint32_t>(size());
    b->cursor = 0;
    b->room = 0;
    b->unmarked = (word_ & kLoneUnmarked) != 0;
  }
  b->pooled = 0;
  b->marked = 1;
  b->slotted = slots;
  if (slots) b->unmarked = 0;
  word_ = reinterpret_cast<std::uintptr_t>(b) + kBlock;
  value_type* to = links();
  for (std::uint32_t k = 0; k < b->size; ++k) {
    new (to + k) value_type(std::move(from[k]));
    from[k].~value_type();
  }
  std::uint64_t* marks = reinterpret_cast<std::uint64_t*>(b) - n;
  if (wasMarked)
    std::copy_n(reinterpret_cast<const std::uint64_t*>(old) - n, n, marks);
  else
    std::fill_n(marks, n, std::uint64_t{0});
  if (slots) std::uninitialized_fill_n(readSlots(), n, detail::ReadSlot{});
  // A block of a run is freed with its run.
  if (old && !old->pooled) freeOwn(old);
}

detail::ReadCursor LinkMap::firstSlots() const {
  if (!word_ || firstCalculation()) return {};
  makeSlots();
  return slotsOf(word_);
}

void LinkMap::slotsGone() const {
  if (lone() || !block()->slotted) return;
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
  // What this run took is what the next start of the return likely takes.
  if (lastTaken_ && taken_ > 0) lastTaken_->store(taken_, std::memory_order_relaxed);
  while (Chunk* c = chunks_) {
    chunks_ = c->next;
    ::operator delete(static_cast<void*>(c));
  }
}

void* LinkRun::takeNew(std::size_t bytes) {
  // The header keeps the blocks after it aligned as the blocks are.
  const std::size_t header = (sizeof(Chunk) + 7) / 8 * 8;
  const std::size_t expected = lastTaken_ ? lastTaken_->load(std::memory_order_relaxed) : 0;
  const std::size_t size = header + lastChunkRoom(kChunkBytes - header, bytes, taken_ - bytes, expected);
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
  if (size() == capacity()) grow(word_ ? capacity() * 2 : 1, run);
  return place(key, field);
}

void LinkMap::grow(std::size_t n, LinkRun* run) {
  const std::uint8_t room = roomFor(n);
  const std::size_t bytes = kHeader + (std::size_t{1} << room) * sizeof(value_type);
  const auto count = static_cast<std::uint32_t>(size());
  auto* grown = static_cast<Block*>(run ? run->take(bytes, room) : ::operator new(bytes));
  grown->size = count;
  grown->room = room;
  grown->pooled = run != nullptr;
  // The reads mark the links anew in the grown block.
  grown->marked = 0;
  grown->slotted = 0;
  grown->unmarked = 0;
  grown->cursor = isBlock() ? block()->cursor : 0;
  if (word_) slotsGone();
  auto* to = reinterpret_cast<value_type*>(reinterpret_cast<char*>(grown) + kHeader);
  if (word_) {
    value_type* from = links();
    for (std::uint32_t k = 0; k < count; ++k) {
      new (to + k) value_type(std::move(from[k]));
      from[k].~value_type();
    }
    if (lone()) {
      if (run) run->giveBack(from, LinkRun::kLoneClass);
    } else if (!block()->pooled) {
      freeOwn(block());
    } else if (run) {
      run->giveBack(block(), block()->room);
    }
  }
  word_ = reinterpret_cast<std::uintptr_t>(grown) + kBlock;
}

void LinkMap::release() {
  if (!word_) return;
  value_type* all = links();
  for (std::size_t k = size(); k-- > 0;) all[k].~value_type();
  slotsGone();
  // A block of a run (and a lone link's room, always a run's) is freed with its run.
  if (!lone() && !block()->pooled) freeOwn(block());
  word_ = 0;
}

}  // namespace ledger
