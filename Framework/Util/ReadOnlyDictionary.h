#pragma once
// A read-only view of a map. Reads are answered by the wrapped map, which is
// never copied, so the view shows later changes made through the map itself;
// the map must outlive the view. Every change through the view raises
// NotSupportedError and leaves the map as it is.

#include <cstddef>
#include <map>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Framework/Util/NotSupportedError.h"

namespace lg {

template <typename K, typename V, typename Map = std::map<K, V>>
class ReadOnlyDictionary {
public:
    static constexpr const char* kReadOnlyMessage = "This dictionary is read-only";
    using Pair = std::pair<K, V>;
    using const_iterator = typename Map::const_iterator;

    explicit ReadOnlyDictionary(const Map& map) : dictionary(&map) {}

    // ---- Reading
    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(dictionary->size());
        for (const auto& [k, v] : *dictionary) keys.push_back(k);
        return keys;
    }
    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(dictionary->size());
        for (const auto& [k, v] : *dictionary) values.push_back(v);
        return values;
    }
    size_t Count() const { return dictionary->size(); }
    /// The value of a key; std::out_of_range when the key is absent.
    const V& operator[](const K& key) const { return dictionary->at(key); }
    bool TryGetValue(const K& key, V& value) const {
        auto it = dictionary->find(key);
        if (it == dictionary->end()) return false;
        value = it->second;
        return true;
    }
    bool ContainsKey(const K& key) const { return dictionary->find(key) != dictionary->end(); }
    /// True when the key is there with this value.
    bool Contains(const Pair& item) const {
        auto it = dictionary->find(item.first);
        return it != dictionary->end() && it->second == item.second;
    }
    /// Copies the pairs into `array` from `index` on; std::out_of_range when
    /// they do not fit.
    void CopyTo(std::span<Pair> array, size_t index) const {
        if (index > array.size() || array.size() - index < dictionary->size())
            throw std::out_of_range("ReadOnlyDictionary::CopyTo: the pairs do not fit the array");
        for (const auto& [k, v] : *dictionary) array[index++] = Pair(k, v);
    }
    const_iterator begin() const { return dictionary->begin(); }
    const_iterator end() const { return dictionary->end(); }
    bool IsReadOnly() const { return true; }

    // ---- Changing: always refused
    [[noreturn]] void Add(const K&, const V&) { Refuse(); }
    [[noreturn]] void Add(const Pair&) { Refuse(); }
    [[noreturn]] void Set(const K&, const V&) { Refuse(); }
    [[noreturn]] void Remove(const K&) { Refuse(); }
    [[noreturn]] void Remove(const Pair&) { Refuse(); }
    [[noreturn]] void Clear() { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw NotSupportedError(kReadOnlyMessage); }

    const Map* dictionary;
};

}  // namespace lg
