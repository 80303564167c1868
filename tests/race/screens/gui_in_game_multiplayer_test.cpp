/*
 * Checks the race HUD against three placed runners: name tags, place text, pickup button, orb and
 * rocket warnings, and the popup that ends the race. Tests reach the HUD in two ways, by
 * broadcasting the events it listens to and stepping frames, or by calling its update methods
 * directly so that just-set positions are judged at once. What the HUD sends out is caught by a
 * listener that lives as long as the test's scope. Runners, records and tags share one numbering,
 * with the local player at 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "platform/native/internet_reachability.h"
#include "race/screens/gui_error_host_disconnected.h"
#include "race/screens/race_screens_texts.h"
#include "race_hud_fixture.h"

namespace {

using test::RaceHudTest;
using Kind = MultiplayerConsumableType;

// Everything a handler of one event received.
template <class T>
class Heard {
public:
    // Members are initialised before the constructor body runs, so m_callback is already bound to
    // this object when it is registered.
    explicit Heard(const std::uint32_t eventId) : m_eventId(eventId) { Messenger::AddListener(m_eventId, m_callback); }
    // Removal uses the same id and callback as the registration. The callback is bound to this, so
    // the object has to stay at one address while it listens and must not be copied or moved.
    ~Heard() { Messenger::RemoveListener(m_eventId, m_callback); }
    const std::vector<T>& values() const { return m_values; }

private:
    void On(T value) { m_values.push_back(std::move(value)); }
    std::uint32_t m_eventId;
    std::vector<T> m_values;
    Callback<T> m_callback = Callback<T>::template Bind<&Heard::On>(this);
};

class GUIInGameMultiplayerTest : public RaceHudTest {
protected:
    // The index is not checked here: it has to be 0 to 2, the same number that Runner and Record
    // take.
    const Hud::SerializeNameIndicator& Tag(const Hud& hud, const int index) const {
        return hud.serializeNameIndicators()[static_cast<std::size_t>(index)];
    }
    // An unset reference counts as not shown. Only the object's own flag is read, so a hidden
    // parent would not make this false.
    static bool Shown(const engine::Ref<engine::ui::RectTransform>& rect) {
        return rect && rect->gameObject().activeSelf();
    }
    // The path starts below the HUD's root. The result is null when no HUD is on top or when the
    // path leads nowhere.
    engine::GameObject* Child(const std::string& path) const {
        const Hud* const hud = TopScreen<Hud>();
        engine::Transform* const found = hud ? hud->transform().Find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    // The local runner at z 10 with the camera six units behind and three up, looking ahead.
    void Line(const glm::vec3& second, const glm::vec3& third) const {
        Place(0, {0.0f, 0.0f, 10.0f});
        Place(1, second);
        Place(2, third);
    }
};

TEST_F(GUIInGameMultiplayerTest, StartsWithATagPerRunnerTheFiveIconsAndNoPickupReady) {
    Hud* const hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->numberCharacters(), 3);
    ASSERT_EQ(hud->serializeNameIndicators().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Tag(*hud, i).isActive()) << i;
        EXPECT_EQ(Tag(*hud, i).zorvikCharacter.Get(), Runner(i)) << i;
        EXPECT_EQ(Tag(*hud, i).nameText->text, Record(i)->playerName()) << i;
    }
    ASSERT_EQ(hud->pickupsIcons().size(), 5u);
    EXPECT_EQ(hud->pickupsIcons()[0].type, Kind::Mine);
    EXPECT_EQ(hud->pickupsIcons()[4].type, Kind::UltimateOrb);
    EXPECT_EQ(hud->GetPickupSprite(Kind::Bazooka), "UI/Race/Bazooka");
    EXPECT_EQ(hud->GetPickupSprite(Kind::None), "");
    EXPECT_FALSE(hud->buttonPickupAvailable());
    // The reference canvas has the screen's shape at the canvas's height.
    EXPECT_GT(hud->canvasHeight(), 0.0f);
    // The width follows from 1280 by 720: a canvas 720 high would be 1280 wide, one 360 high would
    // be 640 wide.
    EXPECT_FLOAT_EQ(hud->fixedScreenWitdh(), hud->canvasHeight() * 1280.0f / 720.0f);
}

TEST_F(GUIInGameMultiplayerTest, PlaceTextFollowsTheLocalRecord) {
    Hud* const hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    const auto* const text = Child("Place/Text")->GetComponent<engine::ui::MeshText>();
    // Positions count from 0 and the text from 1, so position 2 reads #3. The order 0, 2, 1 makes
    // the text change both up and down.
    const struct {
        std::uint8_t position;
        const char* shown;
    } cases[] = {{0, "#1"}, {2, "#3"}, {1, "#2"}};
    for (const auto& c : cases) {
        session->localPlayerInfo()->SetPlayerPosition(c.position);
        Frames(1);
        EXPECT_EQ(text->text, c.shown);
    }
}

TEST_F(GUIInGameMultiplayerTest, NameTagsAreNearFarOrHiddenByDistanceScreenEdgeAndSide) {
    Hud* const hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // A rival four units ahead in the middle lane, another 25 ahead.
    Line({0.0f, 0.0f, 14.0f}, {0.0f, 0.0f, 35.0f});
    // Called directly, so no frame passes between placing the runners and checking their tags.
    hud->UpdateNameIndicators();
    EXPECT_TRUE(Shown(Tag(*hud, 1).rectIndicatorPosition));
    EXPECT_FALSE(Shown(Tag(*hud, 1).rectShotIndicatorPosition));
    // The scales expected in this test fit 1 minus 0.05 for each unit of distance, held at 0.6 or
    // above: distance 0 gives 1.0, distance 4 gives 0.8, and distance 10 would give 0.5 but is
    // raised to 0.6.
    EXPECT_NEAR(Tag(*hud, 1).rectIndicatorPosition->transform().localScale().x, 0.8f, 1e-4f);
    EXPECT_FALSE(Shown(Tag(*hud, 2).rectIndicatorPosition));
    EXPECT_TRUE(Shown(Tag(*hud, 2).rectShotIndicatorPosition));
    // The local runner's own tag counts as a runner at distance 0.
    EXPECT_TRUE(Shown(Tag(*hud, 0).rectIndicatorPosition));
    EXPECT_NEAR(Tag(*hud, 0).rectIndicatorPosition->transform().localScale().x, 1.0f, 1e-4f);
    // The near tag stands where its runner's head lands on the canvas.
    const glm::vec3 pixel = engine::Camera::main()->WorldToScreenPoint({0.0f, 2.0f, 14.0f});
    const glm::vec2 anchored = Tag(*hud, 1).rectIndicatorPosition->anchoredPosition();
    // Pixels become canvas units by their share of the screen: pixel 640 of 1280 lands at half the
    // canvas width. The height is converted the same way from 720.
    EXPECT_NEAR(anchored.x, pixel.x / 1280.0f * hud->fixedScreenWitdh(), 0.5f);
    EXPECT_NEAR(anchored.y, pixel.y / 720.0f * hud->canvasHeight(), 0.5f);

    // Ten units ahead: the floor scale. Far to the side: the far tag though it is close.
    Place(1, {0.0f, 0.0f, 20.0f});
    // Only 2 units ahead of the local runner but 16 to the side, so distance alone would have
    // chosen the near tag.
    Place(2, {-16.0f, 0.0f, 12.0f});
    hud->UpdateNameIndicators();
    EXPECT_NEAR(Tag(*hud, 1).rectIndicatorPosition->transform().localScale().x, 0.6f, 1e-4f);
    EXPECT_TRUE(Shown(Tag(*hud, 2).rectShotIndicatorPosition));
    EXPECT_FALSE(Shown(Tag(*hud, 2).rectIndicatorPosition));
    // A runner behind has no tag.
    Place(1, {0.0f, 0.0f, 8.0f});
    hud->UpdateNameIndicators();
    EXPECT_FALSE(Shown(Tag(*hud, 1).rectIndicatorPosition));
    EXPECT_FALSE(Shown(Tag(*hud, 1).rectShotIndicatorPosition));
    EXPECT_TRUE(Tag(*hud, 1).isActive()) << "hidden, still tracked";
}

TEST_F(GUIInGameMultiplayerTest, LostReachabilityOpensTheConnectionPopupOnceEvenWhenAPauseFollows) {
    // Listening starts before the HUD opens, so an event sent during the opening would be counted
    // too.
    Heard<std::string> disconnected(MultiplayerEvents::GameRulesEvents::PlayerDisconnected);
    Hud* const hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    Frames(90);
    EXPECT_FALSE(manager->Contains(UI::ConstGUI::error)) << "reachable: nothing";
    // The loss is not expected to show on the very next frame; the HUD gets 70 frames to notice it
    // and open the popup.
    platform::InternetReachability::Current().SetReachable(false);
    Frames(70);
    ASSERT_TRUE(manager->Contains(UI::ConstGUI::error));
    EXPECT_NE(TopPage<ZK::UI::GUIErrorHostDisconnected>(), nullptr) << "page 1, the connection error";
    // A second reason to end the race arrives while the popup is already up. The count of one
    // event below shows that it is not reported again.
    world->SendApplicationPause(true);
    Frames(70);
    world->SendApplicationPause(false);
    Frames(10);
    ASSERT_EQ(disconnected.values().size(), 1u);
    EXPECT_EQ(disconnected.values()[0], "Error: Party Offline Lost Focus");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the popup was told to stop the game";
}

TEST_F(GUIInGameMultiplayerTest, GoingToTheBackgroundEndsTheRaceWithThePopup) {
    Heard<std::string> disconnected(MultiplayerEvents::GameRulesEvents::PlayerDisconnected);
    ASSERT_NE(OpenHud(), nullptr);
    // A resume with no pause before it comes first, so that an event counted later can only stem
    // from the pause itself.
    world->SendApplicationPause(false);
    Frames(2);
    EXPECT_TRUE(disconnected.values().empty()) << "resuming does nothing";
    world->SendApplicationPause(true);
    Frames(30);
    EXPECT_TRUE(manager->Contains(UI::ConstGUI::error));
    EXPECT_EQ(disconnected.values().size(), 1u);
}

TEST_F(GUIInGameMultiplayerTest, ARivalLeavingHidesOnlyItsTagsAndTheLocalPlayerLeavingOpensThePopup) {
    Hud* const hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    // Both rivals stand ahead, by 4 and 6 units, so their tags have reason to show before one of
    // them leaves.
    Line({0.0f, 0.0f, 14.0f}, {0.0f, 0.0f, 16.0f});
    hud->UpdateNameIndicators();
    session->OnPlayerDisconnected(Record(2)->id());
    Frames(2);
    EXPECT_FALSE(Tag(*hud, 2).isActive());
    EXPECT_FALSE(Shown(Tag(*hud, 2).rectIndicatorPosition));
    EXPECT_FALSE(Shown(Tag(*hud, 2).rectShotIndicatorPosition));
    EXPECT_TRUE(Tag(*hud, 1).isActive());
    EXPECT_FALSE(manager->Contains(UI::ConstGUI::error));

    // The local record goes straight to the HUD's handler instead of through the session, which
    // was the rival's way above.
    hud->ZKOnPlayerDisconnected(Record(0));
    Frames(30);
    EXPECT_TRUE(manager->Contains(UI::ConstGUI::error));
}

// Equipping shows the icon after one frame, but the button stays unavailable until the roll is
// over. The test presses once during the roll and twice after it, and only one of the three
// presses may use the pickup.
TEST_F(GUIInGameMultiplayerTest, PickupButtonRollsThenUsesTheHeldPickupOncePerGrab) {
    Heard<std::string> used(MultiplayerEvents::PickupEvents::PickupUsed);
    Hud* const hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    Messenger::Broadcast<MultiplayerConsumableType>(MultiplayerEvents::PickupEvents::PickupEquipped, Kind::Bazooka);
    Frames(1);
    EXPECT_EQ(Child("PickupButton/Icon")->GetComponent<engine::ui::Image>()->sprite, "UI/Race/Bazooka");
    EXPECT_FALSE(hud->buttonPickupAvailable());
    hud->ActivePickupOnClick();
    EXPECT_TRUE(used.values().empty()) << "a press while the roll plays does nothing";
    Frames(90);
    ASSERT_TRUE(hud->buttonPickupAvailable());
    hud->ActivePickupOnClick();
    // The first press has already spent the pickup, so this one finds nothing to use and sends no
    // second event.
    hud->ActivePickupOnClick();
    ASSERT_EQ(used.values().size(), 1u);
    // The event names the user of the pickup by the local client's network id.
    EXPECT_EQ(used.values()[0], std::string(peer->network->localClientId()));
    EXPECT_FALSE(hud->buttonPickupAvailable());
}

TEST_F(GUIInGameMultiplayerTest, HintArrowGoesOnceMoreGrabsThanTheRemoteCountWereMade) {
    const struct {
        int collected;
        bool arrowAfter;
    } cases[] = {{1, true}, {5, true}, {6, false}};
    for (const auto& c : cases) {
        // The count is set to what it was before the grab: with 5 the arrow stays, with 6 it goes.
        // The grab raises the stored count by one in either case.
        Configuration::SetNumberPickupCollected(c.collected);
        Hud* const hud = OpenHud();
        ASSERT_NE(hud, nullptr);
        auto* const arrow = Child("PickupButton/Arrow")->GetComponent<engine::ui::Image>();
        // Switched on by hand so that the case measures only whether the grab turns the arrow off,
        // whatever state it was in after opening.
        arrow->SetEnabled(true);
        hud->ActivePickupButton(Kind::Mine);
        EXPECT_EQ(arrow->enabled(), c.arrowAfter) << c.collected;
        EXPECT_EQ(Configuration::numberPickupCollected(), c.collected + 1);
    }
}

TEST_F(GUIInGameMultiplayerTest, FirstRaceIsRecordedOnceInTheSave) {
    // A value left over from an earlier save would let the check for 1 pass without the HUD
    // writing anything, so the key has to read 0 first.
    ASSERT_EQ(FilePlayerPrefs::GetInt(ZK::UI::RaceScreensTexts::kFirstIngameKey, 0), 0);
    ASSERT_NE(OpenHud(), nullptr);
    EXPECT_EQ(FilePlayerPrefs::GetInt(ZK::UI::RaceScreensTexts::kFirstIngameKey, 0), 1);
    EXPECT_FALSE(FilePlayerPrefs::HasUnsavedChanges()) << "the store is saved at once";
}

TEST_F(GUIInGameMultiplayerTest, OrbAlertShowsBelowThirtyStaysUpAndGoesWhenNoOrbIsBehind) {
    Hud* const hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    Place(0, {0.0f, 0.0f, 100.0f});
    engine::GameObject* const orb = world->CreateGameObject("Orb");
    orb->transform().SetPosition({0.0f, 0.0f, 60.0f});
    Messenger::Broadcast<engine::Transform*>(MultiplayerEvents::GUIEvents::ShowTargetIndicator, &orb->transform());
    engine::GameObject* const alert = Child("TargetIndicator");
    ASSERT_NE(alert, nullptr);
    // The steps build on each other and must keep their order. The distance is 100 minus orbZ, and
    // 68 gives 32, which is too far to raise the alert but not to end one that the step before has
    // raised.
    const struct {
        float orbZ;
        bool shown;
    } steps[] = {
        {60.0f, false},  // 40 behind
        {80.0f, true},   // 20 behind: the alert starts at 20
        {68.0f, true},   // 32 behind: an alert already up stays
        {90.0f, true},   // 10 behind
        {101.0f, false}, // passed the runner
    };
    for (const auto& step : steps) {
        orb->transform().SetPosition({0.0f, 0.0f, step.orbZ});
        // No frame is stepped, so the result depends only on the new position and on the alert
        // state left by the step before.
        hud->UpdateTargetIndicator();
        EXPECT_EQ(alert->activeSelf(), step.shown) << step.orbZ;
        EXPECT_EQ(hud->isTargetActive(), step.shown) << step.orbZ;
    }
    // The distance is the one at which the alert came up, 100 minus 80; the later steps at 32 and
    // 10 did not overwrite it.
    EXPECT_FLOAT_EQ(hud->distanceInitToShowTarget(), 20.0f);

    // The farthest orb behind wins; a destroyed orb leaves the list.
    orb->transform().SetPosition({0.0f, 0.0f, 95.0f});
    engine::GameObject* const second = world->CreateGameObject("Orb2");
    second->transform().SetPosition({0.0f, 0.0f, 75.0f});
    // This orb is handed over by a direct call, the first one came by event, and both are weighed
    // together. They are 5 and 25 behind, so the new alert starts at 25.
    hud->YouAreTarget(&second->transform());
    hud->UpdateTargetIndicator();
    EXPECT_TRUE(alert->activeSelf());
    EXPECT_FLOAT_EQ(hud->distanceInitToShowTarget(), 25.0f);
    world->Destroy(orb);
    world->Destroy(second);
    Frames(1);
    hud->UpdateTargetIndicator();
    EXPECT_FALSE(alert->activeSelf());
}

TEST_F(GUIInGameMultiplayerTest, RocketMarkerFollowsTheRocketUntilItPassesTheCamera) {
    Hud* const hud = OpenHud();
    ASSERT_NE(hud, nullptr);
    Place(0, {0.0f, 0.0f, 10.0f});
    engine::GameObject* const rocket = world->CreateGameObject("Rocket");
    rocket->transform().SetPosition({2.0f, 1.0f, -30.0f});
    // The marker is added behind the existing children, so the old count is also the index of the
    // new one.
    const int before = hud->transform().childCount();
    Messenger::Broadcast<engine::Transform*>(MultiplayerEvents::GUIEvents::ShowWarningIndicator, &rocket->transform());
    Frames(1);
    ASSERT_EQ(hud->transform().childCount(), before + 1);
    const engine::Transform* const marker = hud->transform().GetChild(before);
    const auto* const rect = marker->gameObject().GetComponent<engine::ui::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_TRUE(marker->gameObject().activeSelf());
    // The rocket's x and y are projected at the runner's depth, z 10. At its own z of -30 it lies
    // behind the camera and has no usable place on the screen.
    const glm::vec3 pixel = engine::Camera::main()->WorldToScreenPoint({2.0f, 1.0f, 10.0f});
    EXPECT_NEAR(rect->anchoredPosition().x, pixel.x / 1280.0f * hud->fixedScreenWitdh(), 0.5f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 40.0f) << "its height is the template's";

    rocket->transform().SetPosition({-2.0f, 1.0f, -20.0f});
    Frames(1);
    // The rocket moved from x 2 to x -2, so the marker has to be left of the place computed for x
    // 2.
    EXPECT_LT(rect->anchoredPosition().x, pixel.x / 1280.0f * hud->fixedScreenWitdh());
    rocket->transform().SetPosition({-2.0f, 1.0f, 0.0f});
    Frames(2);
    EXPECT_EQ(hud->transform().childCount(), before) << "past the camera: the marker goes";
}

}  // namespace
