#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/store/player_prefs_folder.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "gui/language/language_settings.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "run/rules/tutorial_phase.h"
#include "run_screens.h"
#include "screens/register_types.h"
#include "support/game_inventory.h"
#include "support/remote_values_fixture.h"

namespace test {

// Every type the run's scenes and screens name, registered before any member is built.
struct RunScreenTypes {
    RunScreenTypes() {
        RegisterGameTypes();
    }
};

// The run's screens without a run: the game's inventory, a finished tutorial, the built-in
// remote values (or the test's) and frames of 1/8 s, so that times add up exactly.
class ScreensFixture : public ::testing::Test {
protected:
    ScreensFixture() {
        Configuration::Reset();
        Configuration::LoadValues();
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        Configuration::SetCurrentGameMode(GameMode::Endless);
        world.SetFrameDelta(kFrame);
        inventory = StartGameInventory(world);
        Steps(1);
    }
    ~ScreensFixture() override {
        engine::Time::SetTimeScale(1.0f);
        Configuration::Reset();
    }

    static constexpr double kFrame = 0.125;
    // Frames after a screen took focus until its opening operation has ended.
    static constexpr int kSettleFrames = 2;

    void SetRemote(std::map<std::string, std::string> values) { remote.Set(std::move(values)); }
    void Steps(const int count) {
        for (int i = 0; i < count; ++i) world.Step();
    }
    bool StepUntil(const std::function<bool()>& done, const int limit) {
        for (int i = 0; i < limit && !done(); ++i) Steps(1);
        return done();
    }
    void SetPremium(const float stock) {
        inventory->AddCurrencyStock(CurrencyType::premiumCoin, stock - Premium());
    }
    float Premium() const { return inventory->GetCurrencyStock(CurrencyType::premiumCoin); }
    // Opens a screen as its opener does and waits until it has focus.
    // Every open screen is replaced: the new one is neither of the old ones.
    template <class T>
    T* OpenScreen(const int id, const UI::ExtraPairs& extras = {}) {
        const engine::Ref<UI::GUIBase> before(screens.topScreen());
        screens.manager().ReplaceUI(id, extras);
        StepUntil([&] { return Fresh(screens.Top<T>(), before) && screens.Top<T>()->inputActive(); }, 16);
        Steps(kSettleFrames);
        return Fresh(screens.Top<T>(), before) ? screens.Top<T>() : nullptr;
    }
    // A page of the revive container.
    template <class T>
    T* OpenPage(const int page) {
        const engine::Ref<UI::GUIBase> before(screens.topScreen());
        screens.manager().ReplaceUI(UI::ConstGUI::revive, UI::ExtraPairs{std::string("index"), page});
        const auto fresh = [&] { return Fresh(screens.Top<UI::GUIBase>(), before) ? screens.TopPage<T>() : nullptr; };
        StepUntil([&] { return fresh() && fresh()->inputActive(); }, 16);
        Steps(kSettleFrames);
        return fresh();
    }
    static bool Fresh(const UI::GUIBase* const screen, const engine::Ref<UI::GUIBase>& before) {
        return screen && (!before || screen != before.Get());
    }
    // The generic popup's titled page, on top, asking for the whole video; its page extras.
    UI::Extras ExpectCancelWatchAdsPopup() const {
        EXPECT_EQ(screens.top(), UI::ConstGUI::popupGeneric);
        const auto* const popup = screens.Top<UI::GUISubGUIBase>();
        EXPECT_TRUE(popup && popup->currentIndex() == UI::ConstGUI::PopupGeneric::acceptWithTitle);
        const UI::Extras extras = screens.TopPageExtras();
        EXPECT_NE(extras, nullptr);
        if (!extras) return extras;
        EXPECT_EQ(*extras->at("title").As<std::string>(), Language::LanguageSettings::GetString("cancelwatchads_title_lbl"));
        EXPECT_EQ(*extras->at("description").As<std::string>(),
                  Language::LanguageSettings::GetString("cancelwatchads_description_lbl"));
        return extras;
    }
    static engine::GameObject* Child(const engine::Component& owner, const std::string& path) {
        engine::Transform* const found = owner.transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }

    RunScreenTypes types;
    PlayerPrefsFolder prefs;
    engine::World world;
    engine::World::Scope scope{world};
    ScopedRemoteValues remote{world};
    RunScreens screens{world};
    ZK::Store::TovoInventory* inventory = nullptr;
};

}  // namespace test
