#pragma once

#include <optional>
#include <string>
#include <vector>

#include "../store_fixture.h"
#include "engine/time/clock.h"
#include "foundation/config/configuration.h"
#include "engine/time/clock_scope.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/text.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "platform/analytics/recording_analytics_service.h"
#include "platform/native/internet_reachability.h"
#include "run/register_types.h"
#include "platform/prefs/file_platform_prefs.h"
#include "services/analytics/analytics_event_sender.h"
#include "store_screens/store_button_actions.h"
#include "support/temp_folder.h"

namespace storetest {

// The store world with the offer container, the run types (levels), platform preferences of the
// test's own, an analytics sender over a recording service whose records start after the main
// menu opened, and a clock pinned to Saturday 2026-03-07 10:00 local (the first weekend of the
// month), with the store's prices announced.
class OfferPagesTest : public StoreTest {
protected:
    using Clock = engine::Clock;
    using Record = platform::RecordingAnalyticsService::Record;
    static constexpr std::string_view kMainMenuEvent = "main_menu";

    OfferPagesTest() {
        RegisterRunTypes();
        platform::FilePlatformPrefs::Default().SetPath(m_platformFolder.path() / "platform_prefs.json");
        Clock::SetLocalOffsetTicks(0);
        Clock::SetUtcNowForTests(Clock::TicksFromDateTime({2026, 3, 7, 10, 0, 0}).value());
        SetRemote({{"firebase_analytics_enabled", "1"}});
        m_analyticsScope.emplace(world->services().Install<platform::AnalyticsService>(analytics));
        world->CreateGameObject("Analytics")->AddComponent<AnalyticsEventSender>();
        Step();
        analytics.WaitForWorkers();
        prices.Announce();
        Open(kMainMenu);
        analytics.WaitForWorkers();
        analytics.ClearRecords();
    }
    ~OfferPagesTest() override {
        platform::FilePlatformPrefs::Default().SetPath({});
        m_analyticsScope.reset();
        Configuration::Reset();
    }

    static void Advance(const std::int64_t ticks) { Clock::SetUtcNowForTests(Clock::UtcNowTicks() + ticks); }

    // Page `page` of the offer container with its extras, as the callers open it.
    void OpenOffer(const int page, const UI::ExtraPairs& extras = {}) {
        StoreButtonActions::ShowPage(kPush, page, extras);
        Step(3);
    }
    template <class T>
    T* Page() const {
        const auto* const container = dynamic_cast<const UI::GUISubGUIBase*>(manager->currentGUI());
        return container ? dynamic_cast<T*>(container->currentGUI()) : nullptr;
    }
    // The extras of the current page of the top screen (a container).
    const UI::GUIBase* TopSubPage() const {
        const auto* const container = dynamic_cast<const UI::GUISubGUIBase*>(manager->currentGUI());
        return container ? container->currentGUI() : nullptr;
    }
    // An object of the offer container, shown or hidden.
    engine::GameObject* InPage(const std::string& path) const {
        engine::GameObject* const container = world->Find("GUI Manager/Content/GUI_Push(Clone)");
        engine::Transform* const found = container ? container->transform().Find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    template <class T>
    T* InPage(const std::string& path) const {
        engine::GameObject* const object = InPage(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    std::string PageText(const std::string& path) const {
        if (const auto* const text = InPage<engine::ui::Text>(path)) return text->text;
        if (const auto* const mesh = InPage<engine::ui::MeshText>(path)) return mesh->text;
        return "<none>";
    }
    // Past the 0.4 s purchase wait and the close of the container.
    void FinishPurchase() { Step(40); }

    // The recorded events but the main menu's report of its focus.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const Record& record : analytics.events()) {
            if (record.name != kMainMenuEvent) names.push_back(record.name);
        }
        return names;
    }
    std::optional<Record> Event(const std::string& name) const {
        for (const Record& record : analytics.events()) {
            if (record.name == name) return record;
        }
        return std::nullopt;
    }
    static void SetOffline(const bool offline) { platform::InternetReachability::Current().SetReachable(!offline); }

    engine::ClockScope clock;
    platform::RecordingAnalyticsService analytics;

private:
    test::TempFolder m_platformFolder;
    std::optional<engine::ServiceRegistry::Scope<platform::AnalyticsService>> m_analyticsScope;
};

}  // namespace storetest
