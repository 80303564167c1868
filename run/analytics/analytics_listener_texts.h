/*
 * Keeps the fixed texts of the analytics events in one place as inline constexpr views, so the
 * sources that include it share a single definition and nothing runs at start-up. The views point
 * at string literals and stay valid for the whole program. Letter case is part of a text:
 * "initialized" and "Initialized" are separate constants, and comparing one with the other fails.
 */
#pragma once

#include <cstdint>
#include <string_view>

// Texts of the game-event translator: event, parameter and content names.
namespace AnalyticsListenerTexts {

// AnalyticsScreenName::Of has no row for this text: its "LoadIngame" row needs the longer word, so
// Of("Loading", false) gives none.
inline constexpr std::string_view kLoadingScreen = "Loading";
inline constexpr std::string_view kExperimentId = "experiment_id";
inline constexpr std::string_view kGifts = "Gifts";
inline constexpr std::string_view kGiftSeparator = "_";
inline constexpr std::string_view kNotificationOpened = "gameopened_by_notification";
inline constexpr std::string_view kDisconnected = "multiplayer_disconnected";
inline constexpr std::string_view kError = "error";
inline constexpr std::string_view kMultiplayerCategory = "Multiplayer";
inline constexpr std::string_view kDisconnectedAction = "Disconnected";
inline constexpr std::string_view kVirtualCoin = "virtualCoin";
inline constexpr std::string_view kPremiumCoin = "premiumCoin";

// Runs of the endless and mission modes.
inline constexpr std::string_view kEndless = "endless";
// Reads as kEndless, an underscore and kInitialized, but is stored whole: changing either part
// leaves this text as it was.
inline constexpr std::string_view kEndlessInitialized = "endless_initialized";
inline constexpr std::string_view kEndlessLevelName = "Endless";
inline constexpr std::string_view kAction = "action";
inline constexpr std::string_view kInitialized = "initialized";
inline constexpr std::string_view kFinalized = "finalized";
inline constexpr std::string_view kLevelNumber = "level_number";
inline constexpr std::string_view kLevelInitialized = "level_initialized";
inline constexpr std::string_view kLevelCompleted = "level_completed";
inline constexpr std::string_view kLevelLost = "level_lost";
inline constexpr std::string_view kLevelPassed = "level_passed";
inline constexpr std::string_view kLevelLeft = "level_left";
inline constexpr std::string_view kScore = "score";
inline constexpr std::string_view kCoins = "coins";
inline constexpr std::string_view kGems = "gems";
inline constexpr std::string_view kBoardsUsed = "boads_used";
inline constexpr std::string_view kReviveCoins = "revive_virtualCurrency";
inline constexpr std::string_view kReviveRewardedAd = "revive_rewardedAd";
inline constexpr std::string_view kTimePlayed = "time_played";

// Races.
inline constexpr std::string_view kMultiplayerInitialized = "multiplayer_initialized";
inline constexpr std::string_view kMultiplayerCompleted = "multiplayer_completed";
inline constexpr std::string_view kCountry = "country";
inline constexpr std::string_view kDefaultCountry = "default";
inline constexpr std::string_view kServerConnected = "server_connected";
inline constexpr std::string_view kOfflineServer = "offline";
inline constexpr std::string_view kPickupsContent = "Pickups";
// Begins with kPickupsContent, so a prefix test for "Pickups" would match both; compare whole
// texts.
inline constexpr std::string_view kPickupsWinContent = "Pickups_win";
inline constexpr std::string_view kInitializedAction = "Initialized";
inline constexpr std::string_view kCompletedAction = "Completed";
inline constexpr std::string_view kPingAction = "Ping";
// Ends in the text of kMultiplayerCompleted but is a separate constant.
inline constexpr std::string_view kMatchesCompletedKey = "number_match_multiplayer_completed";
inline constexpr std::string_view kPing = "ping";
inline constexpr std::int64_t kLocalPingBucket = 0;
// An integer of the type IRaceQuery::roundTripTime returns. Dividing by it drops the remainder:
// 120 / 50 is 2, and 0 to 49 give 0, the same number as kLocalPingBucket.
inline constexpr std::int64_t kPingBucketWidth = 50;

// Rewarded videos, by the screen that showed them.
inline constexpr std::string_view kRewardedView = "rewarded_view";
inline constexpr std::string_view kReward = "reward";

}  // namespace AnalyticsListenerTexts
