#include "services/log/log_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/util/cached_scene_instance.h"

namespace {
constexpr std::string_view kSeparator = " - ";
}  // namespace

LogManager* LogManager::Instance() {
    static CachedSceneInstance<LogManager> instance;
    return instance.Get();
}

void LogManager::LogMessage(const std::string_view className, const std::string_view message,
                            const logType type) const {
    std::string line;
    {
        const std::lock_guard lock(m_mutex);
        if (!m_debug) return;
        line.reserve(m_TAG.size() + className.size() + message.size() + 2 * kSeparator.size());
        line.append(m_TAG).append(kSeparator).append(className).append(kSeparator).append(message);
    }
    switch (type) {
        case logType::debug: engine::Log::Info(line); return;
        case logType::warning: engine::Log::Warning(line); return;
        case logType::error: engine::Log::Error(line); return;
    }
}

void LogManager::SetTag(std::string tag) {
    const std::lock_guard lock(m_mutex);
    m_TAG = std::move(tag);
}

void LogManager::SetDebug(const bool debug) {
    const std::lock_guard lock(m_mutex);
    m_debug = debug;
}

void LogManager::Awake() { gameObject().world().DontDestroyOnLoad(gameObject()); }
