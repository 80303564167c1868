#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The remote tuning of the subscription ("VIP") feature, from the JSON text of the remote value
// "subscription_setting".
struct PushCondition {
    bool available = false;
    std::int32_t endlessNumber = 0;
    std::int32_t missionLevel = 0;
};

struct NotificacionSetting {
    bool enable = false;
    std::int32_t weekDays = 0;
    std::int32_t monthDays = 0;
    std::int32_t yearsDays = 0;
};

struct PopupSetting {
    bool freeTrialReference = false;
    // Pop-up title per language name ("English").
    std::map<std::string, std::string> titlePopup;
};

struct SubscriptionSetting {
    PushCondition pushCondition;
    NotificacionSetting notificationSetting;
    float iapMultiplier = 0.0f;
    PopupSetting popupSetting;
};

struct SubscriptionSettingParse {
    std::optional<SubscriptionSetting> setting;  // nullopt when the text was refused
    std::string error;
};

// Reads the JSON text. The four sections "push_condition", "notification_setting",
// "iap_multiplier" and "popup_setting" must be present; a member missing inside a section keeps
// its field's zero value. A text that does not parse, lacks a section, or holds a value of the
// wrong type or outside its field's range is refused with an error.
SubscriptionSettingParse ParseSubscriptionSetting(std::string_view text);
