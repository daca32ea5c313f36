#pragma once
// The narrow port to a native runtime (a platform SDK written in another
// language): open a native class by name, call its static factory, and call
// methods of the object it returns by name with boxed arguments. Results
// come back boxed; callbacks come back through NativeProxy objects passed as
// arguments. One runtime is installed per process: the desktop SDK on this
// machine, a recording one in tests, a Java bridge on a phone.
//
// Every failure (no such class, method or argument form, a native exception)
// is thrown as NativeError, as the runtime reports it; the caller decides
// what a failure answers.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Native/NativeValue.h"

namespace lg {

class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A handle to a native object; released when the last owner lets go.
class NativeObject {
public:
    virtual ~NativeObject() = default;
    /// Calls a method by name; throws NativeError.
    virtual NativeValue Call(std::string_view method, const NativeArgs& args) = 0;
};

/// A handle to a native class, released when destroyed.
class NativeClass {
public:
    virtual ~NativeClass() = default;
    /// Calls a static method that returns an object; throws NativeError
    /// (also when it returns none).
    virtual std::shared_ptr<NativeObject> CallStaticObject(std::string_view method, const NativeArgs& args) = 0;
};

class NativeRuntime {
public:
    virtual ~NativeRuntime() = default;
    /// Opens a class by its name; throws NativeError when there is none.
    virtual std::unique_ptr<NativeClass> OpenClass(std::string_view name) = 0;

    /// The process's runtime; null until one is installed.
    static std::shared_ptr<NativeRuntime> Current();
    /// Installs the runtime later lookups get (null: none). Objects already
    /// obtained keep theirs.
    static void Install(std::shared_ptr<NativeRuntime> runtime);
};

}  // namespace lg
