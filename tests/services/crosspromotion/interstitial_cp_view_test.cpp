/*
 * Tests how an interstitial picks one of its layouts and what its install, info and close buttons
 * do. Open creates the ad, initialises the manager with it, builds the template and instantiates
 * the view, keeping both in the fixture's ad and view fields. ShownLayout turns the active objects
 * into a short name that the table of cases can compare. The remote mode and the screen
 * orientation have to be set before Open, since the layout is chosen while the view opens.
 */
#include "services/crosspromotion/interstitial_cp_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/screen.h"
#include "engine/ui/raw_image.h"
#include "support/component_fields.h"
#include "cross_promotion_fixture.h"

namespace {

using KxLib::CrossPromotion::AdType;
using test::SetField;
using KxLib::CrossPromotion::InterstitialMode;
using Orientation = InterstitialCPView::Orientation;

class InterstitialCPViewTest : public test::CrossPromotionFixture {
protected:
    engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* const child = world.CreateTemplateObject(name);
        child->transform().SetParent(&parent.transform());
        return child;
    }

    // A template with the six layouts, each with its two inner variants and their parts.
    void MakeTemplate() {
        engine::GameObject* const root = world.CreateTemplateObject("Interstitial");
        std::vector<InterstitialCPView::ModeSetting> settings;
        for (const InterstitialMode size : {InterstitialMode::Small, InterstitialMode::Medium, InterstitialMode::Big}) {
            for (const Orientation orientation : {Orientation::Vertical, Orientation::Horizontal}) {
                // The name is "Layout", the size number and the orientation number, and
                // ShownLayout reports it: Layout11 is the medium horizontal one, Layout00 the
                // small vertical one.
                engine::GameObject* const layout =
                    Child(*root, "Layout" + std::to_string(static_cast<int>(size)) + std::to_string(static_cast<int>(orientation)));
                for (const char* inner : {"Vertical", "horizontal"}) {
                    engine::GameObject* const variant = Child(*layout, inner);
                    Child(*variant, "Icon")->AddComponent<engine::ui::RawImage>();
                    for (const char* button : {"InstallButton", "CloseButton", "InfoButton"}) {
                        Child(*variant, button)->AddComponent<engine::ui::Button>();
                    }
                }
                settings.push_back({orientation, layout, size});
            }
        }
        auto* const view = root->AddComponent<InterstitialCPView>();
        SetField(*view, "m_AdType", AdType::Interstitial);
        SetField(*view, "m_CheckManualInput", true);
        SetField(*view, "m_InterstitialSetting", settings);
        SetField(*manager, "m_aCPViews", std::vector<engine::Ref<engine::GameObject>>{root});
        SetField(*manager, "m_InfoPanel", engine::Ref<engine::GameObject>(world.CreateTemplateObject("Info")));
    }

    // The order matters. Settle runs before the view is created, because the inner variant depends
    // on the shape of the picture, and MakeTemplate must fill the manager's list before
    // InstantiateAd needs it. The last step runs the view's first frame, so callers see a layout
    // already chosen.
    InterstitialCPView* Open(const std::string& imagePath) {
        ad = Ad(AdType::Interstitial, imagePath, "com.example.promoted");
        manager->SetAdType(AdType::Interstitial);
        manager->Initialize({ad}, proxy);
        Settle();
        MakeTemplate();
        view = manager->InstantiateAd(AdType::Interstitial)->GetComponent<InterstitialCPView>();
        world.Step();
        return view.Get();
    }

    // The names of the shown layout and of its shown inner variant.
    std::string ShownLayout() const {
        std::string shown;
        const engine::Transform& root = view->transform();
        for (int i = 0; i < root.childCount(); ++i) {
            const engine::GameObject& layout = root.GetChild(i)->gameObject();
            // An inactive layout is skipped with its children, because activeSelf on an inner
            // variant says nothing about its parent. Two active layouts would be joined into one
            // string, so an extra one also fails the comparison.
            if (!layout.activeSelf()) continue;
            shown += layout.name();
            for (int j = 0; j < layout.transform().childCount(); ++j) {
                const engine::GameObject& inner = layout.transform().GetChild(j)->gameObject();
                if (inner.activeSelf()) shown += "/" + inner.name();
            }
        }
        return shown;
    }

    AdPtr ad;
    engine::Ref<InterstitialCPView> view;
};

TEST_F(InterstitialCPViewTest, TheLayoutFollowsTheRemoteSizeAndScreenAndTheInnerChildThePicture) {
    // Picture names give width, then height: 2 by 6 is tall and shows Vertical, 6 by 2 is wide and
    // shows horizontal. A square counts as wide, and an ad with no picture shows Vertical. In the
    // first case, mode 1 and a landscape screen give Layout11.
    const struct {
        const char* name;
        int mode;
        engine::ScreenOrientation screen;
        const char* image;
        const char* expected;
    } cases[] = {
        {"medium, landscape, tall picture", 1, engine::ScreenOrientation::LandscapeLeft, "/img/2_6_t.png", "Layout11/Vertical"},
        {"small, portrait, wide picture", 0, engine::ScreenOrientation::Portrait, "/img/6_2_w.png", "Layout00/horizontal"},
        {"big, landscape right, square", 2, engine::ScreenOrientation::LandscapeRight, "/img/3_3_s.png", "Layout21/horizontal"},
        {"no picture", 2, engine::ScreenOrientation::Portrait, "/missing/x.png", "Layout20/Vertical"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        proxy.ints["cross_promo_interstial_mode"] = c.mode;
        engine::Screen::SetOrientation(c.screen);
        InterstitialCPView* const opened = Open(c.image);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(ShownLayout(), c.expected);
        EXPECT_EQ(ad->crossPromotionMode(), c.mode);
        EXPECT_TRUE(ad->isShowed());
        EXPECT_EQ(opened->crossPromotionAd(), ad);
        ASSERT_NE(opened->icon(), nullptr);
        // When the picture could not be loaded there is no image, and the icon must then hold no
        // texture.
        EXPECT_EQ(opened->icon()->texture2D.Get(), ad->image() ? ad->image()->texture() : nullptr);
        EXPECT_NE(opened->installButton(), nullptr);
        // A fresh manager for the next case.
        world.DestroyImmediate(&opened->gameObject());
        world.DestroyImmediate(&manager->gameObject());
        // The fixture's pointer is replaced at once, because Open uses it again in the next pass.
        manager = world.CreateGameObject("CrossPromotion")->AddComponent<CrossPromotionManager>();
    }
}

TEST_F(InterstitialCPViewTest, InstallOpensTheStorePageAndClosesInfoOpensThePanel) {
    InterstitialCPView* const opened = Open("/img/2_2_a.png");
    ASSERT_NE(opened, nullptr);
    int closed = 0;
    opened->adClosed.Add(Callback<>::Bind(&closed, [&closed] { ++closed; }));
    // Info is clicked first because install ends the view. It leaves the ad open, so the count
    // stays 0 and the same view can take the next click.
    opened->infoButton()->onClick.Invoke();
    EXPECT_NE(manager->infoPanel(), nullptr);
    EXPECT_EQ(closed, 0);
    opened->installButton()->onClick.Invoke();
    EXPECT_EQ(links.opened(), std::vector<std::string>{ad->url()});
    EXPECT_EQ(closed, 1);
    // The close callback has already run, but the view's removal is checked after a frame. From
    // here on, test the view reference, not the raw opened pointer.
    world.Step();
    EXPECT_FALSE(view);
}

TEST_F(InterstitialCPViewTest, CloseOnlyCloses) {
    InterstitialCPView* const opened = Open("/img/2_2_a.png");
    ASSERT_NE(opened, nullptr);
    opened->closeButton()->onClick.Invoke();
    world.Step();
    EXPECT_FALSE(view);
    // Unlike install, closing must not open the store page.
    EXPECT_TRUE(links.opened().empty());
}

}  // namespace
