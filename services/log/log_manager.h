#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "services/log/log_type.h"

// The switchable tagged log of the start-up chain and the services: while `debug` is on, a line
// "TAG - class - message" goes to the engine log at the level's severity. Lives from the first
// scene on and survives scene loads. LogMessage may be called from any thread.
class LogManager : public engine::Component {
    ENGINE_COMPONENT(LogManager)

public:
    static constexpr std::string_view kDefaultTag = "ZK2";

    static LogManager* Instance();

    void LogMessage(std::string_view className, std::string_view message, logType type) const;

    void SetTag(std::string tag);
    void SetDebug(bool debug);

    void Awake() override;

    static void Describe(engine::TypeBuilder<LogManager>& type) {
        type.Field("TAG", &LogManager::m_TAG).Field("debug", &LogManager::m_debug);
    }

private:
    mutable std::mutex m_mutex;
    std::string m_TAG{kDefaultTag};
    bool m_debug = false;
};
