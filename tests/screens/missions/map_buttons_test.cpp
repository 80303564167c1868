/*
 * Checks the parts of the missions map one by one: friends' pictures at the levels, the scrolling
 * list and the station buttons. The fixture brings the map to rest after its first entry, so each
 * test starts with no popup open and the stations still locked. Tests call the handlers directly,
 * step a number of frames at 60 a second, and read private fields to see the result. Station
 * progress is checked both on the button and in the loaded station data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/rendering/material.h"
#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "gui/screens/const_gui.h"
#include "run/missions/tovo_station.h"
#include "levels_menu_fixture.h"
#include "screens/missions/levels_users_manager_facebook.h"
#include "screens/missions/scroll_move_to_item.h"
#include "services/social/tovo_user_data.h"
#include "support/component_fields.h"

namespace {

using UI::ConstGUI;
using ZK::Facebook::TovoUserData;

// The map after its first entry, level 1's popup closed.
class MapButtonsTest : public test::LevelsMenuWorld {
protected:
    MapButtonsTest() {
        // Without the opening tour the popup comes sooner, which shortens the set-up of every test
        // here.
        SetRemote({{"level_animate_list", "0"}});
        OpenMap();
        RunUntilTop(ConstGUI::selectLevel);
        CloseTop();
    }
    // Pictures made under the slots of level n's friends.
    int Pictures(const int number) const {
        int made = 0;
        // Level numbers start at 1 and the list at 0, so level 3 is entry 2. The count adds up the
        // children of all slots of that level.
        const auto indicator = test::GetField<std::vector<engine::Ref<ZK::UI::LevelIndicatorFB>>>(*Friends(), "m_levelsIndicatorsFB")
            [static_cast<std::size_t>(number - 1)];
        for (const auto& slot : indicator->userFriendsPivot()) made += slot->transform().childCount();
        return made;
    }
    ZK::UI::LevelsUsersManagerFacebook* Friends() const {
        return world.FindObjectOfType<ZK::UI::LevelsUsersManagerFacebook>();
    }
};

TEST_F(MapButtonsTest, FriendsAreGroupedByLevelAndAtMostOnePerSlotIsShown) {
    std::vector<TovoUserData> users;
    // Level 3 gets a, b, d, f and h, level 1 gets c. Levels 0, 99 and -2 have no indicator on the
    // map, and their friends must be passed over without harm to the rest.
    for (const auto& [id, level] : std::vector<std::pair<std::string, int>>{
             {"a", 3}, {"b", 3}, {"c", 1}, {"d", 3}, {"e", 0}, {"f", 3}, {"g", 99}, {"h", 3}, {"i", -2}}) {
        users.emplace_back(id).SetCurrentLevel(level);
    }
    Friends()->OnUserFriendsData(users);
    EXPECT_EQ(Pictures(3), 2) << "five friends, two slots";
    EXPECT_EQ(Pictures(1), 1);
    EXPECT_EQ(Pictures(2), 0);
    Steps(2);
    std::vector<engine::ui::Image*> all;
    world.FindObjectsOfType(all);
    std::vector<engine::ui::Image*> images;
    for (engine::ui::Image* const image : all) {
        // The search returns every image in the world, so the friend pictures are picked out by
        // sprite name: two at level 3 and one at level 1 make three.
        if (image->sprite == "UI/Levels/Friend") images.push_back(image);
    }
    ASSERT_EQ(images.size(), 3u);
    for (const engine::ui::Image* const image : images) EXPECT_FALSE(image->enabled()) << "no picture arrived";
}

TEST_F(MapButtonsTest, AnEmptyFriendListShowsNoPictures) {
    Friends()->OnUserFriendsData({});
    for (int level = 1; level <= 6; ++level) EXPECT_EQ(Pictures(level), 0);
}

TEST(LevelIndicatorFB, SetPictureEnablesTheImageExactlyWithAPicture) {
    engine::World world;
    const engine::World::Scope scope{world};
    auto* const image = world.CreateGameObject("Picture")->AddComponent<engine::ui::Image>();
    ZK::UI::LevelIndicatorFB::SetPicture(image, nullptr);
    EXPECT_FALSE(image->enabled());
    engine::Texture2D texture(4, 4);
    const auto picture = engine::Sprite::Create(&texture, {0, 0, 4, 4}, {0.5f, 0.5f});
    // An image refers to its sprite by name, so the name given here is what the check below finds.
    picture->SetName("Pictures/friend");
    ZK::UI::LevelIndicatorFB::SetPicture(image, picture.get());
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->sprite, "Pictures/friend");
}

TEST_F(MapButtonsTest, ThePositionOfAButtonIsItsHeightLessHalfTheScreen) {
    ZK::UI::ScrollMoveToItem* const scroll = Map()->scrollMoveToItem();
    for (const int index : {0, 3, 7, 11}) {
        const float y = Map()->contentButtons()->transform().GetChild(index)->localPosition().y;
        // 640 is half the screen height. The fraction is cut towards zero, also below it: a height
        // of 100.5 gives -539, not -540.
        EXPECT_FLOAT_EQ(scroll->GetPositionYContent(index), std::trunc(y - 640.0f)) << index;
    }
    // Nine levels and three stations make twelve buttons, so the last index is 11.
    EXPECT_EQ(scroll->indexMinItem(), 0);
    EXPECT_EQ(scroll->indexMaxItem(), 11);
}

TEST_F(MapButtonsTest, TheListScrollsUpToAFarButtonInOneSecondAndNotToANearOne) {
    ZK::UI::ScrollMoveToItem* const scroll = Map()->scrollMoveToItem();
    auto* const view = test::GetField<engine::Ref<engine::ui::ScrollRect>>(*scroll, "m_scrollRect").Get();
    // Movement left over from the opening would shift the position while the test measures it.
    view->StopMovement();
    view->SetVerticalNormalizedPosition(1.0f);
    // The view is at the top end and the target is the lowest button. The routine must end within
    // two frames and leave the position alone, because it scrolls upwards only.
    engine::Coroutine near = scroll->LerpToIndex(7, 0);
    Steps(2);
    EXPECT_FALSE(near.IsRunning());
    EXPECT_NEAR(view->verticalNormalizedPosition(), 1.0f, 1e-4f) << "the first button lies below the view";
    scroll->ResetScrollPosition();
    view->StopMovement();
    engine::Coroutine far = scroll->LerpToIndex(0, 7);
    // Thirty frames are half of the one-second scroll; the forty below run past its end.
    Steps(30);
    const float half = view->verticalNormalizedPosition();
    EXPECT_GT(half, 0.0f);
    Steps(40);
    EXPECT_FALSE(far.IsRunning());
    // Twice the halfway value is the end value only because the scroll starts at 0, which
    // ResetScrollPosition provides.
    EXPECT_NEAR(view->verticalNormalizedPosition(), 2.0f * half, 0.05f) << "linear";
}

TEST_F(MapButtonsTest, AnUnlockedStationFadesItsGreyOutInASecondAndIsThenActive) {
    ZK::UI::ButtonTovoStationSL* const station = Station("T001");
    const auto icon = test::GetField<engine::Ref<engine::ui::Image>>(*station, "m_imageIcon");
    // The grey comes from a material instance of the icon's own. Having none means full colour,
    // which is the state expected after the fade.
    ASSERT_NE(icon->materialInstance, nullptr) << "a locked station is grey";
    EXPECT_FLOAT_EQ(icon->materialInstance->GetFloat("_GrayscaleAmount"), 1.0f);
    station->Unlock();
    EXPECT_TRUE(TovoStation::Load("T001")->unlocked());
    // Unlocked and activated are separate saved states: the first is set at once, the second only
    // when the fade has ended.
    EXPECT_FALSE(TovoStation::Load("T001")->activated());
    const engine::Coroutine fade = station->AnimateUnlock();
    Steps(30);
    ASSERT_NE(icon->materialInstance, nullptr);
    // Halfway through the second the amount has gone from 1.0 to about 0.5.
    EXPECT_NEAR(icon->materialInstance->GetFloat("_GrayscaleAmount"), 0.5f, 0.05f);
    EXPECT_EQ(station->AnimateComplete(), engine::Coroutine()) << "no completion animation";
    Steps(40);
    EXPECT_FALSE(fade.IsRunning());
    EXPECT_EQ(icon->materialInstance, nullptr);
    EXPECT_TRUE(TovoStation::Load("T001")->activated());
    EXPECT_TRUE(test::GetField<engine::Ref<engine::Animation>>(*station, "m_lightingAnimation")->gameObject().activeSelf());
}

TEST_F(MapButtonsTest, AStationOpensItsTicketScreenOnlyUnlockedUnclaimedAndWithInput) {
    ZK::UI::ButtonTovoStationSL* const station = Station("T001");
    // Each step changes one condition: locked, then unlocked without input, then with both, then
    // claimed. Only the third may open the screen.
    station->OnClick();
    Steps(10);
    EXPECT_EQ(Top(), ConstGUI::levelsMenu) << "locked";
    station->Unlock();
    Map()->SetInputActive(false);
    station->OnClick();
    Steps(10);
    EXPECT_EQ(Top(), ConstGUI::levelsMenu) << "no input";
    Map()->SetInputActive(true);
    station->OnClick();
    ASSERT_TRUE(RunUntilTop(ConstGUI::tovoStation, 30));
    EXPECT_TRUE(manager->currentGUI()->GetObjectExtra<UI::Action>("callback", nullptr));
    // The station screen has to be gone before the last click, or the check for the map on top
    // would not show what that click did.
    CloseTop();
    ASSERT_TRUE(TovoStation::Load("T001")->Claim());
    station->OnClick();
    Steps(10);
    EXPECT_EQ(Top(), ConstGUI::levelsMenu) << "claimed, and no part prize";
}

// The second station's prize includes one part of an outfit set, given once.
TEST_F(MapButtonsTest, AClaimedStationWithAPartPrizeGivesThePartAndOpensTheEquipPage) {
    ZK::UI::ButtonTovoStationSL* const station = Station("T002");
    ASSERT_TRUE(station->ConstainSetPartPrize());
    station->Unlock();
    // The button's own station object is used, so the claim and the part read below belong to the
    // same instance the click works on.
    TovoStation* const live = station->tovoStation();
    ASSERT_TRUE(live->Claim());
    SetPartPrize* const part = live->setPartPrize();
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->product(), nullptr);
    // Claiming the ticket does not hand over the part: its stock is still 0 here and becomes 1
    // through the click.
    EXPECT_FLOAT_EQ(part->product()->stock(), 0.0f);
    station->OnClick();
    ASSERT_TRUE(RunUntilTop(ConstGUI::sets, 30));
    EXPECT_EQ(manager->currentGUI()->GetIntExtra("index", -1), ConstGUI::Sets::showGuiToEquip);
    EXPECT_TRUE(part->isClaimed());
    EXPECT_FLOAT_EQ(part->product()->stock(), 1.0f);
    // The gift is recorded under a key with the station's id, apart from the ticket claim.
    EXPECT_EQ(FilePlayerPrefs::GetInt("setpartprize_T002_claimed", 0), 1);
}

}  // namespace
