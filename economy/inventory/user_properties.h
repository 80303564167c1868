#pragma once

#include <string_view>

namespace ZK::Store {

// The analytics user properties, as the inventory reports its subscription state. The
// analytics sender installs itself in the world's services; without it the report is dropped.
class IUserProperties {
public:
    virtual void SetUserProperty(std::string_view name, std::string_view property) = 0;

protected:
    ~IUserProperties() = default;
};

namespace UserProperties {

// Forwards to the installed sender; nothing without one.
void Set(std::string_view name, std::string_view property);

}  // namespace UserProperties
}  // namespace ZK::Store
