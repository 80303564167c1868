/*
 * Declares the game's event ids as compile-time constants in two levels: numbered groups, then a
 * nested struct with the members of a group. Indexing a group appends a byte, so GameStateEvent is
 * 1 and GameStateEvent[4] is 0x0104. Each list is written once as a macro taking X, and that one
 * list feeds both the constants and the table of ids. The nested kIDs tables are finally joined
 * behind the group rows into TovoEvent::kIDs. MultiplayerEvents builds on this struct by taking
 * MultiplayerEvent as its root.
 */
#pragma once

#include "foundation/events/id.h"
#include "foundation/events/id_table.h"

// The game's event ids. Groups sit in the low byte (there is no group 11); a member is its group
// indexed by its fixed index, so some groups have gaps. The race events hang below
// MultiplayerEvent in MultiplayerEvents.
struct TovoEvent {
    // Each row pairs a constant's name with its id. The numbers are explicit, so inserting or
    // moving a row leaves the other ids alone. PlayerEvent and MultiplayerEvent have no member
    // struct here. Do not put a line comment inside a list: the trailing backslash would pull the
    // following rows into it.
    #define TOVO_EVENT_IDS(X)            \
        X(GameStateEvent, ID{1U})        \
        X(GameDataEvent, ID{2U})         \
        X(CharacterEvent, ID{3U})        \
        X(CollisionEvent, ID{4U})        \
        X(CollectableEvent, ID{5U})      \
        X(PowerupEvent, ID{6U})          \
        X(SpawnerEvent, ID{7U})          \
        X(InventoryEvent, ID{8U})        \
        X(TutorialEvent, ID{9U})         \
        X(MultiplayerEvent, ID{10U})     \
        X(PlayerEvent, ID{12U})          \
        X(EndlessGameModeEvent, ID{13U}) \
        X(InputEvent, ID{14U})           \
        X(AdsEvent, ID{15U})             \
        X(ConfigurationEvent, ID{16U})   \
        X(MissionModeEvent, ID{17U})     \
        X(BalanceSectionEvent, ID{18U})  \
        X(CustomizationEvent, ID{19U})   \
        X(GUIManagerEvent, ID{20U})      \
        X(NotificationEvent, ID{21U})    \
        X(PushEvent, ID{22U})            \
        X(OfferEvent, ID{23U})           \
        X(DailyGift, ID{24U})            \
        X(CloudEvent, ID{25U})           \
        X(FacebookEvent, ID{26U})        \
        X(SocialEvent, ID{27U})          \
        X(BonusEvent, ID{28U})
    // The nested structs below use these constants in their initializers, so this expansion has to
    // stay above them.
    ID_CONSTANTS(TOVO_EVENT_IDS)

    struct GameStateEvents {
        // Macros ignore struct scope, so the list names carry a prefix that keeps them apart from
        // the lists in MultiplayerEvents, which includes this header. The indices run from 0 to 11
        // without a gap; GameAborted is 0x010B.
        #define TOVO_EVENT_GAME_STATE_EVENTS(X)            \
            X(MainInitializing, GameStateEvent[0])         \
            X(MainInitialized, GameStateEvent[1])          \
            X(CharacterInstanceChanged, GameStateEvent[2]) \
            X(GameStart, GameStateEvent[3])                \
            X(InGame, GameStateEvent[4])                   \
            X(GamePaused, GameStateEvent[5])               \
            X(GameResumed, GameStateEvent[6])              \
            X(Lose, GameStateEvent[7])                     \
            X(Revive, GameStateEvent[8])                   \
            X(GameOver, GameStateEvent[9])                 \
            X(Reset, GameStateEvent[10])                   \
            X(GameAborted, GameStateEvent[11])
        // The quoted name is a literal of its own: renaming the struct does not change it, so both
        // have to be edited together.
        ID_GROUP("TovoEvent.GameStateEvents", TOVO_EVENT_GAME_STATE_EVENTS)
    };

    // The indices start at 3, so CoinValueUpdated is 0x0203 although it is the first row.
    // Numbering from the row position would change both ids.
    struct GameDataEvents {
        #define TOVO_EVENT_GAME_DATA_EVENTS(X)        \
            X(CoinValueUpdated, GameDataEvent[3])     \
            X(DistanceValueUpdated, GameDataEvent[4])
        ID_GROUP("TovoEvent.GameDataEvents", TOVO_EVENT_GAME_DATA_EVENTS)
    };

    // Indices 3 and 5 to 8 are unused. SideCrash is the fourth row yet has index 4, giving 0x0304,
    // and Crouched jumps to 0x0309. Take an id from the constant, not from its place in the list.
    struct CharacterEvents {
        #define TOVO_EVENT_CHARACTER_EVENTS(X)     \
            X(DistanceUpdated, CharacterEvent[0])  \
            X(SwitchLane, CharacterEvent[1])       \
            X(FrontCrash, CharacterEvent[2])       \
            X(SideCrash, CharacterEvent[4])        \
            X(Crouched, CharacterEvent[9])         \
            X(Jumped, CharacterEvent[10])          \
            X(MovedLeft, CharacterEvent[11])       \
            X(MovedRight, CharacterEvent[12])      \
            X(Died, CharacterEvent[13])            \
            X(Grounded, CharacterEvent[14])        \
            X(JumpOver, CharacterEvent[15])        \
            X(CrouchedUnder, CharacterEvent[16])   \
            X(Fall, CharacterEvent[17])            \
            X(ChangedPlatform, CharacterEvent[18]) \
            X(AttemptToJump, CharacterEvent[19])
        ID_GROUP("TovoEvent.CharacterEvents", TOVO_EVENT_CHARACTER_EVENTS)
    };

    // Front is 0x0400 and Side is 0x0401, separate from FrontCrash (0x0302) and SideCrash (0x0304)
    // in CharacterEvents.
    struct CollisionEvents {
        #define TOVO_EVENT_COLLISION_EVENTS(X) \
            X(Front, CollisionEvent[0])        \
            X(Side, CollisionEvent[1])
        ID_GROUP("TovoEvent.CollisionEvents", TOVO_EVENT_COLLISION_EVENTS)
    };

    // The singular CollectableEvent is the group's id, 5, while the plural name is the struct that
    // holds its members. The same pairing is used for the other groups, with small spelling
    // differences in a few.
    struct CollectableEvents {
        #define TOVO_EVENT_COLLECTABLE_EVENTS(X)        \
            X(Coin, CollectableEvent[0])                \
            X(Board, CollectableEvent[1])               \
            X(Magnet, CollectableEvent[2])              \
            X(Boots, CollectableEvent[3])               \
            X(Jetpack, CollectableEvent[4])             \
            X(Spring, CollectableEvent[5])              \
            X(CoinMultiplier, CollectableEvent[6])      \
            X(DistanceMultiplier, CollectableEvent[7])  \
            X(CollectableTimerSet, CollectableEvent[8]) \
            X(Ticket, CollectableEvent[9])              \
            X(SuperBoard, CollectableEvent[10])         \
            X(PowerPunch, CollectableEvent[11])
        ID_GROUP("TovoEvent.CollectableEvents", TOVO_EVENT_COLLECTABLE_EVENTS)
    };

    // BoardCollision (index 4) is declared between BoardOver and JetpackEquipped; walks follow
    // declaration order.
    struct PowerUpEvents {
        // The group constant is spelled PowerupEvent, with a small u, unlike the struct. Indices 0
        // to 9 are all taken, so sorting the rows by index would keep each id but move
        // BoardCollision, 0x0604, from third to fifth place in a walk.
        #define TOVO_EVENT_POWER_UP_EVENTS(X)      \
            X(BoardEquipped, PowerupEvent[0])      \
            X(BoardOver, PowerupEvent[1])          \
            X(BoardCollision, PowerupEvent[4])     \
            X(JetpackEquipped, PowerupEvent[2])    \
            X(JetpackOver, PowerupEvent[3])        \
            X(MagnetEquipped, PowerupEvent[5])     \
            X(MagnetOver, PowerupEvent[6])         \
            X(BootsEquipped, PowerupEvent[7])      \
            X(BootsOver, PowerupEvent[8])          \
            X(SuperBoardEquipped, PowerupEvent[9])
        ID_GROUP("TovoEvent.PowerUpEvents", TOVO_EVENT_POWER_UP_EVENTS)
    };

    // SpawnerEvent is 7, so the five members run from 0x0700 to 0x0704.
    struct SpawnerEvents {
        #define TOVO_EVENT_SPAWNER_EVENTS(X)           \
            X(SetRandomSpawner, SpawnerEvent[0])       \
            X(SetSpawner, SpawnerEvent[1])             \
            X(RestorePreviousSpawner, SpawnerEvent[2]) \
            X(ObstacleSpawned, SpawnerEvent[3])        \
            X(StreetSpawned, SpawnerEvent[4])
        ID_GROUP("TovoEvent.SpawnerEvents", TOVO_EVENT_SPAWNER_EVENTS)
    };

    // Indices are decimal in the list: CurrencyGifted, index 10, is 0x080A and ProductRestored is
    // 0x080B.
    struct InventoryEvents {
        #define TOVO_EVENT_INVENTORY_EVENTS(X)              \
            X(SelectedCharacterChanged, InventoryEvent[0])  \
            X(SelectedBoardChanged, InventoryEvent[1])      \
            X(CurrencyStockChanged, InventoryEvent[2])      \
            X(ConsumableUsed, InventoryEvent[3])            \
            X(MultiplayerConsumableUsed, InventoryEvent[4]) \
            X(ProductStockChanged, InventoryEvent[5])       \
            X(ProductPurchased, InventoryEvent[6])          \
            X(IapPriceProductUpdated, InventoryEvent[7])    \
            X(ProductGifted, InventoryEvent[8])             \
            X(IapTryBuyProduct, InventoryEvent[9])          \
            X(CurrencyGifted, InventoryEvent[10])           \
            X(ProductRestored, InventoryEvent[11])
        ID_GROUP("TovoEvent.InventoryEvents", TOVO_EVENT_INVENTORY_EVENTS)
    };

    // Each phase takes two neighbouring indices, started then completed: 0 and 1 for the basic
    // phase, 2 and 3 for the skate park.
    struct TutorialEvents {
        #define TOVO_EVENT_TUTORIAL_EVENTS(X)            \
            X(BasicPhaseStarted, TutorialEvent[0])       \
            X(BasicPhaseCompleted, TutorialEvent[1])     \
            X(SkateParkPhaseStarted, TutorialEvent[2])   \
            X(SkateParkPhaseCompleted, TutorialEvent[3])
        ID_GROUP("TovoEvent.TutorialEvents", TOVO_EVENT_TUTORIAL_EVENTS)
    };

    // The group number is 13, so HighScoreUpdated is 0x0D00. The struct follows TutorialEvents
    // directly because groups 10 and 12 have no members here.
    struct EndlessGameModeEvents {
        #define TOVO_EVENT_ENDLESS_GAME_MODE_EVENTS(X)   \
            X(HighScoreUpdated, EndlessGameModeEvent[0]) \
            X(RestartEndless, EndlessGameModeEvent[1])
        ID_GROUP("TovoEvent.EndlessGameModeEvents", TOVO_EVENT_ENDLESS_GAME_MODE_EVENTS)
    };

    // Jump is 0x0E03, a different id from CharacterEvents::Jumped, 0x030A. InputEvent means this
    // struct's group 14; MultiplayerEvents declares its own InputEvent, 0x0A04.
    struct InputEvents {
        #define TOVO_EVENT_INPUT_EVENTS(X) \
            X(UseBoard, InputEvent[0])     \
            X(MoveLeft, InputEvent[1])     \
            X(MoveRight, InputEvent[2])    \
            X(Jump, InputEvent[3])         \
            X(Crouch, InputEvent[4])
        ID_GROUP("TovoEvent.InputEvents", TOVO_EVENT_INPUT_EVENTS)
    };

    // Index 1 is unused, so BannerStateChanged is 0x0F02 and RewardedAd is 0x0F03. Closing the gap
    // would change both.
    struct AdsEvents {
        #define TOVO_EVENT_ADS_EVENTS(X)       \
            X(AdStateChanged, AdsEvent[0])     \
            X(BannerStateChanged, AdsEvent[2]) \
            X(RewardedAd, AdsEvent[3])
        ID_GROUP("TovoEvent.AdsEvents", TOVO_EVENT_ADS_EVENTS)
    };

    // Group 16 is 0x10 in hexadecimal, so GameModeChanged is 0x1000; keep this in mind when
    // matching a printed id to the decimal group numbers above.
    struct ConfigurationEvents {
        #define TOVO_EVENT_CONFIGURATION_EVENTS(X)          \
            X(GameModeChanged, ConfigurationEvent[0])       \
            X(CurrentMissionUpdated, ConfigurationEvent[1]) \
            X(PlayCountUpdated, ConfigurationEvent[2])
        ID_GROUP("TovoEvent.ConfigurationEvents", TOVO_EVENT_CONFIGURATION_EVENTS)
    };

    // MissionModeEvent is 17, or 0x11, which puts MissionCompleted at 0x1101.
    struct MissionModeEvents {
        #define TOVO_EVENT_MISSION_MODE_EVENTS(X)          \
            X(MissionProgressUpdated, MissionModeEvent[0]) \
            X(MissionCompleted, MissionModeEvent[1])       \
            X(MissionStarsUpdated, MissionModeEvent[2])    \
            X(MissionUnlocked, MissionModeEvent[3])
        ID_GROUP("TovoEvent.MissionModeEvents", TOVO_EVENT_MISSION_MODE_EVENTS)
    };

    // The start and end of a section have separate ids, 0x1200 and 0x1201.
    struct BalanceSectionEvents {
        #define TOVO_EVENT_BALANCE_SECTION_EVENTS(X) \
            X(BalanceStart, BalanceSectionEvent[0])  \
            X(BalanceEnd, BalanceSectionEvent[1])
        ID_GROUP("TovoEvent.BalanceSectionEvents", TOVO_EVENT_BALANCE_SECTION_EVENTS)
    };

    // ChangePart is 0x1301, while the two events for a whole set are 0x1302 and 0x1303.
    struct CustomizationEvents {
        #define TOVO_EVENT_CUSTOMIZATION_EVENTS(X)              \
            X(SavedCustomizationChanged, CustomizationEvent[0]) \
            X(ChangePart, CustomizationEvent[1])                \
            X(ChangeEquippedSet, CustomizationEvent[2])         \
            X(RemoveEquippedSet, CustomizationEvent[3])
        ID_GROUP("TovoEvent.CustomizationEvents", TOVO_EVENT_CUSTOMIZATION_EVENTS)
    };

    // The indices run from 0 to 5 under group 20, so ReplaceUI is 0x1400 and FocusUI is 0x1405.
    struct GUIManagerEvents {
        #define TOVO_EVENT_GUIMANAGER_EVENTS(X) \
            X(ReplaceUI, GUIManagerEvent[0])    \
            X(PopUI, GUIManagerEvent[1])        \
            X(PushUI, GUIManagerEvent[2])       \
            X(InsertUI, GUIManagerEvent[3])     \
            X(BackUI, GUIManagerEvent[4])       \
            X(FocusUI, GUIManagerEvent[5])
        ID_GROUP("TovoEvent.GUIManagerEvents", TOVO_EVENT_GUIMANAGER_EVENTS)
    };

    // Inside this struct DailyGift names the member 0x1501 and hides the group
    // TovoEvent::DailyGift, which is 24. Outside it, the qualified name decides which of the two
    // is meant.
    struct NotificationEvents {
        #define TOVO_EVENT_NOTIFICATION_EVENTS(X)         \
            X(StarterPack, NotificationEvent[0])          \
            X(DailyGift, NotificationEvent[1])            \
            X(AccessByNotification, NotificationEvent[2])
        ID_GROUP("TovoEvent.NotificationEvents", TOVO_EVENT_NOTIFICATION_EVENTS)
    };

    // StarterPack also exists in NotificationEvents; here it is 0x1600, there 0x1500.
    struct PushEvents {
        #define TOVO_EVENT_PUSH_EVENTS(X) \
            X(StarterPack, PushEvent[0])  \
            X(IAPOffer, PushEvent[1])     \
            X(Rate, PushEvent[2])
        ID_GROUP("TovoEvent.PushEvents", TOVO_EVENT_PUSH_EVENTS)
    };

    struct OfferEvents {
        #define TOVO_EVENT_OFFER_EVENTS(X) \
            X(OfferStarts, OfferEvent[0])  \
            X(OfferEnds, OfferEvent[1])
        ID_GROUP("TovoEvent.OfferEvents", TOVO_EVENT_OFFER_EVENTS)
    };

    // The group constant is DailyGift, without the Event ending of the other groups, and its one
    // member is 0x1800.
    struct DailyGifts {
        #define TOVO_EVENT_DAILY_GIFTS_IDS(X) \
            X(DailyGiftClaimed, DailyGift[0])
        ID_GROUP("TovoEvent.DailyGifts", TOVO_EVENT_DAILY_GIFTS_IDS)
    };

    struct CloudEvents {
        #define TOVO_EVENT_CLOUD_EVENTS(X)     \
            X(SaveOnCloud, CloudEvent[0])      \
            X(LoadFromCloud, CloudEvent[1])    \
            X(DeleteSavedCloud, CloudEvent[2])
        ID_GROUP("TovoEvent.CloudEvents", TOVO_EVENT_CLOUD_EVENTS)
    };

    // One member still gets a list and a table, so the group joins kIDs in the same way as the
    // larger ones.
    struct FacebookEvents {
        #define TOVO_EVENT_FACEBOOK_EVENTS(X) \
            X(Share, FacebookEvent[0])
        ID_GROUP("TovoEvent.FacebookEvents", TOVO_EVENT_FACEBOOK_EVENTS)
    };

    struct SocialEvents {
        #define TOVO_EVENT_SOCIAL_EVENTS(X)      \
            X(logged, SocialEvent[0])            \
            X(initialize, SocialEvent[1])        \
            X(signout, SocialEvent[2])           \
            X(achievementUnlock, SocialEvent[3])
        ID_GROUP("TovoEvent.SocialEvents", TOVO_EVENT_SOCIAL_EVENTS)
    };

    // The two prepare events have the later indices 3 and 4, so PrepareEnter (0x1C03) is
    // numerically above EnterBonus (0x1C00) and follows it in a walk.
    struct BonusEvents {
        #define TOVO_EVENT_BONUS_EVENTS(X) \
            X(EnterBonus, BonusEvent[0])   \
            X(ExitBonus, BonusEvent[1])    \
            X(BonusChest, BonusEvent[2])   \
            X(PrepareEnter, BonusEvent[3]) \
            X(PrepareExit, BonusEvent[4])
        ID_GROUP("TovoEvent.BonusEvents", TOVO_EVENT_BONUS_EVENTS)
    };

    // The 27 group rows come first, then the members of each struct in the order given here. A new
    // struct has to be declared above this line and added to the arguments; leaving it out still
    // compiles, but its ids are missing from the table.
    static constexpr auto kIDs = ConcatIDTables(
        ID_ROWS("TovoEvent", TOVO_EVENT_IDS), GameStateEvents::kIDs, GameDataEvents::kIDs,
        CharacterEvents::kIDs, CollisionEvents::kIDs, CollectableEvents::kIDs, PowerUpEvents::kIDs,
        SpawnerEvents::kIDs, InventoryEvents::kIDs, TutorialEvents::kIDs, EndlessGameModeEvents::kIDs,
        InputEvents::kIDs, AdsEvents::kIDs, ConfigurationEvents::kIDs, MissionModeEvents::kIDs,
        BalanceSectionEvents::kIDs, CustomizationEvents::kIDs, GUIManagerEvents::kIDs,
        NotificationEvents::kIDs, PushEvents::kIDs, OfferEvents::kIDs, DailyGifts::kIDs, CloudEvents::kIDs,
        FacebookEvents::kIDs, SocialEvents::kIDs, BonusEvents::kIDs);
};
