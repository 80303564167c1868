#pragma once

#include <string_view>

// The remote switches of the ad front-end, read from the JSON object of "AdsRemoteController"
// (members "banner_enabled", "interstitial_enabled", "reward_enabled"). A switch that is
// missing or not a truth value, and every switch of a text that is no JSON object, stays on
// (the built-in default), with a warning.
struct AdsRemoteController {
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool reward_enabled = true;

    bool Banner_enabled() const { return banner_enabled; }
    bool Interstitial_enabled() const { return interstitial_enabled; }
    bool Reward_enabled() const { return reward_enabled; }

    static AdsRemoteController FromJson(std::string_view text);
};
