#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the foundation and the game read of remote configuration. The platform services
// install their reader at start-up; until then (and in tests without one) reads give the
// caller's fallback.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;
    virtual int GetIntProperty(std::string_view key) = 0;
    virtual std::string GetStringProperty(std::string_view key) = 0;
};

namespace RemoteValues {

// Null uninstalls. The reader must outlive its installation.
void Install(IRemoteValues* reader);
IRemoteValues* Current();

int GetIntProperty(std::string_view key, int fallback);
std::string GetStringProperty(std::string_view key, std::string_view fallback);

}  // namespace RemoteValues
