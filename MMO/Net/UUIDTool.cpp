/*
 * Keeps the device id in one function-local static, where an empty string also means not read yet.
 */
#include "MMO/Net/UUIDTool.h"

#include "Engine/Net/DeviceIdentity.h"

namespace lg {
namespace {
std::string& Kept() {
    static std::string id;
    return id;
}
}  // namespace

const std::string& UUIDTool::DeviceID() {
    if (Kept().empty()) Kept() = DeviceIdentity::UniqueIdentifier();
    return Kept();
}

void UUIDTool::Reset() { Kept().clear(); }

}  // namespace lg
