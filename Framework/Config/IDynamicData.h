#pragma once
// A record that carries itself in a packet: it writes its fields in one order
// and reads them back in the same order. Records used with the packet's
// generic members also have a constructor without arguments.

#include <concepts>
#include <type_traits>

namespace lg {

class DynamicPacket;

class IDynamicData {
public:
    virtual ~IDynamicData() = default;
    virtual void Deserialize(DynamicPacket& packet) = 0;
    virtual void Serialize(DynamicPacket& packet) const = 0;
};

template <typename T>
concept DynamicRecord = std::derived_from<T, IDynamicData> && std::default_initializable<T>;

}  // namespace lg
