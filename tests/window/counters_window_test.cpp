/*
 * Builds a small screen of counters, a bar and stars in code, changes the values behind them and
 * checks the picture in the middle of the motion and at its end. The inventory comes first because
 * the counters show its stock. Objects are switched off while their components are wired together
 * and switched on last. The test then sets the points and the premium stock, runs frames, and
 * reads pixels whose places follow from the layout numbers used in the building code.
 */
#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "economy/store/player_prefs_folder.h"
#include "economy/store/storage_player_prefs.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "gui/register_types.h"
#include "gui/widgets/progress/progress_controller.h"
#include "gui/widgets/progress/slider_controller.h"
#include "gui/widgets/progress/stars_controller.h"
#include "screens/counters/consumable_counter.h"
#include "screens/counters/currency_counter.h"
#include "screens/counters/currency_counter_animated.h"
#include "screens/register_types.h"
#include "support/component_fields.h"
#include "support/remote_values_fixture.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// A test screen on a dark blue background: coin, premium and board counters in a row at the
// top, a bar in star units below them (its points stay hidden: the progress routine only plays
// their clips), and a row of three stars.
class CountersWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!world) return;
        RegisterEconomyTypes();
        RegisterGuiTypes();
        RegisterScreensTypes();
        // Built on the world, so it can only be made once the base SetUp has provided one.
        remote = std::make_unique<test::ScopedRemoteValues>(*world);
        BuildInventory();
        BuildScreen();
    }
    // Lets go of the remote values while the world they were built on still exists.
    void TearDown() override { remote.reset(); }

    void BuildInventory() {
        engine::GameObject* const object = world->CreateGameObject("Inventory");
        auto* const storage = object->AddComponent<KxLib::Store::StoragePlayerPrefs>();
        inventory = object->AddComponent<ZK::Store::TovoInventory>();
        // The storage sits on the same object and is linked by hand, as no scene file fills in
        // these fields.
        test::SetField(*inventory, "m_storage", engine::Ref<KxLib::Store::StoragePlayerPrefs>(storage));
        // The coins start with a fraction, while premium starts at 0, so the test's later change
        // to 400 is a count over the full amount.
        test::SetField(*inventory, "m_currency",
                       std::vector<ZK::Store::CurrencyDefinition>{{CurrencyType::virtualCoin, "coins", 12345.4F, "Coins"},
                                                                  {CurrencyType::premiumCoin, "premium", 0.0F, "Premium"}});
        ZK::Store::ProductDefinition boards;
        boards.id = "csmBoard";
        // The definition keeps its type as a plain int, hence the cast.
        boards.m_type = static_cast<int>(ConsumableType::Board);
        boards.stock = 7.9F;
        boards.m_maxStock = 99;
        test::SetField(*inventory, "m_consumables", std::vector<ZK::Store::ProductDefinition>{boards});
    }

    // With both anchors and the pivot at zero, the position is the lower left corner measured from
    // the parent's lower left, and the size delta is the size itself. The coin counter at 40, 580
    // with size 360 x 100 therefore covers x 40 to 400 and y 580 to 680.
    engine::GameObject& Element(engine::GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size) const {
        engine::GameObject* const object = world->CreateGameObject(name);
        object->transform().SetParent(&parent.transform(), false);
        auto* const rect = object->AddComponent<engine::ui::RectTransform>();
        rect->SetAnchorMin(glm::vec2(0.0f));
        rect->SetAnchorMax(glm::vec2(0.0f));
        rect->SetPivot(glm::vec2(0.0f));
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return *object;
    }
    engine::GameObject& Box(engine::GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size,
                            const engine::Color& color) const {
        engine::GameObject& object = Element(parent, name, position, size);
        object.AddComponent<engine::ui::Image>()->color = color;
        return object;
    }
    // A label box with a counter of type T drawing into its text.
    template <class T, class Setup>
    T* Counter(engine::GameObject& parent, glm::vec2 position, const engine::Color& color, Setup setup) const {
        engine::GameObject& object = Element(parent, "Counter", position, {360, 100});
        // Off until the end, so the counter's activation hooks run only after its text exists and
        // setup has filled its fields. Adding the counter to an active object would let them run
        // with the currency type still unset.
        object.SetActive(false);
        auto* const text = object.AddComponent<engine::ui::Text>();
        text->fontSize = 64;
        text->color = color;
        text->alignment = engine::ui::TextAnchor::MiddleCenter;
        T* const counter = object.AddComponent<T>();
        setup(*counter);
        object.SetActive(true);
        return counter;
    }

    void BuildScreen() {
        engine::GameObject* const cameraObject = world->CreateGameObject("Camera");
        cameraObject->AddComponent<engine::Camera>()->backgroundColor = {0.05f, 0.08f, 0.2f, 1.0f};
        engine::GameObject* const canvas = world->CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();

        // About 255, 217, 51, which clears the test's limits of 200 red and 150 green; the bar's
        // grey is about 77 and the background's red about 13, well below their limits.
        const engine::Color gold{1.0f, 0.85f, 0.2f, 1.0f};
        Counter<CurrencyCounter>(*canvas, {40, 580}, gold, [](CurrencyCounter& c) {
            test::SetField(c, "m_currencyType", CurrencyType::virtualCoin);
        });
        // The only counter that is kept, because the test reads its text. The 2 is the length of
        // its count in seconds.
        premium = Counter<CurrencyCounterAnimated>(*canvas, {460, 580}, {0.4f, 1.0f, 0.5f, 1.0f}, [](CurrencyCounterAnimated& c) {
            test::SetField(c, "m_currencyType", CurrencyType::premiumCoin);
            test::SetField(c, "m_timeSum", 2.0f);
        });
        Counter<ConsumableCounter>(*canvas, {880, 580}, engine::Color::white(), [](ConsumableCounter& c) {
            test::SetField(c, "m_consumableType", ConsumableType::Board);
        });

        // The bar: a grey back, a gold fill and three points over it at 1, 2 and 3 stars.
        engine::GameObject& back = Box(*canvas, "Bar", {140, 380}, {1000, 60}, {0.3f, 0.3f, 0.35f, 1.0f});
        engine::GameObject& fill = Box(back, "Fill", {0, 0}, {1000, 60}, gold);
        auto* const fillRect = fill.GetComponent<engine::ui::RectTransform>();
        // Together with the zero minimum this stretches the fill over its parent, and the zero
        // size delta below removes the fixed size, so the anchors alone decide how wide the fill
        // is.
        fillRect->SetAnchorMax({1.0f, 1.0f});
        fillRect->SetSizeDelta({0.0f, 0.0f});
        // Keeps the slider and the three controllers from waking until the references between them
        // are set.
        back.SetActive(false);
        auto* const slider = back.AddComponent<engine::ui::Slider>();
        slider->fillRect = fillRect;
        // The bar is measured in stars, so a value of 2 fills two thirds of it.
        slider->SetMaxValue(3.0f);
        std::vector<engine::Ref<engine::GameObject>> points;
        for (int k = 1; k <= 3; ++k) {
            // Taking off half the 40-unit width centres each point on its third of the bar: for k
            // = 1 the left edge is 313.3 and the middle 333.3. For k = 3 the middle is on the
            // bar's end and half the point hangs over.
            engine::GameObject& point = Box(back, "Point", {1000.0f * k / 3.0f - 20.0f, 10}, {40, 40}, {1.0f, 0.3f, 0.3f, 1.0f});
            point.SetActive(false);
            points.emplace_back(&point);
        }
        auto* const sliderController = back.AddComponent<SliderController>();
        test::SetField(*sliderController, "m_slider", engine::Ref<engine::ui::Slider>(slider));
        test::SetField(*sliderController, "m_pointsAnimated", points);

        std::vector<engine::Ref<engine::GameObject>> stars;
        // Left edges at 440, 590 and 740 put the middles at 490, 640 and 790, all at height 200,
        // which are the points the test samples. The stars are children of the canvas, so
        // switching the bar off does not hide them.
        for (int i = 0; i < 3; ++i) stars.emplace_back(&Box(*canvas, "Star", {440.0f + 150.0f * i, 150}, {100, 100}, gold));
        auto* const starsController = back.AddComponent<StarsController>();
        test::SetField(*starsController, "m_stars", stars);
        progress = back.AddComponent<ProgressController>();
        test::SetField(*progress, "m_sliderController", engine::Ref<SliderController>(sliderController));
        test::SetField(*progress, "m_starsController", engine::Ref<StarsController>(starsController));
        // Done last, when the progress controller already knows both the slider and the star
        // controllers.
        back.SetActive(true);
    }

    test::PlayerPrefsFolder prefs;
    std::unique_ptr<test::ScopedRemoteValues> remote;
    ZK::Store::TovoInventory* inventory = nullptr;
    CurrencyCounterAnimated* premium = nullptr;
    ProgressController* progress = nullptr;
};

TEST_F(CountersWindow, ShowsCountersMidCountAndABarFilledToTwoStars) {
    // Lets the new components start and show their first values before anything changes.
    Frames(2);
    bool arrived = false;
    // The callback writes to a local by reference, so it has to fire before the test returns; the
    // check after the 60 frames confirms that it has.
    progress->SetPoints(2.0f, [&arrived] { arrived = true; });
    inventory->SetCurrencyStock(CurrencyType::premiumCoin, 400.0f);
    // One second of a two-second count, and the bar's 0.67 s glide to 2 of 3 stars.
    Frames(60);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("counters_mid_count")));
    const engine::RgbaImage frame = backend->Capture();
    // Gold fill at the bar's first third, grey back beyond two thirds.
    const glm::ivec3 filled = Pixel(frame, {300, 720 - 410});
    EXPECT_GT(filled.r, 200);
    EXPECT_GT(filled.g, 150);
    // The bar covers x 140 to 1140 and y 380 to 440, so its middle, 410 from the bottom, is row
    // 310 from the top. Two thirds of the bar ends near x 807, which leaves 300 inside the fill
    // and 1100 beyond it.
    const glm::ivec3 empty = Pixel(frame, {1100, 720 - 410});
    EXPECT_LT(empty.r, 120);
    // Stars 1 and 2 on, star 3 off (background).
    EXPECT_GT(Pixel(frame, {490, 720 - 200}).r, 200);
    EXPECT_GT(Pixel(frame, {640, 720 - 200}).r, 200);
    // The background's red is about 13 and a lit star's 255, so 60 separates the two clearly.
    EXPECT_LT(Pixel(frame, {790, 720 - 200}).r, 60);
    // About half of 400: the count's first step already moves one frame ahead.
    const int midway = std::stoi(premium->GetComponent<engine::ui::Text>()->text);
    // 60 of 120 frames give 200, and one step ahead gives 61 / 120 * 400, about 203. The range
    // leaves a few frames of slack on either side.
    EXPECT_GE(midway, 195);
    EXPECT_LE(midway, 210);

    // Brings the total to 130 frames, past the 120 that the two-second count needs, so the text
    // must now be exactly 400.
    Frames(70);
    EXPECT_EQ(premium->GetComponent<engine::ui::Text>()->text, "400");
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("counters_settled")));
}

}  // namespace
