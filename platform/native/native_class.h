#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/native/native_bridge.h"

namespace platform {

// A handle on a native class by name; every call goes through the current world's bridge.
class NativeClass {
public:
    explicit NativeClass(std::string className) : m_className(std::move(className)) {}

    const std::string& className() const { return m_className; }

    void CallStatic(std::string_view method, std::initializer_list<NativeArgument> arguments = {}) const;
    bool CallStaticBool(std::string_view method, std::initializer_list<NativeArgument> arguments = {}) const;
    std::int32_t CallStaticInt(std::string_view method, std::initializer_list<NativeArgument> arguments = {}) const;
    std::string CallStaticString(std::string_view method, std::initializer_list<NativeArgument> arguments = {}) const;
    // A method of the class's instance answering a text.
    std::string CallString(std::string_view method, std::initializer_list<NativeArgument> arguments = {}) const;

private:
    NativeResult Call(std::string_view method, std::initializer_list<NativeArgument> arguments, bool isStatic,
                      NativeResultType resultType) const;

    std::string m_className;
};

}  // namespace platform
