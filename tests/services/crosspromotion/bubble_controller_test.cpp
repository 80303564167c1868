/*
 * Drives bubbles made from the game's template through their pointer, drag, click and collision
 * entry points, then checks velocity, scale, animator state and lifetime after a counted number of
 * frames. Two velocities matter throughout: the bubble's own and the one its physics body holds.
 * While the bubble is docked, a pull goes to the body; once it floats, its own velocity is damped,
 * limited and handed to the body in each unpaused frame. The time scale stays at 0, so the motion
 * and delays seen here run on unscaled time.
 */
#include "services/crosspromotion/bubble_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/resources/resources.h"
#include "services/crosspromotion/unscaled_physics_object.h"
#include "support/component_fields.h"
#include "unscaled_physics_fixture.h"

namespace {

using KxLib::CrossPromotion::BubbleMode;
using test::SetField;

// The game's bubble template under a parent at the origin, with the physics controller stepping
// every frame, and frames of 0.1 s of unscaled time while the game's time scale is 0.
class BubbleControllerTest : public test::UnscaledPhysicsFixture {
protected:
    BubbleControllerTest() {
        engine::Time::SetTimeScale(0.0f);
        controller->Init();
        content = world.CreateGameObject("Content");
        // Tests work on copies of this template, so its collider radius stays untouched as the
        // reference for what Init changes.
        source = world.resources().LoadTemplate("Prefabs/CrossPromotion/Bubble");
    }

    // Places the copy before Init and sets the docked state after it. The parent sits at the
    // origin, so the local position given here is also the world position from which the tap and
    // drag numbers follow.
    BubbleController* MakeBubble(const glm::vec3& local, const BubbleMode mode = BubbleMode::small, const bool docked = true) {
        EXPECT_NE(source, nullptr);
        engine::GameObject* const made = world.Instantiate(*source, &content->transform(), false);
        made->transform().SetLocalPosition(local);
        BubbleController* const bubble = made->GetComponent<BubbleController>();
        bubble->Init(ad, mode);
        bubble->SetDocked(docked);
        Settle();
        return bubble;
    }
    static UnscaledPhysicsObject& Body(BubbleController* const bubble) { return *bubble->physicsObject(); }
    // Runs frames of 0.1 s. Adding 0.5 before the cast rounds to the nearest count, so a product
    // just under a whole number loses no frame: 0.6 gives 6.0 + 0.5, cut to 6.
    void Run(const double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 10.0 + 0.5); ++frame) world.Step(0.1);
    }

    engine::GameObject* content = nullptr;
    const engine::GameObject* source = nullptr;
    // This entry gets no image bytes, so bubbles made from it show an empty picture. It is shared,
    // which lets a test compare the pointer a bubble returns with this one.
    std::shared_ptr<CrossPromotionAd> ad = std::make_shared<CrossPromotionAd>(
        "https://play.google.com/store/apps/details?id=com.example", "https://cdn.example/a.png",
        KxLib::CrossPromotion::AdType::Bubble, 0);
};

// A mode is a factor on the sizes the copy already has, so they are read before Init and compared
// after it. Big multiplies the collider radius, the ring and the pop picture by 1.5; empty keeps
// the sizes and switches the ring object off.
TEST_F(BubbleControllerTest, InitPreparesTheLookOfEachModeAndTheDockedButtons) {
    struct Case {
        BubbleMode mode;
        float radiusFactor;
        float sizeFactor;
        bool ring;
    };
    const Case cases[] = {{BubbleMode::small, 1.0f, 1.0f, true}, {BubbleMode::big, 1.5f, 1.5f, true}, {BubbleMode::empty, 1.0f, 1.0f, false}};
    const float radius = source->GetComponent<engine::CircleCollider2D>()->radius();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        engine::GameObject* const made = world.Instantiate(*source, &content->transform(), false);
        // Has to be in place before Init, which derives the scale of the buttons from it: 1 / 2 =
        // 0.5, so the buttons keep their size on a scaled bubble.
        made->transform().SetLocalScale(glm::vec3(2.0f));
        BubbleController* const bubble = made->GetComponent<BubbleController>();
        const glm::vec2 ringSize = bubble->outsideBubbleImage()->rectTransform()->sizeDelta();
        const glm::vec2 popSize = bubble->popBubbleImage()->rectTransform()->sizeDelta();
        bubble->Init(ad, c.mode);
        EXPECT_FLOAT_EQ(made->GetComponent<engine::CircleCollider2D>()->radius(), radius * c.radiusFactor);
        EXPECT_EQ(bubble->outsideBubbleImage()->rectTransform()->sizeDelta(), ringSize * c.sizeFactor);
        EXPECT_EQ(bubble->popBubbleImage()->rectTransform()->sizeDelta(), popSize * c.sizeFactor);
        EXPECT_EQ(bubble->outsideBubbleImage()->gameObject().activeSelf(), c.ring);
        EXPECT_EQ(bubble->policyContent()->transform().localPosition(),
                  test::GetField<engine::Vector3>(*bubble, "m_PolicyDockedPosition"));
        EXPECT_EQ(bubble->policyContent()->transform().localScale(), glm::vec3(0.5f)) << "1 / the bubble's x scale";
        EXPECT_EQ(bubble->animator()->GetInteger("state"), 0);
        EXPECT_FALSE(bubble->popped());
        EXPECT_FLOAT_EQ(bubble->finalScale(), 1.0f);
        EXPECT_EQ(bubble->crossPromotionAd(), ad);
        EXPECT_EQ(bubble->adSpriteRenderer()->texture2D.Get(), nullptr) << "no image: an empty picture";
    }
}

// The throw points from the bubble to the centre. At (3, 2) the body gets -3.6 times the position,
// (-10.8, -7.2), and the bubble's own velocity is three times that, (-32.4, -21.6). The own
// velocity has no effect until the bubble undocks, and then it is replaced by the body's.
TEST_F(BubbleControllerTest, ATapThrowsADockedBubbleTowardsTheCentreAndUndocksItLater) {
    BubbleController* const bubble = MakeBubble({3.0f, 2.0f, 0.0f});
    // The final scale is 1 after Init, so reaching 1.6 later shows that this value is the target
    // of the zoom.
    bubble->SetFinalScale(1.6f);
    EXPECT_TRUE(controller->physicsObjects().size() == 1u) << "a docked bubble's body registers when it starts";
    bubble->OnPointerDown();
    EXPECT_TRUE(bubble->isClicked());
    EXPECT_NEAR(Body(bubble).velocity().x, -10.8f, 1e-4f);
    EXPECT_NEAR(Body(bubble).velocity().y, -7.2f, 1e-4f);
    EXPECT_FLOAT_EQ(Body(bubble).velocity().z, 0.0f);
    EXPECT_NEAR(bubble->velocity().x, -32.4f, 1e-4f);
    EXPECT_NEAR(bubble->velocity().y, -21.6f, 1e-4f);
    EXPECT_EQ(bubble->animator()->GetInteger("state"), 1);
    // Two frames end at 0.2 s, just short of the undocking; the single step below reaches 0.3 s.
    Run(0.2);
    EXPECT_TRUE(bubble->docked());
    EXPECT_NEAR(bubble->velocity().x, -32.4f, 1e-4f) << "its own motion is off while docked";
    world.Step(0.1);
    ASSERT_FALSE(bubble->docked()) << "undocked 0.3 s after the tap";
    EXPECT_EQ(bubble->velocity(), Body(bubble).velocity()) << "takes over the body's damped velocity";
    // Three frames have each left 0.9 of the body's velocity: -10.8 * 0.729 = -7.873 and -7.2 *
    // 0.729 = -5.249.
    EXPECT_NEAR(bubble->velocity().x, -10.8f * 0.9f * 0.9f * 0.9f, 1e-3f);
    EXPECT_NEAR(bubble->velocity().y, -7.2f * 0.9f * 0.9f * 0.9f, 1e-3f);
    EXPECT_EQ(bubble->policyContent()->transform().localPosition(),
              test::GetField<engine::Vector3>(*bubble, "m_PolicyUndockedPosition"));
    // Together with the three frames above this is 0.9 s after the tap, past the end of the zoom.
    // The further 0.5 s shows that the scale then stays put.
    Run(0.6);
    EXPECT_NEAR(bubble->transform().localScale().x, 1.6f, 1e-4f) << "zoomed to its final scale in 0.8 s";
    Run(0.5);
    EXPECT_NEAR(bubble->transform().localScale().x, 1.6f, 1e-4f);
    // A tap on a floating bubble only marks the finger.
    const engine::Vector3 floating = bubble->velocity();
    bubble->OnPointerDown();
    EXPECT_EQ(bubble->velocity(), floating);
    bubble->OnPointerUp();
    EXPECT_FALSE(bubble->isClicked());
}

// A frame takes drag * 0.1 off the own velocity: 10 with drag 1 becomes 9, and -4 with drag 5
// becomes -2. The body's copy is limited on each axis separately and loses its z: (8, -12, 3) with
// a maximum of 5 gives (5, -5, 0), not a vector shortened to length 5.
TEST_F(BubbleControllerTest, FloatingBubblesDampTheirVelocityAndHandTheBodyALimitedOne) {
    struct Case {
        glm::vec3 own;
        float drag;
        float max;
        glm::vec3 body;
    };
    const Case cases[] = {
        {{8.0f, -12.0f, 3.0f}, 0.0f, 5.0f, {5.0f, -5.0f, 0.0f}},
        {{2.0f, -1.0f, 0.0f}, 0.0f, 5.0f, {2.0f, -1.0f, 0.0f}},
        {{10.0f, 0.0f, 0.0f}, 1.0f, 20.0f, {9.0f, 0.0f, 0.0f}},
        {{-4.0f, 4.0f, 0.0f}, 5.0f, 20.0f, {-2.0f, 2.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own.x << "," << c.own.y << " drag " << c.drag);
        BubbleController* const bubble = MakeBubble({0.0f, 0.0f, 0.0f}, BubbleMode::small, false);
        SetField(*bubble, "m_Drag", c.drag);
        SetField(*bubble, "m_VelocityMax", c.max);
        bubble->SetVelocity(c.own);
        world.Step(0.1);
        // The body moves before the bubble on its object: it holds the limited velocity.
        const glm::vec3 body = Body(bubble).velocity();
        EXPECT_NEAR(body.x, c.body.x, 1e-4f);
        EXPECT_NEAR(body.y, c.body.y, 1e-4f);
        EXPECT_FLOAT_EQ(body.z, 0.0f);
        bubble->SetPaused(true);
        // Undoes any damping from the first step. Equality with the full value, z included, then
        // shows that the paused step changed nothing.
        bubble->SetVelocity(c.own);
        world.Step(0.1);
        EXPECT_EQ(bubble->velocity(), c.own) << "paused: no motion logic";
        // The next case makes its bubble at the same place, so this one has to be gone by then.
        world.DestroyImmediate(&bubble->gameObject());
    }
}

// A drag sets the velocity to twice the way from the bubble to the finger and ignores z. Docked at
// (1, 1) with the finger at (2, -1) this is 2 * (1, -2) = (2, -4) on the body; floating at (-1, 0)
// with the finger at (0, 0.5) it is (2, 1) on the bubble itself.
TEST_F(BubbleControllerTest, DraggingPullsTheBodyWhileDockedAndTheBubbleOnceFloating) {
    BubbleController* const docked = MakeBubble({1.0f, 1.0f, 0.0f});
    docked->OnDrag({2.0f, -1.0f, 7.0f});
    EXPECT_EQ(Body(docked).velocity(), engine::Vector3(2.0f, -4.0f, 0.0f));
    EXPECT_EQ(docked->velocity(), engine::Vector3(0.0f));
    EXPECT_TRUE(docked->docked());
    BubbleController* const floating = MakeBubble({-1.0f, 0.0f, 0.0f}, BubbleMode::small, false);
    floating->OnDrag({0.0f, 0.5f, 1.0f});
    EXPECT_EQ(floating->velocity(), engine::Vector3(2.0f, 1.0f, 0.0f));
}

// One contact report and its outcome. The stay flag decides how expectedChange is read, so a new
// row has to set both to match.
struct ReactionCase {
    const char* name;
    bool otherIsBubble;
    bool stay;
    glm::vec3 normal;
    glm::vec3 otherVelocity;
    glm::vec3 ownBodyVelocity;
    // Seconds between making the contact and reporting it. The Enter rows use 0, so their body
    // velocities reach the report undamped.
    double age;
    glm::vec3 expectedChange;  // Enter: the new own velocity; Stay: what is added to it
    float expectedSpeed;       // the animator's speed after the report
};

// Enter replaces the own velocity. Against a bubble the result lies along the normal with half the
// other's speed, 4 / 2 = 2; against a wall the body's velocity is mirrored and cut to 0.6, so (1,
// -1) on normal (0, 1) becomes (1, 1), then (0.6, 0.6). Stay adds along the normal instead: after
// 0.5 s this is 0.2 * 0.5 = 0.1 against a bubble and 2 * 0.5 = 1 against a wall.
TEST_F(BubbleControllerTest, ContactsBounceOffBubblesAndOtherBodiesAndPushHarderWithAge) {
    const ReactionCase cases[] = {
        {"bubble meets bubble", true, false, {0.0f, 1.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.0, {0.0f, 2.0f, 0.0f}, 1.0f},
        {"bubble hits a wall", false, false, {-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, 0.0, {-1.2f, 0.0f, 0.0f}, 1.0f},
        {"bubble glances a wall", false, false, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {1.0f, -1.0f, 0.0f}, 0.0, {0.6f, 0.6f, 0.0f}, 1.0f},
        {"bubbles overlap for 0.5 s", true, true, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.5, {0.1f, 0.0f, 0.0f}, 15.0f},
        {"pressed on a wall for 0.5 s", false, true, {0.0f, -1.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.5, {0.0f, -1.0f, 0.0f}, 1.0f},
    };
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(c.name);
        BubbleController* const bubble = MakeBubble({0.0f, 0.0f, 0.0f}, BubbleMode::small, false);
        bubble->SetPaused(true);  // keep the frames from moving it
        UnscaledPhysicsObject* const other = c.otherIsBubble ? MakeBubble({5.0f, 0.0f, 0.0f})->physicsObject()
                                                             : Box("Wall", {5.0f, 0.0f, 0.0f}, {1.0f, 1.0f});
        other->SetVelocity(c.otherVelocity);
        Body(bubble).SetVelocity(c.ownBodyVelocity);
        // The age of the contact counts from here, so the frames below have to run after it is
        // made.
        const UnscaledCollision contact(engine::Vector3(0.0f), c.normal, *other, Body(bubble));
        for (int frame = 0; frame < static_cast<int>(c.age * 10.0 + 0.5); ++frame) world.Step(0.1);
        bubble->SetPaused(false);
        const engine::Vector3 before(0.3f, 0.0f, 0.0f);
        // A start value other than zero tells the two reports apart: Enter must lose the 0.3, Stay
        // must keep it and add to it.
        bubble->SetVelocity(before);
        if (c.stay) {
            bubble->OnUnscaledCollisionStay(contact);
            EXPECT_NEAR(bubble->velocity().x, before.x + c.expectedChange.x, 1e-4f);
            EXPECT_NEAR(bubble->velocity().y, before.y + c.expectedChange.y, 1e-4f);
        } else {
            bubble->OnUnscaledCollisionEnter(contact);
            EXPECT_NEAR(bubble->velocity().x, c.expectedChange.x, 1e-4f);
            EXPECT_NEAR(bubble->velocity().y, c.expectedChange.y, 1e-4f);
        }
        EXPECT_FLOAT_EQ(bubble->animator()->speed, c.expectedSpeed);
        // Stay against a bubble has raised the animator's speed to 15. Exit has to bring it back
        // to 1, or the bubble would go on animating fast after the two part.
        bubble->OnUnscaledCollisionExit(contact);
        EXPECT_FLOAT_EQ(bubble->animator()->speed, 1.0f);
        // Docked or paused bubbles ignore contacts.
        const engine::Vector3 reacted = bubble->velocity();
        bubble->SetPaused(true);
        bubble->OnUnscaledCollisionEnter(contact);
        bubble->OnUnscaledCollisionStay(contact);
        // The pause is lifted before docking, so each of the two states has to block the reports
        // by itself.
        bubble->SetPaused(false);
        bubble->SetDocked(true);
        bubble->OnUnscaledCollisionEnter(contact);
        bubble->OnUnscaledCollisionStay(contact);
        EXPECT_EQ(bubble->velocity(), reacted);
        world.DestroyImmediate(&bubble->gameObject());
        world.DestroyImmediate(&other->gameObject());
    }
}

// The push on an axis is 2 * scale * normal * age: with scale (2, 3), normal (1, 1) and 0.2 s it
// is (0.8, 1.2). The normal is used as given; at unit length it would give about (0.57, 0.85).
TEST_F(BubbleControllerTest, StayPushesScaleWithTheBubblesWorldScale) {
    BubbleController* const bubble = MakeBubble({0.0f, 0.0f, 0.0f}, BubbleMode::small, false);
    bubble->transform().SetLocalScale({2.0f, 3.0f, 1.0f});
    UnscaledPhysicsObject* const wall = Box("Wall", {5.0f, 0.0f, 0.0f}, {1.0f, 1.0f});
    const UnscaledCollision contact(engine::Vector3(0.0f), {1.0f, 1.0f, 0.0f}, *wall, Body(bubble));
    world.Step(0.1);
    world.Step(0.1);
    // Clears whatever the two frames left, so the value checked below is the push alone.
    bubble->SetVelocity(engine::Vector3(0.0f));
    bubble->OnUnscaledCollisionStay(contact);
    EXPECT_NEAR(bubble->velocity().x, 2.0f * 2.0f * 0.2f, 1e-4f);
    EXPECT_NEAR(bubble->velocity().y, 2.0f * 3.0f * 0.2f, 1e-4f);
}

TEST_F(BubbleControllerTest, APopHidesTheButtonsAndAPoppedBubbleDoesNotFade) {
    BubbleController* const bubble = MakeBubble({0.0f, 0.0f, 0.0f}, BubbleMode::small, false);
    bubble->OnClick();
    EXPECT_TRUE(bubble->popped());
    EXPECT_EQ(bubble->animator()->GetInteger("state"), 2);
    EXPECT_FALSE(bubble->policyContent()->activeSelf());
    // The Ref turns false once the bubble is destroyed, which a raw pointer could not show.
    const engine::Ref<BubbleController> kept(bubble);
    bubble->FadeDestroy(0.5f);
    // Twice the requested fade time, so a fade that had started would have finished and destroyed
    // the bubble by now.
    Run(1.0);
    ASSERT_TRUE(kept);
    EXPECT_FLOAT_EQ(kept->outsideBubbleImage()->color.a, 1.0f);
    kept->DestroySelf();
    world.Step(0.1);
    EXPECT_FALSE(kept);
}

// Each frame takes its share off the current alpha rather than the starting one, so the values are
// 1, 0.75, 0.375 and 0.09375, where a straight fade would still be at 0.25 in the fourth frame. As
// perc starts at 0, a fade of 0.4 s needs five frames of 0.1 s.
TEST_F(BubbleControllerTest, FadingCompoundsTowardsZeroAndDestroysTheBubbleAtTheEnd) {
    BubbleController* const bubble = MakeBubble({0.0f, 0.0f, 0.0f}, BubbleMode::small, false);
    const engine::Ref<BubbleController> kept(bubble);
    engine::ui::Image* const ring = bubble->outsideBubbleImage();
    bubble->FadeDestroy(0.4f);
    // Frames of 0.1 s step by perc 0, 0.25, 0.5, 0.75 from the alpha of the frame before, then
    // 1 and the bubble goes.
    float alpha = 1.0f;
    for (const float perc : {0.0f, 0.25f, 0.5f, 0.75f}) {
        world.Step(0.1);
        alpha -= alpha * perc;
        ASSERT_TRUE(kept);
        EXPECT_NEAR(ring->color.a, alpha, 1e-4f) << perc;
    }
    world.Step(0.1);
    EXPECT_FALSE(kept);
}

}  // namespace
