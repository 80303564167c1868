/*
 * Reads and writes the application switches held in the current services. Application keeps no
 * state itself: a setter writes through the reference that Get returns, and later getters on the
 * same services see it.
 */
#include "engine/core/application.h"

#include "engine/core/world.h"

namespace engine {

ThreadPriority Application::backgroundLoadingPriority() {
    return Services().Get<ApplicationSettings>().backgroundLoadingPriority;
}

void Application::SetBackgroundLoadingPriority(const ThreadPriority priority) {
    Services().Get<ApplicationSettings>().backgroundLoadingPriority = priority;
}

bool Application::isDebugBuild() { return Services().Get<ApplicationSettings>().isDebugBuild; }

void Application::SetIsDebugBuild(const bool debug) { Services().Get<ApplicationSettings>().isDebugBuild = debug; }

}  // namespace engine
