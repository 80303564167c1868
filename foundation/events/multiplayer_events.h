#pragma once

#include "foundation/events/id.h"
#include "foundation/events/id_table.h"
#include "foundation/events/tovo_event.h"

// The race events: groups are Root indexed by their number (0x0A00 to 0x0A05).
struct MultiplayerEvents {
    static constexpr ID Root = TovoEvent::MultiplayerEvent;
    static constexpr ID NetworkEvent = Root[0];
    static constexpr ID GameRules = Root[1];
    static constexpr ID CharacterEvent = Root[2];
    static constexpr ID PickupEvent = Root[3];
    static constexpr ID InputEvent = Root[4];
    static constexpr ID GUIEvent = Root[5];

    struct NetworkEvents {
        static constexpr auto kIDs = EmptyIDTable();
    };

    struct GameRulesEvents {
        static constexpr ID RemoteCharacterSpawned = GameRules[0];
        static constexpr ID CharacterReachedFinishLine = GameRules[1];
        static constexpr ID GameStart = GameRules[2];
        static constexpr ID PlayerDisconnected = GameRules[3];
        static constexpr auto kIDs = IDTable("MultiplayerEvents.GameRulesEvents", {
            {"RemoteCharacterSpawned", RemoteCharacterSpawned},
            {"CharacterReachedFinishLine", CharacterReachedFinishLine},
            {"GameStart", GameStart},
            {"PlayerDisconnected", PlayerDisconnected},
        });
    };

    struct CharacterEvents {
        static constexpr ID Stunned = CharacterEvent[0];
        static constexpr ID SpeedChange = CharacterEvent[1];
        static constexpr ID SpeedBoostStart = CharacterEvent[2];
        static constexpr ID SpeedBoostEnd = CharacterEvent[3];
        static constexpr auto kIDs = IDTable("MultiplayerEvents.CharacterEvents", {
            {"Stunned", Stunned},
            {"SpeedChange", SpeedChange},
            {"SpeedBoostStart", SpeedBoostStart},
            {"SpeedBoostEnd", SpeedBoostEnd},
        });
    };

    struct PickupEvents {
        static constexpr ID PickupGrabbed = PickupEvent[0];
        static constexpr ID PickupUsed = PickupEvent[1];
        static constexpr ID PickupTimerStarted = PickupEvent[2];
        static constexpr ID PickupEquipped = PickupEvent[3];
        static constexpr auto kIDs = IDTable("MultiplayerEvents.PickupEvents", {
            {"PickupGrabbed", PickupGrabbed},
            {"PickupUsed", PickupUsed},
            {"PickupTimerStarted", PickupTimerStarted},
            {"PickupEquipped", PickupEquipped},
        });
    };

    struct InputEvents {
        static constexpr ID MovedRight = InputEvent[0];
        static constexpr ID MovedLeft = InputEvent[1];
        static constexpr ID Jumped = InputEvent[2];
        static constexpr ID Crouched = InputEvent[3];
        static constexpr auto kIDs = IDTable("MultiplayerEvents.InputEvents", {
            {"MovedRight", MovedRight},
            {"MovedLeft", MovedLeft},
            {"Jumped", Jumped},
            {"Crouched", Crouched},
        });
    };

    struct GUIEvents {
        static constexpr ID ShowWarningIndicator = GUIEvent[0];
        static constexpr ID ShowTargetIndicator = GUIEvent[1];
        static constexpr auto kIDs = IDTable("MultiplayerEvents.GUIEvents", {
            {"ShowWarningIndicator", ShowWarningIndicator},
            {"ShowTargetIndicator", ShowTargetIndicator},
        });
    };

    static constexpr auto kIDs = ConcatIDTables(
        IDTable("MultiplayerEvents", {
            {"Root", Root},
            {"NetworkEvent", NetworkEvent},
            {"GameRules", GameRules},
            {"CharacterEvent", CharacterEvent},
            {"PickupEvent", PickupEvent},
            {"InputEvent", InputEvent},
            {"GUIEvent", GUIEvent},
        }),
        NetworkEvents::kIDs,
        GameRulesEvents::kIDs,
        CharacterEvents::kIDs,
        PickupEvents::kIDs,
        InputEvents::kIDs,
        GUIEvents::kIDs);
};
