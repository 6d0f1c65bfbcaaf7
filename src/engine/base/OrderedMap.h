/*
 * Keeps key and value pairs in one vector, where keyed reads and insertions search through the
 * const `Find`. New entries go to the back and removal closes the gap, so the rest keep their
 * order. The pointers, references and iterators handed out lead into that vector, so adding or
 * removing an entry may invalidate them.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Orbek {

/// A map that keeps the order of insertion. Lookups walk the entries, which beats hashing for the few dozen it holds.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // The keys must differ: they are not compared here, and `Find` stops at the first match.
    OrderedMap(std::initializer_list<value_type> initial) : entries(initial) {}

    const Value* Find(const Key& key) const {
        for (const value_type& entry : entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    // `std::as_const` picks the const overload; without it this one would call itself without end.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // Returns a copy, which stays valid whatever happens to the map later.
    Value ValueOr(const Key& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    const Value& At(const Key& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("The key is not in the map.");
    }

    /// False, and nothing changes, when the key is there already.
    bool Add(Key key, Value value) {
        if (Contains(key))
            return false;
        entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        // A missing key is added with a value-initialised `Value`, so even a plain read through
        // this operator can grow the map.
        return value ? *value : entries.emplace_back(key, Value{}).second;
    }

    bool Remove(const Key& key) {
        return RemoveIf([&](const value_type& entry) { return entry.first == key; }) > 0;
    }
    template <class Predicate>
    std::size_t RemoveIf(Predicate predicate) {
        return std::erase_if(entries, predicate);
    }
    void Clear() { entries.clear(); }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    // Order counts: the same pairs inserted in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

} // namespace Orbek
