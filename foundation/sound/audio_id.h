/*
 * Builds a tree of ids at compile time, where a parent indexed by a number gives its child, and
 * gathers each branch into a table. Every level keeps its entries in one X-macro list that feeds
 * both the constants and the table rows, so the two cannot drift apart. A level's constants come
 * before the nested groups that index them, and its table comes last because it joins the tables
 * of those groups. SoundManager turns these ids into clips through its working databases.
 */
#pragma once

#include "foundation/events/id.h"
#include "foundation/events/id_table.h"

namespace ZK {

// The sound ids: every music track, UI sound and runner sound that is played by id. A sound
// id is the record id of a sound database. The groups hang below the roots 1 (music) and
// 2 (sounds); members are their group indexed by a fixed index, so some groups have gaps
// (UI index 7, character indexes 4 and 5).
struct AudioID {
    // Each X entry is a constant's name and its id. An id is added or changed in the list alone,
    // since ID_CONSTANTS here and ID_ROWS at the end of the struct both read it.
    #define AUDIO_ID_IDS(X) \
        X(MusicIds, ID{1U}) \
        X(SoundIds, ID{2U})
    ID_CONSTANTS(AUDIO_ID_IDS)

    struct Music {
        #define AUDIO_ID_MUSIC_IDS(X)       \
            X(MenuMusicIds, MusicIds[0U])   \
            X(InGameMusicIds, MusicIds[1U])
        ID_CONSTANTS(AUDIO_ID_MUSIC_IDS)

        struct Menu {
            #define AUDIO_ID_MUSIC_MENU_IDS(X)             \
                X(MenuGeneric, MenuMusicIds[0U])           \
                X(MenuCharacterSpecific, MenuMusicIds[1U])
            ID_GROUP("ZK.AudioID.Music.Menu", AUDIO_ID_MUSIC_MENU_IDS)
        };

        // Played by index: InGameMusicIds[n] for n = 0, 1, 2.
        struct InGame {
            // SoundManager::PlayInGame walks these indexes and wraps at kInGameTracks, which is 3.
            // A fourth track would need index 3 and that constant raised to 4, or the rotation
            // would not reach it.
            #define AUDIO_ID_MUSIC_IN_GAME_IDS(X) \
                X(RockNRoll, InGameMusicIds[0U])  \
                X(Groovin, InGameMusicIds[1U])    \
                X(Sport, InGameMusicIds[2U])
            ID_GROUP("ZK.AudioID.Music.InGame", AUDIO_ID_MUSIC_IN_GAME_IDS)
        };

        // Own rows first, then the nested tables. A new nested group must be added here too, or
        // its ids exist as constants but are absent from kIDs.
        static constexpr auto kIDs = ConcatIDTables(
            ID_ROWS("ZK.AudioID.Music", AUDIO_ID_MUSIC_IDS), Menu::kIDs, InGame::kIDs);
    };

    struct Sound {
        #define AUDIO_ID_SOUND_IDS(X)          \
            X(UISoundIds, SoundIds[0U])        \
            X(CharacterSoundIds, SoundIds[1U])
        ID_CONSTANTS(AUDIO_ID_SOUND_IDS)

        struct UI {
            // Indexes are written out rather than counted, so reordering the list changes no id,
            // while renumbering an entry makes it name a different database record.
            #define AUDIO_ID_SOUND_UI_IDS(X)     \
                X(ButtonGeneric, UISoundIds[0U]) \
                X(BuyComplete, UISoundIds[1U])   \
                X(BuyNoCoins, UISoundIds[2U])    \
                X(BuyUpgrade, UISoundIds[3U])    \
                X(ChangeSkin, UISoundIds[4U])    \
                X(Scroll, UISoundIds[5U])        \
                X(ShowStar, UISoundIds[6U])      \
                X(DoubleReward, UISoundIds[8U])
            ID_GROUP("ZK.AudioID.Sound.UI", AUDIO_ID_SOUND_UI_IDS)
        };

        // Mixes single sounds with the parents of three nested groups. For example,
        // CollisionCocodrilo is reached from root 2 through index 1, then 3, then 4.
        struct Character {
            // CrouchSoundIds is played by index (CrouchSoundIds[indexSfx]); CharacterStepSoundIds by
            // arithmetic (StepA + k: the A and B ids of a pair are consecutive).
            #define AUDIO_ID_SOUND_CHARACTER_IDS(X)             \
                X(Jump, CharacterSoundIds[0U])                  \
                X(CrouchSoundIds, CharacterSoundIds[1U])        \
                X(MoveSide, CharacterSoundIds[2U])              \
                X(CollisionSoundIds, CharacterSoundIds[3U])     \
                X(BoardActivation, CharacterSoundIds[6U])       \
                X(BoardFlying, CharacterSoundIds[7U])           \
                X(CharacterStepSoundIds, CharacterSoundIds[8U]) \
                X(JetpackActivation, CharacterSoundIds[9U])     \
                X(JetpackFlying, CharacterSoundIds[10U])        \
                X(Revive, CharacterSoundIds[11U])               \
                X(JumpSuperBoard, CharacterSoundIds[12U])       \
                X(ThrowBoomerang, CharacterSoundIds[13U])
            ID_CONSTANTS(AUDIO_ID_SOUND_CHARACTER_IDS)

            struct Crouch {
                #define AUDIO_ID_SOUND_CHARACTER_CROUCH_IDS(X) \
                    X(CrouchA, CrouchSoundIds[0U])             \
                    X(CrouchB, CrouchSoundIds[1U])             \
                    X(SuperBoardCrouch, CrouchSoundIds[2U])
                ID_GROUP("ZK.AudioID.Sound.Character.Crouch", AUDIO_ID_SOUND_CHARACTER_CROUCH_IDS)
            };

            // The board variants sit two above the plain ones: side 0 becomes 2 and front 1
            // becomes 3.
            struct Collision {
                #define AUDIO_ID_SOUND_CHARACTER_COLLISION_IDS(X) \
                    X(CollisionSide, CollisionSoundIds[0U])       \
                    X(CollisionFront, CollisionSoundIds[1U])      \
                    X(CollisionSideBoard, CollisionSoundIds[2U])  \
                    X(CollisionFrontBoard, CollisionSoundIds[3U]) \
                    X(CollisionCocodrilo, CollisionSoundIds[4U])
                ID_GROUP("ZK.AudioID.Sound.Character.Collision", AUDIO_ID_SOUND_CHARACTER_COLLISION_IDS)
            };

            struct CharacterStep {
                // Offsets from StepA run in pairs, 0 and 1, 2 and 3, 4 and 5, so StepA + 3 is
                // StepSewerB. Renumbering one entry would change what the arithmetic hits.
                #define AUDIO_ID_SOUND_CHARACTER_CHARACTER_STEP_IDS(X) \
                    X(StepA, CharacterStepSoundIds[0U])                \
                    X(StepB, CharacterStepSoundIds[1U])                \
                    X(StepSewerA, CharacterStepSoundIds[2U])           \
                    X(StepSewerB, CharacterStepSoundIds[3U])           \
                    X(StepBootA, CharacterStepSoundIds[4U])            \
                    X(StepBootB, CharacterStepSoundIds[5U])
                ID_GROUP("ZK.AudioID.Sound.Character.CharacterStep", AUDIO_ID_SOUND_CHARACTER_CHARACTER_STEP_IDS)
            };

            static constexpr auto kIDs = ConcatIDTables(
                ID_ROWS("ZK.AudioID.Sound.Character", AUDIO_ID_SOUND_CHARACTER_IDS), Crouch::kIDs,
                Collision::kIDs, CharacterStep::kIDs);
        };

        static constexpr auto kIDs = ConcatIDTables(
            ID_ROWS("ZK.AudioID.Sound", AUDIO_ID_SOUND_IDS), UI::kIDs, Character::kIDs);
    };

    // Every id, a group before its members.
    static constexpr auto kIDs = ConcatIDTables(
        ID_ROWS("ZK.AudioID", AUDIO_ID_IDS), Music::kIDs, Sound::kIDs);
};

}  // namespace ZK
