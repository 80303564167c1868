/*
 * Turns typed calls on one named class into NativeCall records and unpacks the answers. Each
 * public form fixes the static flag and the expected result type, then goes through the one
 * private-style Call, which asks for the current bridge every time, so a kept NativeClass follows
 * a change of bridge.
 */
#include "platform/native/native_class.h"

namespace platform {

namespace {

template <class T>
T ResultAs(const NativeResult& result) {
    // A result of another kind becomes false, 0 or "" instead of an error; an int32_t 1 read as
    // bool gives false.
    const T* const typed = std::get_if<T>(&result);
    return typed ? *typed : T{};
}

}  // namespace

NativeResult NativeClass::Call(const std::string_view method, const std::initializer_list<NativeArgument> arguments,
                               const bool isStatic, const NativeResultType resultType) const {
    const NativeCall call{.className = m_className, .method = std::string(method), .arguments = arguments,
                          .isStatic = isStatic};
    return NativeBridge::Current().Call(call, resultType);
}

void NativeClass::CallStatic(const std::string_view method, const std::initializer_list<NativeArgument> arguments) const {
    // The result is dropped, but a NativeBridgeError still reaches the caller.
    Call(method, arguments, true, NativeResultType::None);
}

bool NativeClass::CallStaticBool(const std::string_view method,
                                 const std::initializer_list<NativeArgument> arguments) const {
    return ResultAs<bool>(Call(method, arguments, true, NativeResultType::Bool));
}

std::int32_t NativeClass::CallStaticInt(const std::string_view method,
                                        const std::initializer_list<NativeArgument> arguments) const {
    return ResultAs<std::int32_t>(Call(method, arguments, true, NativeResultType::Int));
}

std::string NativeClass::CallStaticString(const std::string_view method,
                                          const std::initializer_list<NativeArgument> arguments) const {
    return ResultAs<std::string>(Call(method, arguments, true, NativeResultType::String));
}

std::string NativeClass::CallString(const std::string_view method,
                                    const std::initializer_list<NativeArgument> arguments) const {
    // The one form here that passes false for isStatic, asking for a method of the class's
    // instance.
    return ResultAs<std::string>(Call(method, arguments, false, NativeResultType::String));
}

}  // namespace platform
