/*
 * Builds materials from JSON text and keeps their named colours, floats and texture paths in
 * separate lists that are searched by exact name. FromText passes each top-level member to
 * ReadMember, and the first one refused discards the whole material, so a caller gets either a
 * complete material or null. The setters overwrite an existing entry or append a new one, which
 * keeps a name unique within its list, though the same name may appear in more than one list.
 */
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

// Returns null for every material type of failure, so a caller can log the reason and give up in a
// single return statement.
std::unique_ptr<Material> Reject(const std::string& path, std::string_view reason) {
    Log::Error(FormatText(kRejected, {path, reason}));
    return nullptr;
}

// The size is checked before any channel is read, and one non-number refuses the whole colour.
// Three channels get alpha 1, so [1, 0.5, 0] becomes (1, 0.5, 0, 1). Values are not clamped.
std::optional<Color> ReadColor(const Json& value) {
    const bool numbers = value.is_array() && (value.size() == 3 || value.size() == 4) &&
                         std::all_of(value.begin(), value.end(), [](const Json& channel) { return channel.is_number(); });
    if (!numbers) return std::nullopt;
    return Color{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                 value.size() == 4 ? value[3].get<float>() : 1.0f};
}

// The auto* result is const or mutable to match the list, so getters and setters share this one
// search. Use the pointer at once, as appending to the list may move its elements.
template <class List>
auto* FindIn(List& list, const std::string_view name) {
    const auto found = std::find_if(list.begin(), list.end(), [name](const auto& each) { return each.name == name; });
    return found == list.end() ? nullptr : &*found;
}

// Reads one member into `material`; false with `reason` set when it is malformed or unknown.
bool ReadMember(Material& material, const std::string& key, const Json& value, std::string& reason) {
    if (key == "color") {
        const std::optional<Color> read = ReadColor(value);
        // The comma operator stores the reason and then yields false, which keeps each refusal on
        // one line.
        if (!read) return (reason = "\"color\" must be 3 or 4 numbers"), false;
        material.color = *read;
        return true;
    }
    if (key == "renderQueue") {
        // Only a number written as an integer passes; 2000.0 parses as floating point and is
        // refused.
        if (!value.is_number_integer()) return (reason = "\"renderQueue\" must be an integer"), false;
        material.renderQueue = value.get<int>();
        return true;
    }
    if (key == "textures") {
        if (!value.is_object()) return (reason = "\"textures\" must be an object"), false;
        for (const auto& [name, entry] : value.items()) {
            if (!entry.is_string()) return (reason = "texture \"" + name + "\" must be a path"), false;
            // Just the path text is stored; no texture is loaded or checked at this point.
            material.SetTexture(name, entry.get<std::string>());
        }
        return true;
    }
    // Both maps share one walk over their entries, with the key deciding how each entry is checked
    // and stored. An empty object is accepted and adds nothing.
    if (key == "colors" || key == "floats") {
        if (!value.is_object()) return (reason = "\"" + key + "\" must be an object"), false;
        for (const auto& [name, entry] : value.items()) {
            if (key == "floats") {
                if (!entry.is_number()) return (reason = "float \"" + name + "\" must be a number"), false;
                material.SetFloat(name, entry.get<float>());
                continue;
            }
            const std::optional<Color> read = ReadColor(entry);
            if (!read) return (reason = "colour \"" + name + "\" must be 3 or 4 numbers"), false;
            material.SetColor(name, *read);
        }
        return true;
    }
    // An unknown key fails the load, so a misspelt member shows up in the log instead of being
    // silently ignored. A new material member therefore needs a branch above.
    reason = "unknown member \"" + key + "\"";
    return false;
}
}  // namespace

std::unique_ptr<Material> Material::FromText(const std::string& path, std::string text) {
    const std::optional<Json> parsed = ParseJsonText(path, text);
    if (!parsed) return nullptr;
    if (!parsed->is_object()) return Reject(path, "not a JSON object");
    auto material = std::make_unique<Material>();
    std::string reason;
    for (const auto& [key, value] : parsed->items()) {
        // Members already applied are lost with the material when a later one is refused, so a
        // half-read material never leaves this function.
        if (!ReadMember(*material, key, value, reason)) return Reject(path, reason);
    }
    return material;
}

std::unique_ptr<Material> Material::Clone() const {
    // Copying is done member by member, so a field added to the material must be added here too,
    // or clones will lose it.
    auto copy = std::make_unique<Material>(color);
    copy->SetName(name());
    copy->renderQueue = renderQueue;
    copy->m_colors = m_colors;
    copy->m_floats = m_floats;
    copy->m_textures = m_textures;
    return copy;
}

bool Material::HasProperty(const std::string_view name) const {
    return FindIn(m_colors, name) != nullptr || FindIn(m_floats, name) != nullptr || FindIn(m_textures, name) != nullptr;
}

Color Material::GetColor(const std::string_view name) const {
    const auto* found = FindIn(m_colors, name);
    // White is also what a stored white returns, so a caller that must tell absent from set needs
    // HasProperty. The same goes for the 0 from GetFloat and the empty path from GetTexture.
    return found ? found->value : Color::white();
}

void Material::SetColor(const std::string_view name, const Color& value) {
    if (auto* found = FindIn(m_colors, name)) {
        found->value = value;
        return;
    }
    m_colors.push_back({std::string(name), value});
}

float Material::GetFloat(const std::string_view name) const {
    const auto* found = FindIn(m_floats, name);
    return found ? found->value : 0.0f;
}

void Material::SetFloat(const std::string_view name, const float value) {
    if (auto* found = FindIn(m_floats, name)) {
        found->value = value;
        return;
    }
    m_floats.push_back({std::string(name), value});
}

const std::string& Material::GetTexture(const std::string_view name) const {
    // Being static, the empty string outlives the call, which makes it valid to return by
    // reference.
    static const std::string kNone;
    const auto* found = FindIn(m_textures, name);
    return found ? found->value : kNone;
}

void Material::SetTexture(const std::string_view name, std::string path) {
    if (auto* found = FindIn(m_textures, name)) {
        found->value = std::move(path);
        return;
    }
    m_textures.push_back({std::string(name), std::move(path)});
}

// The tint multiplies the base colour channel by channel, alpha included: (1, 0.5, 0, 1) with tint
// (0.5, 0.5, 1, 0.5) gives (0.5, 0.25, 0, 0.5). Without a tint entry the base colour is returned
// unchanged.
Color Material::drawnColor() const {
    const auto* tint = FindIn(m_colors, kTintColor);
    if (!tint) return color;
    return {color.r * tint->value.r, color.g * tint->value.g, color.b * tint->value.b, color.a * tint->value.a};
}

}  // namespace engine
