#pragma once
// Small helpers for the packet tests: byte lists, packet strings written by
// hand, and a record type that carries itself.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "Framework/Config/DynamicPacket.h"

namespace lg::test {

inline std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(uint8_t(v));
    return out;
}

inline std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// The packet-string form (I32 byte count, then the bytes), which no writer makes.
inline void WritePacketString(DynamicPacket& p, const std::string& text) {
    p.PackWrite(int32_t(text.size()));
    p.PackWrite(std::vector<uint8_t>(text.begin(), text.end()), int32_t(text.size()));
}

/// What was written, as a fresh packet at position 0.
inline DynamicPacket Reopen(const DynamicPacket& written) { return DynamicPacket(written.ToArray()); }

struct PointRecord : IDynamicData {
    int32_t x = 0;
    std::string name;
    PointRecord() = default;
    PointRecord(int32_t px, std::string pname) : x(px), name(std::move(pname)) {}
    void Deserialize(DynamicPacket& p) override {
        x = p.PackReadInt32();
        name = p.PackReadString();
    }
    void Serialize(DynamicPacket& p) const override {
        p.PackWrite(x);
        WritePacketString(p, name);
    }
    bool operator==(const PointRecord& o) const { return x == o.x && name == o.name; }
    bool operator<(const PointRecord& o) const { return x < o.x || (x == o.x && name < o.name); }
};

}  // namespace lg::test

template <>
struct std::hash<lg::test::PointRecord> {
    size_t operator()(const lg::test::PointRecord& r) const noexcept {
        return std::hash<int32_t>()(r.x) ^ std::hash<std::string>()(r.name);
    }
};
