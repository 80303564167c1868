/*
 * Checks the path from the inventory to analytics: a change of subscription reaches the running
 * AnalyticsEventSender through the IUserProperties service and is recorded as a user property. The
 * sender has to be started before the inventory is used, and the Firebase switch must be on for
 * anything to be recorded.
 */
#include <gtest/gtest.h>

#include <vector>

#include "analytics_fixture.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "support/game_inventory.h"

namespace {

using Kind = platform::RecordingAnalyticsService::Record::Kind;
using ZK::Store::TovoInventory;

class InventoryUserPropertiesTest : public test::AnalyticsFixture {
protected:
    InventoryUserPropertiesTest() { RegisterEconomyTypes(); }

    TovoInventory& StartInventory() { return *test::StartGameInventory(m_world); }

    // Leaves out the collection, dependency and App_started records that the start of the sender
    // adds.
    std::vector<Record> UserProperties() const {
        std::vector<Record> properties;
        for (const Record& record : m_analytics.records()) {
            if (record.kind == Kind::UserProperty) properties.push_back(record);
        }
        return properties;
    }
};

TEST_F(InventoryUserPropertiesTest, ASubscriptionPurchaseReachesTheUserPropertyThroughTheSender) {
    Fetch({{"firebase_analytics_enabled", "1"}});
    StartSender();
    TovoInventory& inventory = StartInventory();
    inventory.BuyVipRunnerSubcriptionIap("subscrip2", {});
    // Ending the subscription and checking again must report "Unsubscribed" after the "Subscribed"
    // of the purchase.
    inventory.SetSubscriptionActive("subscrip2", false);
    inventory.CheckVIPRunnerSubscription();
    const std::vector<Record> expected = {
        {.kind = Kind::UserProperty, .name = "Subscriptions", .property = "Subscribed"},
        {.kind = Kind::UserProperty, .name = "Subscriptions", .property = "Unsubscribed"},
    };
    EXPECT_EQ(UserProperties(), expected);
}

TEST_F(InventoryUserPropertiesTest, ARefusedSenderIsNotTheSink) {
    AnalyticsEventSender* const first = StartSender();
    // The second sender is refused and must not replace the first as the registered service.
    StartSender();
    // The cast gives both sides the same pointer type.
    EXPECT_EQ(m_world.services().Find<ZK::Store::IUserProperties>(), static_cast<ZK::Store::IUserProperties*>(first));
    m_world.Destroy(&first->gameObject());
    m_world.Step();
    // The entry goes away with its sender, so nobody finds a pointer to a removed object.
    EXPECT_EQ(m_world.services().Find<ZK::Store::IUserProperties>(), nullptr);
}

}  // namespace
