/*
 * Gathers the race lobby's fixed keys, names and numbers as compile-time constants. They are
 * inline, so each has a single definition however many sources include the header, and the string
 * views point at literals that live as long as the program. The player panel group is used by
 * GUIPlayerInfoPanel, where several strings must match object names in the rig template and icon
 * lists.
 */
#pragma once

#include <string_view>

// The remote values, scenes, states, events and labels of the race lobby.
namespace ZK::UI::Multiplayer::LobbyTexts {

// Remote values.
inline constexpr std::string_view kForceOfflineKey = "multiplayer_force_offline";
inline constexpr std::string_view kUseOfflineFallbackKey = "use_connection_multiplayer_offline";
inline constexpr std::string_view kShowBackTimeKey = "multiplayer_lobby_show_back_time";
inline constexpr std::string_view kMatchmakingUrlKey = "multiplayer_matchmaking_url";
// A PEM file of the CA that signs the matchmaker's certificate (a matchmaker with a certificate
// of its own); empty keeps the client's own setting.
inline constexpr std::string_view kMatchmakingCaFileKey = "multiplayer_matchmaking_ca_file";
inline constexpr std::string_view kQueueNameKey = "multiplayer_queue_name";

// Matchmaking requests.
inline constexpr int kMaxResults = 15;
inline constexpr std::string_view kBuildName = "zk2test";
inline constexpr int kCapacity = 3;
inline constexpr std::string_view kCreator = "god";

// Scenes and banner states.
inline constexpr std::string_view kHomeScene = "Home";
inline constexpr std::string_view kRaceScene = "Multiplayer Server Offline";
inline constexpr std::string_view kConnectedState = "Connected";
inline constexpr std::string_view kLoadingState = "Loading";
inline constexpr float kForceOfflineDelay = 1.5f;
inline constexpr float kReachabilityPeriod = 1.0f;

// Analytics.
inline constexpr std::string_view kLobbyEvent = "multiplayer_lobby";
inline constexpr std::string_view kLoadingEvent = "multiplayer_loading";
inline constexpr std::string_view kCategory = "Multiplayer";
inline constexpr std::string_view kTimeInSearch = "Time_InSearch";
inline constexpr std::string_view kTimeInSearchEvent = "multiplayer_time_insearch";
inline constexpr std::string_view kTimeInLobbyPrefix = "Time_InLobby_Player";
// Ordered by player number from 1, so player 1 is at index 0 and player 3 at index 2. The array
// has as many entries as kCapacity; an index of 3 would read past its end.
inline constexpr std::string_view kTimeInLobbyEvents[] = {"multiplayer_time_inlobby_player1",
                                                          "multiplayer_time_inlobby_player2",
                                                          "multiplayer_time_inlobby_player3"};
inline constexpr std::string_view kTimeInLoading = "Time_InLoading";
inline constexpr std::string_view kTimeInLoadingEvent = "multiplayer_time_inloading";
inline constexpr std::string_view kSecondsParameter = "seconds";
inline constexpr std::string_view kIntervalsParameter = "intervals";
// Two numbered placeholders: filled with 5 and 10 it reads "[5-10]".
inline constexpr std::string_view kIntervalFormat = "[{0}-{1}]";
inline constexpr int kIntervalStep = 5;

// Errors and logs.
inline constexpr std::string_view kPartyOfflineLostFocus = "Error: Party Offline Lost Focus";
// The trailing space separates the label from a value appended to it.
inline constexpr std::string_view kSceneLoadProgress = "Scene Load ";
inline constexpr std::string_view kSceneLoadDone = "Scene Load Done!";
inline constexpr std::string_view kNoMatchmakingClient = "The lobby finds no matchmaking client in the scene";
inline constexpr std::string_view kNoConnectionChecker = "The lobby has no connection checker";

// Player panels.
inline constexpr std::string_view kPivot = "Pivot";
// Looked up in the pickup icon list when a kind has no name, so the list needs an entry called
// "None" for empty slots to change their picture.
inline constexpr std::string_view kEmptySlot = "None";
// Serves twice: as the fallback given to the ad layer and as the flag's name in the flag list.
// Without an entry of that name the flag is hidden.
inline constexpr std::string_view kDefaultCountry = "default";
// Used for both width and height, so the texture is square.
inline constexpr int kPanelTextureSize = 512;
inline constexpr int kPanelTextureDepth = 16;
inline constexpr float kPanelRigHeight = 1000.0f;
// Multiplied by the panel's y position, not by a panel number, to get the rig's x.
inline constexpr float kPanelRigSpacing = 10.0f;
// Seconds between creating the runner and starting its idle animation.
inline constexpr float kIdleDelay = 0.5f;

}  // namespace ZK::UI::Multiplayer::LobbyTexts
