#pragma once

#include <string>
#include <string_view>

namespace Language {

// A language file read by resource path from the current world's resources.
struct ResourceText {
    enum class Status { Loaded, Missing, Unreadable };

    Status status = Status::Missing;
    // The loaded asset's text, owned (and cached) by the world's resources; null unless loaded.
    const std::string* text = nullptr;
    // Why it was not loaded.
    std::string message;
};

// Missing also when there is no world to read from, and for a path that is absolute or climbs
// out of the data folder with "..".
ResourceText ReadResourceText(std::string_view path);

}  // namespace Language
