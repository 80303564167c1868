// The skate park's open prize box, as authored at the end of the park street and seen from the
// run camera's chest view: each slot shows its prize's sprite with the amount below it.
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/rendering/sprite_renderer.h"
#include "engine/rendering/text_mesh.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/camera/camera_controller.h"
#include "track/bonus/skatepark_finish_line.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// About how far past the line a runner crossing it at the park's speed comes to a stand.
constexpr float kStopPastLine = 8.0f;

class PrizeBoxWindow : public WindowTest {
protected:
    // The run camera rig's chest view.
    CameraConfiguration ChestView() {
        engine::GameObject* rig = world->Instantiate(*world->resources().LoadTemplate("Prefabs/Camera/RunCameraRig"));
        const int key = 0;
        Messenger::Broadcast<Callback<>, float>(TovoEvent::BonusEvents::BonusChest, Callback<>::Bind(&key, [] {}), 1.0f);
        const CameraConfiguration view = rig->GetComponent<CameraController>()->currentConfiguration();
        world->DestroyImmediate(rig);
        return view;
    }
    // Seeds the world's draws so that the box draws the table whose prizes all differ.
    void SeedForTable(float above, float atMost) {
        for (std::int32_t seed = 1;; ++seed) {
            world->random().InitState(seed);
            const float r = world->random().value();
            if (r > above && r <= atMost) {
                world->random().InitState(seed);
                return;
            }
        }
    }
};

TEST_F(PrizeBoxWindow, TheOpenBoxShowsEachPrizeSpriteWithItsAmount) {
    const CameraConfiguration view = ChestView();
    engine::GameObject* street = world->Instantiate(*world->resources().LoadTemplate("Prefabs/Track/Bonus/SkateParkStreet"));
    ASSERT_NE(street, nullptr);
    auto* finish = street->GetComponentInChildren<SkateparkFinishLine>();
    ASSERT_NE(finish, nullptr);
    engine::Transform* boxTransform = street->transform().Find("Finish/PrizeBox");
    ASSERT_NE(boxTransform, nullptr);
    auto* animator = boxTransform->gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);

    auto* camera = world->CreateGameObject("Camera")->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.1f, 0.1f, 0.25f, 1.0f};
    camera->fieldOfView = view.m_targetFoV;
    const glm::vec3 stop = finish->transform().position() + glm::vec3(0.0f, 0.0f, kStopPastLine);
    camera->transform().SetPosition(stop + view.m_targetOffset);
    camera->transform().SetEulerAngles(view.m_targetRotation);
    Frames(2);
    const engine::RgbaImage closed = backend->Capture();
    const glm::ivec3 sky = Pixel(closed, {8, 8});

    // The box as it ends its rise: faded in, then above its target height it draws and opens.
    animator->Play("FadeIn");
    Frames(70);
    boxTransform->SetPosition({boxTransform->position().x, 13.05f, boxTransform->position().z});
    SeedForTable(0.25f, 0.5f);
    ASSERT_TRUE(finish->RiseStep());
    animator->Play("Open");
    Frames(45);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("skatepark_prize_box")));

    // The glow behind the slots, beside the last one.
    const glm::vec3 besideSlots = boxTransform->position() + glm::vec3(4.3f, 5.8f, 1.2f);
    const glm::ivec3 glow = Pixel(frame, Project(*camera, besideSlots));
    EXPECT_GT(glow.r, sky.r + 100) << "the box glows once faded in";
    std::vector<engine::SpriteRenderer*> icons;
    boxTransform->gameObject().GetComponentsInChildren(icons);
    ASSERT_EQ(icons.size(), 3u);
    const std::vector<std::string> amounts = {"500", "2", "1"};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const auto* label = icons[i]->transform().parent()->Find("Amount")->gameObject().GetComponent<engine::TextMesh>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, amounts[i]) << "slot " << i;
        EXPECT_FALSE(icons[i]->sprite.empty()) << "slot " << i;
        const glm::ivec2 icon = Project(*camera, icons[i]->transform().position());
        ASSERT_GT(icon.y, 40) << "the slots are in the chest view";
        EXPECT_GT(Differing(frame, icon - glm::ivec2(25), icon + glm::ivec2(25), glow), 900) << "the sprite of slot " << i;
        EXPECT_LT(Differing(closed, icon - glm::ivec2(25), icon + glm::ivec2(25), sky), 20) << "nothing there before the box opens";
        const glm::ivec2 amount = Project(*camera, label->transform().position());
        EXPECT_GT(Differing(frame, amount - glm::ivec2(30, 12), amount + glm::ivec2(30, 12), glow), 40) << "the amount of slot " << i;
    }
}

}  // namespace
