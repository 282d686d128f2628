/*
 * Wraps a std::map of raw pointers and keeps the reference counts in step with its entries.
 * Copying retains every object, moving transfers the references, and clearing or destroying the
 * map releases them. Lookups return borrowed pointers, null for a missing key.
 */
#pragma once

#include <cstddef>
#include <map>
#include <vector>

namespace engine {

// Map from int keys (in ascending order) to Ref-derived objects, one reference per entry.
template <class T>
class RefIntMap {
 public:
  using const_iterator = typename std::map<int, T*>::const_iterator;

  RefIntMap() = default;
  RefIntMap(const RefIntMap& other) : items_(other.items_) {
    for (auto& [key, object] : items_)
      object->retain();
  }
  // The source is emptied explicitly, since a pointer left in it would be released twice.
  RefIntMap(RefIntMap&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
  RefIntMap& operator=(RefIntMap other) noexcept {
    items_.swap(other.items_);
    return *this;
  }
  ~RefIntMap() { clear(); }

  // Stores object under key; an entry already there is dropped first. Null erases the key.
  void insert(int key, T* object) {
    if (!object) {
      erase(key);
      return;
    }
    // Retaining before the old entry is released keeps an object alive when it is stored again
    // under its own key.
    object->retain();
    auto [it, added] = items_.try_emplace(key, object);
    if (!added) {
      T* old = it->second;
      it->second = object;
      old->release();
    }
  }
  bool erase(int key) {
    auto it = items_.find(key);
    if (it == items_.end())
      return false;
    T* object = it->second;
    // The entry goes before the release, so a destructor that looks into this map no longer finds
    // it; clear() swaps for the same reason.
    items_.erase(it);
    object->release();
    return true;
  }
  void clear() {
    std::map<int, T*> old;
    old.swap(items_);
    for (auto& [key, object] : old)
      object->release();
  }

  T* at(int key) const {
    auto it = items_.find(key);
    return it == items_.end() ? nullptr : it->second;
  }
  bool contains(int key) const { return items_.count(key) != 0; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  std::vector<int> keys() const {
    std::vector<int> result;
    for (auto& [key, object] : items_)
      result.push_back(key);
    return result;
  }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }

 private:
  std::map<int, T*> items_;
};

}  // namespace engine
