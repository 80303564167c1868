/*
 * Drives the in-run screen's power-up timers against handlers whose remaining time is set by hand.
 * The fixture puts a runner in the world, names it through stub rules and hangs stub handlers on
 * it, and a test then opens the screen and reads the timers by object path. A timer is fed in two
 * ways: a broadcast says that a kind has started, and the handler on the runner says how much time
 * is left. The stubs don't count down, so a number on screen stays exact however many frames pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/pickups/i_power_up.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "screens/ingame/gui_in_game_endless.h"
#include "screens/ingame/power_up_timer_counter.h"
#include "screens/run/screens_fixture.h"

namespace {

// A power-up handler of one kind whose remaining time the test sets.
class StubPowerUp final : public engine::Component, public IPowerUp {
    ENGINE_COMPONENT(StubPowerUp)
public:
    // Activity follows from the time alone, so setting remaining to 0 is how a test ends a
    // power-up.
    bool isActive() const override { return remaining > 0.0f; }
    float time() const override { return remaining; }
    CollectableType powerUpType() const override { return type; }

    CollectableType type = CollectableType::Jetpack;
    float remaining = 0.0f;
};

// Rules that only name the runner.
class RunnerRules final : public GameRules {
    ENGINE_COMPONENT(RunnerRules)
public:
    ZorvikCharacter* character() const override { return runner.Get(); }
    engine::Ref<ZorvikCharacter> runner;
};

class PowerUpTimers : public test::ScreensFixture {
protected:
    // The rules must name the runner and the handlers must sit on it before a screen opens. Boots
    // gets no handler here, so its timer serves as the one that has to stay hidden.
    PowerUpTimers() {
        const engine::GameObject* const source = world.resources().LoadTemplate("Prefabs/Runner/Runner");
        runner = world.Instantiate(*source)->GetComponent<ZorvikCharacter>();
        world.CreateGameObject("Rules")->AddComponent<RunnerRules>()->runner = runner;
        magnet = AddHandler(CollectableType::Magnet);
        jetpack = AddHandler(CollectableType::Jetpack);
        Steps(1);
    }
    StubPowerUp* AddHandler(const CollectableType type) {
        StubPowerUp* const handler = runner->gameObject().AddComponent<StubPowerUp>();
        handler->type = type;
        return handler;
    }
    // The timer of that kind on the open in-run screen.
    engine::GameObject* Timer(const std::string& name) const {
        return Child(*screens.topScreen(), "Timers/" + name + "Timer");
    }
    std::string Seconds(const std::string& name) const {
        return Child(*screens.topScreen(), "Timers/" + name + "Timer/Seconds")->GetComponent<engine::ui::Text>()->text;
    }
    static void TimerSet(const CollectableType type, const float time) {
        Messenger::Broadcast<CollectableType, float>(TovoEvent::CollectableEvents::CollectableTimerSet, type, time);
    }

    ZorvikCharacter* runner = nullptr;
    StubPowerUp* magnet = nullptr;
    StubPowerUp* jetpack = nullptr;
};

TEST_F(PowerUpTimers, EachKindShowsItsOwnWholeSecondsAndHidesWhenItRunsOut) {
    ASSERT_NE(OpenScreen<GUIInGameEndless>(UI::ConstGUI::ingameEndless), nullptr);
    EXPECT_FALSE(Timer("Magnet")->activeSelf()) << "no power-up running";
    EXPECT_FALSE(Timer("Boots")->activeSelf());

    // The handler gets its time before the broadcast, so whatever reacts to the event already
    // finds it active.
    magnet->remaining = 9.2f;
    TimerSet(CollectableType::Magnet, 9.2f);
    jetpack->remaining = 3.0f;
    TimerSet(CollectableType::Jetpack, 3.0f);
    Steps(1);
    EXPECT_TRUE(Timer("Magnet")->activeSelf());
    EXPECT_TRUE(Timer("Jetpack")->activeSelf());
    EXPECT_FALSE(Timer("Boots")->activeSelf());
    EXPECT_EQ(Seconds("Magnet"), "10") << "rounded up";
    EXPECT_EQ(Seconds("Jetpack"), "3");
    // Magnet was announced first and Jetpack second, so index 0 shows that a later start goes in
    // front.
    EXPECT_EQ(Timer("Jetpack")->transform().GetSiblingIndex(), 0) << "the latest first";

    // No broadcast marks the end or the new value: the timers have to pick up both 0 and 4 from
    // the handlers.
    jetpack->remaining = 0.0f;
    magnet->remaining = 4.0f;
    Steps(1);
    EXPECT_EQ(Seconds("Magnet"), "4");
    ASSERT_TRUE(StepUntil([&] { return !Timer("Jetpack")->activeSelf(); }, 8)) << "hidden after its hide clip";
    EXPECT_TRUE(Timer("Magnet")->activeSelf());
}

TEST_F(PowerUpTimers, ANewTimerOfARunningKindKeepsItShownWithoutReplayingTheShowClip) {
    ASSERT_NE(OpenScreen<GUIInGameEndless>(UI::ConstGUI::ingameEndless), nullptr);
    magnet->remaining = 5.0f;
    TimerSet(CollectableType::Magnet, 5.0f);
    Steps(4);
    engine::Animation* const animation = Timer("Magnet")->GetComponent<engine::Animation>();
    ASSERT_FALSE(animation->isPlaying()) << "the show clip has ended";
    TimerSet(CollectableType::Magnet, 8.0f);
    // Checked with no frame in between, so a show clip restarted by the second broadcast would
    // still be playing here.
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_TRUE(Timer("Magnet")->activeSelf());
}

// Nothing is broadcast in this test. The time is set before the screen opens, so the timer can
// only learn of the running magnet from its handler.
TEST_F(PowerUpTimers, ATimerOpenedWhileItsPowerUpRunsShowsAtOnce) {
    magnet->remaining = 6.0f;
    ASSERT_NE(OpenScreen<GUIInGameEndless>(UI::ConstGUI::ingameEndless), nullptr);
    EXPECT_TRUE(Timer("Magnet")->activeSelf());
    EXPECT_EQ(Seconds("Magnet"), "6");
    EXPECT_FALSE(Timer("Jetpack")->activeSelf());
}

}  // namespace
