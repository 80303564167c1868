#include "engine/rendering/material.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/resources/json_text.h"

namespace engine {

namespace {
constexpr std::string_view kRejected = "Material {0}: {1}";

std::unique_ptr<Material> Reject(const std::string& path, std::string_view reason) {
    Log::Error(FormatText(kRejected, {path, reason}));
    return nullptr;
}
}  // namespace

std::unique_ptr<Material> Material::FromText(const std::string& path, std::string text) {
    const std::optional<Json> parsed = ParseJsonText(path, text);
    if (!parsed) return nullptr;
    if (!parsed->is_object()) return Reject(path, "not a JSON object");
    auto material = std::make_unique<Material>();
    for (const auto& [key, value] : parsed->items()) {
        if (key != "color") return Reject(path, "unknown member \"" + key + "\"");
        const bool numbers = value.is_array() && (value.size() == 3 || value.size() == 4) &&
                             std::all_of(value.begin(), value.end(), [](const Json& channel) { return channel.is_number(); });
        if (!numbers) return Reject(path, "\"color\" must be 3 or 4 numbers");
        material->color = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                           value.size() == 4 ? value[3].get<float>() : 1.0f};
    }
    return material;
}

}  // namespace engine
