#pragma once

#include <utility>
#include <vector>

#include "localserver/cards/random.h"

namespace zedivi::localserver::CollectionExtension {

/// Fisher-Yates, from the end.
template <class T>
void Shuffle(std::vector<T>& list, IRandomSource& random) {
  for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[random.Next(n)], list[n - 1]);
}

/// The earliest of the smallest elements by a three-way comparer; none for an empty list.
template <class T, class Comparer>
T* Min(const std::vector<T*>& list, const Comparer& comparer) {
  T* best = nullptr;
  for (T* element : list) {
    if (!best || comparer.Compare(element, best) < 0) best = element;
  }
  return best;
}

/// The earliest of the largest elements by a three-way comparer; none for an empty list.
template <class T, class Comparer>
T* Max(const std::vector<T*>& list, const Comparer& comparer) {
  T* best = nullptr;
  for (T* element : list) {
    if (!best || comparer.Compare(element, best) > 0) best = element;
  }
  return best;
}

template <class T>
T RemoveAndGet(std::vector<T>& list, size_t index) {
  T element = std::move(list.at(index));
  list.erase(list.begin() + index);
  return element;
}

template <class T>
void Fill(std::vector<T>& list, const T& value) {
  list.assign(list.size(), value);
}

}  // namespace zedivi::localserver::CollectionExtension
