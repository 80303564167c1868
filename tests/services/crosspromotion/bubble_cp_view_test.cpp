/*
 * Checks the geometry of the dock on a bare camera, then the whole path from a scripted touch
 * through the view to its bubbles, the background, the store links and the manager. A bubble
 * slides into the dock for 1 s, and its entry counts as shown when it is tapped or closed there.
 * The next bubble is created 1 s after a tap and slides for another second, which is why tests
 * wait 1.1 s for the first dock and 2.1 s for a later one. The manager normally gets its list
 * before the view is made; one test turns that order round.
 */
#include "services/crosspromotion/bubble_cp_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/scripted_input.h"
#include "engine/rendering/camera.h"
#include "engine/resources/resources.h"
#include "services/crosspromotion/unscaled_physics_controller.h"
#include "support/component_fields.h"
#include "support/temp_folder.h"
#include "cross_promotion_fixture.h"

namespace {

using KxLib::CrossPromotion::AdType;
using Dock = BubbleCPView::DockPosition;
using test::SetField;

// The dock is an int rather than the enum, so that a row can hold a value with no matching
// position, such as 42. The three points build on each other: the place on the box, that place
// plus the offset, and the start of the slide further out.
struct DockCase {
    int dock;
    glm::vec3 offset;
    glm::vec3 point;
    glm::vec3 final;
    glm::vec3 instantiate;
};

// A camera of half-height 5 and aspect 0.5 at the origin: the box spans x -2.5..2.5, y -5..5.
TEST(BubbleCPViewGeometry, DocksSitOnTheCameraBoxAndNewBubblesComeFromFurtherOut) {
    engine::World world;
    const engine::World::Scope scope(world);
    auto* const camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    camera->aspect = 0.5f;
    // Created before CreateCameraBounds runs, as that call passes the box on to it.
    auto* const physics = world.CreateGameObject("Physics")->AddComponent<UnscaledPhysicsController>();
    auto* const view = world.CreateGameObject("View")->AddComponent<BubbleCPView>();
    view->SetCamera(camera);
    const engine::Bounds bounds = view->CreateCameraBounds();
    EXPECT_EQ(bounds.min(), glm::vec3(-2.5f, -5.0f, 0.0f));
    EXPECT_EQ(bounds.max(), glm::vec3(2.5f, 5.0f, 0.0f));
    EXPECT_EQ(physics->cameraBounds().center, bounds.center) << "handed to the physics";
    EXPECT_EQ(physics->cameraBounds().extents, bounds.extents);
    const glm::vec3 o(0.5f, -0.5f, 0.0f);
    // For dock 0 the corner (-2.5, 5) plus the offset gives (-2, 4.5). The start lies 3.5 * 0.5 =
    // 1.75 further out on each axis where the dock touches an edge: (-3.75, 6.25). Dock 1 touches
    // the top edge only, so its x stays at 0.5. The size of the offset counts there, not its sign:
    // dock 7 with (-1, 1) goes 3.5 outwards from (1.5, -4) to (5, -7.5).
    const DockCase cases[] = {
        {0, o, {-2.5f, 5.0f, 0.0f}, {-2.0f, 4.5f, 0.0f}, {-3.75f, 6.25f, 0.0f}},
        {1, o, {0.0f, 5.0f, 0.0f}, {0.5f, 4.5f, 0.0f}, {0.5f, 6.25f, 0.0f}},
        {2, o, {2.5f, 5.0f, 0.0f}, {3.0f, 4.5f, 0.0f}, {4.75f, 6.25f, 0.0f}},
        {3, o, {-2.5f, 0.0f, 0.0f}, {-2.0f, -0.5f, 0.0f}, {-3.75f, -0.5f, 0.0f}},
        {4, o, {2.5f, 0.0f, 0.0f}, {3.0f, -0.5f, 0.0f}, {4.75f, -0.5f, 0.0f}},
        {5, o, {-2.5f, -5.0f, 0.0f}, {-2.0f, -5.5f, 0.0f}, {-3.75f, -7.25f, 0.0f}},
        {6, o, {0.0f, -5.0f, 0.0f}, {0.5f, -5.5f, 0.0f}, {0.5f, -7.25f, 0.0f}},
        {7, o, {2.5f, -5.0f, 0.0f}, {3.0f, -5.5f, 0.0f}, {4.75f, -7.25f, 0.0f}},
        {7, {-1.0f, 1.0f, 0.0f}, {2.5f, -5.0f, 0.0f}, {1.5f, -4.0f, 0.0f}, {5.0f, -7.5f, 0.0f}},
        {42, o, {2.5f, 5.0f, 0.0f}, {3.0f, 4.5f, 0.0f}, {4.75f, 6.25f, 0.0f}},  // unknown: top right
    };
    for (const DockCase& c : cases) {
        SCOPED_TRACE(c.dock);
        view->SetDockPosition(static_cast<Dock>(c.dock));
        view->SetDockOffset(c.offset);
        EXPECT_EQ(view->GetDockPosition(), c.point);
        EXPECT_EQ(view->GetDockPositionFinal(), c.final);
        EXPECT_EQ(view->GetDockPositionInstantiate(), c.instantiate);
    }
    // The view's depth and place carry over.
    view->transform().SetPosition({10.0f, 0.0f, 3.0f});
    // Rebuilds the box after the move. The camera is still at the origin, so the result follows
    // the view: 10 - 2.5 = 7.5 for x, and its depth of 3 for z.
    view->CreateCameraBounds();
    view->SetDockPosition(Dock::BottomLeft);
    EXPECT_EQ(view->GetDockPosition(), glm::vec3(7.5f, -5.0f, 3.0f));
}

// The game's bubble view template under the manager on a 1280 x 720 screen with the game's
// time scale at 0, driven by scripted touches in frames of 1/60 s.
class BubbleCPViewTest : public test::CrossPromotionFixture {
protected:
    BubbleCPViewTest() {
        world.input().SetScreenSize(1280, 720);
        // The templates have to be in the manager's fields before a test asks it for a view or for
        // the info panel.
        SetField(*manager, "m_aCPViews", std::vector<engine::Ref<engine::GameObject>>{
                                             world.resources().LoadTemplate("Prefabs/CrossPromotion/BubbleCPView")});
        SetField(*manager, "m_InfoPanel",
                 engine::Ref<engine::GameObject>(world.resources().LoadTemplate("Prefabs/CrossPromotion/InfoPanel")));
        manager->SetAdType(AdType::Bubble);
        engine::Time::SetTimeScale(0.0f);
    }

    // Appends to the list, so a test can push its own entries first and call this with 0. No frame
    // runs in here, so the counter setting is in place before the view's first frame. The view
    // goes into a member instead of being returned, because ASSERT_NE needs a function that
    // returns void.
    void Open(const int entries, const bool counter = true) {
        for (int i = 0; i < entries; ++i) ads.push_back(Downloaded("com.game" + std::to_string(i)));
        manager->Initialize(ads, proxy);
        engine::GameObject* const made = manager->InstantiateAd(AdType::Bubble);
        ASSERT_NE(made, nullptr);
        view = made->GetComponent<BubbleCPView>();
        SetField(*view.Get(), "m_ShowQuantityPopup", counter);
    }
    // The bytes have to be a PNG that decodes, since an entry whose bytes cannot be decoded stays
    // unavailable.
    AdPtr Downloaded(const std::string& id) {
        AdPtr ad = Ad(AdType::Bubble, "/none.png", id);
        EXPECT_TRUE(ad->SetImageBytes(test::PngBytes(m_folder.path(), 8, 8, {200, 80, 20})));
        return ad;
    }
    // Rounds to whole frames at 60 a second: 1.1 gives 66 frames and 0.55 gives 33.
    void Seconds(const double seconds) { input.Step(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Where a bubble is on the screen now.
    glm::vec2 ScreenOf(const BubbleController* const bubble) const {
        return glm::vec2(view->camera()->WorldToScreenPoint(bubble->transform().position()));
    }
    BubbleController* Bubble(const std::size_t index) const { return view->bubblesInstances().at(index).Get(); }
    // A bubble counts as docked from its creation, so the one returned may still be sliding.
    // References to destroyed bubbles are skipped, and null means that the dock is empty.
    BubbleController* Docked() const {
        for (const engine::Ref<BubbleController>& bubble : view->bubblesInstances()) {
            if (bubble && bubble->docked()) return bubble.Get();
        }
        return nullptr;
    }
    // Package names of the entries marked as shown, in the order of the list and not in the order
    // they were shown.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const AdPtr& ad : ads) {
            if (ad->isShowed()) shown.push_back(ad->destinationPackage());
        }
        return shown;
    }

    test::TempFolder m_folder;
    engine::ScriptedInput input{world};
    std::vector<AdPtr> ads;
    // Held as a Ref, so a test can see that the view has closed itself.
    engine::Ref<BubbleCPView> view;
};

TEST_F(BubbleCPViewTest, OneBubbleSlidesIntoTheDockAtTimeScaleZero) {
    Open(3);
    input.Step();
    ASSERT_EQ(view->bubblesInstances().size(), 1u);
    BubbleController* const first = Bubble(0);
    EXPECT_TRUE(first->docked());
    EXPECT_TRUE(view->isDocking());
    EXPECT_EQ(first->crossPromotionAd(), ads[0]);
    EXPECT_EQ(first->adSpriteRenderer()->texture2D.Get(), ads[0]->image()->texture());
    EXPECT_TRUE(Shown().empty()) << "not shown while it waits in the dock";
    // Half of the 1 s slide, so the bubble should be near the midpoint between its start and the
    // dock. The 0.6 s further down goes past the end.
    Seconds(0.5);
    const glm::vec3 halfway = first->transform().position();
    const glm::vec3 start = view->GetDockPositionInstantiate();
    const glm::vec3 dock = view->GetDockPositionFinal();
    EXPECT_NEAR(glm::length(halfway - (start + dock) * 0.5f), 0.0f, 0.2f) << "a linear slide";
    Seconds(0.6);
    EXPECT_FALSE(view->isDocking());
    EXPECT_NEAR(glm::length(first->transform().position() - dock), 0.0f, 1e-4f);
    EXPECT_EQ(view->bubblesInstances().size(), 1u);
    const UnscaledPhysicsController* const physics = UnscaledPhysicsController::Instance();
    ASSERT_NE(physics, nullptr);
    EXPECT_TRUE(physics->isInitialized());
    // Half the width is half the height times the aspect: 5 * 1280 / 720 = 8.889.
    EXPECT_NEAR(physics->cameraBounds().extents.x, 5.0f * 1280.0f / 720.0f, 1e-3f);
    EXPECT_FALSE(manager->ExistAdsShown()) << "no active bubble yet";
}

// The two seconds are 1 s of waiting and 1 s of sliding. The checks fall at 0.5 s, with one
// bubble, at 1.05 s, with the second created but still sliding, and at 2.05 s, with it docked.
TEST_F(BubbleCPViewTest, ATapThrowsTheBubbleAndTheNextOneDocksTwoSecondsLater) {
    Open(3);
    Seconds(1.1);
    BubbleController* const first = Bubble(0);
    input.Tap(ScreenOf(first));
    EXPECT_FALSE(first->popped()) << "a quick tap only throws";
    EXPECT_EQ(view->activeBubbles().size(), 1u);
    // The entry counts as shown from the tap itself; arriving in the dock was not enough.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"com.game0"}));
    EXPECT_TRUE(view->background()->isActive());
    EXPECT_TRUE(manager->ExistAdsShown());
    EXPECT_EQ(first->animator()->GetInteger("state"), 1);
    Seconds(0.5);
    EXPECT_FALSE(first->docked());
    EXPECT_EQ(view->bubblesInstances().size(), 1u);
    Seconds(0.55);
    ASSERT_EQ(view->bubblesInstances().size(), 2u) << "the next entry 1 s after the tap";
    EXPECT_TRUE(view->isDocking());
    EXPECT_EQ(Bubble(1)->crossPromotionAd(), ads[1]);
    Seconds(1.0);
    EXPECT_FALSE(view->isDocking());
    EXPECT_TRUE(Bubble(1)->docked());
    EXPECT_NEAR(view->background()->image()->color.a, 0.6f, 1e-4f) << "faded in over 1 s";
    EXPECT_TRUE(links.opened().empty());
}

TEST_F(BubbleCPViewTest, ALongPressThrowsThenPopsAndOpensTheStoreASecondLater) {
    Open(3);
    Seconds(1.1);
    BubbleController* const first = Bubble(0);
    input.Press(ScreenOf(first));
    // Longer than the 0.3 s for which a tapped bubble stays docked, so the release below meets a
    // floating bubble and pops it.
    Seconds(0.4);
    EXPECT_FALSE(first->docked());
    input.Release();
    EXPECT_TRUE(first->popped());
    EXPECT_EQ(first->animator()->GetInteger("state"), 2);
    const engine::Ref<BubbleController> kept(first);
    // The link and the destruction come 1 s after the pop: 0.9 s ends just before that moment, and
    // the 0.2 s below passes it.
    Seconds(0.9);
    EXPECT_TRUE(links.opened().empty());
    EXPECT_TRUE(kept);
    Seconds(0.2);
    EXPECT_EQ(links.opened(), (std::vector<std::string>{ads[0]->url()}));
    EXPECT_FALSE(kept) << "destroyed with the link";
    EXPECT_TRUE(view->activeBubbles().empty());
    // With no floating bubble left the background fades out as well, which takes its own second.
    Seconds(1.1);
    EXPECT_FALSE(view->background()->isActive());
    EXPECT_NEAR(view->background()->image()->color.a, 0.0f, 1e-4f);
}

TEST_F(BubbleCPViewTest, DraggingABubbleMovesItWithoutPoppingIt) {
    Open(3);
    Seconds(1.1);
    BubbleController* const first = Bubble(0);
    // Throws the bubble out of the dock first, so that the drag below acts on its own velocity and
    // not on the body's.
    input.Tap(ScreenOf(first));
    Seconds(1.0);
    const glm::vec2 at = ScreenOf(first);
    input.Press(at);
    input.DragTo(at + glm::vec2(200.0f, -100.0f), 10);
    EXPECT_TRUE(view->isDrag());
    // The finger's place in world units. The bubble should move at twice its distance from there;
    // it keeps moving meanwhile, so the match is approximate.
    const glm::vec3 finger = view->camera()->ScreenToWorldPoint({at + glm::vec2(200.0f, -100.0f), 1.0f});
    EXPECT_NEAR(first->velocity().x, 2.0f * (finger.x - first->transform().position().x), 0.5f) << "pulled towards the finger";
    // A release that ends a drag does not count as a click. It also has to clear the drag state
    // and the remembered bubble, or the next touch would start from old values.
    input.Release();
    EXPECT_FALSE(first->popped());
    EXPECT_FALSE(view->isDrag());
    EXPECT_EQ(view->lastBubble(), nullptr);
}

TEST_F(BubbleCPViewTest, TouchingTheBackgroundClearsEveryFloatingBubble) {
    Open(4);
    Seconds(1.1);
    // Each round waits until the next entry has taken the dock. Three throws out of four entries
    // leave three bubbles floating and one docked.
    for (int thrown = 0; thrown < 3; ++thrown) {
        BubbleController* const docked = Docked();
        ASSERT_NE(docked, nullptr) << thrown;
        input.Tap(ScreenOf(docked));
        Seconds(2.1);
    }
    ASSERT_EQ(view->activeBubbles().size(), 3u);
    // Copied before the tap, because the tap empties the view's list at once while the bubbles are
    // still fading.
    std::vector<engine::Ref<BubbleController>> floating(view->activeBubbles().begin(), view->activeBubbles().end());
    // A corner of the screen away from the dock and the bubbles.
    input.Tap({1270.0f, 10.0f});
    EXPECT_TRUE(view->activeBubbles().empty());
    EXPECT_EQ(view->bubblesInstances().size(), 1u) << "only the docked one is left";
    // The background stops being active immediately, though its colour reaches 0 only later, as
    // checked after the wait below.
    EXPECT_FALSE(view->background()->isActive());
    Seconds(1.1);
    for (const engine::Ref<BubbleController>& bubble : floating) EXPECT_FALSE(bubble) << "faded out and gone";
    EXPECT_NEAR(view->background()->image()->color.a, 0.0f, 1e-4f);
    EXPECT_TRUE(links.opened().empty());
}

TEST_F(BubbleCPViewTest, TheBackKeyPathClosesFloatingBubblesLikeTheBackground) {
    Open(2);
    Seconds(1.1);
    input.Tap(ScreenOf(Bubble(0)));
    ASSERT_TRUE(manager->ExistAdsShown());
    manager->CloseAdShown();
    EXPECT_TRUE(view->activeBubbles().empty());
    // The answer follows the floating bubbles, so an entry that still waits for the dock does not
    // keep it true.
    EXPECT_FALSE(manager->ExistAdsShown());
}

TEST_F(BubbleCPViewTest, TheCloseButtonFadesADockedBubbleAndBringsTheNext) {
    Open(3);
    Seconds(1.1);
    BubbleController* const first = Bubble(0);
    const engine::Ref<BubbleController> kept(first);
    const engine::Transform* const button = first->policyContent()->transform().Find("CloseButton");
    ASSERT_NE(button, nullptr);
    // The button's world position is turned into a screen point, so the tap takes the same path as
    // a finger.
    input.Tap(glm::vec2(view->camera()->WorldToScreenPoint(button->position())));
    EXPECT_FALSE(first->popped());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"com.game0"}));
    // Closing counts as undocking and marks the entry as shown, although this bubble was not
    // thrown.
    EXPECT_EQ(view->numberBubbleUndocked(), 1);
    Seconds(1.1);
    EXPECT_FALSE(kept) << "faded out";
    EXPECT_EQ(Docked()->crossPromotionAd(), ads[1]);
}

TEST_F(BubbleCPViewTest, TheInfoButtonOpensTheManagersPanel) {
    Open(1);
    Seconds(1.1);
    const engine::Transform* const button = Bubble(0)->policyContent()->transform().Find("InfoButton");
    ASSERT_NE(button, nullptr);
    input.Tap(glm::vec2(view->camera()->WorldToScreenPoint(button->position())));
    EXPECT_NE(manager->infoPanel(), nullptr);
    EXPECT_TRUE(Bubble(0)->docked()) << "the bubble stays";
}

// The bubble in the dock still counts as waiting: with two entries the text is 2 while one of them
// is docked. The number drops with the tap itself, so no frames are needed between the tap and the
// check.
TEST_F(BubbleCPViewTest, TheCounterShowsTheGamesStillWaitingAndHidesAtZero) {
    Open(2);
    input.Step();
    ASSERT_NE(view->quantityPopupText(), nullptr);
    EXPECT_EQ(view->quantityPopupText()->text, "2");
    EXPECT_TRUE(view->quantityPopup()->activeSelf());
    EXPECT_EQ(view->quantityPopup()->transform().position(), view->GetDockPositionFinal());
    Seconds(1.1);
    input.Tap(ScreenOf(Bubble(0)));
    EXPECT_EQ(view->quantityPopupText()->text, "1");
    Seconds(2.1);
    input.Tap(ScreenOf(Docked()));
    EXPECT_EQ(view->quantityPopupText()->text, "0");
    EXPECT_FALSE(view->quantityPopup()->activeSelf());
    Seconds(2.1);
    EXPECT_EQ(Docked(), nullptr) << "every entry shown: the dock stays empty";
}

TEST_F(BubbleCPViewTest, WithoutAutoResetAndNothingLeftToShowTheViewClosesAtStart) {
    // Set before Open, which hands the proxy to the manager.
    proxy.ints["cross_promotion_auto_reset"] = 0;
    ads.push_back(Downloaded("com.seen"));
    ads.back()->SetIsShowed(true);
    Open(0);
    input.Step();
    // Open has asserted that the view was made, so it is the first frame that closes it. The
    // manager has to drop its reference too.
    EXPECT_FALSE(view);
    EXPECT_EQ(manager->currentView(), nullptr);
}

TEST_F(BubbleCPViewTest, WithAutoResetShownEntriesComeAgainAndTheModeIsRemote) {
    proxy.ints["cross_promo_mode"] = 2;
    ads.push_back(Downloaded("com.seen"));
    ads.back()->SetIsShowed(true);
    Open(0);
    input.Step();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->bubblesInstances().size(), 1u);
    EXPECT_EQ(Bubble(0)->crossPromotionAd(), ads[0]);
    // The remote mode reaches both the entry and the bubble made from it, which hides its ring.
    EXPECT_EQ(ads[0]->crossPromotionMode(), 2);
    EXPECT_FALSE(Bubble(0)->outsideBubbleImage()->gameObject().activeSelf()) << "mode empty: no ring";
}

// A missing list is not the same as a list with nothing left to show: three frames pass without a
// bubble and without closing the view. The first bubble appears within two frames of the list's
// arrival.
TEST_F(BubbleCPViewTest, AViewStartedBeforeTheListWaitsForIt) {
    engine::GameObject* const made = manager->InstantiateAd(AdType::Bubble);
    ASSERT_NE(made, nullptr);
    view = made->GetComponent<BubbleCPView>();
    input.Step(3);
    EXPECT_TRUE(view->bubblesInstances().empty());
    ads.push_back(Downloaded("com.late"));
    manager->Initialize(ads, proxy);
    input.Step(2);
    ASSERT_EQ(view->bubblesInstances().size(), 1u);
    EXPECT_EQ(Bubble(0)->crossPromotionAd(), ads[0]);
}

}  // namespace
