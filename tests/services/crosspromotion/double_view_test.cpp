/*
 * Tests a splash that offers two games named by a remote list of codes, from opening it to the tap
 * or back key that ends it. The fixture installs a recording analytics service and a click
 * address; Open builds a template by hand, gives it to the manager and returns the live instance.
 * Tests drive that instance through its buttons or scripted input and read the outcome from the
 * counters, opened links, recorded events and requests. Analytics has to be ready before Open,
 * because the shown event is logged while the splash opens.
 */
#include "services/crosspromotion/double_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/scripted_input.h"
#include "engine/ui/rect_transform.h"
#include "platform/analytics/recording_analytics_service.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/crosspromotion/cross_promotion_analytics.h"
#include "support/component_fields.h"
#include "cross_promotion_fixture.h"

namespace {

using KxLib::CrossPromotion::AdType;
using test::SetField;

class DoubleViewTest : public test::CrossPromotionFixture {
protected:
    // The remote flag is set before the event sender exists, and frames run on both sides of
    // WaitForWorkers, so the sender's start and its work on other threads are over before a splash
    // opens. The click address is in the proxy before Initialize passes that proxy to the manager.
    DoubleViewTest() {
        remote.Set({{"firebase_analytics_enabled", "1"}});
        world.CreateGameObject("Analytics")->AddComponent<AnalyticsEventSender>();
        world.Step();
        analytics.WaitForWorkers();
        world.Step();
        proxy.strings["cross_promo_event_url"] = Url("/click");
        report = world.CreateGameObject("Report")->AddComponent<CrossPromotionAnalytics>();
        report->SetCrossPromotionManager(manager);
        manager->Initialize({}, proxy);
        world.Step();
    }

    engine::GameObject* Place(engine::GameObject& root, const std::string& name) {
        engine::GameObject* const place = world.CreateTemplateObject(name);
        place->AddComponent<engine::ui::RectTransform>();
        place->transform().SetParent(&root.transform());
        return place;
    }

    // A splash that knows the games QV7 and JUN, opened with the codes.
    DoubleView* Open(const std::string& codes) {
        remote.Set({{"firebase_analytics_enabled", "1"}, {"games_in_double_ad", codes}});
        engine::GameObject* const root = world.CreateTemplateObject("Double");
        engine::GameObject* const first = Place(*root, "Position1");
        engine::GameObject* const second = Place(*root, "Position2");
        engine::GameObject* const continueButton = world.CreateTemplateObject("Continue");
        continueButton->transform().SetParent(&root->transform());
        // Starts hidden, which the back key test relies on: a press before ShowContinueButton must
        // not continue.
        continueButton->SetActive(false);
        std::vector<DoubleView::DoubleSetting> settings;
        for (const char* id : {"QV7", "JUN"}) {
            engine::GameObject* const button = world.CreateTemplateObject(std::string("Button") + id);
            // The starting size of 50 by 20 gives the later check for a zero sizeDelta its
            // meaning: it holds only if placing the button changed the size.
            button->AddComponent<engine::ui::RectTransform>()->SetSizeDelta({50.0f, 20.0f});
            button->AddComponent<engine::ui::Button>();
            settings.push_back({id, std::string("Game ") + id, std::string(id) + ".png",
                                std::string("https://play.google.com/store/apps/details?id=com.") + id, "", button});
        }
        auto* const view = root->AddComponent<DoubleView>();
        SetField(*view, "m_AdType", AdType::LoadScreen);
        SetField(*view, "m_CheckManualInput", true);
        SetField(*view, "m_Position1", engine::Ref<engine::ui::RectTransform>(first->GetComponent<engine::ui::RectTransform>()));
        SetField(*view, "m_Position2", engine::Ref<engine::ui::RectTransform>(second->GetComponent<engine::ui::RectTransform>()));
        SetField(*view, "m_ContinueButton", engine::Ref<engine::GameObject>(continueButton));
        SetField(*view, "m_DoubleSettings", settings);
        SetField(*view, "m_InfoPanel", engine::Ref<engine::GameObject>(world.CreateTemplateObject("Info")));
        SetField(*manager, "m_aCPViews", std::vector<engine::Ref<engine::GameObject>>{root});
        // The manager makes an instance from the template, and splash refers to that instance, not
        // to root. The callbacks are attached before its first frame runs.
        splash = manager->InstantiateAd(AdType::LoadScreen)->GetComponent<DoubleView>();
        splash->onClose = [this] { ++closes; };
        splash->onContinue = [this] { ++continues; };
        world.Step();
        return splash.Get();
    }

    // Looks only at the first child of the named place and gives null for a missing place, an
    // empty one or a child with no Button. It reads through splash, so the splash must still
    // exist.
    engine::ui::Button* ButtonIn(const char* place) const {
        const engine::Transform* const at = splash->transform().Find(place);
        return at && at->childCount() > 0 ? at->GetChild(0)->gameObject().GetComponent<engine::ui::Button>() : nullptr;
    }

    // The splash's own events.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : analytics.events()) {
            if (event.kind == platform::RecordingAnalyticsService::Record::Kind::Event && event.name.starts_with("kx_splash")) {
                names.push_back(event.name);
            }
        }
        return names;
    }

    // Declared before analyticsScope, which is built from it and destroyed first, so the service
    // outlives its registration.
    platform::RecordingAnalyticsService analytics;
    const engine::ServiceRegistry::Scope<platform::AnalyticsService> analyticsScope =
        world.services().Install<platform::AnalyticsService>(analytics);
    CrossPromotionAnalytics* report = nullptr;
    engine::Ref<DoubleView> splash;
    int closes = 0;
    int continues = 0;
};

TEST_F(DoubleViewTest, TheDefaultCodesPlaceTwoStretchedButtonsAndLogTheShownEvent) {
    DoubleView* const view = Open("QV7;JUN");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(ButtonIn("Position1"), nullptr);
    ASSERT_NE(ButtonIn("Position2"), nullptr);
    const auto* const rect = ButtonIn("Position1")->GetComponent<engine::ui::RectTransform>();
    // Anchors at opposite corners with a zero sizeDelta make the button's rectangle equal to its
    // parent's, whatever size the place has.
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(rect->anchorMax(), glm::vec2(1.0f, 1.0f));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(view->placed(0)->id, "QV7");
    EXPECT_EQ(view->placed(1)->id, "JUN");
    EXPECT_EQ(Events(), std::vector<std::string>{"kx_splash_shown"});
}

TEST_F(DoubleViewTest, AMalformedCodeListHidesTheSplashWithoutAnEvent) {
    // "QV7;" has no second code and ";JUN" has no first. Such a gap hides the whole splash, unlike
    // an unknown code, which leaves just its own place empty.
    for (const char* codes : {"QV7;", "", ";JUN"}) {
        SCOPED_TRACE(codes);
        DoubleView* const view = Open(codes);
        ASSERT_NE(view, nullptr) << "hidden, not destroyed";
        EXPECT_FALSE(view->gameObject().activeSelf());
        EXPECT_TRUE(Events().empty());
        manager->DestroyAd();
    }
}

TEST_F(DoubleViewTest, ATapReportsItsOwnGameOpensItsPageAndCloses) {
    DoubleView* const view = Open("XXX;JUN");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(ButtonIn("Position1"), nullptr) << "an unknown code leaves its place empty";
    EXPECT_EQ(view->placed(0), nullptr);
    ButtonIn("Position2")->onClick.Invoke();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(links.opened(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.JUN"});
    EXPECT_EQ(Events(), (std::vector<std::string>{"kx_splash_shown", "kx_splash_clicked"}));
    const auto clicked = analytics.events().back();
    ASSERT_EQ(clicked.parameters.size(), 1u);
    EXPECT_EQ(clicked.parameters[0], (platform::AnalyticsParameter{"game_clicked", std::string("Game JUN")}));
    Settle();
    std::vector<std::string> clicks;
    for (const std::string& request : Requests()) {
        if (request.starts_with("/click")) clicks.push_back(request);
    }
    ASSERT_EQ(clicks.size(), 1u) << "sent whatever the experiment";
    // destpkg carries the entire store link rather than the package name, percent-encoded, so ":"
    // becomes %3A and "/" becomes %2F. Language and country are the fake proxy's defaults, en and
    // ES, and the icon is the file name from the JUN setting.
    EXPECT_EQ(clicks[0], "/click?originpkg=com.kelvora.runner&destpkg=https%3A%2F%2Fplay.google.com%2Fstore%2Fapps"
                         "%2Fdetails%3Fid%3Dcom.JUN&icon=JUN.png&crossmode=0&lang=en&exp=0&country=ES&type=LoadScreen");
    EXPECT_FALSE(splash);
}

TEST_F(DoubleViewTest, TheBackKeyContinuesOnlyWhileContinueIsShownAndNoInfoPanelIs) {
    engine::ScriptedInput input(world);
    DoubleView* const view = Open("QV7;JUN");
    ASSERT_NE(view, nullptr);
    const auto back = [&] { input.Back(); };
    back();
    EXPECT_EQ(continues, 0) << "Continue not shown yet";
    view->ShowContinueButton();
    EXPECT_TRUE(view->IsContinueButtonActive());
    view->ShowInfoPanel();
    EXPECT_TRUE(view->IsInfoPanelActive());
    back();
    EXPECT_EQ(continues, 0) << "the info panel is open";
    view->CloseInfoPanelButtonOnClick();
    back();
    // Only the third press counts, because Continue is shown and the info panel is closed again.
    // No world.Step() follows: the call and the removal are expected as soon as input.Back()
    // returns.
    EXPECT_EQ(continues, 1);
    EXPECT_FALSE(splash);
}

}  // namespace
