/*
 * Plays a banner of downloaded cross-promotion ads through rotation, taps and closing, with game
 * time and real time moved separately. Prepare downloads three ads, gives the manager a banner
 * template and instantiates it; the view then changes its ad whenever the refresh period of game
 * time is over. A tap is handled a real second later: it opens the page of the ad on show and
 * moves on to the next.
 */
#include "services/crosspromotion/banner_cp_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/raw_image.h"
#include "support/component_fields.h"
#include "cross_promotion_fixture.h"

namespace {

using KxLib::CrossPromotion::AdType;
using test::SetField;

class BannerCPViewTest : public test::CrossPromotionFixture {
protected:
    // Three downloaded banner entries, a banner template with a picture and a tap area.
    void Prepare(const int refreshRate, const int autoReset) {
        // The rate is in seconds of game time, and -1 turns timed changes off. With autoReset at 1
        // the list starts over after its last ad; at 0 the banner closes instead.
        proxy.ints["cross_promotion_refresh_rate_banner"] = refreshRate;
        proxy.ints["cross_promotion_auto_reset"] = autoReset;
        ads = {Ad(AdType::Banner, "/img/3_1_a.png", "com.a"), Ad(AdType::Banner, "/img/3_1_b.png", "com.b"),
               Ad(AdType::Banner, "/img/3_1_c.png", "com.c")};
        manager->Initialize(ads, proxy);
        // Waiting for all three pictures keeps the rotation from depending on which download ends
        // first.
        ASSERT_TRUE(StepUntil([this] { return manager->adsDownloaded() == 3; }));
        Settle();
        engine::GameObject* const root = world.CreateTemplateObject("Banner");
        engine::GameObject* const picture = world.CreateTemplateObject("Picture");
        engine::GameObject* const tap = world.CreateTemplateObject("Tap");
        picture->transform().SetParent(&root->transform());
        tap->transform().SetParent(&root->transform());
        auto* const view = root->AddComponent<BannerCPView>();
        // The fields are set on the template, so they have to be complete before InstantiateAd
        // makes the banner that the tests hold.
        SetField(*view, "m_AdType", AdType::Banner);
        SetField(*view, "m_CheckManualInput", true);
        SetField(*view, "m_Image", engine::Ref<engine::ui::RawImage>(picture->AddComponent<engine::ui::RawImage>()));
        SetField(*view, "m_button", engine::Ref<engine::ui::Button>(tap->AddComponent<engine::ui::Button>()));
        SetField(*manager, "m_aCPViews", std::vector<engine::Ref<engine::GameObject>>{root});
        banner = manager->InstantiateAd(AdType::Banner)->GetComponent<BannerCPView>();
    }

    std::string Shown() const {
        // Looked up through the Ref on each call because the banner can destroy itself; "none"
        // covers both a banner that is gone and one without an ad.
        const BannerCPView* const view = banner.Get();
        return view && view->crossPromotionAd() ? view->crossPromotionAd()->destinationPackage() : std::string("none");
    }
    // Game time passes in frames of 0.1 s.
    void Run(const double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not
        // lose one.
        for (int frame = 0; frame < static_cast<int>(seconds * 10.0 + 0.5); ++frame) world.Step(0.1);
    }

    std::vector<AdPtr> ads;
    engine::Ref<BannerCPView> banner;
};

TEST_F(BannerCPViewTest, RotatesInListOrderAndStartsAgainWithAutoReset) {
    Prepare(5, 1);
    Run(0.5);
    EXPECT_TRUE(banner->isActive());
    EXPECT_EQ(Shown(), "com.a");
    EXPECT_TRUE(banner->image()->gameObject().activeSelf());
    EXPECT_EQ(banner->image()->texture2D.Get(), ads[0]->image()->texture());
    // Sampled halfway between changes: each wait starts on the frame the last one ended, so the
    // changes drift by up to a frame each.
    Run(2.5);
    std::vector<std::string> seen;
    // Samples fall at about 8, 13, 18 and 23 s, while the changes are due near 5, 10, 15 and 20 s.
    for (int change = 0; change < 4; ++change) {
        Run(5.0);
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"com.b", "com.c", "com.a", "com.b"}));
}

TEST_F(BannerCPViewTest, WithoutAutoResetItClosesWhenTheThirdWasShownAndTheNextChangeIsDue) {
    Prepare(5, 0);
    int closed = 0;
    banner->adClosed.Add(Callback<>::Bind(&closed, [&closed] { ++closed; }));
    // Changes near 5 and 10 s have brought up the third ad. The next run passes 15 s, where the
    // list has ended, so the banner closes and its Ref turns empty.
    Run(12.5);
    EXPECT_EQ(Shown(), "com.c");
    EXPECT_EQ(closed, 0);
    Run(5.0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(banner);
}

TEST_F(BannerCPViewTest, AtMinusOneItChangesOnlyAfterATapHandledOneRealSecondLater) {
    Prepare(-1, 1);
    Run(30.0);
    EXPECT_EQ(Shown(), "com.a");
    banner->button()->onClick.Invoke();
    world.Step(0.1);
    EXPECT_TRUE(links.opened().empty()) << "the tap waits a real second";
    // Moves the real clock without running a frame, so one more step is needed before the view can
    // act on the tap.
    world.AdvanceRealtime(1.0);
    world.Step(0.1);
    ASSERT_EQ(links.opened().size(), 1u);
    EXPECT_EQ(links.opened()[0], ads[0]->url());
    EXPECT_EQ(Shown(), "com.b");
}

TEST_F(BannerCPViewTest, ATapAfterSeveralRotationsOpensOnePageAndPostponesTheNextChange) {
    Prepare(5, 1);
    int clicks = 0;
    manager->onAdClicked.Add(Callback<AdPtr>::Bind(&clicks, [&clicks](const AdPtr&) { ++clicks; }));
    // Ends about 2.5 s into the fourth showing. If a rotation added another listener to the
    // button, the one tap below would count several times.
    Run(17.5);  // a, b, c, a
    EXPECT_EQ(Shown(), "com.a");
    banner->button()->onClick.Invoke();
    world.AdvanceRealtime(1.0);
    world.Step(0.1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(links.opened().size(), 1u);
    EXPECT_EQ(Shown(), "com.b") << "a tap replaces at once";
    // The tap fell near 17.6 s, so the old change was due near 20 s and the new one near 22.6 s.
    // This run ends at about 22.1 s and the next at about 23.1 s, one on each side of it.
    Run(4.5);
    EXPECT_EQ(Shown(), "com.b") << "the old period would have changed it by now";
    Run(1.0);
    EXPECT_EQ(Shown(), "com.c");
}

TEST_F(BannerCPViewTest, SetCustomMovesPictureAndTapAreaKeepingWhatWasShown) {
    Prepare(-1, 1);
    Run(0.2);
    engine::GameObject* const picture = world.CreateGameObject("OtherPicture");
    engine::GameObject* const tap = world.CreateGameObject("OtherTap");
    // Both replacements start inactive, so SetCustom itself has to switch them on.
    picture->SetActive(false);
    tap->SetActive(false);
    auto* const image = picture->AddComponent<engine::ui::RawImage>();
    auto* const button = tap->AddComponent<engine::ui::Button>();
    // Fetched now because banner->button() gives the new button after SetCustom; the old one is
    // only deactivated, so it can still be pressed below.
    engine::ui::Button* const old = banner->button();
    banner->SetCustom(image, button);
    EXPECT_FALSE(old->gameObject().activeSelf());
    EXPECT_TRUE(picture->activeSelf());
    EXPECT_TRUE(tap->activeSelf());
    EXPECT_EQ(image->texture2D.Get(), ads[0]->image()->texture());
    old->onClick.Invoke();
    button->onClick.Invoke();
    world.AdvanceRealtime(1.0);
    world.Step(0.1);
    EXPECT_EQ(links.opened().size(), 1u) << "only the new tap area listens";
}

}  // namespace
