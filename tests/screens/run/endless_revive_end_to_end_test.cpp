// A headless endless run through the real in-run, revive and countdown screens: a loss, a
// revive with premium coins, the count in real time at a quarter speed, a second loss and a
// revive by video, a third loss that times out into the results screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/register_engine_types.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "platform/analytics/recording_analytics_service.h"
#include "run/register_types.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/revive_type.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "run/support/run_services.h"
#include "run_screens.h"
#include "screens_fixture.h"
#include "screens/countdown/gui_counter_down.h"
#include "screens/ingame/gui_in_game_endless.h"
#include "screens/register_types.h"
#include "screens/revive/gui_revive_endless.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/register_types.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "track/register_types.h"

namespace {

using GameState = TovoEvent::GameStateEvents;

// What the run heard: the revives by kind and, at GameOver, whether the results had started.
class Heard {
public:
    explicit Heard(const UI::GUIManager& manager) : m_manager(manager) {
        Messenger::AddListener(GameState::Revive, ReviveHandler());
        Messenger::AddListener(GameState::GameOver, OverHandler());
    }
    ~Heard() {
        Messenger::RemoveListener(GameState::Revive, ReviveHandler());
        Messenger::RemoveListener(GameState::GameOver, OverHandler());
    }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    std::vector<ReviveType> revives;
    std::vector<bool> resultsOpenAtGameOver;

private:
    Callback<ReviveType> ReviveHandler() {
        return Callback<ReviveType>::Bind(this, [this](ReviveType kind) { revives.push_back(kind); });
    }
    Callback<> OverHandler() {
        return Callback<>::Bind(this, [this] {
            resultsOpenAtGameOver.push_back(m_manager.Contains(UI::ConstGUI::gameoverEndless) ||
                                            m_manager.Contains(UI::ConstGUI::highScore));
        });
    }
    const UI::GUIManager& m_manager;
};

class EndlessReviveEndToEnd : public ::testing::Test {
protected:
    // A returning player: no tutorial, neither the basic one nor the skate park's, waits for a move.
    EndlessReviveEndToEnd() {
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
    }
    ~EndlessReviveEndToEnd() override {
        engine::Time::SetTimeScale(1.0f);
        analytics.WaitForWorkers();
    }

    // The endless scene, then its in-run screen as the loading screen opens it.
    void Play() {
        Configuration::SetCurrentGameMode(GameMode::Endless);
        Configuration::SaveValues();
        services.SetRemoteValues({{"firebase_analytics_enabled", "1"}});
        engine::GameObject* const sender = world.CreateGameObject("Analytics");
        world.DontDestroyOnLoad(*sender);
        sender->AddComponent<AnalyticsEventSender>();
        world.LoadScene("Endless");
        // The analytics sender is ready once its service has answered.
        Steps(2);
        analytics.WaitForWorkers();
        Steps(1);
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
    float Premium() const { return ZK::Store::TovoInventory::Instance()->GetCurrencyStock(CurrencyType::premiumCoin); }
    // Runs into the next obstacle; the revive page then opens after its delay and takes focus.
    // A crash inside a skate park ends the park, not the run, so the wait goes on to the next crash.
    GUIReviveEndless* LoseAndWaitForRevive() {
        ZorvikCharacter* const runner = Runner();
        if (!runner) return nullptr;
        for (int crash = 0; crash < 5; ++crash) {
            if (!StepUntil([&] { return runner->isDead(); }, 60 * 120)) return nullptr;
            const bool open = StepUntil(
                [&] {
                    const auto* page = screens.TopPage<GUIReviveEndless>();
                    return page && page->inputActive();
                },
                60 * 3);
            if (open) return screens.TopPage<GUIReviveEndless>();
        }
        return nullptr;
    }
    static engine::GameObject* Child(const engine::Component& page, const std::string& path) {
        engine::Transform* const found = page.transform().Find(path);
        return found ? &found->gameObject() : nullptr;
    }
    static std::string Label(const engine::Component& page, const std::string& path) {
        const engine::GameObject* const object = Child(page, path);
        const auto* const text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : "no label";
    }
    static void Press(const engine::Component& page, const std::string& path) {
        engine::GameObject* const object = Child(page, path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::ui::Button>()->onClick.Invoke();
    }
    // The countdown opened: the number it shows in each second of real time and the time
    // scale meanwhile; then the new in-run screen.
    void ExpectCountThenInRun() {
        ASSERT_TRUE(StepUntil([&] { return screens.Top<GUICounterDown>() != nullptr; }, 60));
        const GUICounterDown* const counter = screens.Top<GUICounterDown>();
        std::vector<int> numbers;
        for (int second = 0; second < 3; ++second) {
            Steps(30);
            numbers.push_back(counter->number());
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f) << "second " << second;
            Steps(30);
        }
        EXPECT_EQ(numbers, (std::vector<int>{3, 2, 1}));
        ASSERT_TRUE(StepUntil([&] { return screens.Top<GUIInGameEndless>() != nullptr; }, 60));
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(Runner()->isDead());
    }

    test::RunScreenTypes types;
    engine::World world;
    engine::World::Scope scope{world};
    test::RunServices services{world};
    test::RunScreens screens{world};
    Heard heard{screens.manager()};
    platform::RecordingAnalyticsService analytics;
    engine::ServiceRegistry::Scope<platform::AnalyticsService> analyticsScope =
        world.services().Install<platform::AnalyticsService>(analytics);

    // How often the run reported the analytics event.
    int Reported(const std::string& name) {
        analytics.WaitForWorkers();
        int count = 0;
        for (const auto& record : analytics.events()) count += record.name == name ? 1 : 0;
        return count;
    }
};

TEST_F(EndlessReviveEndToEnd, ARunRevivesWithCoinsThenByVideoAndEndsOnTheThirdLoss) {
    FilePlayerPrefs::SetFloat("HighScore", 1.0e6f);
    Play();
    ASSERT_NE(screens.Top<GUIInGameEndless>(), nullptr);
    ZK::Store::TovoInventory::Instance()->AddCurrencyStock(CurrencyType::premiumCoin, 3.0f - Premium());
    EXPECT_EQ(Label(*screens.Top<GUIInGameEndless>(), "HighScorePanel/LastHighScore"), "1,000,000");

    GUIReviveEndless* page = LoseAndWaitForRevive();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Label(*page, "Panel/CoinsButton/Price"), "1");
    Press(*page, "Panel/CoinsButton");
    Press(*page, "Panel/CoinsButton");
    EXPECT_FLOAT_EQ(Premium(), 2.0f) << "one coin, charged once however often the button is tapped";
    ExpectCountThenInRun();
    EXPECT_EQ(heard.revives, (std::vector<ReviveType>{ReviveType::Coins}));

    page = LoseAndWaitForRevive();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Label(*page, "Panel/CoinsButton/Price"), "2");
    ASSERT_TRUE(Child(*page, "Panel/VideoButton")->activeSelf()) << "a video is available";
    // The run may have picked up premium coins since (a skate park's prize): the video costs none.
    const float beforeVideo = Premium();
    Press(*page, "Panel/VideoButton");
    ExpectCountThenInRun();
    EXPECT_EQ(heard.revives, (std::vector<ReviveType>{ReviveType::Coins, ReviveType::RewardedAd}));
    EXPECT_FLOAT_EQ(Premium(), beforeVideo);

    page = LoseAndWaitForRevive();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Label(*page, "Panel/CoinsButton/Price"), "3");
    ASSERT_TRUE(StepUntil([&] { return screens.top() == UI::ConstGUI::gameoverEndless; }, 60 * 4));
    EXPECT_EQ(heard.resultsOpenAtGameOver, std::vector<bool>{false}) << "GameOver before the results start";
    EXPECT_EQ(GameRules::current()->reviveCount(), 2);
    EXPECT_EQ(Reported("revive_by_gems"), 1);
    EXPECT_EQ(Reported("revive_by_ad"), 1);
    EXPECT_FLOAT_EQ(FilePlayerPrefs::GetFloat("HighScore", 0.0f), 1.0e6f);
}

TEST_F(EndlessReviveEndToEnd, OnAFreshSaveTheTimeOutOpensTheHighScoreScreen) {
    Play();
    GUIReviveEndless* const page = LoseAndWaitForRevive();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(Child(*page, "Panel/HighScore")->activeSelf());
    EXPECT_FALSE(Child(*page, "Panel/NoHighScore")->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return screens.top() == UI::ConstGUI::highScore; }, 60 * 4));
    EXPECT_EQ(heard.resultsOpenAtGameOver, std::vector<bool>{false});
    EXPECT_TRUE(heard.revives.empty());
}

}  // namespace
