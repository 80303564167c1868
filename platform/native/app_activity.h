#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/service_registry.h"
#include "platform/native/native_bridge.h"

namespace platform {

// The intent the app was launched with: named text extras. Tests put the extra a notification
// would carry.
class LaunchIntent {
public:
    bool hasExtra(std::string_view name) const { return m_extras.find(name) != m_extras.end(); }
    // Empty text when absent.
    std::string getStringExtra(std::string_view name) const;
    void PutExtra(std::string_view name, std::string_view value) { m_extras.insert_or_assign(std::string(name), std::string(value)); }

private:
    std::map<std::string, std::string, std::less<>> m_extras;
};

// The app's current activity: the native object handed to native layers at initialisation, and
// the intent it was launched with. One per world (a world service).
class AppActivity {
public:
    static constexpr std::string_view kObjectName = "currentActivity";

    NativeObject handle() const { return NativeObject{std::string(kObjectName)}; }
    LaunchIntent& getIntent() { return m_intent; }
    const LaunchIntent& getIntent() const { return m_intent; }

    // The activity of the current world.
    static AppActivity& Current();

private:
    LaunchIntent m_intent;
};

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::AppActivity> {
    using type = platform::AppActivity;
};
