/*
 * Declares the race events as compile-time ids, one nested struct per group, and joins their
 * tables into one. Root is the game's MultiplayerEvent, 10 or 0x0A, and each indexing step appends
 * a byte: GameRules is Root[1], 0x0A01, and its member 2 is 0x0A0102.
 */
#pragma once

#include "foundation/events/id.h"
#include "foundation/events/id_table.h"
#include "foundation/events/tovo_event.h"

// The race events: groups are Root indexed by their number (0x0A00 to 0x0A05).
struct MultiplayerEvents {
    // Root stays the first row because the rows below it are computed from it.
    #define MULTIPLAYER_EVENTS(X)            \
        X(Root, TovoEvent::MultiplayerEvent) \
        X(NetworkEvent, Root[0])             \
        X(GameRules, Root[1])                \
        X(CharacterEvent, Root[2])           \
        X(PickupEvent, Root[3])              \
        X(InputEvent, Root[4])               \
        X(GUIEvent, Root[5])
    // Has to come before the nested structs, whose lists find names such as GameRules in this
    // enclosing scope. CharacterEvent here is 0x0A02, not TovoEvent::CharacterEvent, which is 3.
    ID_CONSTANTS(MULTIPLAYER_EVENTS)

    struct NetworkEvents {
        // The group has an id but no members; the empty table lets it take part in the join below
        // like the others.
        static constexpr auto kIDs = EmptyIDTable();
    };

    // GameStart is 0x0A0102 here, while TovoEvent::GameStateEvents::GameStart is 0x0103, so the
    // two cannot stand in for each other.
    struct GameRulesEvents {
        #define MULTIPLAYER_EVENTS_GAME_RULES_EVENTS(X) \
            X(RemoteCharacterSpawned, GameRules[0])     \
            X(CharacterReachedFinishLine, GameRules[1]) \
            X(GameStart, GameRules[2])                  \
            X(PlayerDisconnected, GameRules[3])
        ID_GROUP("MultiplayerEvents.GameRulesEvents", MULTIPLAYER_EVENTS_GAME_RULES_EVENTS)
    };

    struct CharacterEvents {
        #define MULTIPLAYER_EVENTS_CHARACTER_EVENTS(X) \
            X(Stunned, CharacterEvent[0])              \
            X(SpeedChange, CharacterEvent[1])          \
            X(SpeedBoostStart, CharacterEvent[2])      \
            X(SpeedBoostEnd, CharacterEvent[3])
        ID_GROUP("MultiplayerEvents.CharacterEvents", MULTIPLAYER_EVENTS_CHARACTER_EVENTS)
    };

    struct PickupEvents {
        #define MULTIPLAYER_EVENTS_PICKUP_EVENTS(X) \
            X(PickupGrabbed, PickupEvent[0])        \
            X(PickupUsed, PickupEvent[1])           \
            X(PickupTimerStarted, PickupEvent[2])   \
            X(PickupEquipped, PickupEvent[3])
        ID_GROUP("MultiplayerEvents.PickupEvents", MULTIPLAYER_EVENTS_PICKUP_EVENTS)
    };

    // Right comes before left here (0x0A0400, 0x0A0401), the reverse of the order in
    // TovoEvent::InputEvents.
    struct InputEvents {
        #define MULTIPLAYER_EVENTS_INPUT_EVENTS(X) \
            X(MovedRight, InputEvent[0])           \
            X(MovedLeft, InputEvent[1])            \
            X(Jumped, InputEvent[2])               \
            X(Crouched, InputEvent[3])
        ID_GROUP("MultiplayerEvents.InputEvents", MULTIPLAYER_EVENTS_INPUT_EVENTS)
    };

    struct GUIEvents {
        #define MULTIPLAYER_EVENTS_GUIEVENTS_IDS(X) \
            X(ShowWarningIndicator, GUIEvent[0])    \
            X(ShowTargetIndicator, GUIEvent[1])
        ID_GROUP("MultiplayerEvents.GUIEvents", MULTIPLAYER_EVENTS_GUIEVENTS_IDS)
    };

    // A new nested group has to be added to this join by hand, or its ids stay out of the table.
    static constexpr auto kIDs = ConcatIDTables(
        ID_ROWS("MultiplayerEvents", MULTIPLAYER_EVENTS), NetworkEvents::kIDs, GameRulesEvents::kIDs,
        CharacterEvents::kIDs, PickupEvents::kIDs, InputEvents::kIDs, GUIEvents::kIDs);
};
