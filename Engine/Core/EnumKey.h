#pragma once
// An enumeration value that remembers its enumeration type, so that values
// of different enumerations with the same number are different keys.

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>

#include "Engine/Core/EnumInfo.h"

namespace lg {

struct EnumKey {
    std::type_index type = typeid(void);
    int64_t value = 0;

    template <typename E>
    static EnumKey Of(E e) {
        static_assert(std::is_enum_v<E>);
        return {typeid(E), int64_t(e)};
    }
    template <typename E>
    bool Is(E e) const {
        return type == typeid(E) && value == int64_t(e);
    }
    /// "GameEventID.EndDraw" when the names are registered, else "type.number".
    std::string Name() const;

    bool operator==(const EnumKey& o) const { return type == o.type && value == o.value; }
    bool operator<(const EnumKey& o) const {
        return type != o.type ? type < o.type : value < o.value;
    }
};

}  // namespace lg
