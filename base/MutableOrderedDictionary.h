#pragma once
// A keyed list: values found by a text key and also held in a list with
// positions. The list holds the values themselves; values are compared by
// identity, so V is meant to be a pointer-like type (raw or shared pointer).

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ledger {

// Every change of every dictionary of the process takes the next number, so
// a version names one state of the keys and values (a copy of a dictionary
// takes its version with its contents).
inline std::uint64_t nextDictionaryVersion() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

template <class V>
class MutableOrderedDictionary {
 public:
  // Stores the value under the key, then appends it to the list. A key that
  // is already present gets the new value; the old value stays in the list.
  void setObject(V value, const std::string& key) {
    version_ = nextDictionaryVersion();
    dictionary_[key] = value;
    array_.push_back(value);
  }

  // Stores the value under the key and inserts it into the list at the
  // position (0 = first). A position past the end appends.
  void setObject(V value, const std::string& key, std::size_t index) {
    version_ = nextDictionaryVersion();
    dictionary_[key] = value;
    if (index > array_.size()) index = array_.size();
    array_.insert(array_.begin() + static_cast<std::ptrdiff_t>(index), value);
  }

  // The list's element at the position; an empty value past the end.
  V objectAtIndex(std::size_t index) const {
    return index < array_.size() ? array_[index] : V{};
  }

  // The value stored under the key, or an empty value.
  V objectForKey(const std::string& key) const {
    auto it = dictionary_.find(key);
    return it == dictionary_.end() ? V{} : it->second;
  }

  std::size_t count() const { return array_.size(); }

  // Starts a walk over the dictionary's values, in no defined order.
  void objectEnumerator() {
    enumerating_ = true;
    e_ = dictionary_.begin();
  }
  // The next value of the walk, or an empty value when it is over.
  V nextObject() {
    if (!enumerating_ || e_ == dictionary_.end()) return V{};
    return (e_++)->second;
  }

  // Removes the element at the position from the list and the first key
  // that maps to that very value from the dictionary.
  void removeObjectAtIndex(std::size_t index) {
    if (index >= array_.size()) return;
    version_ = nextDictionaryVersion();
    V v = array_[index];
    for (auto it = dictionary_.begin(); it != dictionary_.end(); ++it) {
      if (it->second == v) {
        dictionary_.erase(it);
        break;
      }
    }
    array_.erase(array_.begin() + static_cast<std::ptrdiff_t>(index));
    enumerating_ = false;
  }

  void removeAllObjects() {
    version_ = nextDictionaryVersion();
    dictionary_.clear();
    array_.clear();
    enumerating_ = false;
  }

  // Sorts the list with the given ordering; the dictionary is not touched.
  template <class Less>
  void sortUsing(Less less) {
    version_ = nextDictionaryVersion();
    std::stable_sort(array_.begin(), array_.end(), less);
  }

  // The list in order, for range-for walks.
  const std::vector<V>& values() const { return array_; }

  // The state the dictionary is in: what was found in it under one version
  // is found the same while the version stays (a value kept from a look-up
  // needs no new look-up).
  std::uint64_t version() const { return version_; }

 private:
  std::unordered_map<std::string, V> dictionary_;
  std::vector<V> array_;
  typename std::unordered_map<std::string, V>::iterator e_{};
  bool enumerating_ = false;
  std::uint64_t version_ = nextDictionaryVersion();
};

}  // namespace ledger
