/*
 * Runs the cross-promotion manager through its whole cycle against a local server: image download
 * and retry, handing out ads, choosing and opening views, the back key, and clicks. Initialize
 * starts the downloads, and their completions are taken only while the world steps, so a test must
 * step before it looks at a result. GetNextAd answers at once when it can and otherwise leaves one
 * pending request for a later download. The view tests add templates first, then initialize, then
 * call InstantiateAd, which allows a single current view at a time.
 */
#include "services/crosspromotion/cross_promotion_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "services/crosspromotion/acp_view.h"
#include "support/component_fields.h"
#include "cross_promotion_fixture.h"
#include "support/log_capture.h"

namespace {

using KxLib::CrossPromotion::AdType;
using test::SetField;

// Adds two helpers to the shared fixture: a callback that collects the ads handed out, and view
// templates made in code, so that these tests need no prefab.
class CrossPromotionManagerTest : public test::CrossPromotionFixture {
protected:
    // Records what it is handed.
    CrossPromotionManager::OnGetNextAd Into(std::vector<AdPtr>& got) {
        // The vector is captured by reference and a pending request may be answered frames later,
        // so it must stay alive until the manager has dropped the callback.
        return [&got](const AdPtr& ad) { got.push_back(ad); };
    }

    // A template whose view has the kind; the manager's first template list entry.
    engine::GameObject* ViewTemplate(const AdType kind) {
        engine::GameObject* const root = world.CreateTemplateObject("View");
        ACPView* const view = root->AddComponent<ACPView>();
        // Fields are addressed by their names as text, so a renamed member of the view or the
        // manager has to be renamed here too.
        SetField(*view, "m_AdType", kind);
        SetField(*view, "m_CheckManualInput", true);
        templates.emplace_back(root);
        // The whole list is written again on each call; calling this for Banner and then
        // Interstitial leaves the manager with both templates.
        SetField(*manager, "m_aCPViews", templates);
        return root;
    }

    std::vector<engine::Ref<engine::GameObject>> templates;
};

TEST_F(CrossPromotionManagerTest, DownloadsEveryImageAndCountsTheAvailableOnes) {
    const std::vector<AdPtr> ads{Ad(AdType::Bubble, "/img/4_2_a.png"), Ad(AdType::Bubble, "/bad/b.png"),
                                 Ad(AdType::Bubble, "/img/2_6_c.png")};
    proxy.ints["cross_promotion_number_insterstitial_to_show"] = 3;
    manager->Initialize(ads, proxy);
    EXPECT_TRUE(manager->isInitialized());
    // Waits only for the two good images. The Settle that follows gives the undecodable one its
    // time as well, so that the count of 2 is final and not just early.
    ASSERT_TRUE(StepUntil([&] { return ads[0]->isAvailable() && ads[2]->isAvailable(); }));
    Settle();
    EXPECT_EQ(manager->adsDownloaded(), 2);
    EXPECT_FALSE(ads[1]->isAvailable()) << "an undecodable image leaves the entry unavailable";
    ASSERT_NE(ads[0]->image(), nullptr);
    EXPECT_EQ(ads[0]->image()->texture()->width(), 4);
    // The sprite covers the full texture, so the 4 by 2 picture gives a rect 2 high, with the
    // pivot in the middle.
    EXPECT_EQ(ads[0]->image()->rect().height, 2.0f);
    EXPECT_EQ(ads[0]->image()->pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(manager->GetAdsListAvailable(AdType::Bubble).size(), 2u);
    // The entry that failed to decode still counts as not downloaded, although no more requests
    // for it are expected to succeed.
    EXPECT_TRUE(manager->HasAdNotDownloaded(AdType::Bubble));
}

// The good image completes while the missing one has already failed; that completion must not
// trigger another try straight away, or one broken link would be requested again with each
// finished download.
TEST_F(CrossPromotionManagerTest, AFailingImageIsRequestedOnceAtATimeAndRetriedAFewTimesApart) {
    const std::vector<AdPtr> ads{Ad(AdType::Banner, "/img/1_1_a.png"), Ad(AdType::Banner, "/missing/b.png")};
    manager->Initialize(ads, proxy);
    Settle();
    EXPECT_EQ(RequestsOf("/missing/b.png"), 1) << "the other completion does not start it again at once";
    EXPECT_EQ(RequestsOf("/img/1_1_a.png"), 1);
    for (int retry = 0; retry < 6; ++retry) {
        // Settle steps frames of zero length, so the retry delay passes only through this call.
        // Each round allows one more try, and the six rounds must outnumber the retries for the
        // cap to show; raising kMaxDownloadRetries above six needs a longer loop.
        world.AdvanceRealtime(CrossPromotionManager::kRetryDelaySeconds);
        Settle();
    }
    EXPECT_EQ(RequestsOf("/missing/b.png"), 1 + CrossPromotionManager::kMaxDownloadRetries);
    EXPECT_EQ(RequestsOf("/img/1_1_a.png"), 1);
}

TEST_F(CrossPromotionManagerTest, OnlyWebAddressesAreFetched) {
    // The store link plays no part here; the file address of the image is what must be turned
    // down. Completion is still announced, so whoever waits for it is not left hanging.
    const AdPtr local = std::make_shared<CrossPromotionAd>("u?id=x", "file:///etc/passwd.png", AdType::Banner, 0);
    int completions = 0;
    manager->onGetNextAd.Add(Callback<AdPtr>::Bind(&completions, [&completions](const AdPtr&) { ++completions; }));
    manager->Initialize({local}, proxy);
    Settle();
    EXPECT_GE(completions, 1) << "the callback runs in every case";
    EXPECT_FALSE(local->isAvailable());
}

TEST_F(CrossPromotionManagerTest, GetNextAdHandsTheFirstAvailableUnshownEntryOrNone) {
    const std::vector<AdPtr> ads{Ad(AdType::Bubble, "/img/1_1_a.png"), Ad(AdType::Bubble, "/img/1_1_b.png"),
                                 Ad(AdType::Bubble, "/img/1_1_c.png"), Ad(AdType::Banner, "/img/1_1_d.png")};
    manager->Initialize(ads, proxy);
    // All four must be in before the first request, because a missing bubble would leave GetNextAd
    // waiting instead of answering with null.
    ASSERT_TRUE(StepUntil([&] { return manager->adsDownloaded() == 4; }));
    ads[0]->SetIsShowed(true);
    std::vector<AdPtr> got;
    // With a marked as shown, b is the first bubble left. Once b and c are marked as well, the
    // next call answers at once with null, as no download remains that could still bring one.
    manager->GetNextAd(AdType::Bubble, Into(got));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], ads[1]);
    ads[1]->SetIsShowed(true);
    ads[2]->SetIsShowed(true);
    manager->GetNextAd(AdType::Bubble, Into(got));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], nullptr) << "all shown, none missing";
    // HasAdAvailable looks for an ad that is downloaded and not yet shown, HasAnyAdAvailable
    // ignores the shown mark. RestartAdShowed clears the marks, which makes the first one true
    // again without a new download.
    EXPECT_FALSE(manager->HasAdAvailable(AdType::Bubble));
    EXPECT_TRUE(manager->HasAnyAdAvailable(AdType::Bubble));
    manager->RestartAdShowed(AdType::Bubble);
    EXPECT_TRUE(manager->HasAdAvailable(AdType::Bubble));
    EXPECT_EQ(manager->GetAdsList(AdType::Banner), std::vector<AdPtr>{ads[3]});
}

TEST_F(CrossPromotionManagerTest, APendingRequestIsReplacedAndAnsweredByTheNextDownloadOfItsKind) {
    // The banner stands first in the list, so its completion could reach the pending request
    // before a bubble does; it must not answer it.
    const std::vector<AdPtr> ads{Ad(AdType::Banner, "/img/1_1_x.png"), Ad(AdType::Bubble, "/img/1_1_a.png"),
                                 Ad(AdType::Bubble, "/img/1_1_b.png")};
    manager->Initialize(ads, proxy);
    // Completions are only taken on a frame: nothing has arrived yet.
    std::vector<AdPtr> first;
    std::vector<AdPtr> second;
    manager->GetNextAd(AdType::Bubble, Into(first));
    // There is one pending slot. This call takes it over, and the first callback is dropped
    // without being told.
    manager->GetNextAd(AdType::Bubble, Into(second));
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
    Settle();
    EXPECT_TRUE(first.empty()) << "a replaced request is never answered";
    ASSERT_EQ(second.size(), 1u) << "answered once";
    EXPECT_EQ(second[0]->adType(), AdType::Bubble);
}

// With nothing else of the kind to offer, the pending request gets the failed entry itself, not
// null. A caller must therefore expect an ad whose image is null.
TEST_F(CrossPromotionManagerTest, APendingRequestTakesAFailedEntryOfItsKind) {
    const std::vector<AdPtr> ads{Ad(AdType::Bubble, "/missing/a.png")};
    manager->Initialize(ads, proxy);
    std::vector<AdPtr> got;
    manager->GetNextAd(AdType::Bubble, Into(got));
    Settle();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], ads[0]);
    EXPECT_EQ(got[0]->image(), nullptr);
}

TEST_F(CrossPromotionManagerTest, InterstitialsArePickedAtRandomAmongAllAndCounted) {
    const std::vector<AdPtr> ads{Ad(AdType::Interstitial, "/img/1_1_a.png"), Ad(AdType::Interstitial, "/missing/b.png"),
                                 Ad(AdType::Interstitial, "/img/1_1_c.png")};
    manager->Initialize(ads, proxy);
    ads[0]->SetIsShowed(true);
    std::vector<AdPtr> got;
    // Sixty draws make the check on all three entries practically certain: with an even draw, the
    // chance that some entry is never picked is about 3 times (2/3)^60, far below one in a
    // billion.
    for (int i = 0; i < 60; ++i) manager->GetNextAd(AdType::Interstitial, Into(got));
    ASSERT_EQ(got.size(), 60u) << "handed at once, downloaded or not";
    const std::set<AdPtr> picked(got.begin(), got.end());
    EXPECT_EQ(picked.size(), 3u) << "shown and missing entries are picked too";
    // Sixty handed out: the interstitial allowance is long spent.
    proxy.lastInterstitialShown = false;
    Settle();
    // An interstitial image has arrived and the ad network's own was missed, so the spent
    // allowance is the only reason left for the answer to fall back to the banner.
    EXPECT_EQ(manager->GetAdTypeToShow(), AdType::Banner);
}

// The first row meets all three conditions; each later row breaks exactly one of them, so each
// condition is shown to be needed on its own. Bubble is the kind set as the fallback.
TEST_F(CrossPromotionManagerTest, TheViewKindIsAnInterstitialOnlyInPlaceOfAMissingAdNetworkOne) {
    const struct {
        const char* name;
        int allowed;
        bool downloaded;
        bool lastShown;
        AdType expected;
    } cases[] = {
        {"all three hold", 1, true, false, AdType::Interstitial},
        {"the ad network showed its own", 1, true, true, AdType::Bubble},
        {"no interstitial image", 1, false, false, AdType::Bubble},
        {"none allowed", 0, true, false, AdType::Bubble},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh manager for each case.
        world.DestroyImmediate(&manager->gameObject());
        // The old manager has to be gone before this one is created, because a second manager
        // removes itself while the first exists. A new one also starts with no interstitial handed
        // out.
        CrossPromotionManager* const fresh = world.CreateGameObject("Fresh")->AddComponent<CrossPromotionManager>();
        // The fixture's pointer must follow, since the next round destroys the manager through it.
        manager = fresh;
        fresh->SetAdType(AdType::Bubble);
        proxy.ints["cross_promotion_number_insterstitial_to_show"] = c.allowed;
        proxy.lastInterstitialShown = c.lastShown;
        const AdPtr ad = Ad(AdType::Interstitial, c.downloaded ? "/img/1_1_i.png" : "/missing/i.png");
        fresh->Initialize({ad}, proxy);
        Settle();
        EXPECT_EQ(fresh->GetAdTypeToShow(), c.expected);
    }
}

TEST_F(CrossPromotionManagerTest, AnInterstitialHidesTheBannerAndClosingItOpensTheDefaultViewOnce) {
    manager->SetAdType(AdType::Banner);
    ViewTemplate(AdType::Banner);
    ViewTemplate(AdType::Interstitial);
    proxy.lastInterstitialShown = false;
    const AdPtr interstitial = Ad(AdType::Interstitial, "/img/1_1_i.png");
    manager->Initialize({interstitial}, proxy);
    ASSERT_TRUE(StepUntil([&] { return interstitial->isAvailable(); }));

    engine::GameObject* const first = manager->InstantiateAd();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(manager->currentView()->adType(), AdType::Interstitial);
    EXPECT_EQ(proxy.bannerHidden, 1);
    // Null is the answer while a view is open, so callers can ask repeatedly without stacking
    // views.
    EXPECT_EQ(manager->InstantiateAd(), nullptr) << "a view is current";
    // The view hands out its entry, then closes.
    manager->GetNextAd(AdType::Interstitial, nullptr);
    // Closing through the view itself is what brings up the next view within the same call;
    // DestroyAd, used further down, takes the view away and opens nothing.
    manager->currentView()->DestroySelf();
    EXPECT_EQ(proxy.bannerShown, 1);
    ASSERT_NE(manager->currentView(), nullptr);
    EXPECT_EQ(manager->currentView()->adType(), AdType::Banner) << "the next view follows at once";
    // Later: the banner kind, even while the ad layer still misses its interstitial.
    manager->DestroyAd();
    world.Step();
    EXPECT_EQ(manager->currentView(), nullptr);
    ASSERT_NE(manager->InstantiateAd(), nullptr);
    EXPECT_EQ(manager->currentView()->adType(), AdType::Banner);
    // Still 1 after two banner views: only the interstitial hides the ad network's banner.
    EXPECT_EQ(proxy.bannerHidden, 1);
}

TEST_F(CrossPromotionManagerTest, TakingDownAnInterstitialFromOutsideGivesTheBannerBackAndOpensNothing) {
    // The banner template is registered so that a follow-up view could open. Without it the null
    // current view at the end would be no proof that none was tried.
    ViewTemplate(AdType::Banner);
    ViewTemplate(AdType::Interstitial);
    proxy.lastInterstitialShown = false;
    const AdPtr interstitial = Ad(AdType::Interstitial, "/img/1_1_i.png");
    manager->Initialize({interstitial}, proxy);
    ASSERT_TRUE(StepUntil([&] { return interstitial->isAvailable(); }));
    ASSERT_NE(manager->InstantiateAd(), nullptr);
    manager->DestroyAd();
    EXPECT_EQ(manager->currentView(), nullptr);
    EXPECT_EQ(proxy.bannerShown, 1);
}

// CloseAdShown is called directly in place of the key. Each call closes one layer, so two calls
// are needed: the first takes the panel and leaves the interstitial, the second takes the
// interstitial.
TEST_F(CrossPromotionManagerTest, TheBackKeyClosesTheInfoPanelFirstThenTheInterstitial) {
    ViewTemplate(AdType::Interstitial);
    engine::GameObject* const panelTemplate = world.CreateTemplateObject("InfoPanel");
    SetField(*manager, "m_InfoPanel", engine::Ref<engine::GameObject>(panelTemplate));
    std::vector<engine::GameObject*> panels;
    manager->onInfoPanelShowed.Add(
        Callback<engine::GameObject*>::Bind(&panels, [&panels](engine::GameObject* const panel) { panels.push_back(panel); }));
    manager->Initialize({}, proxy);

    EXPECT_FALSE(manager->ExistAdsShown()) << "no view";
    manager->CloseAdShown();
    ASSERT_NE(manager->InstantiateAd(AdType::Interstitial), nullptr);
    EXPECT_TRUE(manager->ExistAdsShown());
    manager->ShowInfoPanel();
    // The second call finds a panel already open and neither creates another nor raises the event
    // again.
    manager->ShowInfoPanel();
    ASSERT_EQ(panels.size(), 1u) << "one panel at a time";
    EXPECT_EQ(manager->infoPanel(), panels[0]);
    manager->CloseAdShown();
    world.Step();
    EXPECT_EQ(manager->infoPanel(), nullptr);
    ASSERT_NE(manager->currentView(), nullptr) << "only the panel closed";
    manager->CloseAdShown();
    world.Step();
    EXPECT_EQ(manager->currentView(), nullptr);
}

TEST_F(CrossPromotionManagerTest, ABannerOrAMissingTemplateIsNothingTheBackKeyCloses) {
    ViewTemplate(AdType::Banner);
    manager->Initialize({}, proxy);
    // No template has this kind, so nothing is created and the current view stays empty; that
    // leaves room for the banner opened next.
    EXPECT_EQ(manager->InstantiateAd(AdType::LoadScreen), nullptr);
    EXPECT_EQ(manager->currentView(), nullptr);
    ASSERT_NE(manager->InstantiateAd(), nullptr);
    EXPECT_EQ(manager->currentView()->adType(), AdType::Banner);
    // A banner is a current view but not one that counts as shown for the back key, so
    // CloseAdShown must leave it in place.
    EXPECT_FALSE(manager->ExistAdsShown());
    manager->CloseAdShown();
    EXPECT_NE(manager->currentView(), nullptr);
}

TEST_F(CrossPromotionManagerTest, AClickOpensTheStorePageThenRaisesTheEvent) {
    const AdPtr ad = Ad(AdType::Banner, "/img/1_1_a.png", "com.example.clicked");
    // Each entry is the number of links opened at the moment the event ran. The expected 1 proves
    // the order; had the event come first, it would hold 0.
    std::vector<std::size_t> openedWhenRaised;
    manager->onAdClicked.Add(
        Callback<AdPtr>::Bind(&openedWhenRaised, [&](const AdPtr&) { openedWhenRaised.push_back(links.opened().size()); }));
    manager->AdOnClick(ad);
    ASSERT_EQ(links.opened().size(), 1u);
    EXPECT_EQ(links.opened()[0], ad->url());
    EXPECT_EQ(openedWhenRaised, std::vector<std::size_t>{1});
}

TEST_F(CrossPromotionManagerTest, AClickOnALinkThatIsNotAWebAddressOpensAndReportsNothing) {
    int raised = 0;
    manager->onAdClicked.Add(Callback<AdPtr>::Bind(&raised, [&](const AdPtr&) { ++raised; }));
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "intent://details?id=com.x#Intent;end", ""}) {
        // A new capture in each round makes each link log its own warning, so an earlier one
        // cannot stand in for it.
        const test::LogCapture log;
        manager->AdOnClick(std::make_shared<CrossPromotionAd>(url, Url("/img/1_1_a.png"), AdType::Bubble, 0));
        EXPECT_TRUE(log.Contains("Store link is not a web address")) << url;
    }
    EXPECT_TRUE(links.opened().empty());
    EXPECT_EQ(raised, 0);
}

// The offline ad layer names its images as files of the game's data; nothing else but a web
// address is fetched, and nothing of the kind reaches the network.
TEST_F(CrossPromotionManagerTest, LocalImagesAreReadFromTheGamesDataAndOtherLinksAreRefused) {
    const auto local = [](const std::string& image) {
        return std::make_shared<CrossPromotionAd>("https://play.google.com/store/apps/details?id=com.kelvora.qv7", image,
                                                  AdType::Bubble, 0);
    };
    const AdPtr shipped = local("Sprites/CrossPromotion/qv7.png");
    const AdPtr missing = local("Sprites/CrossPromotion/none.png");
    // This path begins in the image folder but climbs out of it with "..". It is refused as a
    // link, with a different message from the merely missing file, which shows that it is not
    // treated as a local image at all.
    const AdPtr outside = local("Sprites/CrossPromotion/../../Prefabs/Runner/Runner.json");
    // Capturing has to begin before Initialize, so that no message logged while the images are
    // loaded is missed.
    const test::LogCapture log;
    manager->Initialize({shipped, missing, outside}, proxy);
    Settle();
    ASSERT_TRUE(shipped->isAvailable());
    // The width belongs to the image shipped with the game; a replacement of another size needs a
    // new number here.
    EXPECT_EQ(shipped->image()->texture()->width(), 128);
    EXPECT_EQ(shipped->imageFileName(), "qv7.png");
    EXPECT_FALSE(missing->isAvailable());
    EXPECT_TRUE(log.Contains("Local image not found: Sprites/CrossPromotion/none.png"));
    EXPECT_FALSE(outside->isAvailable());
    EXPECT_TRUE(log.Contains("Image link is not a web address: Sprites/CrossPromotion/../../Prefabs/Runner/Runner.json"));
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(manager->adsDownloaded(), 1);
}

TEST_F(CrossPromotionManagerTest, ALaterManagerRemovesItself) {
    // Held as a Ref because the object is destroyed during the step: the Ref then tests as empty,
    // where a plain pointer would dangle.
    const engine::Ref<CrossPromotionManager> later = world.CreateGameObject("Later")->AddComponent<CrossPromotionManager>();
    world.Step();
    EXPECT_FALSE(later);
    EXPECT_EQ(CrossPromotionManager::Instance(), manager);
}

}  // namespace
