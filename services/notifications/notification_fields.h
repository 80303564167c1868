#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/native/native_bridge.h"

// The fields of one local notification, in the order the native service takes them.
struct NotificationFields {
    std::string nameID;
    std::string title;
    std::string message;
    std::string tickerText;
    bool exactTime = false;
    std::int64_t timeToShow = 0;
    std::int32_t priority = 0;
    std::int32_t repeats = 0;
    std::int64_t repeatTime = 0;
    std::string iconName;
    std::string soundName;
    // Nullopt: no pattern (a null array).
    platform::NativeLongArray vibrationPattern;
    std::int32_t color = 0;

    // The thirteen call arguments.
    std::vector<platform::NativeArgument> Arguments() const {
        return {nameID,     title,    message,  tickerText, exactTime,        timeToShow, priority,
                repeats,    repeatTime, iconName, soundName, vibrationPattern, color};
    }
};
