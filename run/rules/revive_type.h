#pragma once

// How a lost run was revived; the payload of the Revive game-state event.
enum class ReviveType : int {
    NotSet = 0,
    Coins = 1,
    RewardedAd = 2,
    InApp = 3,
};
