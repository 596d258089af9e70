/// Searches in the short lists that content and saves are made of.
#pragma once

#include <algorithm>
#include <vector>

namespace pan {

/// The first record whose `field` equals `value`, or null.
template <class List, class Field, class Key>
auto* FindIn(List& list, Field field, const Key& value) {
  const auto found = std::ranges::find(list, value, field);
  return found == list.end() ? nullptr : &*found;
}

template <class List, class Item>
bool Holds(const List& list, const Item& item) {
  return std::ranges::find(list, item) != list.end();
}

/// Appends `item` unless it is there already. Returns whether it was new.
template <class Item>
bool AddOnce(std::vector<Item>& list, const Item& item) {
  if (Holds(list, item)) return false;
  list.push_back(item);
  return true;
}

}  // namespace pan
