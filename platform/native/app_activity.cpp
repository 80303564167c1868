/*
 * Finds the current world's activity through the service registry, and reads launch extras without
 * adding an entry for absent names.
 */
#include "platform/native/app_activity.h"

#include "engine/core/world.h"

namespace platform {

std::string LaunchIntent::getStringExtra(const std::string_view name) const {
    const auto found = m_extras.find(name);
    return found == m_extras.end() ? std::string() : found->second;
}

AppActivity& AppActivity::Current() { return engine::Services().Get<AppActivity>(); }

}  // namespace platform
