#pragma once

#include <iterator>
#include <type_traits>
#include <vector>

#include "foundation/result/optional.h"

namespace zedivi::inline foundation {

namespace IEnumerableExtensions {

/// The index of the first element that passes, else -1.
template <class Range, class Predicate>
int FindIndex(const Range& source, Predicate&& predicate) {
  int index = 0;
  for (const auto& element : source) {
    if (predicate(element)) return index;
    ++index;
  }
  return -1;
}

/// The action takes an element, and may take its index too.
template <class Range, class F>
void ForEach(Range&& source, F&& action) {
  [[maybe_unused]] int index = 0;
  for (auto&& element : source) {
    if constexpr (std::is_invocable_v<F, decltype(element), int>) {
      action(element, index++);
    } else {
      action(element);
    }
  }
}

template <class Range, class Predicate>
std::vector<int> FindAllIndex(const Range& source, Predicate&& predicate) {
  std::vector<int> indexes;
  IEnumerableExtensions::ForEach(source, [&](const auto& element, int index) {
    if (predicate(element)) indexes.push_back(index);
  });
  return indexes;
}

/// The first element that passes. Only a null one reads as absent; 0 and false are present.
template <class Range, class Predicate, class T = typename Range::value_type>
Optional<T> FirstOptional(const Range& source, Predicate&& selector) {
  for (const auto& element : source) {
    if (!selector(element)) continue;
    return optional_detail::Nullable<T> ? Optionals::OfNullable<T>(element) : Optional<T>(element, true);
  }
  return {};
}

template <class Range>
Optional<typename Range::value_type> FirstOptional(const Range& source) {
  return IEnumerableExtensions::FirstOptional(source, [](const auto&) { return true; });
}

template <class List>
void ShuffleList(List& list) {
  if (list.size() < 2) return;
  using std::swap;
  for (std::size_t count = list.size(); count > 0; --count) {
    const std::size_t other = optional_detail::RandomIndex(count);
    if (other != count - 1) swap(list[count - 1], list[other]);
  }
}

}  // namespace IEnumerableExtensions

namespace IDictionaryExtension {

template <class Map, class Key>
Optional<typename Map::mapped_type> GetOptionalValue(const Map& map, const Key& key) {
  const auto found = map.find(key);
  if (found == map.end()) return {};
  return {found->second, true};
}

template <class Map, class Key>
typename Map::mapped_type GetValueOrDefault(const Map& map, const Key& key) {
  return IDictionaryExtension::GetOptionalValue(map, key).GetValueOrDefault();
}

}  // namespace IDictionaryExtension

namespace IListExtension {

template <class List>
Optional<typename List::value_type> GetOptionalItem(const List& list, std::size_t index) {
  if (index >= list.size()) return {};
  return {list[index], true};
}

}  // namespace IListExtension

namespace EnumerableExtensions {

/// `func` over two sequences taken in step, computed as it is read; it ends with the shorter one.
/// It refers to both sequences, which must outlive it.
template <class First, class Second, class F>
class Zip {
 public:
  Zip(First& first, Second& second, F func) : first_(first), second_(second), func_(std::move(func)) {}

  struct Iterator {
    Zip& zip;
    decltype(std::begin(std::declval<First&>())) a;
    decltype(std::begin(std::declval<Second&>())) b;

    decltype(auto) operator*() const { return zip.func_(*a, *b); }
    void operator++() { ++a, ++b; }
    bool operator==(std::default_sentinel_t) const { return a == std::end(zip.first_) || b == std::end(zip.second_); }
  };

  Iterator begin() { return {*this, std::begin(first_), std::begin(second_)}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  First& first_;
  Second& second_;
  F func_;
};

template <class First, class Second, class F>
void ZippedForEach(First&& first, Second&& second, F action) {
  Zip pairs(first, second, std::move(action));
  for (auto pair = pairs.begin(); pair != pairs.end(); ++pair) static_cast<void>(*pair);
}

}  // namespace EnumerableExtensions

}  // namespace zedivi::inline foundation
