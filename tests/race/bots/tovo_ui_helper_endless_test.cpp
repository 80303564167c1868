// The auto-play helper over a headless endless run through the real scene and in-run and
// revive screens: the in-run screen gets a bot driver on the runner, and the revive offer is
// taken with coins.
#include <gtest/gtest.h>

#include <functional>

#include "../../screens/run/run_screens.h"
#include "../../screens/run/screens_fixture.h"
#include "economy/inventory/tovo_inventory.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "race/bots/tovo_character_ia.h"
#include "race/register_types.h"
#include "race/support/tovo_ui_helper.h"
#include "run/rules/revive_type.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "run/support/run_services.h"
#include "screens/ingame/gui_in_game_endless.h"
#include "screens/revive/gui_revive_endless.h"
#include "support/component_fields.h"
#include "track/bonus/skate_park_tutorial_phase.h"

namespace {

// The revives the run heard.
struct ReviveLog {
    std::vector<ReviveType> revives;
    void OnRevive(const ReviveType kind) { revives.push_back(kind); }
};

class TovoUIHelperEndless : public ::testing::Test {
protected:
    TovoUIHelperEndless() {
        RegisterRaceTypes();
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
        Messenger::AddListener(TovoEvent::GameStateEvents::Revive, onRevive);
    }
    ~TovoUIHelperEndless() override {
        Messenger::RemoveListener(TovoEvent::GameStateEvents::Revive, onRevive);
        engine::Time::SetTimeScale(1.0f);
    }

    // The helper kept across loads, then the endless scene and its in-run screen as the
    // loading screen opens it.
    void Play() {
        engine::GameObject* const object = world.CreateGameObject("AutoPlay");
        world.DontDestroyOnLoad(*object);
        helper = object->AddComponent<TovoUIHelper>();
        test::SetField(*helper, "m_tovoCharacteIA",
                       engine::Ref<engine::GameObject>(world.resources().LoadTemplate(TovoCharacterIA::kTemplatePath)));
        Configuration::SetCurrentGameMode(GameMode::Endless);
        Configuration::SaveValues();
        world.LoadScene("Endless");
        Steps(3);
        screens.manager().ReplaceUI(UI::ConstGUI::ingameEndless);
        Steps(3);
    }
    void Steps(const int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0 / 60.0);
    }
    bool StepUntil(const std::function<bool()>& done, const int limit) {
        for (int i = 0; i < limit && !done(); ++i) Steps(1);
        return done();
    }
    ZorvikCharacter* Runner() const {
        const GameRules* const rules = GameRules::current();
        return rules ? rules->character() : nullptr;
    }
    // The track's cruiser in each of the three lanes, 20 units ahead of the runner.
    void CruisersAcrossTheStreet(const ZorvikCharacter& runner) {
        const engine::GameObject* const cruiser = world.resources().LoadTemplate("Prefabs/Track/Obstacles/Cruiser");
        ASSERT_NE(cruiser, nullptr);
        const engine::Transform& frame = runner.transform();
        for (const float lane : {-3.0f, 0.0f, 3.0f}) {
            engine::GameObject* const copy = world.Instantiate(*cruiser);
            copy->transform().SetPosition(frame.position() + frame.forward() * 20.0f + frame.right() * lane);
            copy->transform().SetRotation(frame.rotation());
        }
    }
    float Premium() const { return ZK::Store::TovoInventory::Instance()->GetCurrencyStock(CurrencyType::premiumCoin); }

    test::RunScreenTypes types;
    engine::World world;
    engine::World::Scope scope{world};
    test::RunServices services{world};
    test::RunScreens screens{world};
    ReviveLog log;
    Callback<ReviveType> onRevive = Callback<ReviveType>::Bind<&ReviveLog::OnRevive>(&log);
    TovoUIHelper* helper = nullptr;
};

TEST_F(TovoUIHelperEndless, TheInRunScreenGetsOneDriverOnTheRunnerAndTheReviveIsTakenWithCoins) {
    Play();
    ASSERT_NE(screens.Top<GUIInGameEndless>(), nullptr);
    ZorvikCharacter* const runner = Runner();
    ASSERT_NE(runner, nullptr);
    TovoCharacterIA* const driver = helper->driver();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->tovoCharacter(), runner);
    EXPECT_TRUE(driver->isActive());
    EXPECT_EQ(helper->numberMatch(), 0);

    // Undriven, this run meets its first obstacle at about 80 units; the driver gets it past.
    Steps(60 * 12);
    EXPECT_FALSE(runner->isDead());
    EXPECT_GT(runner->currentDistance(), 110.0f);

    // Cruisers across the whole street cannot be dodged: the revive offer opens and is taken.
    ZK::Store::TovoInventory::Instance()->AddCurrencyStock(CurrencyType::premiumCoin, 3.0f - Premium());
    CruisersAcrossTheStreet(*runner);
    ASSERT_TRUE(StepUntil([&] { return !log.revives.empty(); }, 60 * 20)) << "no revive";
    EXPECT_EQ(log.revives, (std::vector<ReviveType>{ReviveType::Coins}));
    EXPECT_FLOAT_EQ(Premium(), 2.0f);
    ASSERT_TRUE(StepUntil([&] { return screens.Top<GUIInGameEndless>() != nullptr; }, 60 * 10));
    EXPECT_EQ(helper->driver(), driver) << "the in-run screen back after the revive gets no second driver";
}

}  // namespace
