#pragma once
// The process's one Java virtual machine, started on first use with the
// bridge's helper and the Java stand-in of the native SDK on its class path
// and JNI checking on (its warnings are kept for the tests to read), and a
// bridge test over it instead of the recording SDK.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Native/Jni/JniRuntime.h"
#include "tests/SDK/BridgeFixture.h"

namespace lg::test {

/// The running VM (started by the first call).
std::shared_ptr<JniRuntime> TestJvm();
/// What the VM wrote through its message hook so far (-Xcheck:jni warnings).
std::vector<std::string> JvmMessages();

class JniBridgeTest : public BridgeTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The stand-in's record since the last Clear, oldest first.
    std::vector<std::string> JavaCalls();
    void ClearJavaCalls() { standIn->Call("clear", {}); }
    /// A call of the stand-in's script and record (StandIn.get()).
    NativeValue Script(std::string_view method, NativeArgs args = {}) { return standIn->Call(method, args); }

    std::shared_ptr<JniRuntime> jvm;
    std::shared_ptr<NativeObject> standIn;
};

}  // namespace lg::test
