#pragma once
// The links of one field: its sources (by source key) or its dependants (by
// dependant key). Keys are a field name, or "FORM+field", or "parent+field".
// No code relies on an order among the links of one record.

#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ledger {

class FieldData;

// A field's links, kept side by side in one block: a field has a handful of
// them, so a walk over a short array beats a hash map in time and memory and
// costs one allocation per record instead of a node per link. It answers the
// map operations the engine and its callers use; a key appears once.
class LinkMap {
 public:
  using value_type = std::pair<std::string, FieldData*>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  iterator begin() { return links_.begin(); }
  iterator end() { return links_.end(); }
  const_iterator begin() const { return links_.begin(); }
  const_iterator end() const { return links_.end(); }
  std::size_t size() const { return links_.size(); }
  bool empty() const { return links_.empty(); }
  void clear() { links_.clear(); }

  iterator find(std::string_view key) {
    for (auto it = links_.begin(); it != links_.end(); ++it)
      if (it->first.size() == key.size() && std::memcmp(it->first.data(), key.data(), key.size()) == 0)
        return it;
    return links_.end();
  }
  const_iterator find(std::string_view key) const { return const_cast<LinkMap*>(this)->find(key); }
  // The link "form+field" (or "field" with no form), with no key text built.
  // A calculation reads its sources in the same order every time: the walk
  // starts after the link found last, where the next read mostly is.
  FieldData* find(std::string_view form, std::string_view field) const {
    const std::size_t count = links_.size();
    const std::size_t n = form.empty() ? field.size() : form.size() + 1 + field.size();
    std::size_t at = cursor_ < count ? cursor_ : 0;
    for (std::size_t k = 0; k < count; ++k, ++at) {
      if (at == count) at = 0;
      const std::string& key = links_[at].first;
      if (key.size() != n) continue;
      const bool hit = form.empty() ? std::memcmp(key.data(), field.data(), n) == 0
                                    : key[form.size()] == '+' &&
                                          std::memcmp(key.data(), form.data(), form.size()) == 0 &&
                                          std::memcmp(key.data() + form.size() + 1, field.data(), field.size()) == 0;
      if (hit) {
        cursor_ = at + 1;
        return links_[at].second;
      }
    }
    return nullptr;
  }
  std::size_t count(std::string_view key) const { return find(key) == end() ? 0 : 1; }

  FieldData*& operator[](std::string_view key) {
    auto it = find(key);
    if (it != links_.end()) return it->second;
    links_.emplace_back(std::string(key), nullptr);
    return links_.back().second;
  }
  std::pair<iterator, bool> try_emplace(std::string_view key, FieldData* field) {
    auto it = find(key);
    if (it != links_.end()) return {it, false};
    links_.emplace_back(std::string(key), field);
    return {links_.end() - 1, true};
  }
  iterator erase(iterator it) { return links_.erase(it); }
  iterator erase(const_iterator it) { return links_.erase(it); }
  std::size_t erase(std::string_view key) {
    auto it = find(key);
    if (it == links_.end()) return 0;
    links_.erase(it);
    return 1;
  }

 private:
  std::vector<value_type> links_;
  mutable std::size_t cursor_ = 0;  // where the next walk of find(form, field) starts
};

class SrcFields {
 public:
  LinkMap srcField;
  LinkMap destField;
};

}  // namespace ledger
