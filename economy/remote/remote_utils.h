#pragma once

#include "economy/remote/subscription_setting.h"

// Reader of the remote subscription setting. Every read parses the current remote text anew,
// so a changed remote value is seen at once. A text that is refused is logged (once per read)
// and the built-in default's record is read instead.
class RemoteUtils {
public:
    using SubscriptionSetting = ::SubscriptionSetting;
    using PushCondition = ::PushCondition;
    using NotificacionSetting = ::NotificacionSetting;
    using PopupSetting = ::PopupSetting;

    RemoteUtils() = delete;

    static SubscriptionSetting subscriptionSetting();
    // subscriptionSetting().iapMultiplier, at least 1.
    static float iapMultiplier();
};
