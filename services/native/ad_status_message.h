#pragma once

#include <optional>
#include <string>
#include <string_view>

// A JSON status message of the ad layer about a rewarded video: an object of text members, of
// which "status" and "data" are read.
struct AdStatusMessage {
    std::optional<std::string> status;
    std::optional<std::string> data;

    // The message, or the failure's message in `error` when the text is not a JSON object or
    // "status" or "data" is there but not a text.
    static std::optional<AdStatusMessage> Parse(std::string_view text, std::string& error);
};
