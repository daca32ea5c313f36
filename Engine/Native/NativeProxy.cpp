/*
 * Keeps a table of callback methods and sends calls made by name to their handlers. Subclasses
 * fill it with Define; Invoke then looks the name up, compares the argument kinds and runs the
 * handler on the calling thread.
 */
#include "Engine/Native/NativeProxy.h"

#include "Engine/Core/Log.h"

namespace lg {

NativeProxy::NativeProxy(std::string interfaceName) : mInterfaceName(std::move(interfaceName)) {}
NativeProxy::~NativeProxy() = default;

void NativeProxy::Define(std::string method, Kinds kinds, Handler handler) {
    mMethods.push_back({std::move(method), std::move(kinds), std::move(handler)});
}

const NativeProxy::Method* NativeProxy::Find(std::string_view method) const {
    // The first definition of a name wins, so a name has one set of kinds.
    for (const Method& m : mMethods)
        if (m.name == method) return &m;
    return nullptr;
}

const NativeProxy::Kinds* NativeProxy::Signature(std::string_view method) const {
    const Method* m = Find(method);
    return m ? &m->kinds : nullptr;
}

bool NativeProxy::Invoke(std::string_view method, const NativeArgs& args) const {
    const Method* m = Find(method);
    if (!m) {
        Log::Warn("Native callback {}: no method '{}'; ignored", mInterfaceName, method);
        return false;
    }
    bool fits = args.size() == m->kinds.size();
    // Kinds must match exactly: an Int32 does not fit a declared Int64.
    for (size_t i = 0; fits && i < args.size(); ++i) fits = args[i].GetKind() == m->kinds[i];
    if (!fits) {
        std::string got;
        for (size_t i = 0; i < args.size(); ++i) got += (i ? ", " : "") + std::string(KindName(args[i].GetKind()));
        Log::Warn("Native callback {}.{}: arguments ({}) do not fit; ignored", mInterfaceName, method, got);
        return false;
    }
    // A method defined with an empty handler still counts as delivered.
    if (m->handler) m->handler(args);
    return true;
}

}  // namespace lg
