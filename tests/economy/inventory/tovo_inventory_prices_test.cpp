/*
 * Checks where real-money products get their prices: from a local table when no store service was
 * installed, or from a StorePriceService whose answer arrives later. PriceEvents listens on the
 * Messenger for as long as it is in scope, and LateStore keeps the callback until a test calls
 * Answer, so each test decides the order of query, listening and answer. A store has to be
 * installed before StartCatalogue, because the query goes out during the start. The last test
 * reads the panel priority out of remote configuration text.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "inventory_world.h"
#include "platform/store/store_price_service.h"

namespace {

using KxLib::IAP::IAPProduct;

// Notes the products announced with IapPriceProductUpdated and the price each showed then.
class PriceEvents {
public:
    // The handler captures this, so the copy operations are deleted and the destructor unregisters
    // it before seen goes away.
    PriceEvents() { Messenger::AddListener(kEvent, m_handler); }
    ~PriceEvents() { Messenger::RemoveListener(kEvent, m_handler); }
    PriceEvents(const PriceEvents&) = delete;
    PriceEvents& operator=(const PriceEvents&) = delete;

    // One entry per announcement, so a product announced twice appears twice; the price is copied
    // in the handler and does not follow later changes.
    std::vector<std::pair<std::string, float>> seen;

private:
    static constexpr std::uint32_t kEvent = TovoEvent::InventoryEvents::IapPriceProductUpdated;
    ::Callback<IAPProduct*> m_handler = ::Callback<IAPProduct*>::Bind(
        this, [this](IAPProduct* const& p) { seen.emplace_back(p->id(), p->price()); });
};

// A store that knows the prices it is given and answers later, when told to.
class LateStore final : public platform::StorePriceService {
public:
    // Keeps the ids and the callback without calling it; a second query would replace both.
    void QueryPrices(const std::span<const std::string> productIds, PricesCallback done) override {
        asked.assign(productIds.begin(), productIds.end());
        m_done = std::move(done);
    }
    // Needs an earlier query to have stored the callback. It may be called repeatedly, each time
    // with what prices holds at that moment.
    void Answer() const { m_done(prices); }

    std::vector<platform::StorePrice> prices;
    std::vector<std::string> asked;

private:
    PricesCallback m_done;
};

using TovoInventoryPricesTest = test::InventoryWorld;

TEST_F(TovoInventoryPricesTest, AtStartTheLocalTablePricesEveryRealMoneyProduct) {
    PriceEvents events;
    const TovoInventory& inventory = StartCatalogue();
    EXPECT_TRUE(inventory.initializedIAPPrices());
    const auto* const pack = inventory.FindProductIAP("coinspack2");
    EXPECT_EQ(pack->price(), 1.99F);
    EXPECT_EQ(pack->currencyCode(), "USD");
    std::set<std::string> announced;
    for (const auto& [id, price] : events.seen) {
        EXPECT_GT(price, 0.0F) << id;  // set before the announcement
        announced.insert(id);
    }
    // The set drops repeats, so equal sizes mean that no product was announced twice.
    EXPECT_EQ(announced.size(), events.seen.size());
    for (const char* id : {"coinspack1", "starterpack1", "premiumCoins3offer", "removeads", "subscrip3"}) {
        EXPECT_EQ(announced.count(id), 1u) << id;
    }
    EXPECT_EQ(announced.size(), 26u);
}

TEST_F(TovoInventoryPricesTest, PricesAreKnownOnlyOnceEveryProductHasOne) {
    LateStore store;
    const auto installed = world->services().Install<platform::StorePriceService>(store);
    TovoInventory& inventory = StartCatalogue();
    EXPECT_EQ(store.asked.size(), 26u);
    EXPECT_EQ(store.asked.front(), "coinspack1");
    EXPECT_FALSE(inventory.initializedIAPPrices());
    EXPECT_EQ(inventory.FindProductIAP("coinspack1")->price(), 0.0F);
    // Listening starts after the query but before the first answer, so seen holds only what Answer
    // causes.
    PriceEvents events;
    // notours was not asked for and raises no event. One priced product out of 26 leaves
    // initializedIAPPrices false.
    store.prices = {{"coinspack1", 0.99F, "EUR"}, {"notours", 5.0F, "EUR"}};
    store.Answer();
    EXPECT_EQ(events.seen, (std::vector<std::pair<std::string, float>>{{"coinspack1", 0.99F}}));
    EXPECT_EQ(inventory.FindProductIAP("coinspack1")->currencyCode(), "EUR");
    EXPECT_FALSE(inventory.initializedIAPPrices());
    store.prices.clear();
    // The second answer goes through the same stored callback and now covers each id that was
    // asked for.
    for (const std::string& id : store.asked) store.prices.push_back({id, 1.0F, "EUR"});
    store.Answer();
    EXPECT_TRUE(inventory.initializedIAPPrices());
}

TEST_F(TovoInventoryPricesTest, AnAnswerAfterTheInventoryIsGoneIsDropped) {
    LateStore store;
    const auto installed = world->services().Install<platform::StorePriceService>(store);
    StartCatalogue();
    world->Destroy(&TovoInventory::Instance()->gameObject());
    // The Step completes the destruction first; the store still holds its callback, which must
    // then announce nothing.
    world->Step();
    PriceEvents events;
    store.prices = {{"coinspack1", 0.99F, "EUR"}};
    store.Answer();
    EXPECT_TRUE(events.seen.empty());
}

TEST_F(TovoInventoryPricesTest, ThePanelPriorityIsReadFromTheRemoteConfigurationEachTime) {
    const TovoInventory& inventory = StartCatalogue();
    // This list is the result before any store_configuration is set. Once one is set, a missing
    // key, a value that is not text, or text that is not a JSON object gives an empty string, not
    // this list.
    EXPECT_EQ(inventory.storePanelsFeaturePriority(),
              "SetPelmin; OneTimeOffer; WeekendOffer; StarterPack; Subscription; MostPopularPack");
    const struct {
        const char* configuration;
        const char* priority;
    } cases[] = {
        {R"({"panels_feature_priority": "StarterPack; Subscription"})", "StarterPack; Subscription"},
        {R"({"other": 1})", ""},
        {R"({"panels_feature_priority": 3})", ""},
        {"StarterPack", ""},
        {"[]", ""},
    };
    for (const auto& c : cases) {
        // The inventory is not restarted between cases, so a value cached at start would fail
        // here.
        SetRemote({{"store_configuration", c.configuration}});
        EXPECT_EQ(inventory.storePanelsFeaturePriority(), c.priority) << c.configuration;
    }
}

}  // namespace
