#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// One typed parameter of an analytics event: text, 64-bit integer or double.
struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    std::string name;
    Value value;

    bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace platform
