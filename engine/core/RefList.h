/*
 * Holds raw pointers in a vector and pairs each stored entry with one retain, given back by a
 * release when the entry leaves. Copies retain again, moves carry the references over, and
 * destruction goes through clear(). Removal takes the entry out of the vector before releasing it,
 * because a release may run a destructor that reaches back into the same list.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// Ordered list of Ref-derived objects holding one reference per entry.
// Null entries are refused.
template <class T>
class RefList {
 public:
  using const_iterator = typename std::vector<T*>::const_iterator;

  RefList() = default;
  RefList(const RefList& other) : items_(other.items_) { retainAll(); }
  RefList(RefList&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
  // Taking the argument by value does the retaining or moving up front; the swapped-out entries
  // are released when it is destroyed, so self-assignment works too.
  RefList& operator=(RefList other) noexcept {
    items_.swap(other.items_);
    return *this;
  }
  ~RefList() { clear(); }

  void pushBack(T* object) {
    if (!object)
      return;
    object->retain();
    items_.push_back(object);
  }
  void insert(std::size_t index, T* object) {
    if (!object)
      return;
    object->retain();
    // An index past the end appends: with 3 entries, index 10 becomes 3.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())),
                  object);
  }
  void replace(std::size_t index, T* object) {
    if (!object || index >= items_.size())
      return;
    // Retain comes before release so that replacing an entry with the same object never drops its
    // last reference.
    object->retain();
    std::swap(items_[index], object);
    object->release();
  }
  void eraseAt(std::size_t index) {
    if (index >= items_.size())
      return;
    T* object = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    object->release();
  }
  // Removes the first entry equal to object; returns whether one was found.
  bool eraseObject(const T* object) {
    const auto found = std::find(items_.begin(), items_.end(), object);
    if (found == items_.end())
      return false;
    eraseAt(static_cast<std::size_t>(found - items_.begin()));
    return true;
  }
  void clear() {
    // Releasing from a local vector leaves this list already empty for destructor code that looks
    // at it, and keeps the loop's iterators valid if that code adds entries.
    std::vector<T*> old;
    old.swap(items_);
    for (T* object : old)
      object->release();
  }

  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  T* at(std::size_t index) const { return index < items_.size() ? items_[index] : nullptr; }
  // Unchecked, unlike at(): index must be below size().
  T* operator[](std::size_t index) const { return items_[index]; }
  T* front() const { return items_.empty() ? nullptr : items_.front(); }
  T* back() const { return items_.empty() ? nullptr : items_.back(); }
  bool contains(const T* object) const {
    return std::find(items_.begin(), items_.end(), object) != items_.end();
  }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  const std::vector<T*>& raw() const { return items_; }

 private:
  void retainAll() {
    for (T* object : items_)
      object->retain();
  }

  std::vector<T*> items_;
};

}  // namespace engine
