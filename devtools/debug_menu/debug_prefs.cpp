/*
 * Gives the menu and its popup one shared way to the default file store, where every write is
 * saved at once.
 */
#include "devtools/debug_menu/debug_prefs.h"

#include "devtools/debug_menu/debug_texts.h"
#include "engine/core/log.h"
#include "platform/prefs/file_platform_prefs.h"

namespace DebugPrefs {

platform::IPlatformPrefs& Store() { return platform::FilePlatformPrefs::Default(); }

// An absent key falls back to 0 and so reads as off, as does a stored 2.
bool SwitchOn(const std::string_view key) { return Store().GetInt(key, 0) == 1; }

KxDebug::PerformanceGraph::Settings ReadGraphSettings() {
    platform::IPlatformPrefs& prefs = Store();
    using namespace DebugTexts;
    // The values fill Settings by position, so this order must follow the order of its fields.
    return {prefs.GetInt(kFpsGraphPosition, kDefaultGraphPosition),
            prefs.GetInt(kFpsFpsModule, kDefaultModuleLevel),
            prefs.GetInt(kFpsAudioModule, kDefaultModuleLevel),
            prefs.GetInt(kFpsRamModule, kDefaultModuleLevel),
            prefs.GetInt(kFpsAdvancedPosition, kDefaultAdvancedPosition),
            prefs.GetInt(kFpsAdvancedModule, kDefaultModuleLevel)};
}

void Write(const std::string_view key, const int value) {
    platform::IPlatformPrefs& prefs = Store();
    prefs.SetInt(key, value);
    if (!prefs.Save()) engine::Log::Warning("Debug menu: the platform store could not be written");
}

}  // namespace DebugPrefs
