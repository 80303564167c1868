/*
 * Three touch controllers are driven by one simulated finger at the screen's centre, with named
 * boxes placed at chosen depths and layers in front of the cameras. What a controller reports
 * arrives through a static event, which Listen copies into a vector for the test to count and
 * inspect. Hold and Lift produce the touch, one world step per frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/camera.h"
#include "minigame/input/direction_button_event_manager.h"
#include "minigame/input/ingame_touch_controller.h"
#include "minigame/input/tap_controller.h"
#include "minigame/support/minigame_world.h"

namespace {

using Zorvik::MiniGame::Direction;
using Zorvik::MiniGame::DirectionButtonEventManager;
using Zorvik::MiniGame::IngameTouchController;
using Zorvik::MiniGame::TapController;

// Cameras at the origin looking along +z; every touch goes through the screen's centre.
class TouchLayouts : public test::MiniGameWorld {
protected:
    // Both cameras keep the default place and rotation, so a ray through the centre meets a box at
    // x = 0 and y = 0. The button tests hand guiCamera to their controller, while the main camera
    // is told apart by its tag.
    TouchLayouts() {
        guiCamera = world.CreateGameObject("GUI Camera")->AddComponent<engine::Camera>();
        engine::GameObject* const main = world.CreateGameObject("Main Camera");
        main->SetTag("MainCamera");
        main->AddComponent<engine::Camera>();
    }
    // A box named `name` on `layer`, `depth` in front of the cameras.
    engine::GameObject* Box(const std::string& name, const int layer, const float depth) {
        engine::GameObject* const box = world.CreateGameObject(name);
        box->SetLayer(layer);
        box->transform().SetPosition({0.0f, 0.0f, depth});
        box->AddComponent<engine::BoxCollider>();
        return box;
    }
    glm::vec2 Centre() const {
        const engine::Input& in = engine::Input::Current();
        return {in.screenWidth() * 0.5f, in.screenHeight() * 0.5f};
    }
    // The first frame begins the touch and the rest move it to the same spot, which keeps the
    // finger down without any travel. Hold(3) is thus one begin and two moves, and the touch is
    // still down on return.
    void Hold(const int frames) {
        input.BeginTouch(0, Centre());
        Steps(1);
        for (int i = 1; i < frames; ++i) {
            input.MoveTouch(0, Centre());
            Steps(1);
        }
    }
    void Lift() {
        input.EndTouch(0);
        // The controllers read input during a frame, so the release needs one of its own to be
        // noticed.
        Steps(1);
    }
    template <class... A>
    void Listen(CallbackEvent<A...>& event, std::vector<std::tuple<A...>>& seen) {
        // The lambda holds a reference to seen, so the vector must outlive every raise of the
        // event. Its address also serves as the callback's target.
        event.Add(Callback<A...>::Bind(&seen, [&seen](const A&... a) { seen.emplace_back(a...); }));
    }

    engine::Input& input = engine::Input::Current();
    engine::Camera* guiCamera = nullptr;
};

TEST_F(TouchLayouts, AHeldDirectionButtonRaisesEveryFrameAndLiftingShowsTheIdlePicture) {
    engine::GameObject* const owner = world.CreateGameObject("Buttons");
    // The controller's owner and the button box share layer 12. A box on another layer would be a
    // different case from the one meant here.
    owner->SetLayer(12);
    auto* const buttons = owner->AddComponent<DirectionButtonEventManager>();
    buttons->SetGUICamera(guiCamera);
    Box("LeftButton", 12, 5.0f);
    std::vector<std::tuple<Direction>> seen;
    Listen(DirectionButtonEventManager::ButtonDown(), seen);
    Hold(3);
    EXPECT_EQ(seen.size(), 3u);
    for (const auto& [direction] : seen) EXPECT_EQ(direction, Direction::Left);
    Lift();
    // The count is still 3, so letting go raises nothing.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TouchLayouts, DirectionNamesMapToDirections) {
    auto* const buttons = Make<DirectionButtonEventManager>("Buttons");
    std::vector<std::tuple<Direction>> seen;
    Listen(DirectionButtonEventManager::ButtonDown(), seen);
    // The fifth name is not a direction button and must raise nothing, which is why five calls
    // give four events.
    for (const char* name : {"UpButton", "DownButton", "LeftButton", "RightButton", "TouchUICollider"}) {
        buttons->ButtonAction(name, {});
    }
    // ASSERT stops the test here on a wrong count, before the entries are indexed.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(std::get<0>(seen[0]), Direction::Up);
    EXPECT_EQ(std::get<0>(seen[1]), Direction::Down);
    EXPECT_EQ(std::get<0>(seen[2]), Direction::Left);
    EXPECT_EQ(std::get<0>(seen[3]), Direction::Right);
}

TEST_F(TouchLayouts, ATurnButtonTurnsOncePerTouch) {
    engine::GameObject* const owner = world.CreateGameObject("Turns");
    owner->SetLayer(12);
    owner->AddComponent<TapController>()->SetGUICamera(guiCamera);
    Box("TurnRightButton", 12, 5.0f);
    std::vector<std::tuple<Direction>> seen;
    Listen(TapController::ButtonDown(), seen);
    // Four frames of holding and the release give a single turn, unlike the direction buttons,
    // which raise on each held frame.
    Hold(4);
    Lift();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(std::get<0>(seen[0]), Direction::TurnRight);
}

// One row of the table. Each row that should not reach the board differs from the first in a
// single field, so a failure points at the condition that broke.
struct BoardTouchCase {
    const char* name;
    const char* uiName;
    int uiLayer;
    float uiDepth;
    bool reaches;
};

class BoardTouch : public TouchLayouts, public ::testing::WithParamInterface<BoardTouchCase> {};

// Only a touch on "TouchUICollider" (UI layer, within 22) is cast onto the board behind it.
TEST_P(BoardTouch, ReachesTheBoardOnlyThroughTheTouchCollider) {
    const BoardTouchCase& c = GetParam();
    engine::GameObject* const owner = world.CreateGameObject("BoardTouch");
    // Layer 8 is also the layer of the board box below.
    owner->SetLayer(8);
    owner->AddComponent<IngameTouchController>();
    Box(c.uiName, c.uiLayer, c.uiDepth);
    // The board is in place in all cases, so a missing event cannot come from having nothing to
    // hit.
    Box("Board", 8, 50.0f);
    std::vector<std::tuple<engine::Vector3>> seen;
    Listen(IngameTouchController::OnInGameTouch(), seen);
    Hold(2);
    Lift();
    // Two held frames and a release report one touch at most. The count is asserted first because
    // seen[0] is read next.
    ASSERT_EQ(seen.size(), c.reaches ? 1u : 0u);
    if (c.reaches) {
        // The box is centred at 50 and reaches 0.5 to each side, so the ray meets its near face at
        // 49.5.
        EXPECT_NEAR(std::get<0>(seen[0]).z, 49.5f, 1e-3f);
    }
}

// The row's name becomes the suffix of the test's name, so it has to be made of letters and digits
// and differ from the others.
INSTANTIATE_TEST_SUITE_P(Layouts, BoardTouch,
                         ::testing::Values(BoardTouchCase{"OnTheCollider", "TouchUICollider", 5, 5.0f, true},
                                           BoardTouchCase{"OtherName", "PauseButton", 5, 5.0f, false},
                                           BoardTouchCase{"OtherLayer", "TouchUICollider", 0, 5.0f, false},
                                           BoardTouchCase{"TooFar", "TouchUICollider", 5, 30.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
