/*
 * Keeps typed preferences in a map backed by a JSON file. Public operations on keys go through
 * EnsureLoaded, which reads the file once and settles whether the store is Loaded or Unreadable.
 * Setters and deletions change just the map; Save turns it back into JSON and writes it to the
 * path fixed at load time. Parsing is strict, because the next Save replaces the whole file and
 * would drop anything that had been skipped.
 */
#include "platform/prefs/file_platform_prefs.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/io/paths.h"

namespace platform {

namespace {

using Json = nlohmann::json;

// These tags are part of the file format. Renaming one makes existing files that use it unreadable
// as a whole.
constexpr const char* kIntTag = "int";
constexpr const char* kFloatTag = "float";
constexpr const char* kStringTag = "string";
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kNegativeInfinity = "-Infinity";

// Non-finite floats are kept as text, as JSON has no form for them.
Json FloatToJson(float value) {
    if (std::isnan(value)) return kNaN;
    if (std::isinf(value)) return value > 0 ? kInfinity : kNegativeInfinity;
    // Widening to double is exact, so the cast in FloatFromJson restores the same float: 0.1f is
    // written as 0.10000000149011612 and reads back as 0.1f.
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& json) {
    // Integers count as numbers too, so {"float":2} loads as 2.0f.
    if (json.is_number()) return static_cast<float>(json.get<double>());
    if (!json.is_string()) return std::nullopt;
    const std::string& text = json.get_ref<const std::string&>();
    if (text == kNaN) return std::numeric_limits<float>::quiet_NaN();
    if (text == kInfinity) return std::numeric_limits<float>::infinity();
    if (text == kNegativeInfinity) return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

// Refuses rather than rounds or clamps: 5.0 is not an integer and 2147483648 exceeds a 32-bit int,
// and either one makes Parse reject the file.
std::optional<int> IntFromJson(const Json& json) {
    if (!json.is_number_integer()) return std::nullopt;
    // Large unsigned values need their own check. Read as int64, 18446744073709551615 would turn
    // into -1 and pass the range test below.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    const auto value = json.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// One entry is an object with exactly one member that names the type: {"int":5}.
bool ParseEntry(const std::string& key, const Json& entry, FilePlatformPrefs::Table& table) {
    // The size check also guarantees that begin() below points at a member.
    if (!entry.is_object() || entry.size() != 1) return false;
    const auto member = entry.begin();  // items() would hand out a dangling proxy here
    const std::string& tag = member.key();
    const Json& value = member.value();
    if (tag == kIntTag) {
        const auto parsed = IntFromJson(value);
        if (parsed) table.emplace(key, *parsed);
        return parsed.has_value();
    }
    if (tag == kFloatTag) {
        const auto parsed = FloatFromJson(value);
        if (parsed) table.emplace(key, *parsed);
        return parsed.has_value();
    }
    if (tag == kStringTag && value.is_string()) {
        table.emplace(key, value.get<std::string>());
        return true;
    }
    return false;
}

// The whole file or nothing: a file with one entry we do not understand is not ours to rewrite.
std::optional<FilePlatformPrefs::Table> Parse(std::string_view text) {
    // With exceptions turned off, malformed or empty text comes back as a discarded value, tested
    // on the next line.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    FilePlatformPrefs::Table table;
    for (const auto& [key, entry] : root.items()) {
        if (!ParseEntry(key, entry, table)) return std::nullopt;
    }
    return table;
}

std::string Serialize(const FilePlatformPrefs::Table& table) {
    Json root = Json::object();
    for (const auto& [key, value] : table) {
        if (const int* const number = std::get_if<int>(&value)) {
            root[key] = {{kIntTag, *number}};
        } else if (const float* const real = std::get_if<float>(&value)) {
            root[key] = {{kFloatTag, FloatToJson(*real)}};
        } else {
            root[key] = {{kStringTag, std::get<std::string>(value)}};
        }
    }
    // Invalid UTF-8 in a string is written as the replacement character; the default handler would
    // throw. The indent of -1 puts everything on one line.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

FilePlatformPrefs::FilePlatformPrefs(std::filesystem::path path) : m_path(std::move(path)) {}

FilePlatformPrefs& FilePlatformPrefs::Default() {
    static FilePlatformPrefs prefs;
    return prefs;
}

void FilePlatformPrefs::SetPath(std::filesystem::path path) {
    m_path = std::move(path);
    // The next access loads from the new path, which also gives an Unreadable store a fresh start.
    m_state = LoadState::NotLoaded;
    m_values.clear();
}

void FilePlatformPrefs::EnsureLoaded() {
    if (m_state != LoadState::NotLoaded) return;
    // Resolved once per load, so Save writes to the file that was read even if the persistent data
    // path changes in between.
    m_loadedPath = m_path.empty() ? engine::Paths::PersistentDataPath() / "platform_prefs.json" : m_path;
    const std::filesystem::path& path = m_loadedPath;
    // Set before the existence check: a missing file is a valid empty store, and Save may create
    // it.
    m_state = LoadState::Loaded;
    if (!engine::FileSystem::Exists(path)) return;
    const std::optional<std::string> text = engine::FileSystem::ReadAllText(path);
    // A failed read and a failed parse both end up as an empty optional and are handled alike.
    std::optional<Table> table = text ? Parse(*text) : std::nullopt;
    if (!table) {
        m_state = LoadState::Unreadable;
        engine::Log::Error("PlatformPrefs: cannot read " + path.string() +
                           "; changes stay in memory and the file is left as it is");
        return;
    }
    m_values = std::move(*table);
}

// Replaces the type along with the value: after SetInt and then SetFloat on one key, GetInt
// returns its default.
void FilePlatformPrefs::Store(std::string_view key, Value value) {
    EnsureLoaded();
    const auto found = m_values.find(key);
    if (found != m_values.end()) {
        found->second = std::move(value);
    } else {
        m_values.emplace(std::string(key), std::move(value));
    }
}

// Returns null both for a missing key and for one holding another type, which is how the getters
// fall back to their defaults. The pointer leads into the map, so use it before the entry is
// changed or erased.
template <class T>
const T* FilePlatformPrefs::Find(std::string_view key) {
    EnsureLoaded();
    const auto found = m_values.find(key);
    return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
}

void FilePlatformPrefs::SetInt(std::string_view key, int value) { Store(key, value); }

int FilePlatformPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* const value = Find<int>(key);
    return value ? *value : defaultValue;
}

void FilePlatformPrefs::SetFloat(std::string_view key, float value) { Store(key, value); }

float FilePlatformPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* const value = Find<float>(key);
    return value ? *value : defaultValue;
}

void FilePlatformPrefs::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

std::string FilePlatformPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* const value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

bool FilePlatformPrefs::HasKey(std::string_view key) {
    EnsureLoaded();
    return m_values.find(key) != m_values.end();
}

void FilePlatformPrefs::DeleteKey(std::string_view key) {
    EnsureLoaded();
    const auto found = m_values.find(key);
    if (found != m_values.end()) m_values.erase(found);
}

void FilePlatformPrefs::DeleteAll() {
    EnsureLoaded();
    // The load state stays as it was, so clearing an Unreadable store does not make Save overwrite
    // its file.
    m_values.clear();
}

bool FilePlatformPrefs::Save() {
    // Needed even here: saving an untouched store would otherwise replace the existing file with
    // an empty table.
    EnsureLoaded();
    if (m_state == LoadState::Unreadable) {
        engine::Log::Error("PlatformPrefs: not saving over the unreadable file " + m_loadedPath.string());
        return false;
    }
    return engine::FileSystem::WriteAllTextAtomic(m_loadedPath, Serialize(m_values));
}

}  // namespace platform
