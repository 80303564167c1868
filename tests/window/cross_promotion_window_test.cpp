/*
 * Builds cross-promotion views from their prefabs, draws them for a few frames and checks sampled
 * pixels of the captured picture. The fixture hands the manager its view templates and info panel;
 * a test then supplies ads, either directly through Initialize with a fake proxy or through the
 * proxy component, and only afterwards asks InstantiateAd for a view. The colour checks compare
 * channels with wide margins, so exact shades do not matter. Positions count from the top left of
 * the window, with y growing downwards.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gui/language/device_language.h"
#include "gui/register_types.h"
#include "services/crosspromotion/banner_cp_view.h"
#include "services/crosspromotion/cross_promotion_manager.h"
#include "services/crosspromotion/double_view.h"
#include "services/crosspromotion/interstitial_cp_view.h"
#include "services/crosspromotion/kx_ads_cross_promotion_proxy.h"
#include "services/crosspromotion/fake_cross_promotion_proxy.h"
#include "services/register_types.h"
#include "support/component_fields.h"
#include "support/remote_values_fixture.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

namespace {

using KxLib::CrossPromotion::AdType;
using windowtest::WindowTest;

// The cross-promotion views from their templates over a dark camera, with entries whose
// pictures are plain colours.
class CrossPromotionWindow : public WindowTest {
protected:
    // Everything here needs the world of the base fixture, so a skipped base ends the set-up
    // early. The service and GUI types are registered before the prefabs are loaded, so that their
    // components are known by then.
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        RegisterServicesTypes();
        RegisterGuiTypes();
        remote.emplace(*world);
        engine::GameObject* const camera = world->CreateGameObject("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>()->backgroundColor = {0.3f, 0.3f, 0.3f, 1.0f};
        manager = world->CreateGameObject("CrossPromotion")->AddComponent<CrossPromotionManager>();
        std::vector<engine::Ref<engine::GameObject>> views;
        for (const char* name : {"BannerCPView", "InterstitialCPView", "DoubleView"}) {
            // A template that fails to load ends the set-up at the assertion, with its name in the
            // message, before the manager is given a list with an empty entry.
            views.emplace_back(world->resources().LoadTemplate(std::string("Prefabs/CrossPromotion/") + name));
            ASSERT_TRUE(views.back()) << name;
        }
        // The fields are filled by name, as a scene would do it, so renaming them in the manager
        // breaks this fixture. They must be set before a test asks for a view.
        test::SetField(*manager, "m_aCPViews", views);
        test::SetField(*manager, "m_InfoPanel",
                       engine::Ref<engine::GameObject>(world->resources().LoadTemplate("Prefabs/CrossPromotion/InfoPanel")));
    }
    void TearDown() override { remote.reset(); }

    // Encodes a one-colour PNG of the given size in the temporary folder and hands its bytes to
    // the ad, so the picture does not depend on the address in the entry. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    std::shared_ptr<CrossPromotionAd> Entry(const AdType kind, const int width, const int height,
                                            const std::array<std::uint8_t, 3> rgb) {
        auto ad = std::make_shared<CrossPromotionAd>("https://play.google.com/store/apps/details?id=com.example",
                                                     "https://cdn.example/picture.png", kind, 0);
        EXPECT_TRUE(ad->SetImageBytes(test::PngBytes(m_folder.path(), width, height, rgb)));
        return ad;
    }

    test::TempFolder m_folder;
    std::optional<test::ScopedRemoteValues> remote;
    test::FakeCrossPromotionProxy proxy;
    CrossPromotionManager* manager = nullptr;
};

TEST_F(CrossPromotionWindow, TheBannerShowsItsPictureInAStripAtTheBottom) {
    manager->Initialize({Entry(AdType::Banner, 364, 55, {230, 120, 20})}, proxy);
    ASSERT_NE(manager->InstantiateAd(AdType::Banner), nullptr);
    Frames(10);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("cross_promotion_banner")));
    const glm::ivec3 picture = Pixel(frame, {640, 650});
    // The source colour has red 230 and blue 20, a gap of 210, so a margin of 100 leaves room for
    // filtering and blending at the sampled point.
    EXPECT_GT(picture.r, picture.b + 100) << "the orange picture";
    const glm::ivec3 above = Pixel(frame, {640, 300});
    EXPECT_LT(std::abs(above.r - above.b), 20) << "the grey scene above";
}

// The offline road: the desktop ad layer's local list through the game's proxy, the image read
// from the game's data.
TEST_F(CrossPromotionWindow, TheBannerShowsTheOfflineLayersFirstGame) {
    engine::GameObject* const services = world->CreateGameObject("Proxy");
    // The proxy component gets its manager, and the manager its ad type, before the static
    // InitCrossPromotion starts the loading.
    services->AddComponent<KxAdsCrossPromotionProxy>()->SetManager(manager);
    manager->SetAdType(AdType::Banner);
    Frames(1);
    KxAdsCrossPromotionProxy::InitCrossPromotion();
    Frames(2);
    // Stops here if the local list did not arrive, so that a missing ad is not mistaken for a
    // drawing error further down.
    ASSERT_EQ(manager->adsDownloaded(), 2);
    ASSERT_NE(manager->InstantiateAd(AdType::Banner), nullptr);
    Frames(10);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("cross_promotion_banner_offline")));
    // The rectangle is 680 by 80, or 54400 pixels, so the poster has to cover a little over nine
    // percent of it. Counting is less sensitive to the details of the poster than one sample would
    // be.
    const int blue = Count(frame, {300, 620}, {980, 700}, [](const glm::ivec3 p) { return p.b > p.r + 60; });
    EXPECT_GT(blue, 5000) << "the blue poster of the first game";
    const glm::ivec3 above = Pixel(frame, {640, 300});
    EXPECT_LT(std::abs(above.r - above.b), 20) << "the grey scene above";
}

TEST_F(CrossPromotionWindow, TheInterstitialShowsTheMediumLandscapeLayoutWithAWidePicture) {
    // The mode value and the orientation are both in place before the ad is created, so the view
    // can already see them when it chooses its layout.
    proxy.ints["cross_promo_interstial_mode"] = 1;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    manager->Initialize({Entry(AdType::Interstitial, 400, 300, {40, 110, 230})}, proxy);
    InterstitialCPView* const view = manager->InstantiateAd(AdType::Interstitial)->GetComponent<InterstitialCPView>();
    Frames(10);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("cross_promotion_interstitial")));
    ASSERT_NE(view->icon(), nullptr);
    // The name of the picture's parent tells which layout was chosen, which the pixels alone could
    // not prove.
    EXPECT_EQ(view->icon()->gameObject().transform().parent()->gameObject().name(), "Horizontal");
    const glm::ivec3 picture = Pixel(frame, {540, 360});
    EXPECT_GT(picture.b, picture.r + 100) << "the blue picture";
    const glm::ivec3 install = Pixel(frame, {1040, 505});
    EXPECT_GT(install.g, install.r + 40) << "the green install button";
}

TEST_F(CrossPromotionWindow, TheSplashShowsTwoGamesAndItsContinueButton) {
    // The list is empty, so the two pictures checked below cannot come from entries passed in by
    // the test.
    manager->Initialize({}, proxy);
    DoubleView* const view = manager->InstantiateAd(AdType::LoadScreen)->GetComponent<DoubleView>();
    Frames(2);
    view->ShowContinueButton();
    Frames(8);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("cross_promotion_splash")));
    const glm::ivec3 first = Pixel(frame, {400, 300});
    EXPECT_GT(first.r, first.b + 80) << "the orange first game";
    const glm::ivec3 second = Pixel(frame, {880, 300});
    EXPECT_GT(second.g, second.r + 60) << "the green second game";
}

// The interstitial's info button, clicked, opens the information panel in the device's language;
// the back key closes it.
TEST_F(CrossPromotionWindow, TheInfoButtonOpensTheInfoPanelInTheDeviceLanguageAndTheBackKeyClosesIt) {
    proxy.ints["cross_promo_interstial_mode"] = 1;
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    // The language is set before the panel opens, since the text is compared with the Spanish
    // sentence afterwards.
    Language::DeviceLanguage::Set(Language::SystemLanguage::Spanish);
    manager->Initialize({Entry(AdType::Interstitial, 400, 300, {40, 110, 230})}, proxy);
    InterstitialCPView* const view = manager->InstantiateAd(AdType::Interstitial)->GetComponent<InterstitialCPView>();
    Frames(10);
    ASSERT_NE(view->infoButton(), nullptr);
    std::array<glm::vec3, 4> corners{};
    view->infoButton()->gameObject().GetComponent<engine::ui::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre of the button. Its y
    // grows upwards while mouse positions grow downwards, hence the flip: a centre at y 100 is
    // clicked at kHeight - 100.
    const glm::vec3 middle = (corners[0] + corners[2]) * 0.5f;
    const glm::ivec2 at{static_cast<int>(middle.x), windowtest::kHeight - static_cast<int>(middle.y)};
    PushMouse(SDL_MOUSEMOTION, at.x, at.y);
    PushMouse(SDL_MOUSEBUTTONDOWN, at.x, at.y);
    // A frame runs between press and release, so that the button sees them as two separate steps
    // of one click.
    Frames(1);
    PushMouse(SDL_MOUSEBUTTONUP, at.x, at.y);
    Frames(10);
    // This reference is kept until the end of the test: it turns false once the panel is
    // destroyed, which is how the closing is checked.
    const engine::Ref<engine::GameObject> panel = manager->infoPanel();
    ASSERT_TRUE(panel) << "the click at " << at.x << "," << at.y << " opened no panel";
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("cross_promotion_info_panel")));
    EXPECT_EQ(panel->transform().Find("Panel/Text")->gameObject().GetComponent<engine::ui::Text>()->text,
              "Estos juegos están hechos por el mismo estudio que este.");
    // The region holds 620 by 340 pixels, 210800 in all, and 200 bright ones are enough because
    // thin letters cover little of it.
    EXPECT_GT(Count(frame, {330, 190}, {950, 530}, [](const glm::ivec3 c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 200)
        << "the white text on the panel";
    // Five pixels inside the corner of the region counted above, where the panel's own colour
    // shows rather than its text.
    const glm::ivec3 panelColour = Pixel(frame, {335, 195});
    EXPECT_GT(panelColour.b, panelColour.r) << "the dark blue panel";
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        PushKey(type, SDLK_ESCAPE);
        Frames(1);
    }
    Frames(2);
    EXPECT_FALSE(panel);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("cross_promotion_info_panel_closed")));
    // The language is a static setting that outlives the world, so it is put back for the tests
    // that follow.
    Language::DeviceLanguage::Set(Language::SystemLanguage::Unknown);
}

}  // namespace
