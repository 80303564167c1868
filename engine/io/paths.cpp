/*
 * Keeps the two folder paths in one process-wide state behind a mutex. The defaults are worked out
 * when the state is first used, and the setters and Scope replace them from then on.
 */
#include "engine/io/paths.h"

#include <cstdlib>
#include <mutex>

namespace engine {

namespace {

std::filesystem::path DefaultDataPath() {
    // An empty variable counts as unset. The fallback is relative, so it depends on the working
    // directory.
    const char* const fromEnvironment = std::getenv("GAME_DATA_DIR");
    return (fromEnvironment && *fromEnvironment) ? std::filesystem::path(fromEnvironment)
                                                 : std::filesystem::path("data");
}

std::filesystem::path DefaultPersistentDataPath() {
    const char* const home = std::getenv("HOME");
    const std::filesystem::path base = (home && *home) ? std::filesystem::path(home) : std::filesystem::path(".");
    return base / ".local" / "share" / "runner";
}

struct State {
    std::mutex mutex;
    std::filesystem::path dataPath = DefaultDataPath();
    std::filesystem::path persistentDataPath = DefaultPersistentDataPath();
};

State& GetState() {
    // Built on the first call, which the language makes thread-safe. The environment is read only
    // then, so later changes to it have no effect.
    static State state;
    return state;
}

}  // namespace

std::filesystem::path Paths::DataPath() {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    // The copy is made while the lock is held; a reference would escape it.
    return state.dataPath;
}

void Paths::SetDataPath(const std::filesystem::path& path) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    state.dataPath = path;
}

std::filesystem::path Paths::PersistentDataPath() {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    return state.persistentDataPath;
}

void Paths::SetPersistentDataPath(const std::filesystem::path& path) {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    state.persistentDataPath = path;
}

// The old path is saved in the initialiser list, before the body replaces it. Nested scopes on one
// folder must end in reverse order to restore the right path.
Paths::Scope::Scope(const Folder folder, const std::filesystem::path& path)
    : m_folder(folder), m_previous(folder == Folder::Data ? DataPath() : PersistentDataPath()) {
    if (folder == Folder::Data) {
        SetDataPath(path);
    } else {
        SetPersistentDataPath(path);
    }
}

Paths::Scope::~Scope() {
    if (m_folder == Folder::Data) {
        SetDataPath(m_previous);
    } else {
        SetPersistentDataPath(m_previous);
    }
}

}  // namespace engine
