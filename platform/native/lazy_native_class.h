#pragma once

#include <optional>
#include <string>

#include "platform/native/native_class.h"

namespace platform {

// A native class named up front and bound on its first use, then kept.
class LazyNativeClass {
public:
    explicit LazyNativeClass(std::string className) : m_className(std::move(className)) {}

    const NativeClass& Get() {
        if (!m_class) m_class.emplace(m_className);
        return *m_class;
    }
    bool bound() const { return m_class.has_value(); }

private:
    std::string m_className;
    std::optional<NativeClass> m_class;
};

}  // namespace platform
