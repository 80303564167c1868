/*
 * Opens pages 0 to 3 of the transaction popup and checks the texts they show and what follows when
 * they are left. The index given to OpenPage picks the page, and the extras carry its close
 * handler or product. Tests that press a button step the world a few frames before they read the
 * screen stack.
 */
#include <string>
#include <vector>

#include "../store_pages_fixture.h"
#include "economy/products/tovo_starter_pack_product.h"
#include "store_screens/transaction/gui_purchase_result.h"
#include "store_screens/transaction/gui_purchase_starter_pack.h"

namespace storetest {
namespace {

using UI::ExtraPairs;

class TransactionPages : public StorePagesTest {};

TEST_F(TransactionPages, ResultPagesRunTheirHandlerOnceAfterClosing) {
    for (const int page : {0, 1}) {
        std::vector<std::string> journal;
        // The handler notes whether the popup is still on the stack when it runs, so a journal of
        // exactly one "closed" proves both the order and the count; a second call would add
        // another entry.
        OpenPage(kTransaction, page, {"callbackOnClose", UI::Action([&] { journal.push_back(manager->Contains(kTransaction) ? "open" : "closed"); })});
        auto* const result = TopPageAs<GUIPurchaseResult>();
        ASSERT_NE(result, nullptr) << page;
        result->OnCancel();
        Step(5);
        EXPECT_EQ(journal, std::vector<std::string>{"closed"}) << page;
    }
}

TEST_F(TransactionPages, ResultPagesWithoutAHandlerOrWithAnotherValueJustClose) {
    for (const ExtraPairs& extras : {ExtraPairs{}, ExtraPairs{"callbackOnClose", 3}}) {
        OpenPage(kTransaction, 1, extras);
        TopPageAs<GUIPurchaseResult>()->OnCancel();
        Step(5);
        EXPECT_FALSE(manager->Contains(kTransaction));
    }
}

TEST_F(TransactionPages, TheRewardPageShowsTheRewardedAmount) {
    OpenPage(kTransaction, 2);
    EXPECT_EQ(Text("RewardedAds/Panel/CoinsNumber"), "250");
}

TEST_F(TransactionPages, TheStarterPackPageCountsThePantsTokensAndZeroWithoutThem) {
    ZK::Store::ProductDefinition definition;
    definition.id = "pantsPack";
    definition.m_currencies = {{CurrencyType::virtualCoin, 500.0F}, {CurrencyType::pantCoin, 3.0F}};
    ZK::Store::TovoStarterPackProduct pantsPack(definition);
    ZK::Store::TovoStarterPackProduct* const coinsOnly =
        inventory->FindProductIAP<ZK::Store::TovoStarterPackProduct>("starterpack1");
    ASSERT_NE(coinsOnly, nullptr);
    // Only the pantCoin entry counts: the pack with 500 coins and 3 pants tokens gives 3, not 503.
    // A pack without that entry, a missing extra and a string under the same key all give 0.
    const struct {
        const char* name;
        ExtraPairs extras;
        int amount;
    } cases[] = {
        {"a pack with pants tokens", {"product", static_cast<KxLib::IAP::IAPProduct*>(&pantsPack)}, 3},
        {"a pack without them", {"product", static_cast<KxLib::IAP::IAPProduct*>(coinsOnly)}, 0},
        {"no product", {}, 0},
        {"not a pack", {"product", std::string("starterpack1")}, 0},
    };
    for (const auto& c : cases) {
        OpenPage(kTransaction, 3, c.extras);
        const auto* const description = Under("StarterpackPurchased/Panel/Description");
        ASSERT_NE(description, nullptr);
        const auto* const label = description->GetComponent<StringTMSettings>();
        EXPECT_EQ(label->values(), (std::vector<Language::FormatValue>{1, c.amount})) << c.name;
        CloseTop();
    }
}

// The button has two ways out. Before the store is opened, the customisation store replaces the
// whole stack at index 0; with the store beneath the popup, only the popup goes and the store
// stays on top with closeByFocus set.
TEST_F(TransactionPages, TheChooseButtonOpensTheCustomisationStoreOrClosesTowardsIt) {
    OpenPage(kTransaction, 3);
    TopPageAs<GUIPurchaseStarterPack>()->ChooseButtonOnClick();
    Step(5);
    EXPECT_EQ(manager->guiStack(), std::vector<int>{kCustomizer}) << "in place of every screen";
    EXPECT_EQ(manager->currentGUI()->GetIntExtra("index", -1), 0);

    Open(kStore);
    OpenPage(kTransaction, 3);
    TopPageAs<GUIPurchaseStarterPack>()->ChooseButtonOnClick();
    Step(5);
    EXPECT_FALSE(manager->Contains(kTransaction));
    ASSERT_EQ(manager->currentGUIId(), kStore);
    EXPECT_TRUE(Store()->closeByFocus());
}

}  // namespace
}  // namespace storetest
