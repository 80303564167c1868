// The single-player rules' bonus sections: entry and exit behind the fades, the section's spawner,
// rules and speed curve, and the board given back at the exit.
#include <functional>

#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "run/pickups/bonus_state_spring.h"
#include "run/rules/i_pause_button.h"
#include "run/boards/common_board_handler.h"
#include "run/runner/distance_speed_multiplier.h"
#include "track/bonus/a_bonus_rules.h"
#include "track/bonus/a_bonus_setting.h"
#include "offline_rules_fixture.h"

namespace test {
namespace {

// Section rules that note the stages the run rules call.
class StageBonusRules : public ABonusRules {
    ENGINE_COMPONENT(StageBonusRules)
public:
    // Stage names in the order they were called. Tests use the size of this list to tell how far a
    // section has got: 1 after Initialize, 2 after OnPrepareEnter, 3 after OnStartBonus.
    std::vector<std::string> stages;
    const GameRules* gameRules = nullptr;

    void Initialize(GameRules* rules, ABonusSetting* /*setting*/) override {
        gameRules = rules;
        stages.emplace_back("Initialize");
    }
    // The two prepare stages are noted and then passed on to ABonusRules, whereas Initialize,
    // OnStartBonus and OnExitBonus only leave their note.
    void OnPrepareEnter() override {
        stages.emplace_back("OnPrepareEnter");
        ABonusRules::OnPrepareEnter();
    }
    void OnStartBonus() override { stages.emplace_back("OnStartBonus"); }
    void OnPrepareExit() override {
        stages.emplace_back("OnPrepareExit");
        ABonusRules::OnPrepareExit();
    }
    void OnExitBonus() override { stages.emplace_back("OnExitBonus"); }
};

// The in-run screen's pause button.
class PauseButton final : public IPauseButton {
public:
    void SetPauseButtonVisible(bool visible) override { shown.push_back(visible); }
    // Every value passed to SetPauseButtonVisible, in order, so a test can also see that no
    // further call was made.
    std::vector<bool> shown;
};

std::vector<float> KeyTimes(const engine::AnimationCurve& curve) {
    std::vector<float> times;
    for (const engine::Keyframe& key : curve.keys()) times.push_back(key.time);
    return times;
}

// Builds running rules with their normal spawner, and a setting that holds what a section needs: a
// spawner with its own street, section rules and a speed curve. Each test then starts or ends
// sections through the rules and compares the recorded calls, stages and events.
class OfflineGameRulesBonus : public OfflineRulesTest {
protected:
    static constexpr float kBonusStreetLength = 150.0f;

    OfflineGameRulesBonus() {
        engine::RegisterComponent<StageBonusRules>();
        MakeRules();
        Steps(1);
        // Kept now because spawner() gives the section's spawner while a section runs.
        normal = spawner();
        // The street the normal spawner placed last holds two obstacles and a decoration.
        for (const char* layer : {"Obstacle", "Default", "Obstacle"}) Box(layer, {0, 1, 100}, {1, 1, 1}, layer, &street->transform());
        bonusStreet = Street(kBonusStreetLength);
        auto* bonusSpawner = world.CreateGameObject("BonusSpawnerTemplate")->AddComponent<TestSpawner>();
        bonusSpawner->street = bonusStreet;
        setting = world.CreateGameObject("Setting")->AddComponent<ABonusSetting>();
        setting->SetSpawner(bonusSpawner);
        setting->SetBonusRules(world.CreateGameObject("BonusRulesTemplate")->AddComponent<StageBonusRules>());
        setting->SetSpeedCurve(engine::AnimationCurve::Linear(0.0f, 12.0f, 100.0f, 20.0f));
        // Drops what was heard during the setup, so tests can compare the whole list of events.
        events.Clear();
    }

    // Null when no section rules are present, because dynamic_cast passes null through; the
    // waiting conditions rely on this.
    StageBonusRules* section() const { return dynamic_cast<StageBonusRules*>(rules->bonusRules()); }
    int ObstaclesOnStreet() const {
        int count = 0;
        for (const engine::Transform* child : street->transform().children()) {
            count += child->gameObject().layer() == engine::Layers::NameToLayer("Obstacle") ? 1 : 0;
        }
        return count;
    }
    // Frames until `done` holds; false when it does not within 10 s.
    bool StepUntil(const std::function<bool()>& done) {
        // 500 frames for 10 s means 0.02 s a frame. The condition is tested before each step, so
        // one that already holds costs no frame, and once more after the last step.
        for (int i = 0; i < 500; ++i) {
            if (done()) return true;
            Steps(1);
        }
        return done();
    }
    void Enter() {
        rules->ActiveBonus(setting);
        // Waits for the third stage, OnStartBonus, so the entry fade has done its work. A failed
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([this] { return section() && section()->stages.size() == 3; }));
        // Removes the entry's PrepareEnter, so the exit test hears only its own events.
        events.Clear();
    }

    TestSpawner* normal = nullptr;
    StreetController* bonusStreet = nullptr;
    ABonusSetting* setting = nullptr;
};

TEST_F(OfflineGameRulesBonus, EnteringPausesTheRunAndPreparesTheSectionAtBlack) {
    // The section rules, the new spawner and the speed curve are in place as soon as this call
    // returns. Moving the runner and clearing the street wait for the fade.
    rules->ActiveBonus(setting);
    ASSERT_NE(section(), nullptr);
    EXPECT_TRUE(rules->IsBonus());
    EXPECT_EQ(section()->stages, std::vector<std::string>{"Initialize"});
    EXPECT_EQ(section()->gameRules, rules);
    EXPECT_EQ(normal->calls, (std::vector<std::string>{"Initialize(none)", "Pause"}));
    TestSpawner* bonus = spawner();
    ASSERT_NE(bonus, normal);
    EXPECT_EQ(bonus->calls, std::vector<std::string>{"Initialize(runner)"});
    EXPECT_EQ(bonus->transform().parent(), &rules->transform());
    // The section's distance 0 is the start of the bonus spawner's last street.
    EXPECT_EQ(KeyTimes(rules->speedMultiplier()->curve()),
              (std::vector<float>{kStreetLength, kStreetLength + 100.0f}));

    ASSERT_TRUE(StepUntil([this] { return section()->stages.size() == 2; }));
    EXPECT_EQ(section()->stages, (std::vector<std::string>{"Initialize", "OnPrepareEnter"}));
    EXPECT_EQ(events.heard(), std::vector<std::string>{"PrepareEnter"});
    EXPECT_EQ(runner->transform().position(), (engine::Vector3{0.0f, 2.0f, kStreetLength + 2.0f}));
    EXPECT_FLOAT_EQ(runner->currentDistance(), kStreetLength + 2.0f) << "the street's start distance + 2";
    EXPECT_FALSE(runner->isDead());
    Steps(1);
    EXPECT_EQ(ObstaclesOnStreet(), 0) << "the paused street's obstacles go, its other children stay";
    // The street had four children: its own one and the three boxes. Taking away the two on layer
    // "Obstacle" leaves 2.
    EXPECT_EQ(street->transform().childCount(), 2);

    ASSERT_TRUE(StepUntil([this] { return section()->stages.size() == 3; }));
    EXPECT_EQ(section()->stages.back(), "OnStartBonus");
}

TEST_F(OfflineGameRulesBonus, LeavingResumesTheRunAndEndsTheSectionWhenTheFadeIsOver) {
    Enter();
    // A Ref gives null once its object is destroyed, so the checks below can ask about objects
    // that may be gone. A plain pointer would dangle.
    const engine::Ref<Spawner> bonus = rules->spawnerInstance();
    const engine::Ref<StageBonusRules> ending = section();
    int calledBack = 0;
    // The lambda holds a reference to the local calledBack, so it has to run before this test
    // returns.
    const auto callback = Callback<>::Bind(this, [&calledBack] { ++calledBack; });

    // The normal spawner and the run's speed curve are back as soon as this returns, and the
    // section's spawner is gone a frame later. The section's rules live on until the exit fade is
    // over.
    EXPECT_EQ(rules->DisableBonus(callback), ending.Get());
    EXPECT_EQ(rules->spawnerInstance(), normal);
    EXPECT_EQ(normal->calls.back(), "Continue");
    EXPECT_EQ(KeyTimes(rules->speedMultiplier()->curve()), (std::vector<float>{0.0f, 10000.0f})) << "the run's curve";
    Steps(1);
    EXPECT_EQ(bonus.Get(), nullptr);

    ASSERT_TRUE(StepUntil([&] { return !events.heard().empty(); }));
    EXPECT_EQ(events.heard(), std::vector<std::string>{"PrepareExit"});
    EXPECT_EQ(normal->deleteRadii.back(), 60.0f);
    // PrepareExit comes in the middle of the exit; the callback must not have run yet, as it marks
    // the end.
    EXPECT_EQ(calledBack, 0);
    ASSERT_TRUE(StepUntil([&] { return calledBack == 1; }));
    Steps(1);
    EXPECT_EQ(ending.Get(), nullptr);
    EXPECT_FALSE(rules->IsBonus());
}

TEST_F(OfflineGameRulesBonus, OnlyOneSectionRunsAndOnlyARunningOneEnds) {
    // With no section running this returns null and must not touch the normal spawner.
    EXPECT_EQ(rules->DisableBonus(std::nullopt), nullptr);
    EXPECT_EQ(rules->spawnerInstance(), normal) << "the run's spawner stays";
    Enter();
    Spawner* bonus = rules->spawnerInstance();
    // A second start while a section runs is refused and logged, and the current section's spawner
    // stays.
    rules->ActiveBonus(setting);
    EXPECT_EQ(rules->spawnerInstance(), bonus);
    ASSERT_NE(rules->DisableBonus(std::nullopt), nullptr);
    // The first call has already handed over the section's rules, so a repeat during the fade gets
    // null and cannot end the section twice.
    EXPECT_EQ(rules->DisableBonus(std::nullopt), nullptr) << "a second call during the exit fade";
    EXPECT_EQ(rules->spawnerInstance(), normal);
    EXPECT_TRUE(log.Contains("already running"));
}

TEST_F(OfflineGameRulesBonus, TheBonusSpringHidesThePauseButtonAndStartsTheSection) {
    auto* spring = world.CreateGameObject("BonusSpring")->AddComponent<BonusStateSpring>();
    spring->SetBonusSetting(setting);
    engine::GameObject* player = world.CreateGameObject("Capsule");
    auto* collider = player->AddComponent<engine::BoxCollider>();
    // The collider's object has no "Player" tag yet, so the trigger is ignored. The same collider
    // starts the section once tagged.
    spring->OnTriggerEnter(*collider);
    EXPECT_FALSE(rules->IsBonus()) << "only the runner's collider starts it";

    player->SetTag("Player");
    spring->OnTriggerEnter(*collider);
    EXPECT_TRUE(rules->IsBonus());
    EXPECT_TRUE(log.Contains("no pause button")) << "without an in-run screen the section still starts";
    rules->DisableBonus(std::nullopt);
    // IsBonus stays true until the exit fade ends, and a start during that time would be refused,
    // so the second trigger has to wait.
    ASSERT_TRUE(StepUntil([this] { return !rules->IsBonus(); }));

    PauseButton pause;
    // Declared after pause, so it is destroyed first, while the button still exists.
    const auto installed = world.services().Install<IPauseButton>(pause);
    spring->OnTriggerEnter(*collider);
    // One entry, false: the button is hidden once and not shown again by the start of the section.
    EXPECT_EQ(pause.shown, std::vector<bool>{false});
    EXPECT_TRUE(rules->IsBonus());
}

TEST_F(OfflineGameRulesBonus, AbortingInsideASectionRemovesItsRules) {
    Enter();
    const engine::Ref<StageBonusRules> running = section();
    // The abort arrives without DisableBonus, so the rules must remove the section themselves; it
    // takes one frame.
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameAborted);
    Steps(1);
    EXPECT_EQ(running.Get(), nullptr);
}

TEST_F(OfflineGameRulesBonus, TheExitEventGivesBackAnUpgradedBoard) {
    inventory->GetUpgradeProduct(PowerUpUpgradeType::BoardTime)->SetStock(3.0f);
    // Removed at once, so the board found after the event can only be a new one. No section is
    // entered: the ExitBonus event alone brings the board back.
    world.DestroyImmediate(runner->GetComponent<ZK::CommonBoardHandler>());
    Messenger::Broadcast<>(TovoEvent::BonusEvents::ExitBonus);
    const ZK::CommonBoardHandler* board = runner->GetComponent<ZK::CommonBoardHandler>();
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(board->boardTime(), 16.0f);
}

TEST_F(OfflineGameRulesBonus, ASettingWithoutItsTemplatesStartsNothing) {
    // The spawner is still set, so one missing template is enough to refuse the start. The refusal
    // has to come before anything changes: no section is on and the normal spawner stays.
    setting->SetBonusRules(nullptr);
    rules->ActiveBonus(setting);
    EXPECT_FALSE(rules->IsBonus());
    EXPECT_EQ(rules->spawnerInstance(), normal);
    EXPECT_TRUE(log.Contains("without its rules or spawner"));
}

}  // namespace
}  // namespace test
