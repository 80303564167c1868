/*
 * Turns JSON text into a checked setting, or into nothing. Load reads the file and hands its text
 * to Parse, which starts from the defaults, lets ReadMember overwrite them one at a time and
 * checks the file name last. The first problem ends the parse, so a half-filled setting is not
 * returned.
 */
#include "foundation/prefs/file_player_prefs_setting.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/file_system.h"

namespace {

using Json = nlohmann::json;

// Both slash kinds are refused on every platform, so "a/b.dat" and "a\b.dat" fail alike. An
// embedded NUL is refused because C file calls would end the name there.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// Returns false so that a caller can log and fail in one return statement.
bool Reject(std::string_view why) {
    engine::Log::Error("FilePlayerPrefsSetting: " + std::string(why));
    return false;
}

bool ReadMember(const std::string& name, const Json& value, FilePlayerPrefsSetting& setting) {
    const auto readBool = [&](bool& field) {
        if (!value.is_boolean()) return Reject("\"" + name + "\" must be true or false");
        field = value.get<bool>();
        return true;
    };
    const auto readText = [&](std::string& field) {
        if (!value.is_string()) return Reject("\"" + name + "\" must be a string");
        field = value.get<std::string>();
        return true;
    };
    if (name == "isEncrypted") return readBool(setting.isEncrypted);
    if (name == "autoSaveData") return readBool(setting.autoSaveData);
    if (name == "fileName") return readText(setting.fileName);
    if (name == "password") return readText(setting.password);
    if (name == "IV") return readText(setting.IV);
    return Reject("unknown member \"" + name + "\"");
}

}  // namespace

std::optional<FilePlayerPrefsSetting> FilePlayerPrefsSetting::Parse(std::string_view json) {
    // The false argument turns exceptions off; malformed text then gives a discarded value.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Reject("not a JSON object");
        return std::nullopt;
    }
    FilePlayerPrefsSetting setting;
    for (const auto& [name, value] : root.items()) {
        if (!ReadMember(name, value, setting)) return std::nullopt;
    }
    // Checked after the loop, so the name is tested whether it came from the text or from the
    // default.
    if (!IsPlainFileName(setting.fileName)) {
        Reject("\"fileName\" must be a plain file name");
        return std::nullopt;
    }
    return setting;
}

std::optional<FilePlayerPrefsSetting> FilePlayerPrefsSetting::Load(const std::filesystem::path& path) {
    const std::optional<std::string> text = engine::FileSystem::ReadAllText(path);
    if (!text) return std::nullopt;
    std::optional<FilePlayerPrefsSetting> setting = Parse(*text);
    if (!setting) engine::Log::Error("FilePlayerPrefsSetting: " + path.string() + " is not usable");
    return setting;
}
