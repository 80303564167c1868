// The offline cross-promotion from the real first scenes: the desktop ad layer's local list of
// promoted games reaches the manager, its images are read from the game's data, and the main
// menu's bubble view shows them; a tap opens the game's store page.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screens/support/game_start_world.h"
#include "services/crosspromotion/bubble_controller.h"
#include "services/crosspromotion/bubble_cp_view.h"
#include "services/crosspromotion/cross_promotion_manager.h"

namespace {

using KxLib::CrossPromotion::AdType;

class StartUpCrossPromotion : public test::GameStartWorld {};

TEST_F(StartUpCrossPromotion, TheMenusBubblesShowTheLocalPromotedGamesWithTheirImages) {
    StartToMain();
    ASSERT_TRUE(UntilMenu(30.0).has_value());
    Steps(120);

    CrossPromotionManager* const manager = CrossPromotionManager::Instance();
    ASSERT_NE(manager, nullptr);
    const std::vector<CrossPromotionManager::AdPtr> ads = manager->GetAdsList(AdType::Bubble);
    ASSERT_EQ(ads.size(), 2u) << "the layer's two games";
    EXPECT_EQ(ads[0]->destinationPackage(), "com.kelvora.qv7");
    EXPECT_EQ(ads[0]->imageFileName(), "qv7.png");
    EXPECT_EQ(ads[1]->destinationPackage(), "com.kelvora.jun");
    EXPECT_EQ(manager->adsDownloaded(), 2) << "both images read from the data folder";
    for (const CrossPromotionManager::AdPtr& ad : ads) {
        ASSERT_NE(ad->image(), nullptr) << ad->imageUrl();
        EXPECT_EQ(ad->image()->texture()->width(), 128) << ad->imageUrl();
    }

    const BubbleCPView* const view = m_world.FindObjectOfType<BubbleCPView>();
    ASSERT_NE(view, nullptr) << "the focused menu's view";
    ASSERT_FALSE(view->bubblesInstances().empty()) << "a docked bubble shows a promoted game";
    const BubbleController* const bubble = view->bubblesInstances().front().Get();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->crossPromotionAd(), ads[0]);

    manager->AdOnClick(ads[1]);
    const std::vector<Line> lines = Lines();
    const std::string page = "Open URL https://play.google.com/store/apps/details?id=com.kelvora.jun";
    EXPECT_TRUE(std::ranges::any_of(lines, [&](const Line& line) { return line.text.find(page) != std::string::npos; }))
        << "the store page of the tapped game";
    for (const Line& line : lines) {
        EXPECT_EQ(line.text.find("-- CrossPromotion --"), std::string::npos) << line.text;
    }
}

}  // namespace
