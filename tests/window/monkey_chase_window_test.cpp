// The chasing monkey in an endless run played in the window from the launch with SDL mouse
// events: the crash cut-scene shows it at the runner, a revive bought with premium coins sends
// it after the runner, and when its chase is over it leaves without dropping under the street.
#include <SDL.h>

#include <algorithm>

#include "economy/inventory/tovo_inventory.h"
#include "engine/animation/playable_director.h"
#include "engine/rendering/camera.h"
#include "foundation/keys/currency_type.h"
#include "run/kinematics/kinematics_manager.h"
#include "run/kinematics/monkey_controller.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "track/path/path_controller.h"
#include "game_window.h"

namespace {

using UI::ConstGUI;
using windowtest::GameWindowTest;

class MonkeyChaseWindow : public GameWindowTest {
protected:
    static MonkeyController* Monkey() {
        const KinematicsManager* const manager = KinematicsManager::Instance();
        return manager ? manager->monkey() : nullptr;
    }
    // Pixels of the monkey's brown fur around its body on screen.
    int FurNear(const engine::RgbaImage& frame, const MonkeyController& monkey) const {
        const engine::Transform* const body = monkey.transform().Find("Rig/Body");
        if (!body) return 0;
        const glm::ivec2 at = Project(*engine::Camera::main(), body->position());
        if (at.x < 0 || at.x >= windowtest::kWidth || at.y < 0 || at.y >= windowtest::kHeight) return 0;
        return CountNear(frame, at, 12, [](glm::ivec3 c) { return c.r > c.b + 40 && c.g > c.b + 10 && c.r < 200; });
    }
    // Pixels of the runner's blue shirt in the lower half of the screen around the runner,
    // where the monkey behind it is drawn too.
    int ShirtSeen(const engine::RgbaImage& frame) const {
        const int x = Project(*engine::Camera::main(), Runner()->transform().position()).x;
        return Count(frame, {std::max(0, x - 100), windowtest::kHeight / 2}, {std::min(windowtest::kWidth, x + 100), windowtest::kHeight},
                     [](glm::ivec3 c) { return c.b > c.r + 60 && c.b > c.g + 20; });
    }
    float Gap() const {
        return Runner()->currentDistance() - Monkey()->motor()->currentDistance();
    }
};

TEST_F(MonkeyChaseWindow, TheCrashShowsTheMonkeyARevivedRunnerIsChasedAndTheMonkeyLeavesOnItsStreet) {
    ASSERT_TRUE(UntilMainMenu());
    ZK::Store::TovoInventory::Instance()->AddCurrencyStock(CurrencyType::premiumCoin, 100.0f);
    ASSERT_TRUE(Click("BtnModeEndless"));
    ASSERT_TRUE(UntilRun(ConstGUI::ingameEndless)) << TopScreen();
    ASSERT_NE(Monkey(), nullptr);
    EXPECT_FALSE(Monkey()->gameObject().activeSelf()) << "no monkey before the first crash";

    // Running straight ahead ends in an obstacle: the crash cut-scene puts the monkey at the runner.
    ASSERT_TRUE(StepsUntil([this] { return Runner()->isDead(); }, 120.0));
    const KinematicsManager* const manager = KinematicsManager::Instance();
    ASSERT_TRUE(FramesUntil([&] { return manager->playing() != nullptr; }, 1.0));
    Frames(20);
    ASSERT_TRUE(Monkey()->gameObject().activeInHierarchy());
    const engine::RgbaImage crash = backend->Capture();
    Shot("monkey_crash_cut_scene");
    EXPECT_GT(FurNear(crash, *Monkey()), 40) << "the monkey is seen at the crashed runner";

    // The revive offer, taken with premium coins: the monkey comes up behind the runner.
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::revive; }, 10.0)) << TopScreen();
    Frames(10);
    ASSERT_TRUE(Click("CoinsButton", "Endless"));
    ASSERT_TRUE(FramesUntil([this] { return Monkey()->isFollowing(); }, 10.0)) << TopScreen();
    EXPECT_TRUE(Monkey()->motor()->advancing());
    ASSERT_TRUE(FramesUntil([this] { return Gap() < 3.0f; }, 6.0)) << "it catches up";
    Frames(5);
    const engine::RgbaImage chase = backend->Capture();
    Shot("monkey_chasing_the_revived_runner");
    EXPECT_GT(FurNear(chase, *Monkey()), 40) << "the monkey is seen running behind the runner";
    EXPECT_GT(ShirtSeen(chase), 1000) << "the runner is seen over the monkey";

    // Its chase over, it falls back and leaves; it never drops below its street on the way.
    const MonkeyController* const monkey = Monkey();
    const PathController* const path = PathController::Instance();
    float lowest = 0.0f;
    ASSERT_TRUE(StepsUntil([&] {
        if (monkey->gameObject().activeInHierarchy()) {
            const float street = path->GetPosition(monkey->motor()->currentDistance(), 0.0f, true, false).y;
            lowest = std::min(lowest, monkey->transform().position().y - street);
        }
        return !monkey->gameObject().activeInHierarchy() || Runner()->isDead();
    }, 20.0));
    EXPECT_GT(lowest, -1.0f) << "the monkey dropped below its street";
    if (!Runner()->isDead()) {
        EXPECT_FALSE(monkey->isFollowing());
        Frames(30);
        Shot("monkey_gone_after_its_chase");
    }
}

}  // namespace
