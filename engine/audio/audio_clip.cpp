/*
 * Reads a clip's JSON description into an AudioClip with a name and a length. FromText takes the
 * name from the path, lets the members override it, and checks the length once all members are
 * read; each rejection goes through RejectClip, which logs it and gives null.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>
#include <optional>

#include "engine/audio/resource_name.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/resources/json_text.h"

namespace engine {

namespace {

// A day of sound is far beyond any clip; longer values are typing errors.
constexpr double kMaxLength = 86400.0;

std::unique_ptr<AudioClip> RejectClip(const std::string& path, std::string_view reason) {
    Log::Error("AudioClip " + path + ": " + std::string(reason));
    return nullptr;
}

}  // namespace

AudioClip::AudioClip(std::string_view name, float length) : m_length(length) { SetName(name); }

std::unique_ptr<AudioClip> AudioClip::FromText(const std::string& path, std::string text) {
    const std::optional<Json> parsed = ParseJsonText(path, text);
    if (!parsed) return nullptr;
    const Json& root = *parsed;
    if (!root.is_object()) return RejectClip(path, "not a JSON object");
    std::string name = ResourceName(path);
    // Starts out of range, so a description without "length" fails the range check below.
    double length = -1.0;
    for (const auto& [key, value] : root.items()) {
        if (key == "name") {
            if (!value.is_string()) return RejectClip(path, "\"name\" must be a string");
            name = value.get<std::string>();
        } else if (key == "length") {
            if (!value.is_number()) return RejectClip(path, "\"length\" must be a number");
            length = value.get<double>();
        } else {
            // Refusing unknown members makes a misspelled key show up in the log.
            return RejectClip(path, "unknown member \"" + key + "\"");
        }
    }
    // NaN compares false with both bounds, hence the separate isfinite test. Both 0 and 86400 are
    // accepted.
    if (!std::isfinite(length) || length < 0.0 || length > kMaxLength) {
        return RejectClip(path, "\"length\" must be seconds between 0 and 86400");
    }
    return std::make_unique<AudioClip>(name, static_cast<float>(length));
}

}  // namespace engine
