/*
 * Loads the game's real view prefabs and checks that they work with the view code: kinds, laid-out
 * parts, texts, buttons and touches. The fixture gives the manager the three view templates and
 * the information panel, after which the tests initialize the manager, open a view by kind and
 * step so that it can build its parts. Since objects are found by name and path, renaming or
 * moving one in a prefab breaks tests here. The last test replaces the fake proxy with the real
 * one and follows an ad from the remote list to the click report.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/screen.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "gui/language/device_language.h"
#include "gui/register_types.h"
#include "platform/native/local_native_bridge.h"
#include "services/crosspromotion/banner_cp_view.h"
#include "services/crosspromotion/cross_promotion_analytics.h"
#include "services/crosspromotion/double_view.h"
#include "services/crosspromotion/interstitial_cp_view.h"
#include "services/crosspromotion/kx_ads_cross_promotion_proxy.h"
#include "services/remote_config/kx_remote_config.h"
#include "support/component_fields.h"
#include "support/temp_folder.h"
#include "cross_promotion_fixture.h"

namespace {

using KxLib::CrossPromotion::AdType;
using test::SetField;

// The game's view templates under the manager, as the first scene wires them.
class CrossPromotionTemplatesTest : public test::CrossPromotionFixture {
protected:
    CrossPromotionTemplatesTest() {
        // The information panel carries the gui's text-by-language component.
        RegisterGuiTypes();
        // The screen gets its size before any view exists, so the views are laid out for 1280 by
        // 720.
        world.input().SetScreenSize(1280, 720);
        std::vector<engine::Ref<engine::GameObject>> views;
        for (const char* name : {"BannerCPView", "InterstitialCPView", "DoubleView"}) {
            // Refers to the prefabs by file name; a further view kind has to be added here before
            // InstantiateAd can open it.
            views.emplace_back(world.resources().LoadTemplate(std::string("Prefabs/CrossPromotion/") + name));
        }
        SetField(*manager, "m_aCPViews", views);
        SetField(*manager, "m_InfoPanel",
                 engine::Ref<engine::GameObject>(world.resources().LoadTemplate("Prefabs/CrossPromotion/InfoPanel")));
    }

    // Puts the PNG bytes straight into the ad, so that it is available before Initialize and the
    // test need not wait for the server. The width and height let a test choose the shape of the
    // picture.
    AdPtr Downloaded(const AdType kind, const int width, const int height) {
        AdPtr ad = Ad(kind, "/none.png");
        EXPECT_TRUE(ad->SetImageBytes(test::PngBytes(m_folder.path(), width, height, {10, 20, 30})));
        return ad;
    }

    test::TempFolder m_folder;
};

TEST_F(CrossPromotionTemplatesTest, EveryViewTemplateLoadsWithItsKind) {
    manager->Initialize({}, proxy);
    for (const AdType kind : {AdType::Banner, AdType::Interstitial, AdType::LoadScreen}) {
        engine::GameObject* const view = manager->InstantiateAd(kind);
        ASSERT_NE(view, nullptr) << static_cast<int>(kind);
        EXPECT_EQ(manager->currentView()->adType(), kind);
        // The open view must go before the next kind is asked for, as InstantiateAd gives null
        // while one is current.
        manager->DestroyAd();
        world.Step();
    }
}

TEST_F(CrossPromotionTemplatesTest, TheBannerShowsItsEntryBehindATapArea) {
    const AdPtr ad = Downloaded(AdType::Banner, 8, 1);
    manager->Initialize({ad}, proxy);
    BannerCPView* const banner = manager->InstantiateAd(AdType::Banner)->GetComponent<BannerCPView>();
    // The view takes its ad and builds the picture and button over the first frames, so they are
    // read only afterwards.
    world.StepFrames(3);
    ASSERT_NE(banner->image(), nullptr);
    ASSERT_NE(banner->button(), nullptr);
    EXPECT_TRUE(banner->isActive());
    // Compares the texture objects themselves, not their pixels: the banner must show the very
    // texture the ad holds.
    EXPECT_EQ(banner->image()->texture2D.Get(), ad->image()->texture());
    // The collider is what makes the button a target for touches.
    EXPECT_NE(banner->button()->GetComponent<engine::BoxCollider2D>(), nullptr);
}

TEST_F(CrossPromotionTemplatesTest, TheInterstitialLaysOutTheMediumLandscapePanelWithAllItsParts) {
    // Mode and orientation are set before the view is created, because they decide which of its
    // panels is used. Mode 1 in landscape with a picture of 2 by 6 ends in "Vertical" inside
    // "MediumHorizontal".
    proxy.ints["cross_promo_interstial_mode"] = 1;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    const AdPtr ad = Downloaded(AdType::Interstitial, 2, 6);
    manager->Initialize({ad}, proxy);
    InterstitialCPView* const view = manager->InstantiateAd(AdType::Interstitial)->GetComponent<InterstitialCPView>();
    world.Step();
    ASSERT_NE(view->icon(), nullptr);
    // Walks up from the icon instead of searching by path, so the test sees which panel was really
    // filled; it relies on the icon being a direct child of the inner panel.
    const engine::GameObject& inner = view->icon()->transform().parent()->gameObject();
    EXPECT_EQ(inner.name(), "Vertical");
    EXPECT_EQ(inner.transform().parent()->gameObject().name(), "MediumHorizontal");
    EXPECT_NE(view->installButton(), nullptr);
    EXPECT_NE(view->closeButton(), nullptr);
    ASSERT_NE(view->infoButton(), nullptr);
    view->infoButton()->onClick.Invoke();
    EXPECT_NE(manager->infoPanel(), nullptr);
}

// The information panel the interstitial's info button opens speaks the device's language (else
// English) and closes with the back key, after which nothing is left for the back key to close.
TEST_F(CrossPromotionTemplatesTest, TheInfoPanelShowsTheDeviceLanguageAndClosesWithTheBackKey) {
    // Spanish and Russian have texts of their own; Japanese and Unknown both end at the English
    // one, the first as a language without a text, the second as no language at all.
    const struct {
        Language::SystemLanguage device;
        const char* shown;
    } cases[] = {{Language::SystemLanguage::Spanish, "Estos juegos están hechos por el mismo estudio que este."},
                 {Language::SystemLanguage::Russian, "Эти игры созданы той же студией, что и эта."},
                 {Language::SystemLanguage::Japanese, "These games are made by the same studio as this one."},
                 {Language::SystemLanguage::Unknown, "These games are made by the same studio as this one."}};
    proxy.ints["cross_promo_interstial_mode"] = 1;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    manager->Initialize({Downloaded(AdType::Interstitial, 2, 6)}, proxy);
    InterstitialCPView* const view = manager->InstantiateAd(AdType::Interstitial)->GetComponent<InterstitialCPView>();
    world.Step();
    ASSERT_NE(view->infoButton(), nullptr);
    engine::ScriptedInput input(world);
    for (const auto& c : cases) {
        // The language is set before the panel is opened, as the panel picks its text when it
        // starts.
        Language::DeviceLanguage::Set(c.device);
        view->infoButton()->onClick.Invoke();
        // A Ref, so that after the back key the same variable can tell that the panel object is
        // gone.
        const engine::Ref<engine::GameObject> panel = manager->infoPanel();
        ASSERT_TRUE(panel);
        // The label is read after a frame, once its text component has had the chance to fill it
        // in.
        input.Step();
        const engine::Transform* const label = panel->transform().Find("Panel/Text");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->gameObject().GetComponent<engine::ui::Text>()->text, c.shown) << static_cast<int>(c.device);
        EXPECT_TRUE(manager->ExistAdsShown());
        // The key press takes effect in the frame that follows, hence the step before the panel is
        // checked.
        input.Back();
        input.Step();
        EXPECT_FALSE(panel) << static_cast<int>(c.device);
        EXPECT_EQ(manager->infoPanel(), nullptr);
    }
    // The device language is shared by the whole process, so it is put back to keep later tests
    // from starting in the last one used here.
    Language::DeviceLanguage::Set(Language::SystemLanguage::Unknown);
}

TEST_F(CrossPromotionTemplatesTest, ATouchOnTheSplashsFirstGameOpensItsPage) {
    // The manager gets no ads at all, so the page opened at the end comes from the view's own game
    // and not from the list.
    manager->Initialize({}, proxy);
    DoubleView* const view = manager->InstantiateAd(AdType::LoadScreen)->GetComponent<DoubleView>();
    world.StepFrames(2);
    const engine::Transform* const place = view->transform().Find("Position1");
    ASSERT_NE(place, nullptr);
    // Exactly one game is expected under the place; more would make it unclear which one the tap
    // hits.
    ASSERT_EQ(place->childCount(), 1);
    const glm::vec3 centre = place->GetChild(0)->position();
    // Taps at the object's own position with z dropped, so the touch goes through the real input
    // path instead of calling the button.
    engine::ScriptedInput(world).Tap(glm::vec2(centre));
    world.Step();
    ASSERT_EQ(links.opened().size(), 1u);
    EXPECT_EQ(links.opened()[0], "https://play.google.com/store/apps/details?id=com.kelvora.qv7");
}

TEST_F(CrossPromotionTemplatesTest, TheSplashsInfoPanelClosesWithItsOwnButton) {
    manager->Initialize({}, proxy);
    DoubleView* const view = manager->InstantiateAd(AdType::LoadScreen)->GetComponent<DoubleView>();
    world.Step();
    view->ShowInfoPanel();
    ASSERT_TRUE(view->IsInfoPanelActive());
    // This panel belongs to the view and is not the manager's. The path carries "(Clone)" because
    // the panel is a copy made from a template.
    const engine::Transform* const close = view->transform().Find("DoubleInfoPanel(Clone)/Panel/CloseButton");
    // A wrong path gives a null button and a clear failure at the assertion, where following the
    // missing transform would crash the test run.
    engine::ui::Button* const button = close ? close->gameObject().GetComponent<engine::ui::Button>() : nullptr;
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    // Checked without a step in between: the button must close the panel within the click itself.
    EXPECT_FALSE(view->IsInfoPanelActive());
}

}  // namespace

namespace {

// From the ad layer's completion to the click report: the remote interstitial list is gathered,
// its image downloaded from the local server, and the interstitial fills in once for a missing
// ad-network interstitial; its install button sends one report.
TEST_F(CrossPromotionTemplatesTest, AnInterstitialFillsInOnceAndItsInstallSendsOneReport) {
    // Declared before the scope that installs it, so it is destroyed after the scope has ended and
    // the world never refers to a dead bridge.
    platform::LocalNativeBridge bridge;
    const auto bridgeScope = world.services().Install<platform::NativeBridge>(bridge);
    // Says that the ad network did not show its own interstitial, one of the conditions for the
    // manager to put one in its place.
    bridge.SetAnswer("lastInterstitialWasShowedSuccesfully", false);
    bridge.adLayer().SetCrossPromotionAds("0");  // only the remote list's interstitial
    // The remote values are in place before the components are created and stepped, so that the
    // list, the experiment and the report address are there when they are asked for.
    remote.Set({{"cross_promotion_insterstitial_list",
                 R"({"insterstitials":[{"url":"https://play.google.com/store/apps/details?id=com.example.i",)"
                 R"("imageUrl":")" + Url("/img/6_4_promo.png") + R"("}]})"},
                {"cross_promo_exp", "3"},
                {"cross_promo_event_url", Url("/click")}});
    engine::GameObject* const services = world.CreateGameObject("Services");
    auto* const config = services->AddComponent<KxRemoteConfig>();
    services->AddComponent<KxAdsCrossPromotionProxy>()->SetManager(manager);
    services->AddComponent<CrossPromotionAnalytics>()->SetCrossPromotionManager(manager);
    manager->SetAdType(AdType::Bubble);
    // Gives the new components a frame to start before the completion is raised.
    world.Step();

    // Raises the completion by hand in place of the ad layer. The components on the services
    // object are expected to react by collecting the list and passing it to the manager.
    config->onAdsServerRequestCompleted();
    ASSERT_TRUE(StepUntil([this] { return manager->adsDownloaded() == 1; }));
    world.Step();
    // The manager's own kind is Bubble, for which there is no template here; a view that is not
    // null already means that the interstitial was chosen.
    ASSERT_NE(manager->InstantiateAd(), nullptr);
    auto* const view = manager->currentView()->GetComponent<InterstitialCPView>();
    ASSERT_NE(view, nullptr);
    // The install button exists only after the view has had a frame to build its panel.
    world.Step();
    ASSERT_NE(view->installButton(), nullptr);
    view->installButton()->onClick.Invoke();
    EXPECT_EQ(manager->currentView(), nullptr) << "no bubble view yet: the default kind opens nothing";
    world.Step();
    // With the allowance used up the choice falls back to Bubble, which has no view, so the answer
    // is null.
    EXPECT_EQ(manager->InstantiateAd(), nullptr) << "the one interstitial of the run was handed out";
    Settle();
    int clicks = 0;
    for (const std::string& request : Requests()) {
        // The download of the promo image is recorded too and must not count as a report.
        if (!request.starts_with("/click")) continue;
        ++clicks;
        // The icon is the last part of the image address, and crossmode 0 matches the type "is".
        // Language and country are empty with this proxy and bridge, unlike the values the fake
        // proxy gives in the analytics tests.
        EXPECT_EQ(request, "/click?originpkg=com.kelvora.runner&destpkg=com.example.i&icon=6_4_promo.png&crossmode=0"
                           "&lang=&exp=3&country=&type=is");
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(links.opened(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.i"});
}

}  // namespace
