#pragma once

#include <string>
#include <string_view>

#include "foundation/remote/remote_values.h"

// The foundation's remote reads answered by the remote-configuration facade. The manager
// installs it once the built-in defaults are in place.
class RemoteValuesReader final : public IRemoteValues {
public:
    int GetIntProperty(std::string_view key) override;
    std::string GetStringProperty(std::string_view key) override;
};
