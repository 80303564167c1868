#pragma once

#include "foundation/events/id.h"
#include "foundation/events/id_table.h"

// The game's event ids. Groups sit in the low byte (there is no group 11); a member is its group
// indexed by its fixed index, so some groups have gaps. The race events hang below
// MultiplayerEvent in MultiplayerEvents.
struct TovoEvent {
    static constexpr ID GameStateEvent{1U};
    static constexpr ID GameDataEvent{2U};
    static constexpr ID CharacterEvent{3U};
    static constexpr ID CollisionEvent{4U};
    static constexpr ID CollectableEvent{5U};
    static constexpr ID PowerupEvent{6U};
    static constexpr ID SpawnerEvent{7U};
    static constexpr ID InventoryEvent{8U};
    static constexpr ID TutorialEvent{9U};
    static constexpr ID MultiplayerEvent{10U};
    static constexpr ID PlayerEvent{12U};
    static constexpr ID EndlessGameModeEvent{13U};
    static constexpr ID InputEvent{14U};
    static constexpr ID AdsEvent{15U};
    static constexpr ID ConfigurationEvent{16U};
    static constexpr ID MissionModeEvent{17U};
    static constexpr ID BalanceSectionEvent{18U};
    static constexpr ID CustomizationEvent{19U};
    static constexpr ID GUIManagerEvent{20U};
    static constexpr ID NotificationEvent{21U};
    static constexpr ID PushEvent{22U};
    static constexpr ID OfferEvent{23U};
    static constexpr ID DailyGift{24U};
    static constexpr ID CloudEvent{25U};
    static constexpr ID FacebookEvent{26U};
    static constexpr ID SocialEvent{27U};
    static constexpr ID BonusEvent{28U};

    struct GameStateEvents {
        static constexpr ID MainInitializing = GameStateEvent[0];
        static constexpr ID MainInitialized = GameStateEvent[1];
        static constexpr ID CharacterInstanceChanged = GameStateEvent[2];
        static constexpr ID GameStart = GameStateEvent[3];
        static constexpr ID InGame = GameStateEvent[4];
        static constexpr ID GamePaused = GameStateEvent[5];
        static constexpr ID GameResumed = GameStateEvent[6];
        static constexpr ID Lose = GameStateEvent[7];
        static constexpr ID Revive = GameStateEvent[8];
        static constexpr ID GameOver = GameStateEvent[9];
        static constexpr ID Reset = GameStateEvent[10];
        static constexpr ID GameAborted = GameStateEvent[11];
        static constexpr auto kIDs = IDTable("TovoEvent.GameStateEvents", {
            {"MainInitializing", MainInitializing},
            {"MainInitialized", MainInitialized},
            {"CharacterInstanceChanged", CharacterInstanceChanged},
            {"GameStart", GameStart},
            {"InGame", InGame},
            {"GamePaused", GamePaused},
            {"GameResumed", GameResumed},
            {"Lose", Lose},
            {"Revive", Revive},
            {"GameOver", GameOver},
            {"Reset", Reset},
            {"GameAborted", GameAborted},
        });
    };

    struct GameDataEvents {
        static constexpr ID CoinValueUpdated = GameDataEvent[3];
        static constexpr ID DistanceValueUpdated = GameDataEvent[4];
        static constexpr auto kIDs = IDTable("TovoEvent.GameDataEvents", {
            {"CoinValueUpdated", CoinValueUpdated},
            {"DistanceValueUpdated", DistanceValueUpdated},
        });
    };

    struct CharacterEvents {
        static constexpr ID DistanceUpdated = CharacterEvent[0];
        static constexpr ID SwitchLane = CharacterEvent[1];
        static constexpr ID FrontCrash = CharacterEvent[2];
        static constexpr ID SideCrash = CharacterEvent[4];
        static constexpr ID Crouched = CharacterEvent[9];
        static constexpr ID Jumped = CharacterEvent[10];
        static constexpr ID MovedLeft = CharacterEvent[11];
        static constexpr ID MovedRight = CharacterEvent[12];
        static constexpr ID Died = CharacterEvent[13];
        static constexpr ID Grounded = CharacterEvent[14];
        static constexpr ID JumpOver = CharacterEvent[15];
        static constexpr ID CrouchedUnder = CharacterEvent[16];
        static constexpr ID Fall = CharacterEvent[17];
        static constexpr ID ChangedPlatform = CharacterEvent[18];
        static constexpr ID AttemptToJump = CharacterEvent[19];
        static constexpr auto kIDs = IDTable("TovoEvent.CharacterEvents", {
            {"DistanceUpdated", DistanceUpdated},
            {"SwitchLane", SwitchLane},
            {"FrontCrash", FrontCrash},
            {"SideCrash", SideCrash},
            {"Crouched", Crouched},
            {"Jumped", Jumped},
            {"MovedLeft", MovedLeft},
            {"MovedRight", MovedRight},
            {"Died", Died},
            {"Grounded", Grounded},
            {"JumpOver", JumpOver},
            {"CrouchedUnder", CrouchedUnder},
            {"Fall", Fall},
            {"ChangedPlatform", ChangedPlatform},
            {"AttemptToJump", AttemptToJump},
        });
    };

    struct CollisionEvents {
        static constexpr ID Front = CollisionEvent[0];
        static constexpr ID Side = CollisionEvent[1];
        static constexpr auto kIDs = IDTable("TovoEvent.CollisionEvents", {
            {"Front", Front},
            {"Side", Side},
        });
    };

    struct CollectableEvents {
        static constexpr ID Coin = CollectableEvent[0];
        static constexpr ID Board = CollectableEvent[1];
        static constexpr ID Magnet = CollectableEvent[2];
        static constexpr ID Boots = CollectableEvent[3];
        static constexpr ID Jetpack = CollectableEvent[4];
        static constexpr ID Spring = CollectableEvent[5];
        static constexpr ID CoinMultiplier = CollectableEvent[6];
        static constexpr ID DistanceMultiplier = CollectableEvent[7];
        static constexpr ID CollectableTimerSet = CollectableEvent[8];
        static constexpr ID Ticket = CollectableEvent[9];
        static constexpr ID SuperBoard = CollectableEvent[10];
        static constexpr ID PowerPunch = CollectableEvent[11];
        static constexpr auto kIDs = IDTable("TovoEvent.CollectableEvents", {
            {"Coin", Coin},
            {"Board", Board},
            {"Magnet", Magnet},
            {"Boots", Boots},
            {"Jetpack", Jetpack},
            {"Spring", Spring},
            {"CoinMultiplier", CoinMultiplier},
            {"DistanceMultiplier", DistanceMultiplier},
            {"CollectableTimerSet", CollectableTimerSet},
            {"Ticket", Ticket},
            {"SuperBoard", SuperBoard},
            {"PowerPunch", PowerPunch},
        });
    };

    // BoardCollision (index 4) is declared between BoardOver and JetpackEquipped; walks follow
    // declaration order.
    struct PowerUpEvents {
        static constexpr ID BoardEquipped = PowerupEvent[0];
        static constexpr ID BoardOver = PowerupEvent[1];
        static constexpr ID BoardCollision = PowerupEvent[4];
        static constexpr ID JetpackEquipped = PowerupEvent[2];
        static constexpr ID JetpackOver = PowerupEvent[3];
        static constexpr ID MagnetEquipped = PowerupEvent[5];
        static constexpr ID MagnetOver = PowerupEvent[6];
        static constexpr ID BootsEquipped = PowerupEvent[7];
        static constexpr ID BootsOver = PowerupEvent[8];
        static constexpr ID SuperBoardEquipped = PowerupEvent[9];
        static constexpr auto kIDs = IDTable("TovoEvent.PowerUpEvents", {
            {"BoardEquipped", BoardEquipped},
            {"BoardOver", BoardOver},
            {"BoardCollision", BoardCollision},
            {"JetpackEquipped", JetpackEquipped},
            {"JetpackOver", JetpackOver},
            {"MagnetEquipped", MagnetEquipped},
            {"MagnetOver", MagnetOver},
            {"BootsEquipped", BootsEquipped},
            {"BootsOver", BootsOver},
            {"SuperBoardEquipped", SuperBoardEquipped},
        });
    };

    struct SpawnerEvents {
        static constexpr ID SetRandomSpawner = SpawnerEvent[0];
        static constexpr ID SetSpawner = SpawnerEvent[1];
        static constexpr ID RestorePreviousSpawner = SpawnerEvent[2];
        static constexpr ID ObstacleSpawned = SpawnerEvent[3];
        static constexpr ID StreetSpawned = SpawnerEvent[4];
        static constexpr auto kIDs = IDTable("TovoEvent.SpawnerEvents", {
            {"SetRandomSpawner", SetRandomSpawner},
            {"SetSpawner", SetSpawner},
            {"RestorePreviousSpawner", RestorePreviousSpawner},
            {"ObstacleSpawned", ObstacleSpawned},
            {"StreetSpawned", StreetSpawned},
        });
    };

    struct InventoryEvents {
        static constexpr ID SelectedCharacterChanged = InventoryEvent[0];
        static constexpr ID SelectedBoardChanged = InventoryEvent[1];
        static constexpr ID CurrencyStockChanged = InventoryEvent[2];
        static constexpr ID ConsumableUsed = InventoryEvent[3];
        static constexpr ID MultiplayerConsumableUsed = InventoryEvent[4];
        static constexpr ID ProductStockChanged = InventoryEvent[5];
        static constexpr ID ProductPurchased = InventoryEvent[6];
        static constexpr ID IapPriceProductUpdated = InventoryEvent[7];
        static constexpr ID ProductGifted = InventoryEvent[8];
        static constexpr ID IapTryBuyProduct = InventoryEvent[9];
        static constexpr ID CurrencyGifted = InventoryEvent[10];
        static constexpr ID ProductRestored = InventoryEvent[11];
        static constexpr auto kIDs = IDTable("TovoEvent.InventoryEvents", {
            {"SelectedCharacterChanged", SelectedCharacterChanged},
            {"SelectedBoardChanged", SelectedBoardChanged},
            {"CurrencyStockChanged", CurrencyStockChanged},
            {"ConsumableUsed", ConsumableUsed},
            {"MultiplayerConsumableUsed", MultiplayerConsumableUsed},
            {"ProductStockChanged", ProductStockChanged},
            {"ProductPurchased", ProductPurchased},
            {"IapPriceProductUpdated", IapPriceProductUpdated},
            {"ProductGifted", ProductGifted},
            {"IapTryBuyProduct", IapTryBuyProduct},
            {"CurrencyGifted", CurrencyGifted},
            {"ProductRestored", ProductRestored},
        });
    };

    struct TutorialEvents {
        static constexpr ID BasicPhaseStarted = TutorialEvent[0];
        static constexpr ID BasicPhaseCompleted = TutorialEvent[1];
        static constexpr ID SkateParkPhaseStarted = TutorialEvent[2];
        static constexpr ID SkateParkPhaseCompleted = TutorialEvent[3];
        static constexpr auto kIDs = IDTable("TovoEvent.TutorialEvents", {
            {"BasicPhaseStarted", BasicPhaseStarted},
            {"BasicPhaseCompleted", BasicPhaseCompleted},
            {"SkateParkPhaseStarted", SkateParkPhaseStarted},
            {"SkateParkPhaseCompleted", SkateParkPhaseCompleted},
        });
    };

    struct EndlessGameModeEvents {
        static constexpr ID HighScoreUpdated = EndlessGameModeEvent[0];
        static constexpr ID RestartEndless = EndlessGameModeEvent[1];
        static constexpr auto kIDs = IDTable("TovoEvent.EndlessGameModeEvents", {
            {"HighScoreUpdated", HighScoreUpdated},
            {"RestartEndless", RestartEndless},
        });
    };

    struct InputEvents {
        static constexpr ID UseBoard = InputEvent[0];
        static constexpr ID MoveLeft = InputEvent[1];
        static constexpr ID MoveRight = InputEvent[2];
        static constexpr ID Jump = InputEvent[3];
        static constexpr ID Crouch = InputEvent[4];
        static constexpr auto kIDs = IDTable("TovoEvent.InputEvents", {
            {"UseBoard", UseBoard},
            {"MoveLeft", MoveLeft},
            {"MoveRight", MoveRight},
            {"Jump", Jump},
            {"Crouch", Crouch},
        });
    };

    struct AdsEvents {
        static constexpr ID AdStateChanged = AdsEvent[0];
        static constexpr ID BannerStateChanged = AdsEvent[2];
        static constexpr ID RewardedAd = AdsEvent[3];
        static constexpr auto kIDs = IDTable("TovoEvent.AdsEvents", {
            {"AdStateChanged", AdStateChanged},
            {"BannerStateChanged", BannerStateChanged},
            {"RewardedAd", RewardedAd},
        });
    };

    struct ConfigurationEvents {
        static constexpr ID GameModeChanged = ConfigurationEvent[0];
        static constexpr ID CurrentMissionUpdated = ConfigurationEvent[1];
        static constexpr ID PlayCountUpdated = ConfigurationEvent[2];
        static constexpr auto kIDs = IDTable("TovoEvent.ConfigurationEvents", {
            {"GameModeChanged", GameModeChanged},
            {"CurrentMissionUpdated", CurrentMissionUpdated},
            {"PlayCountUpdated", PlayCountUpdated},
        });
    };

    struct MissionModeEvents {
        static constexpr ID MissionProgressUpdated = MissionModeEvent[0];
        static constexpr ID MissionCompleted = MissionModeEvent[1];
        static constexpr ID MissionStarsUpdated = MissionModeEvent[2];
        static constexpr ID MissionUnlocked = MissionModeEvent[3];
        static constexpr auto kIDs = IDTable("TovoEvent.MissionModeEvents", {
            {"MissionProgressUpdated", MissionProgressUpdated},
            {"MissionCompleted", MissionCompleted},
            {"MissionStarsUpdated", MissionStarsUpdated},
            {"MissionUnlocked", MissionUnlocked},
        });
    };

    struct BalanceSectionEvents {
        static constexpr ID BalanceStart = BalanceSectionEvent[0];
        static constexpr ID BalanceEnd = BalanceSectionEvent[1];
        static constexpr auto kIDs = IDTable("TovoEvent.BalanceSectionEvents", {
            {"BalanceStart", BalanceStart},
            {"BalanceEnd", BalanceEnd},
        });
    };

    struct CustomizationEvents {
        static constexpr ID SavedCustomizationChanged = CustomizationEvent[0];
        static constexpr ID ChangePart = CustomizationEvent[1];
        static constexpr ID ChangeEquippedSet = CustomizationEvent[2];
        static constexpr ID RemoveEquippedSet = CustomizationEvent[3];
        static constexpr auto kIDs = IDTable("TovoEvent.CustomizationEvents", {
            {"SavedCustomizationChanged", SavedCustomizationChanged},
            {"ChangePart", ChangePart},
            {"ChangeEquippedSet", ChangeEquippedSet},
            {"RemoveEquippedSet", RemoveEquippedSet},
        });
    };

    struct GUIManagerEvents {
        static constexpr ID ReplaceUI = GUIManagerEvent[0];
        static constexpr ID PopUI = GUIManagerEvent[1];
        static constexpr ID PushUI = GUIManagerEvent[2];
        static constexpr ID InsertUI = GUIManagerEvent[3];
        static constexpr ID BackUI = GUIManagerEvent[4];
        static constexpr ID FocusUI = GUIManagerEvent[5];
        static constexpr auto kIDs = IDTable("TovoEvent.GUIManagerEvents", {
            {"ReplaceUI", ReplaceUI},
            {"PopUI", PopUI},
            {"PushUI", PushUI},
            {"InsertUI", InsertUI},
            {"BackUI", BackUI},
            {"FocusUI", FocusUI},
        });
    };

    struct NotificationEvents {
        static constexpr ID StarterPack = NotificationEvent[0];
        static constexpr ID DailyGift = NotificationEvent[1];
        static constexpr ID AccessByNotification = NotificationEvent[2];
        static constexpr auto kIDs = IDTable("TovoEvent.NotificationEvents", {
            {"StarterPack", StarterPack},
            {"DailyGift", DailyGift},
            {"AccessByNotification", AccessByNotification},
        });
    };

    struct PushEvents {
        static constexpr ID StarterPack = PushEvent[0];
        static constexpr ID IAPOffer = PushEvent[1];
        static constexpr ID Rate = PushEvent[2];
        static constexpr auto kIDs = IDTable("TovoEvent.PushEvents", {
            {"StarterPack", StarterPack},
            {"IAPOffer", IAPOffer},
            {"Rate", Rate},
        });
    };

    struct OfferEvents {
        static constexpr ID OfferStarts = OfferEvent[0];
        static constexpr ID OfferEnds = OfferEvent[1];
        static constexpr auto kIDs = IDTable("TovoEvent.OfferEvents", {
            {"OfferStarts", OfferStarts},
            {"OfferEnds", OfferEnds},
        });
    };

    struct DailyGifts {
        static constexpr ID DailyGiftClaimed = DailyGift[0];
        static constexpr auto kIDs = IDTable("TovoEvent.DailyGifts", {
            {"DailyGiftClaimed", DailyGiftClaimed},
        });
    };

    struct CloudEvents {
        static constexpr ID SaveOnCloud = CloudEvent[0];
        static constexpr ID LoadFromCloud = CloudEvent[1];
        static constexpr ID DeleteSavedCloud = CloudEvent[2];
        static constexpr auto kIDs = IDTable("TovoEvent.CloudEvents", {
            {"SaveOnCloud", SaveOnCloud},
            {"LoadFromCloud", LoadFromCloud},
            {"DeleteSavedCloud", DeleteSavedCloud},
        });
    };

    struct FacebookEvents {
        static constexpr ID Share = FacebookEvent[0];
        static constexpr auto kIDs = IDTable("TovoEvent.FacebookEvents", {
            {"Share", Share},
        });
    };

    struct SocialEvents {
        static constexpr ID logged = SocialEvent[0];
        static constexpr ID initialize = SocialEvent[1];
        static constexpr ID signout = SocialEvent[2];
        static constexpr ID achievementUnlock = SocialEvent[3];
        static constexpr auto kIDs = IDTable("TovoEvent.SocialEvents", {
            {"logged", logged},
            {"initialize", initialize},
            {"signout", signout},
            {"achievementUnlock", achievementUnlock},
        });
    };

    struct BonusEvents {
        static constexpr ID EnterBonus = BonusEvent[0];
        static constexpr ID ExitBonus = BonusEvent[1];
        static constexpr ID BonusChest = BonusEvent[2];
        static constexpr ID PrepareEnter = BonusEvent[3];
        static constexpr ID PrepareExit = BonusEvent[4];
        static constexpr auto kIDs = IDTable("TovoEvent.BonusEvents", {
            {"EnterBonus", EnterBonus},
            {"ExitBonus", ExitBonus},
            {"BonusChest", BonusChest},
            {"PrepareEnter", PrepareEnter},
            {"PrepareExit", PrepareExit},
        });
    };

    static constexpr auto kIDs = ConcatIDTables(
        IDTable("TovoEvent", {
            {"GameStateEvent", GameStateEvent},
            {"GameDataEvent", GameDataEvent},
            {"CharacterEvent", CharacterEvent},
            {"CollisionEvent", CollisionEvent},
            {"CollectableEvent", CollectableEvent},
            {"PowerupEvent", PowerupEvent},
            {"SpawnerEvent", SpawnerEvent},
            {"InventoryEvent", InventoryEvent},
            {"TutorialEvent", TutorialEvent},
            {"MultiplayerEvent", MultiplayerEvent},
            {"PlayerEvent", PlayerEvent},
            {"EndlessGameModeEvent", EndlessGameModeEvent},
            {"InputEvent", InputEvent},
            {"AdsEvent", AdsEvent},
            {"ConfigurationEvent", ConfigurationEvent},
            {"MissionModeEvent", MissionModeEvent},
            {"BalanceSectionEvent", BalanceSectionEvent},
            {"CustomizationEvent", CustomizationEvent},
            {"GUIManagerEvent", GUIManagerEvent},
            {"NotificationEvent", NotificationEvent},
            {"PushEvent", PushEvent},
            {"OfferEvent", OfferEvent},
            {"DailyGift", DailyGift},
            {"CloudEvent", CloudEvent},
            {"FacebookEvent", FacebookEvent},
            {"SocialEvent", SocialEvent},
            {"BonusEvent", BonusEvent},
        }),
        GameStateEvents::kIDs,
        GameDataEvents::kIDs,
        CharacterEvents::kIDs,
        CollisionEvents::kIDs,
        CollectableEvents::kIDs,
        PowerUpEvents::kIDs,
        SpawnerEvents::kIDs,
        InventoryEvents::kIDs,
        TutorialEvents::kIDs,
        EndlessGameModeEvents::kIDs,
        InputEvents::kIDs,
        AdsEvents::kIDs,
        ConfigurationEvents::kIDs,
        MissionModeEvents::kIDs,
        BalanceSectionEvents::kIDs,
        CustomizationEvents::kIDs,
        GUIManagerEvents::kIDs,
        NotificationEvents::kIDs,
        PushEvents::kIDs,
        OfferEvents::kIDs,
        DailyGifts::kIDs,
        CloudEvents::kIDs,
        FacebookEvents::kIDs,
        SocialEvents::kIDs,
        BonusEvents::kIDs);
};
