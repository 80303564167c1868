/*
 * Checks that the device region follows the locale environment until a name is pinned, and that
 * the messaging service calls its subscribers until they are removed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/remote_config/cloud_messaging_service.h"
#include "platform/remote_config/device_region.h"

namespace {

TEST(DeviceRegion, ReadsTheRegionOfTheLocaleUnlessPinned) {
    const char* saved = std::getenv("LC_ALL");
    // Copied before the first setenv, which may invalidate the pointer from getenv. Afterwards
    // `saved` is only tested for null.
    const std::string restore = saved ? saved : "";
    ::setenv("LC_ALL", "de_AT.UTF-8@euro", 1);
    // The region is the part between the underscore and the dot. The "C" locale below has none and
    // gives an empty name.
    EXPECT_EQ(platform::DeviceRegion::DisplayName(), "AT");
    ::setenv("LC_ALL", "C", 1);
    EXPECT_EQ(platform::DeviceRegion::DisplayName(), "");
    platform::DeviceRegion::SetDisplayName("Austria");
    EXPECT_EQ(platform::DeviceRegion::DisplayName(), "Austria");
    // The pin is static state, so it is cleared here to keep it from reaching other tests.
    platform::DeviceRegion::SetDisplayName(std::nullopt);
    if (saved) {
        ::setenv("LC_ALL", restore.c_str(), 1);
    } else {
        ::unsetenv("LC_ALL");
    }
}

TEST(CloudMessagingService, DeliversToSubscribersWithTheSenderUntilRemoved) {
    platform::CloudMessagingService service;
    std::vector<std::string> seen;
    const int token = service.AddTokenReceived([&](const platform::CloudMessagingService& sender, const std::string& t) {
        EXPECT_EQ(&sender, &service);
        seen.push_back("token " + t);
    });
    const int message = service.AddMessageReceived(
        [&](const platform::CloudMessagingService&, const platform::CloudMessage& m) { seen.push_back("message " + m.messageId); });
    service.DeliverToken("abc");
    service.DeliverMessage({.from = "x", .messageId = "m1", .data = {}});
    service.RemoveTokenReceived(token);
    service.RemoveMessageReceived(message);
    // Both subscriptions are gone by now, so these two deliveries must leave `seen` at its two
    // entries.
    service.DeliverToken("def");
    service.DeliverMessage({});
    EXPECT_EQ(seen, (std::vector<std::string>{"token abc", "message m1"}));
}

}  // namespace
