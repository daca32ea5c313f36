#pragma once
// An object of ours that a native runtime calls back: it implements one
// native callback interface, named by text, whose methods the native side
// calls by name, from any thread. Each method is declared with the kinds of
// its arguments; a call that names no method or brings other kinds is one
// warning line and nothing else, since what the native side sends is outside
// input.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Native/NativeValue.h"

namespace lg {

class NativeProxy {
public:
    using Handler = std::function<void(const NativeArgs&)>;
    using Kinds = std::vector<NativeValue::Kind>;

    explicit NativeProxy(std::string interfaceName);
    virtual ~NativeProxy();
    NativeProxy(const NativeProxy&) = delete;
    NativeProxy& operator=(const NativeProxy&) = delete;

    const std::string& InterfaceName() const { return mInterfaceName; }

    /// The native side calls `method`. True when it was a method of this
    /// interface with arguments of its kinds and the handler ran.
    bool Invoke(std::string_view method, const NativeArgs& args) const;
    /// The argument kinds of a method, or null when the interface has none of that name.
    const Kinds* Signature(std::string_view method) const;

protected:
    /// Declares a method; called from the constructor only, so the table is
    /// fixed before any native thread can call in.
    void Define(std::string method, Kinds kinds, Handler handler);

private:
    struct Method {
        std::string name;
        Kinds kinds;
        Handler handler;
    };
    const Method* Find(std::string_view method) const;

    std::string mInterfaceName;
    std::vector<Method> mMethods;
};

}  // namespace lg
