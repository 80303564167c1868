/*
 * Turns a saved game into two files and back, with no state beyond the disk. Write stores the
 * bytes first and the metadata second, and Read takes the metadata file as the sign that a saved
 * game exists, so an interrupted first save still reads as nothing stored. Read fills in its
 * result only after both files have loaded and each JSON member has passed its type check. The
 * name picks the files and is not repeated in the JSON.
 */
#include "platform/games/local_saved_games.h"

#include <algorithm>
#include <string>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/io/base64.h"
#include "engine/io/file_system.h"
#include "engine/io/paths.h"

namespace platform::LocalSavedGames {

namespace {

constexpr std::size_t kMaxNameLength = 100;
constexpr std::string_view kDescription = "description";
constexpr std::string_view kPlayedTime = "totalTimePlayedMilliseconds";
constexpr std::string_view kLastModified = "lastModifiedTicks";
constexpr std::string_view kCover = "coverImage";

// The name is joined as given, so it has to satisfy IsValidName before it gets here.
std::filesystem::path BytesPath(const std::string_view name) { return Folder() / (std::string(name) + ".bin"); }
std::filesystem::path MetadataPath(const std::string_view name) { return Folder() / (std::string(name) + ".json"); }

// Returns nullopt so that each failing check in Read can log and leave in one statement.
std::optional<Version> Unreadable(const std::string_view name, const std::string_view why) {
    engine::Log::Error("LocalSavedGames - " + std::string(name) + ": " + std::string(why));
    return std::nullopt;
}

}  // namespace

// Explicit ASCII ranges keep the answer independent of the locale. Dots and slashes fail, so
// "../x" is refused at its first character; 100 characters pass and 101 do not.
bool IsValidName(const std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && std::ranges::all_of(name, [](const char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::filesystem::path Folder() { return engine::Paths::PersistentDataPath() / "SavedGames"; }

std::optional<Version> Read(const std::string_view name) {
    Version version;
    version.metadata.filename = name;
    // Only the metadata file is tested: without it the result is an empty version that carries the
    // name, not an error.
    if (!engine::FileSystem::Exists(MetadataPath(name))) return version;
    const std::optional<std::string> text = engine::FileSystem::ReadAllText(MetadataPath(name));
    std::optional<std::vector<std::uint8_t>> bytes = engine::FileSystem::ReadAllBytes(BytesPath(name));
    if (!text || !bytes) return Unreadable(name, "missing file");
    // With exceptions turned off, malformed text gives a discarded value, which the object test
    // below rejects.
    const engine::Json json = engine::Json::parse(*text, nullptr, false);
    if (!json.is_object()) return Unreadable(name, "metadata is not a JSON object");
    const auto description = json.find(kDescription);
    const auto played = json.find(kPlayedTime);
    const auto modified = json.find(kLastModified);
    const auto cover = json.find(kCover);
    // Each find result is compared with end() before it is dereferenced. The two times must be
    // JSON integers: 5000 passes, 5000.0 does not.
    if (description == json.end() || !description->is_string() || played == json.end() ||
        !played->is_number_integer() || modified == json.end() || !modified->is_number_integer() ||
        cover == json.end() || !cover->is_string()) {
        return Unreadable(name, "metadata members missing or of another type");
    }
    std::optional<std::vector<std::uint8_t>> image = engine::Base64::Decode(cover->get<std::string>());
    if (!image) return Unreadable(name, "cover is not Base64");
    version.metadata.description = description->get<std::string>();
    version.metadata.totalTimePlayedMilliseconds = played->get<std::int64_t>();
    version.metadata.lastModifiedTicks = modified->get<std::int64_t>();
    version.metadata.coverImage = std::move(*image);
    version.bytes = std::move(*bytes);
    return version;
}

// The && stops at the first failure, so when the bytes cannot be written the old metadata file
// stays untouched. isOpen is left out because it belongs to the session; Read returns it as false.
bool Write(const Version& version) {
    const SavedGameMetadata& metadata = version.metadata;
    engine::Json json = engine::Json::object();
    json[kDescription] = metadata.description;
    json[kPlayedTime] = metadata.totalTimePlayedMilliseconds;
    json[kLastModified] = metadata.lastModifiedTicks;
    // JSON strings hold text, so the binary image is stored as Base64.
    json[kCover] = engine::Base64::Encode(metadata.coverImage);
    // The bytes first: metadata on disk always describes bytes that are there.
    return engine::FileSystem::WriteAllBytesAtomic(BytesPath(metadata.filename), version.bytes) &&
           engine::FileSystem::WriteAllTextAtomic(MetadataPath(metadata.filename), json.dump());
}

}  // namespace platform::LocalSavedGames
