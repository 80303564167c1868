#include "services/native/ad_status_message.h"

#include <nlohmann/json.hpp>

#include "engine/core/format_text.h"
#include "services/native/native_bridge_texts.h"

namespace T = NativeBridgeTexts;

namespace {

// The text member `key`: absent when missing; false (with `error`) when not a text.
bool ReadText(const nlohmann::json& message, const std::string_view key, std::optional<std::string>& out,
              std::string& error) {
    const auto member = message.find(key);
    if (member == message.end()) return true;
    if (!member->is_string()) {
        error = engine::FormatText(T::kMemberNotText, {key});
        return false;
    }
    out = member->get<std::string>();
    return true;
}

}  // namespace

std::optional<AdStatusMessage> AdStatusMessage::Parse(const std::string_view text, std::string& error) {
    const nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
    if (message.is_discarded()) {
        error = std::string(T::kNotJson);
        return std::nullopt;
    }
    if (!message.is_object()) {
        error = std::string(T::kNotObject);
        return std::nullopt;
    }
    AdStatusMessage parsed;
    if (!ReadText(message, T::kStatusKey, parsed.status, error)) return std::nullopt;
    if (!ReadText(message, T::kDataKey, parsed.data, error)) return std::nullopt;
    return parsed;
}
