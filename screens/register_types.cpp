#include "screens/register_types.h"

#include "engine/core/type_registry.h"
#include "run/register_types.h"
#include "screens/countdown/gui_counter_down.h"
#include "screens/counters/coins_counter.h"
#include "screens/counters/consumable_counter.h"
#include "screens/counters/currency_booster.h"
#include "screens/counters/currency_counter.h"
#include "screens/counters/currency_counter_animated.h"
#include "screens/counters/distance_traveled_label.h"
#include "screens/counters/gui_premium_counter.h"
#include "screens/counters/gui_quantity_coins_text.h"
#include "screens/counters/panel_currency_animated.h"
#include "screens/daily_gift/daily_gift_object_prize.h"
#include "screens/daily_gift/daily_gift_prize.h"
#include "screens/daily_gift/gui_daily_gift.h"
#include "screens/friends/user_friend_controller.h"
#include "screens/friends/user_friend_endlees.h"
#include "screens/ingame/gui_balance_indicator.h"
#include "screens/ingame/gui_in_game_endless.h"
#include "screens/ingame/gui_in_game_missions.h"
#include "screens/ingame/power_up_timer_counter.h"
#include "screens/ingame/progress_mission.h"
#include "screens/language/gui_language_select.h"
#include "screens/loading/gui_loading_ingame.h"
#include "screens/main_load/gui_main_load.h"
#include "screens/menu/feedback_sets.h"
#include "screens/menu/gui_main_menu.h"
#include "screens/menu/gui_random_position_buttons.h"
#include "screens/menu/mode_game_multiplayer_test.h"
#include "screens/menu/multiplayer_button_lock.h"
#include "screens/missions/button_level_sl.h"
#include "screens/missions/button_tovo_station_sl.h"
#include "screens/missions/current_level_indicator.h"
#include "screens/missions/gui_levels_menu.h"
#include "screens/missions/gui_select_level.h"
#include "screens/missions/level_indicator_fb.h"
#include "screens/missions/levels_users_manager_facebook.h"
#include "screens/missions/gui_missions.h"
#include "screens/missions/objective_container.h"
#include "screens/pause/gui_pause_endless.h"
#include "screens/pause/gui_pause_missions.h"
#include "screens/results/gui_game_over_endless.h"
#include "screens/results/gui_game_over_missions.h"
#include "screens/results/gui_high_score.h"
#include "screens/revive/gui_revive.h"
#include "screens/revive/gui_revive_endless.h"
#include "screens/revive/gui_revive_missions.h"
#include "screens/sets/gui_buy_custom_set.h"
#include "screens/sets/gui_buy_tusko_set.h"
#include "screens/sets/gui_equip_custom_set.h"
#include "screens/sets/gui_show_gui_to_equip.h"
#include "screens/sets/gui_try_set.h"
#include "screens/settings/gui_change_orientation.h"
#include "screens/settings/gui_config.h"
#include "screens/share/camera_share.h"
#include "screens/share/gui_image_save.h"
#include "screens/share/gui_share_endless.h"
#include "screens/share/gui_share_multiplayer.h"
#include "screens/share/gui_share_screen.h"
#include "screens/share/prefabs_list_share.h"
#include "screens/share/ui_share_manager.h"
#include "screens/social/gui_connect_levels.h"
#include "screens/social/gui_connect_main.h"
#include "screens/social/gui_connected.h"
#include "screens/social/gui_facebook.h"
#include "screens/social/gui_share_feed.h"
#include "screens/scratch/brush_particles.h"
#include "screens/scratch/scratch_card.h"
#include "screens/scratch/scratch_card_controller.h"
#include "screens/scratch/ui_brush.h"
#include "screens/share/prefabs_list_share.h"
#include "screens/station/gui_ticket_prize_random.h"
#include "screens/station/gui_tovo_station.h"
#include "screens/tutorial/gui_intro_ingame.h"
#include "screens/tutorial/gui_tutorial_balance.h"
#include "screens/tutorial/gui_tutorial_complete_endless.h"
#include "screens/tutorial/gui_tutorial_endless.h"
#include "screens/tutorial/gui_tutorial_skate_park.h"
#include "store_screens/register_types.h"

void RegisterScreensTypes() {
    engine::RegisterComponent<PrefabsListShare>();
    engine::RegisterComponent<CurrencyCounter>();
    engine::RegisterComponent<CurrencyCounterAnimated>();
    engine::RegisterComponent<PanelCurrencyAnimated>();
    engine::RegisterComponent<GUIPremiumCounter>();
    engine::RegisterComponent<CoinsCounter>();
    engine::RegisterComponent<ConsumableCounter>();
    engine::RegisterComponent<CurrencyBooster>();
    engine::RegisterComponent<GUIQuantityCoinsText>();
    engine::RegisterComponent<DistanceTraveledLabel>();
    engine::RegisterComponent<GUIRandomPositionButtons>();
    engine::RegisterComponent<MultiplayerButtonLock>();
    engine::RegisterComponent<FeedbackSets>();
    engine::RegisterComponent<ModeGameMultiplayerTest>();
    engine::RegisterComponent<GUIMissions>();
    engine::RegisterComponent<ObjectiveContainer>();
    engine::RegisterComponent<CurrentLevelIndicator>();
    engine::RegisterComponent<ZK::UI::GUIBuyCustomSet>();
    engine::RegisterComponent<ZK::UI::GUIEquipCustomSet>();
    engine::RegisterComponent<ZK::UI::GUIBuyTuskoSet>();
    engine::RegisterComponent<ZK::UI::GUIShowGUIToEquip>();
    engine::RegisterComponent<ZK::UI::GUITrySet>();
    engine::RegisterComponent<ZK::UI::GUIMainLoad>();
    engine::RegisterComponent<ZK::UI::GUIMainMenu>();
    engine::RegisterComponent<ZK::UI::GUILoadingIngame>();
    engine::RegisterComponent<GUIInGameEndless>();
    engine::RegisterComponent<GUIInGameMissions>();
    engine::RegisterComponent<GUIBalanceIndicator>();
    engine::RegisterComponent<ZK::GUI::PowerUpTimerCounter>();
    engine::RegisterComponent<ZK::GUI::ProgressMission>();
    engine::RegisterComponent<GUIRevive>();
    engine::RegisterComponent<GUIReviveEndless>();
    engine::RegisterComponent<GUIReviveMissions>();
    engine::RegisterComponent<GUICounterDown>();
    engine::RegisterComponent<ZK::UI::DailyGiftPrize>();
    engine::RegisterComponent<ZK::UI::DailyGiftObjectPrize>();
    engine::RegisterComponent<ZK::UI::GUIDailyGift>();
    engine::RegisterComponent<GUIPauseEndless>();
    engine::RegisterComponent<GUIPauseMissions>();
    engine::RegisterComponent<GUIGameOverEndless>();
    engine::RegisterComponent<GUIGameOverMissions>();
    engine::RegisterComponent<GUIHighScore>();
    engine::RegisterComponent<GUITutorialEndless>();
    engine::RegisterComponent<GUITutorialSkatePark>();
    engine::RegisterComponent<GUITutorialBalance>();
    engine::RegisterComponent<GUITutorialCompleteEndless>();
    engine::RegisterComponent<GUIIntroIngame>();
    // Settings, language, social popup, friend indicator and share pages.
    engine::RegisterComponent<ZK::UI::GUIConfig>();
    engine::RegisterComponent<ZK::UI::GUIChangeOrientation>();
    engine::RegisterComponent<ZK::UI::GUILanguageSelect>();
    engine::RegisterComponent<ZK::UI::GUIFacebook>();
    engine::RegisterComponent<ZK::UI::GUIConnectLevels>();
    engine::RegisterComponent<ZK::UI::GUIConnectMain>();
    engine::RegisterComponent<ZK::UI::GUIConnected>();
    engine::RegisterComponent<ZK::UI::GUIShareFeed>();
    engine::RegisterComponent<ZK::UI::UserFriendEndlees>();
    engine::RegisterComponent<ZK::UI::UserFriendController>();
    engine::RegisterComponent<CameraShare>();
    engine::RegisterComponent<UIShareManager>();
    engine::RegisterComponent<ZK::UI::GUIShareEndless>();
    engine::RegisterComponent<ZK::UI::GUIShareMultiplayer>();
    engine::RegisterComponent<ZK::UI::GUI_ShareScreen>();
    engine::RegisterComponent<ZK::UI::GUI_imageSave>();
    // The missions map and its level popup.
    engine::RegisterComponent<ZK::UI::ScrollMoveToItem>();
    engine::RegisterComponent<ZK::UI::ButtonLevelSL>();
    engine::RegisterComponent<ZK::UI::ButtonTovoStationSL>();
    engine::RegisterComponent<ZK::UI::GUILevelsMenu>();
    engine::RegisterComponent<ZK::UI::LevelIndicatorFB>();
    engine::RegisterComponent<ZK::UI::LevelsUsersManagerFacebook>();
    engine::RegisterComponent<ZK::UI::GUISelectLevel>();
    // Scratch surfaces, the station and the prize ticket.
    engine::RegisterComponent<UIBrush>();
    engine::RegisterComponent<BrushParticles>();
    engine::RegisterComponent<ScratchCard>();
    engine::RegisterComponent<ScratchCardController>();
    engine::RegisterComponent<ZK::UI::GUITovoStation>();
    engine::RegisterComponent<ZK::UI::GUITicketPrizeRandom>();
    RegisterStoreScreensTypes();
}

void RegisterGameTypes() {
    RegisterGameplayTypes();
    RegisterScreensTypes();
}
