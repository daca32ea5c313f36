#include "SDK/Config/OVUniversalFunc.h"

#include "Engine/Template/Register.h"

namespace lg {

// A scene may hold one; it has no fields a template sets.
LG_REGISTER_COMPONENT(OVUniversalFunc) {}

}  // namespace lg
