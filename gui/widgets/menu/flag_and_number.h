#pragma once

#include <optional>
#include <string_view>

// Remote texts of the form "<truth value>;<int>", such as a button state "true;-1".
struct FlagAndNumber {
    bool flag = false;
    int number = 0;

    // "true" or "false" in any case.
    static std::optional<bool> ReadTruthValue(std::string_view text);
    // Nullopt unless the text splits at ";" into exactly two parts that read as a truth value
    // and an int.
    static std::optional<FlagAndNumber> Parse(std::string_view text);
    // The number of parts the text splits into at ";".
    static int PartCount(std::string_view text);

    bool operator==(const FlagAndNumber&) const = default;
};
