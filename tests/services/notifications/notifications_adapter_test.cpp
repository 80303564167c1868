/*
 * Runs NotificationsAdapter in a test world against a LocalNativeBridge, which records the native
 * calls so that their names, order and arguments can be compared. Creating the adapter already
 * makes the first calls, so a launch extra has to be on the activity's intent before that. Later
 * steps of the world drive the delayed activation and the removal of a duplicate adapter.
 * Operations called on the adapter land in the same call list, and Methods() reads it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "platform/native/app_activity.h"
#include "platform/native/local_native_bridge.h"
#include "platform/native/notifications_native_texts.h"
#include "services/notifications/notifications_adapter.h"
#include "services/register_types.h"

namespace {

namespace N = NotificationsNativeTexts;
using Args = std::vector<platform::NativeArgument>;

class NotificationsAdapterTest : public ::testing::Test {
protected:
    NotificationsAdapterTest() { RegisterServicesTypes(); }

    NotificationsAdapter* CreateAdapter(const std::string& name = "Notifications") {
        return world.CreateGameObject(name)->AddComponent<NotificationsAdapter>();
    }
    // Collects the names in call order and also fails the running test if a call went to a class
    // other than N::kClassName.
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const platform::NativeCall& call : bridge.calls()) {
            EXPECT_EQ(call.className, N::kClassName);
            methods.push_back(call.method);
        }
        return methods;
    }

    // Members are destroyed in reverse order: the scope ends first, then the world, and the bridge
    // last, so it outlives the components that call it.
    platform::LocalNativeBridge bridge;
    engine::World world;
    engine::ServiceRegistry::Scope<platform::NativeBridge> scope = world.services().Install<platform::NativeBridge>(bridge);
};

TEST_F(NotificationsAdapterTest, CreationInitialisesReadsTheLaunchExtraAndActivatesLater) {
    world.services().Get<platform::AppActivity>().getIntent().PutExtra(N::kLocalLaunchExtraName, "DailyGift");
    const NotificationsAdapter* const adapter = CreateAdapter();
    EXPECT_EQ(Methods(), (std::vector<std::string>{"init", "getNotificationNameArgument"}));
    EXPECT_EQ(bridge.calls()[0].arguments, (Args{platform::NativeObject{"currentActivity"}}));
    EXPECT_EQ(adapter->GameOpenedFromNotification(), "DailyGift");
    EXPECT_EQ(NotificationsAdapter::GetInstance(), adapter);

    // Activation is delayed: after 0.05 seconds it has not happened, after 0.05 + 0.06 = 0.11
    // seconds it has.
    world.Step(0.05);
    EXPECT_FALSE(bridge.notifications().active());
    world.Step(0.06);
    EXPECT_TRUE(bridge.notifications().active());
    EXPECT_EQ(bridge.CallsOf("setNotificationsServicesActive").at(0).arguments, (Args{true}));
}

TEST_F(NotificationsAdapterTest, NormalStartHasNoOpeningNotification) {
    world.services().Get<platform::AppActivity>().getIntent().PutExtra("another_extra", "DailyGift");
    EXPECT_EQ(CreateAdapter()->GameOpenedFromNotification(), "");
}

TEST_F(NotificationsAdapterTest, SecondAdapterDestroysItselfAndLeavesTheFirst) {
    NotificationsAdapter* const first = CreateAdapter("First");
    engine::GameObject& parent = *world.CreateGameObject("Parent");
    engine::GameObject& child = *world.CreateGameObject("Second");
    // With a parent, the duplicate is found by the path Parent/Second, and a null result after one
    // step means its object is gone. The one recorded init belongs to the first adapter.
    child.transform().SetParent(&parent.transform());
    child.AddComponent<NotificationsAdapter>();
    world.Step();
    EXPECT_EQ(NotificationsAdapter::GetInstance(), first);
    EXPECT_EQ(world.Find("Parent/Second"), nullptr);
    EXPECT_EQ(bridge.CallsOf("init").size(), 1U);
}

TEST_F(NotificationsAdapterTest, OperationsAreOneCallEach) {
    const NotificationsAdapter* const adapter = CreateAdapter();
    // Drops the calls made on creation, so index 0 below is removeNotification and index 3 is the
    // addNotification sent by addnotificationnow.
    bridge.ClearCalls();
    adapter->removeNotification("DailyGift");
    adapter->addNotificationDependency("a", "b", 7);
    adapter->removeNotificationDependency("a", "b");
    adapter->addnotificationnow();
    EXPECT_EQ(Methods(), (std::vector<std::string>{"removeNotification", "addNotificationDependency",
                                                   "removeNotificationDependency", "addNotification"}));
    EXPECT_EQ(bridge.calls()[1].arguments, (Args{std::string("a"), std::string("b"), std::int32_t{7}}));
    EXPECT_EQ(bridge.calls()[3].arguments,
              (Args{std::string("test"), std::string("Test"), std::string("this is a test notification"),
                    std::string("testing notif"), true, std::int64_t{10000}, std::int32_t{2}, std::int32_t{0},
                    std::int64_t{0}, std::string("ic_stat_notify_msg"), std::string("zombie5"),
                    platform::NativeLongArray{}, std::int32_t{4478310}}));
    // Only the notification from addnotificationnow is listed, by the first argument of its call.
    EXPECT_EQ(adapter->getNotificationsList(), "test");
    adapter->setNotificationsServicesActive(false);
    EXPECT_FALSE(adapter->isNotificationsServiceActive());
}

}  // namespace
