/*
 * Feeds the friend indicator of a run with friends and distances and checks which friend is shown,
 * what distance is left and which clip plays. Friends are kept in ascending score order. One
 * distance update chooses the next friend ahead, later ones count the distance down, and the
 * update that gets to the score starts a reaching clip and clears the choice, so the following
 * friend waits for another update. The fixture builds the two markers by hand and fills the
 * controller's fields by name.
 */
#include "screens/friends/user_friend_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/sprite.h"
#include "engine/ui/mesh_text.h"
#include "screens/register_types.h"
#include "support/component_fields.h"

namespace {

using ZK::Facebook::TovoUserData;
using ZK::UI::UserFriendController;
using ZK::UI::UserFriendEndlees;

TovoUserData Friend(const std::string& id, const int highScore) {
    TovoUserData user(id);
    user.SetHighScore(highScore);
    return user;
}

// The widget with its two markers and the three clips, in a headless world.
class UserFriendControllerTest : public ::testing::Test {
protected:
    UserFriendControllerTest() {
        RegisterGameTypes();
        engine::GameObject* const root = world.CreateGameObject("Friends");
        animation = root->AddComponent<engine::Animation>();
        for (const char* name : {"ShowFriendToReach", "ReachingFriend", "ReachingFriendComplete"}) {
            // Ten seconds long and without curves: the clips move nothing, and no test steps that
            // far, so a clip counts as playing until Stop() is called.
            clips.push_back(std::make_unique<engine::AnimationClip>(name, 10.0f, std::vector<engine::ClipCurve>{}));
            animation->AddClip(clips.back().get(), name);
        }
        toReach = Marker(*root, "ToReach", toReachText);
        reaching = Marker(*root, "Reaching", reachingText);
        controller = root->AddComponent<UserFriendController>();
        // Fields are reached by their names as strings, so a rename in the controller has to be
        // repeated here.
        test::SetField(*controller, "m_userFriendEndless", engine::Ref<UserFriendEndlees>(toReach));
        test::SetField(*controller, "m_userFriendReaching", engine::Ref<UserFriendEndlees>(reaching));
        test::SetField(*controller, "m_animation", engine::Ref<engine::Animation>(animation));
        // One step lets the controller start, which hides both markers; the first test relies on
        // it.
        world.Step(1.0 / 60.0);
    }

    UserFriendEndlees* Marker(engine::GameObject& parent, const std::string& name, engine::ui::MeshText*& text) {
        engine::GameObject* const object = world.CreateGameObject(name);
        object->transform().SetParent(&parent.transform(), false);
        text = object->AddComponent<engine::ui::MeshText>();
        auto* const marker = object->AddComponent<UserFriendEndlees>();
        test::SetField(*marker, "m_distanceText", engine::Ref<engine::ui::MeshText>(text));
        return marker;
    }
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        for (const char* name : {"ShowFriendToReach", "ReachingFriend", "ReachingFriendComplete"}) {
            if (animation->IsPlaying(name)) names.emplace_back(name);
        }
        return names;
    }
    std::string CurrentId() const {
        const TovoUserData* const user = controller->currentUserToReach();
        return user ? user->userId() : "<none>";
    }
    void Stop() const { animation->Stop(); }

    engine::World world;
    engine::World::Scope scope{world};
    // Owns the clips, since the animation is handed bare pointers. Holding them through unique_ptr
    // keeps those pointers valid when the vector grows.
    std::vector<std::unique_ptr<engine::AnimationClip>> clips;
    engine::Animation* animation = nullptr;
    engine::ui::MeshText* toReachText = nullptr;
    engine::ui::MeshText* reachingText = nullptr;
    UserFriendEndlees* toReach = nullptr;
    UserFriendEndlees* reaching = nullptr;
    UserFriendController* controller = nullptr;
};

TEST_F(UserFriendControllerTest, StartsWithBothMarkersHiddenAndSignedOutNeverAsks) {
    EXPECT_FALSE(toReach->gameObject().activeSelf());
    EXPECT_FALSE(reaching->gameObject().activeSelf());
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 60.0);
    EXPECT_TRUE(controller->friends().empty());
    EXPECT_TRUE(Playing().empty());
}

TEST_F(UserFriendControllerTest, FriendsAreSortedAscendingKeepingTheOrderOfEqualScores) {
    // Both b and d have 120 and must come out in the order they went in, which a plain std::sort
    // would not promise.
    controller->OnFriendsData({Friend("a", 500), Friend("b", 120), Friend("c", 800), Friend("d", 120)});
    std::vector<std::string> ids;
    for (const TovoUserData& user : controller->friends()) ids.push_back(user.userId());
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "d", "a", "c"}));
}

TEST_F(UserFriendControllerTest, FriendsAreReachedInScoreOrderUpToTheLast) {
    controller->OnFriendsData({Friend("five", 500), Friend("one", 120), Friend("eight", 800)});
    // The label shows score minus distance: 120 - 10 = 110.
    controller->OnDistanceUpdated(10.0f);
    EXPECT_EQ(CurrentId(), "one");
    EXPECT_EQ(toReachText->text, "110");
    EXPECT_EQ(Playing(), std::vector<std::string>{"ShowFriendToReach"});

    controller->OnDistanceUpdated(119.5f);
    EXPECT_EQ(toReachText->text, "0") << "0.5 still missing, truncated";
    EXPECT_EQ(CurrentId(), "one");

    // Time does not advance in this test, so the old clip is stopped by hand; Playing() then names
    // just what the next update started.
    Stop();
    // Matching the score exactly is enough to reach a friend. This update leaves no current
    // friend; the next one, at 121, chooses "five" and shows 500 - 121 = 379.
    controller->OnDistanceUpdated(120.0f);
    EXPECT_EQ(Playing(), std::vector<std::string>{"ReachingFriend"});
    EXPECT_EQ(reachingText->text, "0");
    EXPECT_EQ(CurrentId(), "<none>");

    Stop();
    controller->OnDistanceUpdated(121.0f);
    EXPECT_EQ(CurrentId(), "five");
    EXPECT_EQ(toReachText->text, "379");
    EXPECT_TRUE(Playing().empty()) << "the show clip plays for the first friend only";

    controller->OnDistanceUpdated(600.0f);
    EXPECT_EQ(Playing(), std::vector<std::string>{"ReachingFriend"});
    Stop();
    controller->OnDistanceUpdated(700.0f);
    EXPECT_EQ(CurrentId(), "eight");
    // The last friend gets a different clip, and after it no update finds anyone ahead.
    controller->OnDistanceUpdated(801.0f);
    EXPECT_EQ(Playing(), std::vector<std::string>{"ReachingFriendComplete"});
    EXPECT_EQ(CurrentId(), "<none>");
    Stop();
    controller->OnDistanceUpdated(900.0f);
    EXPECT_EQ(CurrentId(), "<none>") << "nobody left to reach";
    EXPECT_TRUE(Playing().empty());
}

TEST_F(UserFriendControllerTest, AFriendWhoseScoreEqualsTheDistanceIsNotChosen) {
    controller->OnFriendsData({Friend("same", 300), Friend("next", 400)});
    // A friend must be strictly ahead to be chosen: 300 is not above 300, so the label counts
    // towards "next", 400 - 300 = 100.
    controller->OnDistanceUpdated(300.0f);
    EXPECT_EQ(CurrentId(), "next");
    EXPECT_EQ(toReachText->text, "100");
}

TEST_F(UserFriendControllerTest, NothingHappensWithoutFriendsOrWithNoneAhead) {
    controller->OnDistanceUpdated(50.0f);
    EXPECT_EQ(CurrentId(), "<none>");
    // The list is filled this time, but its one score of 20 already lies behind the distance of
    // 50.
    controller->OnFriendsData({Friend("low", 20)});
    controller->OnDistanceUpdated(50.0f);
    EXPECT_EQ(CurrentId(), "<none>");
    EXPECT_TRUE(Playing().empty());
}

TEST_F(UserFriendControllerTest, TheReachingMarkerTakesThePictureOfTheFriendReached) {
    engine::Texture2D texture(8, 8);
    const std::unique_ptr<engine::Sprite> picture =
        engine::Sprite::Create(&texture, engine::Rect{0.0f, 0.0f, 8.0f, 8.0f}, engine::Vector2{0.5f, 0.5f});
    controller->OnFriendsData({Friend("one", 100)});
    controller->OnDistanceUpdated(1.0f);
    // The picture is set on the marker of the friend ahead; reaching that friend must carry the
    // same sprite pointer over to the other marker.
    toReach->SetPicture(picture.get());
    controller->OnDistanceUpdated(100.0f);
    EXPECT_EQ(reaching->GetSprite(), picture.get());
}

TEST_F(UserFriendControllerTest, EnabledAgainReplaysTheShowOnlyWhileAFriendIsShown) {
    controller->OnFriendsData({Friend("one", 100)});
    controller->gameObject().SetActive(false);
    controller->gameObject().SetActive(true);
    EXPECT_TRUE(Playing().empty());
    controller->OnDistanceUpdated(1.0f);
    // Cleared so that the clip found at the end can come from the enabling alone.
    Stop();
    controller->gameObject().SetActive(false);
    controller->gameObject().SetActive(true);
    EXPECT_EQ(Playing(), std::vector<std::string>{"ShowFriendToReach"});
}

}  // namespace
