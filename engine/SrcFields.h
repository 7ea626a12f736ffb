#pragma once
// The links of one field: its sources (by source key) or its dependants (by
// dependant key). Keys are a field name, or "FORM+field", or "parent+field".
// No code relies on an order among the links of one record.

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Bytes.h"

namespace ledger {

class FieldData;

// A text kept once for the whole process (a link's key, a wording a form
// gives its fields): every holder of the same text shares it. It lives as
// long as the process, so only texts the program makes, never what a user
// enters, are kept.
const std::string& keptText(std::string_view text);
// The memory the kept texts of the process hold, for measurement.
std::size_t keptTextBytes();

// The key of a link, its text kept once for the whole process: the links of
// every copy and both returns that name the same source share it. It reads
// like the std::string it stands for.
class LinkKey {
 public:
  // The kept text of `key`, made on first use; it lives as long as the process.
  static LinkKey of(std::string_view key) { return LinkKey(keptText(key)); }

  const std::string& str() const { return *text_; }
  operator const std::string&() const { return *text_; }
  operator std::string_view() const { return *text_; }
  std::size_t size() const { return text_->size(); }
  bool empty() const { return text_->empty(); }
  const char* data() const { return text_->data(); }
  const char* c_str() const { return text_->c_str(); }
  char operator[](std::size_t at) const { return (*text_)[at]; }
  std::size_t find(char c, std::size_t from = 0) const { return text_->find(c, from); }
  std::size_t find(std::string_view s, std::size_t from = 0) const { return text_->find(s, from); }
  std::string substr(std::size_t from, std::size_t n = std::string::npos) const { return text_->substr(from, n); }

  friend bool operator==(const LinkKey& a, const LinkKey& b) { return a.text_ == b.text_ || *a.text_ == *b.text_; }
  friend bool operator==(const LinkKey& a, std::string_view b) { return *a.text_ == b; }
  friend bool operator==(const LinkKey& a, const std::string& b) { return *a.text_ == b; }
  friend bool operator==(const LinkKey& a, const char* b) { return *a.text_ == b; }
  friend std::string operator+(const LinkKey& a, const std::string& b) { return *a.text_ + b; }
  friend std::string operator+(const std::string& a, const LinkKey& b) { return a + *b.text_; }
  friend std::string operator+(const LinkKey& a, const char* b) { return *a.text_ + b; }
  friend std::string operator+(const char* a, const LinkKey& b) { return a + *b.text_; }
  friend std::ostream& operator<<(std::ostream& out, const LinkKey& key);

 private:
  explicit LinkKey(const std::string& text) : text_(&text) {}
  const std::string* text_;
};


// A field's links, kept side by side in one block: a field has a handful of
// them, so a walk over a short array beats a hash map in time and memory and
// costs one allocation per record instead of a node per link. Most fields
// have no links of one kind at all: an empty map is one null pointer, and
// the block (its count, its room and the read cursor before the links) is
// made with the first link. It answers the map operations the engine and its
// callers use; a key appears once.
class LinkMap {
 public:
  using value_type = std::pair<LinkKey, FieldData*>;
  using iterator = value_type*;
  using const_iterator = const value_type*;

  LinkMap() = default;
  LinkMap(const LinkMap&) = delete;
  LinkMap& operator=(const LinkMap&) = delete;
  ~LinkMap() { release(); }

  iterator begin() { return block_ ? links() : nullptr; }
  iterator end() { return block_ ? links() + block_->size : nullptr; }
  const_iterator begin() const { return const_cast<LinkMap*>(this)->begin(); }
  const_iterator end() const { return const_cast<LinkMap*>(this)->end(); }
  std::size_t size() const { return block_ ? block_->size : 0; }
  bool empty() const { return size() == 0; }
  void clear() { release(); }

  iterator find(std::string_view key) {
    for (iterator it = begin(), e = end(); it != e; ++it)
      if (it->first.size() == key.size() && sameBytes(it->first.data(), key.data(), key.size()))
        return it;
    return end();
  }
  const_iterator find(std::string_view key) const { return const_cast<LinkMap*>(this)->find(key); }
  // The link "form+field" (or "field" with no form), with no key text built.
  // A calculation reads its sources in the same order every time: the walk
  // starts after the link found last, where the next read mostly is.
  FieldData* find(std::string_view form, std::string_view field) const {
    if (!block_) return nullptr;
    const std::size_t count = block_->size;
    const value_type* all = links();
    const std::size_t n = form.empty() ? field.size() : form.size() + 1 + field.size();
    std::size_t at = block_->cursor < count ? block_->cursor : 0;
    for (std::size_t k = 0; k < count; ++k, ++at) {
      if (at == count) at = 0;
      const std::string& key = all[at].first.str();
      if (key.size() != n) continue;
      const bool hit = form.empty() ? sameBytes(key.data(), field.data(), n)
                                    : key[form.size()] == '+' &&
                                          sameBytes(key.data() + form.size() + 1, field.data(), field.size()) &&
                                          sameBytes(key.data(), form.data(), form.size());
      if (hit) {
        block_->cursor = at + 1 <= 0xffff ? static_cast<std::uint16_t>(at + 1) : 0;
        return all[at].second;
      }
    }
    return nullptr;
  }
  std::size_t count(std::string_view key) const { return find(key) == end() ? 0 : 1; }

  FieldData*& operator[](std::string_view key) {
    iterator it = find(key);
    if (it != end()) return it->second;
    return append(key, nullptr)->second;
  }
  std::pair<iterator, bool> try_emplace(std::string_view key, FieldData* field) {
    iterator it = find(key);
    if (it != end()) return {it, false};
    return {append(key, field), true};
  }
  std::pair<iterator, bool> try_emplace(const LinkKey& key, FieldData* field) {
    iterator it = find(key.str());
    if (it != end()) return {it, false};
    return {append(key, field), true};
  }
  // Removes the link; the links after it move up one place.
  iterator erase(const_iterator at) {
    iterator it = const_cast<iterator>(at);
    iterator last = end() - 1;
    for (iterator p = it; p != last; ++p) *p = std::move(*(p + 1));
    last->~value_type();
    --block_->size;
    return it;
  }
  std::size_t erase(std::string_view key) {
    iterator it = find(key);
    if (it == end()) return 0;
    erase(it);
    return 1;
  }

 private:
  struct Block {
    std::uint32_t size;
    // Where the next walk of find(form, field) starts; only a hint, so a
    // place past what it holds starts the walk at the first link.
    mutable std::uint16_t cursor;
    std::uint8_t room;  // room for 2^room links
    std::uint32_t capacity() const { return 1u << room; }
  };
  // The links stand after the block's header, aligned for a string.
  static constexpr std::size_t kHeader = (sizeof(Block) + alignof(value_type) - 1) / alignof(value_type) *
                                         alignof(value_type);
  value_type* links() const {
    return reinterpret_cast<value_type*>(reinterpret_cast<char*>(block_) + kHeader);
  }
  iterator append(std::string_view key, FieldData* field) { return append(LinkKey::of(key), field); }
  iterator append(const LinkKey& key, FieldData* field);
  void release();

  Block* block_ = nullptr;
};

class SrcFields {
 public:
  LinkMap srcField;
  LinkMap destField;
};

}  // namespace ledger
