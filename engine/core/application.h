#pragma once

#include "engine/core/service_registry.h"

namespace engine {

// Priority of the background work that loads scenes.
enum class ThreadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 4 };

// The application-wide switches of one world, kept in its services.
struct ApplicationSettings {
    ThreadPriority backgroundLoadingPriority = ThreadPriority::BelowNormal;
    // The developer-tools switch: a tester's build, off for players.
    bool isDebugBuild = false;
};

template <>
struct ServiceDefault<ApplicationSettings> {
    using type = ApplicationSettings;
};

// Application-wide switches of the current world.
class Application {
public:
    // Recorded for the game; a headless background load takes the same frames at every priority.
    static ThreadPriority backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority priority);
    // The developer-tools switch; off unless switched on.
    static bool isDebugBuild();
    static void SetIsDebugBuild(bool debug);
};

}  // namespace engine
