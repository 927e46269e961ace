#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

namespace Engine {

/// A hash map that iterates in insertion order. Iteration is read-only: write through `map[key]` or
/// `iterator.value()`. Inserting and erasing move the entries, so keep no reference across either.
template <class Key, class Value>
using OrderedMap =
    tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>, std::allocator<std::pair<Key, Value>>,
                     std::vector<std::pair<Key, Value>>>;

/// The value stored under `key` in any map, or `fallback`.
template <class Map>
Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                         typename Map::mapped_type fallback = {}) {
    const auto found = map.find(key);
    return found == map.end() ? std::move(fallback) : found->second;
}

}  // namespace Engine
