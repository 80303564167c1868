#include "foundation/prefs/file_player_prefs.h"

#include <filesystem>
#include <limits>
#include <optional>
#include <set>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/io/paths.h"
#include "engine/time/clock.h"
#include "foundation/prefs/file_player_prefs_crypto.h"
#include "foundation/prefs/file_player_prefs_model.h"
#include "foundation/prefs/save_file_format.h"

using Model = FilePlayerPrefs::FilePlayerPrefsModel;

namespace {

// A stat per access would cost several times a lookup, so while a table is loaded the file's
// presence is checked at most this often.
constexpr std::int64_t kExistenceCheckInterval = 100 * engine::Clock::kTicksPerMillisecond;

// What changed while no table could be loaded; merged into the table once a load succeeds.
struct PendingChanges {
    bool cleared = false;
    std::set<std::string, std::less<>> deleted;
    Model values;

    void Set(std::string_view key, Model::Value value) {
        if (const auto found = deleted.find(key); found != deleted.end()) deleted.erase(found);
        values.Set(key, std::move(value));
    }
    void Remove(std::string_view key) {
        values.Remove(key);
        if (!cleared) deleted.emplace(key);
    }
    void Clear() {
        *this = PendingChanges{};
        cleared = true;
    }
    void ApplyTo(Model& model) const {
        if (cleared) model.Clear();
        for (const std::string& key : deleted) model.Remove(key);
        for (const auto& [key, value] : values.data()) model.Set(key, value);
    }
};

// What identifies one content of the save file without reading it.
struct FileStamp {
    std::filesystem::path path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    bool operator==(const FileStamp&) const = default;
};

// A missing file, or one whose metadata cannot be read, has the size -1 and the earliest time.
FileStamp StampOf(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::uintmax_t size = std::filesystem::file_size(path, ignored);
    return {path, size, std::filesystem::last_write_time(path, ignored)};
}

struct StoreState {
    std::optional<Model> latestData;
    // The file as it was when it last failed to load: not read again until it changes.
    std::optional<FileStamp> failedLoad;
    PendingChanges pending;
    bool unsaved = false;  // changes made since the file was last written
    std::filesystem::path path;
    std::string pathFileName;
    std::optional<std::int64_t> lastExistenceCheck;
};

StoreState& State() {
    static StoreState state;
    return state;
}

bool ExistenceCheckDue(const StoreState& state) {
    if (!state.latestData || !state.lastExistenceCheck || state.pathFileName != FilePlayerPrefs::FileName) return true;
    const std::int64_t elapsed = engine::Clock::CoarseUtcNowTicks() - *state.lastExistenceCheck;
    return elapsed < 0 || elapsed >= kExistenceCheckInterval;
}

bool WriteToSaveFile(const std::string& data) {
    const std::filesystem::path& path = State().path;
    if (!FilePlayerPrefs::IsEncryptData) return engine::FileSystem::WriteAllTextAtomic(path, data);
    const auto cipherText = FilePlayerPrefs::Crypto::EncryptToBytes(data, FilePlayerPrefs::Password, FilePlayerPrefs::IV);
    if (!cipherText) {
        engine::Log::Error("FilePlayerPrefs: cannot encrypt (" + cipherText.error + "); " + path.string() +
                           " not written");
        return false;
    }
    return engine::FileSystem::WriteAllBytesAtomic(path, *cipherText.value);
}

void CreateNewSaveFile() { WriteToSaveFile(SaveFileFormat::Serialize(Model{})); }

// What a load found: the table, a file whose bytes are no table (unreadable cipher, empty or
// malformed text), or a file that could not be read at all.
struct LoadResult {
    enum class Kind { Loaded, Damaged, Unreadable } kind = Kind::Unreadable;
    std::optional<Model> model;
};

// The table from the file, each failure logged.
LoadResult ReadSaveFileModel() {
    using Kind = LoadResult::Kind;
    const std::filesystem::path& path = State().path;
    const std::optional<std::vector<std::uint8_t>> bytes = engine::FileSystem::ReadAllBytes(path);
    if (!bytes) {
        engine::Log::Error(PrefsTexts::kErrorReading);
        return {};
    }
    std::string text(bytes->begin(), bytes->end());
    if (FilePlayerPrefs::IsEncryptData) {
        auto plainText = FilePlayerPrefs::Crypto::DecryptFromBytes(*bytes, FilePlayerPrefs::Password, FilePlayerPrefs::IV);
        if (!plainText) {
            engine::Log::Error(PrefsTexts::kErrorDecrypting);
            return {Kind::Damaged, std::nullopt};
        }
        text = std::move(*plainText.value);
    }
    if (text.empty()) {
        engine::Log::Error(std::string(PrefsTexts::kErrorOpening) + " (" + path.string() + " is empty)");
        return {Kind::Damaged, std::nullopt};
    }
    std::optional<Model> model = SaveFileFormat::Parse(text);
    if (!model) {
        engine::Log::Error(PrefsTexts::kErrorOpening);
        return {Kind::Damaged, std::nullopt};
    }
    return {Kind::Loaded, std::move(model)};
}

// Moves a damaged save file aside (replacing an older copy) and starts a fresh, empty one, so
// later saves are written again and the old bytes stay for recovery. False (logged) when the
// file could not be moved: it then stays as it is.
bool SetDamagedFileAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += PrefsTexts::kDamagedSuffix;
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        engine::Log::Error("FilePlayerPrefs: cannot move the damaged " + path.string() + " to " + aside.string() + " (" +
                           error.message() + ")");
        return false;
    }
    engine::Log::Warning("FilePlayerPrefs: the damaged save file is kept as " + aside.string() +
                         "; progress goes on in a fresh " + path.filename().string());
    CreateNewSaveFile();
    return true;
}

// A file that failed to load and stays in place is tried again only once its size or
// modification time changes, so it costs one read and one log line, not one per access.
void LoadSaveFile(StoreState& state) {
    FileStamp stamp = StampOf(state.path);
    if (state.failedLoad == stamp) return;
    LoadResult loaded = ReadSaveFileModel();
    if (loaded.kind == LoadResult::Kind::Damaged && SetDamagedFileAside(state.path)) loaded.model.emplace();
    if (!loaded.model) {
        state.failedLoad = std::move(stamp);
        return;
    }
    state.failedLoad.reset();
    state.pending.ApplyTo(*loaded.model);
    state.pending = PendingChanges{};
    state.latestData = std::move(loaded.model);
}

// The loaded table, loading it first; null while the file cannot be loaded.
Model* GetSaveFile() {
    StoreState& state = State();
    if (ExistenceCheckDue(state)) {
        state.pathFileName = FilePlayerPrefs::FileName;
        state.path = FilePlayerPrefs::GetPathToSave();
        state.lastExistenceCheck = engine::Clock::CoarseUtcNowTicks();
        if (!engine::FileSystem::Exists(state.path)) CreateNewSaveFile();
    }
    if (!state.latestData) LoadSaveFile(state);
    return state.latestData ? &*state.latestData : nullptr;
}

bool SaveFile(bool manualSave) {
    if (!manualSave && !FilePlayerPrefs::AutoSaveData) return true;
    const Model* const model = State().latestData ? &*State().latestData : nullptr;
    if (!model) {
        engine::Log::Error("FilePlayerPrefs: " + State().path.string() +
                           " could not be loaded; changes are kept in memory and the file is not overwritten");
        return false;
    }
    const bool written = WriteToSaveFile(SaveFileFormat::Serialize(*model));
    if (written) State().unsaved = false;
    return written;
}

void AddDataToSaveFile(std::string_view key, Model::Value value) {
    if (Model* const model = GetSaveFile()) {
        model->Set(key, std::move(value));
    } else {
        State().pending.Set(key, std::move(value));
    }
    State().unsaved = true;
    SaveFile(false);
}

const Model::Value* FindValue(std::string_view key) {
    const Model* const model = GetSaveFile();
    return model ? model->Find(key) : State().pending.values.Find(key);
}

template <class T>
const T* GetDataFromSaveFile(std::string_view key) {
    const Model::Value* const value = FindValue(key);
    return value ? std::get_if<T>(value) : nullptr;
}

}  // namespace

std::filesystem::path FilePlayerPrefs::GetPathToSave() { return engine::Paths::PersistentDataPath() / FileName; }

int FilePlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const std::int64_t* const value = GetDataFromSaveFile<std::int64_t>(key);
    if (!value) return defaultValue;
    if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        engine::Log::Error("FilePlayerPrefs: \"" + std::string(key) + "\" holds " + std::to_string(*value) +
                           ", outside the int range; returning the default");
        return defaultValue;
    }
    return static_cast<int>(*value);
}

float FilePlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const Model::Value* const value = FindValue(key);
    if (!value) return defaultValue;
    if (const double* const real = std::get_if<double>(value)) return static_cast<float>(*real);
    // The file holds non-finite reals as texts.
    const std::string* const text = std::get_if<std::string>(value);
    const std::optional<double> nonFinite = text ? SaveFileFormat::NonFiniteReal(*text) : std::nullopt;
    return nonFinite ? static_cast<float>(*nonFinite) : defaultValue;
}

bool FilePlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
    const bool* const value = GetDataFromSaveFile<bool>(key);
    return value ? *value : defaultValue;
}

std::string FilePlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* const value = GetDataFromSaveFile<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void FilePlayerPrefs::SetInt(std::string_view key, int value) { AddDataToSaveFile(key, std::int64_t{value}); }

void FilePlayerPrefs::SetFloat(std::string_view key, float value) {
    AddDataToSaveFile(key, static_cast<double>(value));
}

void FilePlayerPrefs::SetBool(std::string_view key, bool value) { AddDataToSaveFile(key, value); }

void FilePlayerPrefs::SetString(std::string_view key, std::string_view value) {
    AddDataToSaveFile(key, std::string(value));
}

bool FilePlayerPrefs::HasKey(std::string_view key) { return FindValue(key) != nullptr; }

void FilePlayerPrefs::DeleteKey(std::string_view key) {
    if (Model* const model = GetSaveFile()) {
        model->Remove(key);
    } else {
        State().pending.Remove(key);
    }
    State().unsaved = true;
    SaveFile(false);
}

void FilePlayerPrefs::DeleteAll() {
    if (Model* const model = GetSaveFile()) {
        model->Clear();
    } else {
        State().pending.Clear();
    }
    State().unsaved = true;
    SaveFile(false);
}

bool FilePlayerPrefs::Save() {
    GetSaveFile();
    return SaveFile(true);
}

std::vector<std::string> FilePlayerPrefs::GetAllKeys() {
    std::vector<std::string> keys;
    if (const Model* const model = GetSaveFile()) {
        keys.reserve(model->data().size());
        for (const auto& entry : model->data()) keys.push_back(entry.first);
    }
    return keys;
}

bool FilePlayerPrefs::HasUnsavedChanges() { return State().unsaved; }

void FilePlayerPrefs::ResetFilePrefs() { State() = StoreState{}; }
