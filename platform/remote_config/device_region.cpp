/*
 * Finds the region from a pinned name or, without one, from the locale variables of the
 * environment.
 */
#include "platform/remote_config/device_region.h"

#include <cstdlib>
#include <mutex>
#include <string_view>

namespace platform {

namespace {

std::mutex g_mutex;
std::optional<std::string> g_pinned;

// "ll_CC[.charset][@modifier]" -> "CC".
std::string RegionOfLocale(std::string_view locale) {
    const auto underscore = locale.find('_');
    // Locales such as "C" or "C.UTF-8" name no region and give an empty string.
    if (underscore == std::string_view::npos) return {};
    const std::string_view rest = locale.substr(underscore + 1);
    return std::string(rest.substr(0, rest.find_first_of(".@")));
}

}  // namespace

std::string DeviceRegion::DisplayName() {
    {
        const std::lock_guard lock(g_mutex);
        // An empty pinned string still counts as pinned; only nullopt leads on to the environment.
        if (g_pinned) return *g_pinned;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides, even without a region: LC_ALL=C hides
        // LANG=en_US.UTF-8, which alone would give "US".
        if (value && *value) return RegionOfLocale(value);
    }
    return {};
}

void DeviceRegion::SetDisplayName(std::optional<std::string> name) {
    const std::lock_guard lock(g_mutex);
    g_pinned = std::move(name);
}

}  // namespace platform
