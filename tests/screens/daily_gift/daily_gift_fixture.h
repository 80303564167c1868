/*
 * Sets up what a daily gift test needs: the real catalogue, remote values, English texts and a
 * clock that stands still. Tests of the prize model take it from MakeModel, while tests of the
 * popup use Open, which starts the screen manager on first use. Configuration, language and clock
 * are global, so the constructor puts them in a known state and the destructor resets the first
 * two. ClaimEvents can be added to a test to count what a claim broadcasts.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/inventory/inventory_world.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/configuration.h"
#include "foundation/data/ui_data_base.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/fake_platform_prefs.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/device_language.h"
#include "gui/language/language_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "screens/daily_gift/daily_gift_prize.h"
#include "screens/daily_gift/gui_daily_gift.h"
#include "screens/register_types.h"
#include "screens/support/screen_manager.h"
#include "support/log_capture.h"

namespace test {

// The game's inventory, prize model template and daily gift screen (35) in a screen manager,
// English texts, the built-in remote values and a clock pinned at 2026-03-10 10:00 local time.
class DailyGiftTest : public InventoryWorld {
protected:
    using DailyGiftPrize = ZK::UI::DailyGiftPrize;
    using GUIDailyGift = ZK::UI::GUIDailyGift;

    static constexpr std::string_view kPrizeTemplate = "Prefabs/GUI/DailyGift/DailyGiftPrize";
    // Five days split by "|", each with six fields split by ";": coins, three product amounts, the
    // board flag and the alternative to a board. The fourth day, for example, gives 2500 coins, 7
    // of the first product and 2 of the second.
    static constexpr std::string_view kDefaultPrizes =
        "750;0;0;0;0;0|750;2;0;1;0;0|1000;5;0;3;0;0|2500;7;2;0;0;0|0;10;5;0;1;20000";

    DailyGiftTest() {
        RegisterGameTypes();
        Configuration::Reset();
        Configuration::LoadValues();
        Language::LanguageSettings::Shutdown();
        // The device language is set before InitLanguage, which has to find English there to pick
        // the texts.
        Language::DeviceLanguage::Set(Language::SystemLanguage::English);
        Language::LanguageSettings::InitLanguage(m_platformPrefs);
        // With no offset local time equals UTC, so the ticks from At can be passed to
        // SetUtcNowForTests unchanged.
        engine::Clock::SetLocalOffsetTicks(0);
        SetNow(At(10, 10, 0));
        inventory = &StartCatalogue();
    }
    ~DailyGiftTest() override {
        Language::LanguageSettings::Shutdown();
        Language::DeviceLanguage::Set(Language::SystemLanguage::Unknown);
        Configuration::Reset();
    }

    // 2026-03 on that day, at that time.
    static std::int64_t At(const int day, const int hour, const int minute) {
        // The day must exist in March, 1 to 31, because the result is dereferenced directly.
        return *engine::Clock::TicksFromDateTime({2026, 3, day, hour, minute, 0});
    }
    static void SetNow(const std::int64_t ticks) { engine::Clock::SetUtcNowForTests(ticks); }

    // A live prize model made from the game's template.
    DailyGiftPrize* MakeModel() const {
        const engine::GameObject* const source = world->resources().LoadTemplate(kPrizeTemplate);
        // An EXPECT and not an ASSERT, since ASSERT cannot be used in a method that returns a
        // value. After a failure the caller gets null.
        EXPECT_NE(source, nullptr);
        return source ? world->Instantiate(*source)->GetComponent<DailyGiftPrize>() : nullptr;
    }
    // Every board owned but the listed ones.
    void OwnBoardsExcept(const std::vector<std::string>& unowned) const {
        for (ZK::Store::TovoBoardProduct* const board : inventory->GetBoards()) {
            // True for the listed boards, which get stock 0 and so stay unowned; the others get 1.
            const bool keep = std::find(unowned.begin(), unowned.end(), board->id()) != unowned.end();
            board->SetStock(keep ? 0.0f : 1.0f);
        }
    }
    // The id must be in the catalogue, since the product is used without a null check.
    float Stock(const std::string& id) const { return inventory->FindProduct(id)->stock(); }
    float Coins() const { return inventory->GetCurrencyStock(CurrencyType::virtualCoin); }

    // The screen manager over the game's screen database.
    void StartManager() {
        manager = MakeScreenManager(*world);
        world->StepFrames(2);
    }
    // Opens the popup (with the extras) and lets its show transition end.
    GUIDailyGift* Open(const UI::ExtraPairs& extras = {}) {
        // Created once per test; a second Open uses the same manager.
        if (!manager) StartManager();
        manager->ShowPopup(UI::ConstGUI::dailyGift, extras);
        world->StepFrames(3);
        return Screen();
    }
    GUIDailyGift* Screen() const {
        // Null when there is no manager yet or when another screen is the current one.
        return manager ? dynamic_cast<GUIDailyGift*>(manager->currentGUI()) : nullptr;
    }

    engine::World::Scope m_scope{*world};
    engine::ClockScope m_clock;
    FakePlatformPrefs m_platformPrefs;
    LogCapture log;
    TovoInventory* inventory = nullptr;
    UI::GUIManager* manager = nullptr;
};

// Records the two claim events while it lives.
class ClaimEvents {
public:
    // Both callbacks are members and so exist before this body runs. The destructor passes the
    // same two objects to remove them.
    ClaimEvents() {
        Messenger::AddListener(TovoEvent::NotificationEvents::DailyGift, m_onNotification);
        Messenger::AddListener(TovoEvent::DailyGifts::DailyGiftClaimed, m_onClaimed);
    }
    ~ClaimEvents() {
        Messenger::RemoveListener(TovoEvent::NotificationEvents::DailyGift, m_onNotification);
        Messenger::RemoveListener(TovoEvent::DailyGifts::DailyGiftClaimed, m_onClaimed);
    }
    // The callbacks capture this, so a copy would hold callbacks that write to the first object.
    ClaimEvents(const ClaimEvents&) = delete;
    ClaimEvents& operator=(const ClaimEvents&) = delete;

    int notifications = 0;
    // In the order of the broadcasts, so a day claimed twice appears twice.
    std::vector<int> claimedDays;

private:
    Callback<> m_onNotification = Callback<>::Bind(this, [this] { ++notifications; });
    Callback<int> m_onClaimed = Callback<int>::Bind(this, [this](const int& day) { claimedDays.push_back(day); });
};

}  // namespace test
