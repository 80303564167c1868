#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/inventory/ads_switch.h"
#include "economy/inventory/user_properties.h"
#include "engine/core/service_registry.h"
#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"
#include "foundation/prefs/file_player_prefs.h"
#include "inventory_world.h"

namespace test {

// Notes every switch of the ads.
struct RecordingAdsSwitch final : ZK::Store::IAdsSwitch {
    void SetAdsEnabled(const bool enabled) override { calls.push_back(enabled); }
    std::vector<bool> calls;
};

// Notes every user property set, as "name=value".
struct RecordingUserProperties final : ZK::Store::IUserProperties {
    void SetUserProperty(const std::string_view name, const std::string_view property) override {
        calls.push_back(std::string(name) + "=" + std::string(property));
    }
    std::vector<std::string> calls;
};

// The inventory world with the ad switch and the user properties recorded, and the wall clock
// pinned to a given UTC moment (local time equal to UTC) that tests move forward.
class IapWorld : public InventoryWorld {
protected:
    static constexpr std::int64_t kStart = 638'000'000'000'000'000;  // a moment in 2022
    static constexpr std::int64_t kDay = engine::Clock::kTicksPerDay;
    static constexpr std::int64_t kHour = engine::Clock::kTicksPerHour;

    IapWorld() {
        engine::Clock::SetLocalOffsetTicks(0);
        SetNow(kStart);
        Install();
    }

    static void SetNow(const std::int64_t ticks) { engine::Clock::SetUtcNowForTests(ticks); }

    // A new "process": the fakes are installed again in the new world.
    void RestartProcess() {
        m_ads.reset();
        m_properties.reset();
        Restart();
        Install();
    }

    engine::ClockScope clock;
    // A new "process" on an empty save, with nothing recorded yet.
    void StartOver() {
        RestartProcess();
        FilePlayerPrefs::DeleteAll();
        FilePlayerPrefs::Save();
        ads.calls.clear();
        properties.calls.clear();
    }

    RecordingAdsSwitch ads;
    RecordingUserProperties properties;

private:
    void Install() {
        m_ads.emplace(world->services().Install<ZK::Store::IAdsSwitch>(ads));
        m_properties.emplace(world->services().Install<ZK::Store::IUserProperties>(properties));
    }

    std::optional<engine::ServiceRegistry::Scope<ZK::Store::IAdsSwitch>> m_ads;
    std::optional<engine::ServiceRegistry::Scope<ZK::Store::IUserProperties>> m_properties;
};

}  // namespace test
