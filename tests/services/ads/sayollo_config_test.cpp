/*
 * Checks how SayolloConfig sets up an advertising board while the world steps. The remote value
 * sayollo_enable decides whether the board's object stays active, and a mirrored parent makes the
 * x scale of the video object negative if the pivot setting is on. Each case fetches its switch
 * value, builds parent, video and board, and steps once before looking at the result.
 */
#include "services/ads/sayollo_config.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include <vector>

#include "engine/core/game_object.h"
#include "ads_fixture.h"

namespace {

// A parent counts as mirrored when an odd number of its axes are negative: {-1, -1, 1} is not,
// {-1, -1, -1} is. A mirrored parent takes a video of {3, 4, 5} to {-3, 4, 5}, while one already
// at x = -1 stays there instead of being turned back.
struct BoardCase {
    const char* name;
    const char* enable;
    bool pivotRotate;
    glm::vec3 parentScale;
    glm::vec3 videoScale;
    bool active;
    glm::vec3 videoAfter;
};

class SayolloConfigTest : public test::AdsFixture {};

TEST_F(SayolloConfigTest, TheRemoteSwitchShowsTheBoardAndAMirroredParentFlipsTheVideoOnce) {
    const std::vector<BoardCase> cases = {
        {"switch off hides the board", "false", true, {-1, 1, 1}, {1, 1, 1}, false, {1, 1, 1}},
        {"switch off, no pivot setting either", "false", false, {1, 1, 1}, {1, 1, 1}, false, {1, 1, 1}},
        {"mirrored parent flips x only", "true", true, {-2, 1, 1}, {3, 4, 5}, true, {-3, 4, 5}},
        {"mirrored on z alone", "true", true, {1, 1, -1}, {2, 1, 1}, true, {-2, 1, 1}},
        {"mirrored on two axes is not mirrored", "true", true, {-1, -1, 1}, {1, 1, 1}, true, {1, 1, 1}},
        {"mirrored on three axes is", "true", true, {-1, -1, -1}, {1, 2, 3}, true, {-1, 2, 3}},
        {"an already flipped video stays flipped", "true", true, {-1, 1, 1}, {-1, 1, 1}, true, {-1, 1, 1}},
        {"pivot setting off keeps the video", "true", false, {-1, 1, 1}, {1, 1, 1}, true, {1, 1, 1}},
        {"plain parent keeps the video", "true", true, {1, 1, 1}, {1, 1, 1}, true, {1, 1, 1}},
    };
    for (const BoardCase& c : cases) {
        Fetch({{"sayollo_enable", c.enable}});
        engine::GameObject* const parent = m_world.CreateGameObject("Parent");
        parent->transform().SetLocalScale(c.parentScale);
        engine::GameObject* const video = m_world.CreateGameObject("Video");
        // The video is not put under the parent, so the comparison below sees only what the
        // component did to its local scale.
        video->transform().SetLocalScale(c.videoScale);
        engine::GameObject* const board = m_world.CreateGameObject("Board");
        board->transform().SetParent(&parent->transform(), false);
        auto* const config = board->AddComponent<SayolloConfig>();
        // Both settings must be in place before the step, since that is when the component acts on
        // them.
        config->SetVideoPlayer(video);
        config->SetPivotRotate(c.pivotRotate);
        m_world.Step();
        EXPECT_EQ(board->activeSelf(), c.active) << c.name;
        EXPECT_EQ(video->transform().localScale(), c.videoAfter) << c.name;
        m_world.Destroy(parent);
        m_world.Destroy(video);
        // Lets the removal take effect before the next case creates objects with the same names.
        m_world.Step();
    }
}

TEST_F(SayolloConfigTest, TheBuiltInDefaultHidesTheBoard) {
    engine::GameObject* const board = m_world.CreateGameObject("Board");
    // Without a fetch the built-in value applies. Neither a video nor a pivot setting is given,
    // and hiding the board must work without them.
    board->AddComponent<SayolloConfig>();
    m_world.Step();
    EXPECT_FALSE(board->activeSelf());
}

}  // namespace
