#pragma once

#include <string>
#include <string_view>
#include <type_traits>

// A readable name of a payload type for the dispatcher's messages ("float", "std::string",
// "ZorvikCharacter*"), taken from the compiler's signature of this function.
template <class T>
std::string_view PayloadTypeName() {
    if constexpr (std::is_same_v<T, std::string>) {
        return "std::string";
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return "std::string_view";
    } else {
        // GCC: "... PayloadTypeName() [with T = float; ...]", Clang: "... PayloadTypeName() [T = float]".
        const std::string_view signature = __PRETTY_FUNCTION__;
        const std::string_view marker = "T = ";
        const auto begin = signature.find(marker) + marker.size();
        const auto semicolon = signature.find(';', begin);
        const auto end = semicolon != std::string_view::npos ? semicolon : signature.rfind(']');
        return signature.substr(begin, end - begin);
    }
}
