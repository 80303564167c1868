/*
 * Checks that the pack store keeps its buy buttons disabled and grey until the prices are known,
 * then turns them live. HeldPrices stands in as the price service: it keeps the store's query and
 * passes it to the local table when the test calls Announce. SetUp installs it before the
 * inventory and the store are created, so no query can get past it. The test captures the window
 * on both sides of Announce and compares the two pictures pixel by pixel.
 */
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/offer_manager.h"
#include "economy/register_types.h"
#include "economy/store/player_prefs_folder.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "gui/register_types.h"
#include "platform/store/local_store_price_service.h"
#include "screens/register_types.h"
#include "support/remote_values_fixture.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// Holds the price query until the test lets the local table answer.
class HeldPrices final : public platform::StorePriceService {
public:
    // The ids are copied because a span does not own its strings, and they are needed again in
    // Announce. One query is held at a time: a second one before Announce replaces the first.
    void QueryPrices(std::span<const std::string> productIds, PricesCallback done) override {
        ids.assign(productIds.begin(), productIds.end());
        pending = std::move(done);
    }
    void Announce() {
        // The exchange empties pending before the table is asked, so a query is answered once and
        // a further Announce does nothing.
        if (pending) table.QueryPrices(ids, std::exchange(pending, nullptr));
    }
    std::vector<std::string> ids;
    PricesCallback pending;
    platform::LocalStorePriceService table;
};

// The pack store template on a canvas over the game's catalogue, with a premium-coin offer
// running: grey buttons while the prices are held back, then live ones.
class PackStoreWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!world) return;
        RegisterEconomyTypes();
        RegisterGuiTypes();
        RegisterScreensTypes();
        remote = std::make_unique<test::ScopedRemoteValues>(*world);
        // The scope refers to prices, which is declared before it and so is destroyed after it.
        scope.emplace(world->services().Install<platform::StorePriceService>(prices));
        world->Instantiate(*world->resources().LoadTemplate("Prefabs/Inventory/TovoInventory"));
        Frames(2);
        OfferManager* const offers = OfferManager::Instance();
        Frames(2);
        offers->AddOffer("premiumCoins2", 5.0 * 60.0 + 2.5);
        offers->StartOffer("premiumCoins2");
        engine::GameObject* const camera = world->CreateGameObject("Camera");
        camera->AddComponent<engine::Camera>()->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        canvas = world->CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
        store = world->Instantiate(*world->resources().LoadTemplate("Prefabs/GUI/GUI_IAPStore"), &canvas->transform(), false);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, while the world still exists. Both resets do
        // nothing if SetUp returned before filling them.
        scope.reset();
        remote.reset();
    }
    engine::ui::Button* Buy(const std::string& panel) const {
        // The path relies on the canvas name given in SetUp and on the (Clone) suffix of an
        // instantiated template. A missing panel or button gives null.
        engine::GameObject* const found = world->Find("Canvas/GUI_IAPStore(Clone)/Scroll/Content/" + panel + "/BuyButton");
        return found ? found->GetComponent<engine::ui::Button>() : nullptr;
    }
    // Brings the panel's top into view.
    void ScrollTo(const float contentY) const {
        // Sets an absolute height, so repeated calls do not add up.
        engine::GameObject* const content = world->Find("Canvas/GUI_IAPStore(Clone)/Scroll/Content");
        content->transform().SetLocalPosition({0.0f, contentY, 0.0f});
    }

    test::PlayerPrefsFolder prefs;
    std::unique_ptr<test::ScopedRemoteValues> remote;
    HeldPrices prices;
    std::optional<engine::ServiceRegistry::Scope<platform::StorePriceService>> scope;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* store = nullptr;
};

TEST_F(PackStoreWindow, ShowsGreyButtonsUntilThePricesComeThenTheLivePacks) {
    Frames(3);
    ScrollTo(420.0f);
    Frames(2);
    ASSERT_NE(Buy("PremiumCoinsPack1Panel"), nullptr);
    EXPECT_FALSE(Buy("PremiumCoinsPack1Panel")->enabled());
    const engine::RgbaImage grey = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("pack_store_waiting_for_prices")));

    prices.Announce();
    Frames(3);
    EXPECT_TRUE(Buy("PremiumCoinsPack1Panel")->enabled());
    const engine::RgbaImage live = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("pack_store_prices_known")));
    // The green buy button of a premium pack: grey before, green after.
    int greener = 0;
    // Every fourth pixel in both directions is compared, so one hit stands for a block of 16. Grey
    // (120,120,120) turning to green (60,180,40) counts, since 180 > 100 and 120 <= 130; a pixel
    // green in both pictures does not. The list must not scroll between the captures.
    for (int y = 0; y < windowtest::kHeight; y += 4) {
        for (int x = 0; x < windowtest::kWidth; x += 4) {
            const glm::ivec3 before = Pixel(grey, {x, y});
            const glm::ivec3 after = Pixel(live, {x, y});
            if (after.g > after.r + 40 && before.g <= before.r + 10) ++greener;
        }
    }
    EXPECT_GT(greener, 100);

    ScrollTo(1700.0f);
    Frames(3);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("pack_store_bundles_and_video")));
}

}  // namespace
