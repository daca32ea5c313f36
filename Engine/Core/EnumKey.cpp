/*
 * Builds a key's printable name, falling back to the number, then to the compiler's type name.
 */
#include "Engine/Core/EnumKey.h"

namespace lg {

std::string EnumKey::Name() const {
    if (const EnumTable* t = EnumInfo::Find(type)) {
        if (const std::string* n = t->NameOf(value)) return t->typeName + "." + *n;
        return t->typeName + "." + std::to_string(value);
    }
    return std::string(type.name()) + "." + std::to_string(value);
}

}  // namespace lg
