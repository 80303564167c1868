#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/remote_config/remote_value.h"

namespace platform {

struct RemoteDefault {
    std::string key;
    RemoteValue value;
};

// A table of built-in defaults in file order.
using RemoteDefaults = std::vector<RemoteDefault>;

struct RemoteDefaultsParse {
    std::optional<RemoteDefaults> defaults;  // nullopt when the text was refused
    std::string error;
};

// Reads a defaults file: one JSON object whose members map each key to
// {"kind": "bool" | "int32" | "int64" | "float" | "string", "value": <a value of that kind>}.
// A malformed text, a repeated key, an unknown kind, or a value of the wrong type or outside its
// kind's range refuses the whole file with an error naming the key.
RemoteDefaultsParse ParseRemoteDefaults(std::string_view text);

// The entry of `key`, or null.
const RemoteDefault* FindRemoteDefault(const RemoteDefaults& defaults, std::string_view key);

}  // namespace platform
