#pragma once
// What the config table managers share: reading one table (a row count, then
// the rows back to back) into a dictionary by the row's key, and looking a
// row up. A row whose key repeats replaces the earlier one.

#include <fmt/format.h>

#include <string>
#include <unordered_map>

#include "Framework/Config/DynamicPacket.h"

namespace lg {

template <typename Key, typename Row, typename KeyOf>
void ReadConfigTable(DynamicPacket& packet, std::unordered_map<Key, Row>& dict, KeyOf keyOf, const char* tableName) {
    int32_t count = 0;
    try {
        count = packet.PackReadInt32();
    } catch (const PacketError& e) {
        throw PacketError(e.Kind(), fmt::format("{} table, row count: {}", tableName, e.what()));
    }
    for (int32_t i = 0; i < count; ++i) {
        Row row;
        try {
            row.Deserialize(packet);
        } catch (const PacketError& e) {
            // Rows before this one stay; the caller learns where the data broke.
            throw PacketError(e.Kind(), fmt::format("{} table, row {} of {}: {}", tableName, i + 1, count, e.what()));
        }
        Key key = keyOf(row);
        dict.insert_or_assign(std::move(key), std::move(row));
    }
}

template <typename Key, typename Row>
const Row* FindConfigRow(const std::unordered_map<Key, Row>& dict, const Key& id) {
    auto it = dict.find(id);
    return it == dict.end() ? nullptr : &it->second;
}

}  // namespace lg
