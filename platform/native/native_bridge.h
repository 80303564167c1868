#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/service_registry.h"

namespace platform {

// A native object handed to a call (the app's activity), by the name of its stand-in.
struct NativeObject {
    std::string name;

    bool operator==(const NativeObject&) const = default;
};
// An array of 64-bit integers; nullopt stands for a missing (null) array.
using NativeLongArray = std::optional<std::vector<std::int64_t>>;

// A boxed argument of a native call: truth value, 32- or 64-bit integer, text, array of 64-bit
// integers, or native object.
using NativeArgument = std::variant<bool, std::int32_t, std::int64_t, std::string, NativeLongArray, NativeObject>;
// What a native method answers: nothing, or one of the argument kinds.
using NativeResult = std::variant<std::monostate, bool, std::int32_t, std::string>;
enum class NativeResultType { None, Bool, Int, String };

// One call on a class of the app's native layer: a static method by name, or a method of the
// class's instance.
struct NativeCall {
    std::string className;
    std::string method;
    std::vector<NativeArgument> arguments;
    bool isStatic = true;

    bool operator==(const NativeCall&) const = default;
};

// What a failed native call raises to its caller (a missing class or method, or an error inside
// the native layer).
class NativeBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bridge to the app's native (Java) classes. A call answers synchronously with a result of
// the asked type (a result of another type reads as the type's empty value) or raises
// NativeBridgeError; asynchronous outcomes come back as messages to named scene objects
// (SendNativeMessage). Main thread only.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    virtual NativeResult Call(const NativeCall& call, NativeResultType resultType) = 0;

    // The bridge of the current world: the one installed in its service registry, else the
    // world's own local stand-in.
    static NativeBridge& Current();
};

class LocalNativeBridge;

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::NativeBridge> {
    using type = platform::LocalNativeBridge;
};
