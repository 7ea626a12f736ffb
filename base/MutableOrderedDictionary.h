#pragma once
// A keyed list: values found by a text key and also held in a list with
// positions. The list holds the values themselves; values are compared by
// identity, so V is meant to be a pointer-like type (raw or shared pointer).

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ledger {

// Every change of every dictionary of the process takes the next number, so
// a version names one state of the keys and values (a copy of a dictionary
// takes its version with its contents). Each thread numbers from a run of
// its own, taken from one shared counter, so that making a tree of hundreds
// of dictionaries costs no locked instruction per dictionary; no number is
// ever given twice.
inline std::uint64_t nextDictionaryVersion() {
  constexpr std::uint64_t kRun = std::uint64_t{1} << 16;
  static std::atomic<std::uint64_t> runs{0};
  thread_local std::uint64_t next = 0, end = 0;
  if (next == end) {
    next = runs.fetch_add(kRun, std::memory_order_relaxed) + 1;
    end = next + kRun;
  }
  return next++;
}

template <class V>
class MutableOrderedDictionary {
 public:
  MutableOrderedDictionary() = default;
  MutableOrderedDictionary(const MutableOrderedDictionary& other)
      : body_(other.body_ ? std::make_unique<Body>(*other.body_) : nullptr),
        version_(other.version_) {}
  MutableOrderedDictionary& operator=(const MutableOrderedDictionary& other) {
    if (this != &other) {
      body_ = other.body_ ? std::make_unique<Body>(*other.body_) : nullptr;
      version_ = other.version_;
    }
    return *this;
  }
  MutableOrderedDictionary(MutableOrderedDictionary&&) noexcept = default;
  MutableOrderedDictionary& operator=(MutableOrderedDictionary&&) noexcept = default;

  // Stores the value under the key, then appends it to the list. A key that
  // is already present gets the new value; the old value stays in the list.
  void setObject(V value, const std::string& key) {
    version_ = nextDictionaryVersion();
    Body& b = body();
    b.dictionary[key] = value;
    b.array.push_back(value);
  }

  // Stores the value under the key and inserts it into the list at the
  // position (0 = first). A position past the end appends.
  void setObject(V value, const std::string& key, std::size_t index) {
    version_ = nextDictionaryVersion();
    Body& b = body();
    b.dictionary[key] = value;
    if (index > b.array.size()) index = b.array.size();
    b.array.insert(b.array.begin() + static_cast<std::ptrdiff_t>(index), value);
  }

  // The list's element at the position; an empty value past the end.
  V objectAtIndex(std::size_t index) const {
    const std::vector<V>& array = values();
    return index < array.size() ? array[index] : V{};
  }

  // The value stored under the key, or an empty value.
  V objectForKey(const std::string& key) const {
    if (!body_) return V{};
    auto it = body_->dictionary.find(key);
    return it == body_->dictionary.end() ? V{} : it->second;
  }

  std::size_t count() const { return values().size(); }

  // Starts a walk over the dictionary's values, in no defined order.
  void objectEnumerator() {
    Body& b = body();
    b.enumerating = true;
    b.e = b.dictionary.begin();
  }
  // The next value of the walk, or an empty value when it is over.
  V nextObject() {
    if (!body_ || !body_->enumerating || body_->e == body_->dictionary.end()) return V{};
    return (body_->e++)->second;
  }

  // Removes the element at the position from the list and the first key
  // that maps to that very value from the dictionary.
  void removeObjectAtIndex(std::size_t index) {
    if (index >= count()) return;
    version_ = nextDictionaryVersion();
    Body& b = *body_;
    V v = b.array[index];
    for (auto it = b.dictionary.begin(); it != b.dictionary.end(); ++it) {
      if (it->second == v) {
        b.dictionary.erase(it);
        break;
      }
    }
    b.array.erase(b.array.begin() + static_cast<std::ptrdiff_t>(index));
    b.enumerating = false;
  }

  void removeAllObjects() {
    version_ = nextDictionaryVersion();
    body_.reset();
  }

  // Sorts the list with the given ordering; the dictionary is not touched.
  template <class Less>
  void sortUsing(Less less) {
    version_ = nextDictionaryVersion();
    if (body_) std::stable_sort(body_->array.begin(), body_->array.end(), less);
  }

  // The list in order, for range-for walks.
  const std::vector<V>& values() const {
    static const std::vector<V> kNone;
    return body_ ? body_->array : kNone;
  }

  // The state the dictionary is in: what was found in it under one version
  // is found the same while the version stays (a value kept from a look-up
  // needs no new look-up).
  std::uint64_t version() const { return version_; }

 private:
  // Most dictionaries of an interview tree stay empty (a page's province
  // lists, a last page's children): an empty one holds no map and no list.
  struct Body {
    std::unordered_map<std::string, V> dictionary;
    std::vector<V> array;
    typename std::unordered_map<std::string, V>::iterator e{};
    bool enumerating = false;
  };
  Body& body() {
    if (!body_) body_ = std::make_unique<Body>();
    return *body_;
  }

  std::unique_ptr<Body> body_;
  std::uint64_t version_ = nextDictionaryVersion();
};

}  // namespace ledger
