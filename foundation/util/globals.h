#pragma once

#include <string_view>

// Game-wide constants.
struct Globals {
    // Reference screen size in pixels.
    static constexpr int SCREEN_WIDTH = 720;
    static constexpr int SCREEN_HEIGHT = 1280;
    // Race protocol version; a positive override in the dedicated-server configuration replaces
    // it at start-up.
    inline static int MULTIPLAYER_LOCAL_VERSION = 103;
    // An int that marks "no value".
    static constexpr int IMPOSSIBLE_INT = -798523797;
    static constexpr int versionToResetOffer = 1;
    // The app's store pages on the two phone platforms: the stores' front pages until the
    // deployment's own app pages are known.
    static constexpr std::string_view market_url = "https://play.google.com/store/apps";
    static constexpr std::string_view IOS_market_url = "https://apps.apple.com/";
};
