/*
 * Turns the text of a pop-up order into PushType values and back into names. ParseOrder splits at
 * ";" and gives each piece to Parse, which tries the names first and then a number.
 */
#include "services/push/push_type.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "foundation/util/string_extensions.h"
#include "services/push/push_texts.h"

namespace PushTypes {

namespace {

// The position in this table is the enum value, so both have to change together.
constexpr std::string_view kNames[] = {"starterpack1", "starterpack2", "coinspack"};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

// A value outside the table, which Parse can produce from a number, gives an empty view.
std::string_view NameOf(const PushType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : std::string_view();
}

std::optional<PushType> Parse(const std::string_view piece) {
    const std::string_view name = Trimmed(piece);
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        if (kNames[i] == name) return static_cast<PushType>(i);
    }
    std::int32_t value = 0;
    // from_chars accepts no leading plus, so it is cut off first: "+2" becomes 2, which is
    // coinspack.
    const std::string_view digits = !name.empty() && name.front() == '+' ? name.substr(1) : name;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // There is no range check: "7" yields a PushType without a name, and PushManager::TryShow
    // skips it.
    return static_cast<PushType>(value);
}

std::vector<PushType> ParseOrder(const std::string_view order) {
    std::vector<PushType> types;
    for (const std::string& piece : StringExtensions::Split(order, ";")) {
        if (const std::optional<PushType> type = Parse(piece)) {
            types.push_back(*type);
        } else {
            engine::Log::Warning(std::string(PushTexts::kUnknownType).append(piece));
        }
    }
    return types;
}

}  // namespace PushTypes
