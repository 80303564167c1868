#pragma once

#include "foundation/events/id.h"
#include "foundation/events/id_table.h"

namespace ZK {

// The sound ids: every music track, UI sound and runner sound that is played by id. A sound
// id is the record id of a sound database. The groups hang below the roots 1 (music) and
// 2 (sounds); members are their group indexed by a fixed index, so some groups have gaps
// (UI index 7, character indexes 4 and 5).
struct AudioID {
    static constexpr ID MusicIds{1U};
    static constexpr ID SoundIds{2U};

    struct Music {
        static constexpr ID MenuMusicIds = MusicIds[0U];
        static constexpr ID InGameMusicIds = MusicIds[1U];

        struct Menu {
            static constexpr ID MenuGeneric = MenuMusicIds[0U];
            static constexpr ID MenuCharacterSpecific = MenuMusicIds[1U];
            static constexpr auto kIDs = IDTable("ZK.AudioID.Music.Menu", {
                {"MenuGeneric", MenuGeneric},
                {"MenuCharacterSpecific", MenuCharacterSpecific},
            });
        };

        // Played by index: InGameMusicIds[n] for n = 0, 1, 2.
        struct InGame {
            static constexpr ID RockNRoll = InGameMusicIds[0U];
            static constexpr ID Groovin = InGameMusicIds[1U];
            static constexpr ID Sport = InGameMusicIds[2U];
            static constexpr auto kIDs = IDTable("ZK.AudioID.Music.InGame", {
                {"RockNRoll", RockNRoll},
                {"Groovin", Groovin},
                {"Sport", Sport},
            });
        };

        static constexpr auto kIDs = ConcatIDTables(IDTable("ZK.AudioID.Music", {
                                                        {"MenuMusicIds", MenuMusicIds},
                                                        {"InGameMusicIds", InGameMusicIds},
                                                    }),
                                                    Menu::kIDs, InGame::kIDs);
    };

    struct Sound {
        static constexpr ID UISoundIds = SoundIds[0U];
        static constexpr ID CharacterSoundIds = SoundIds[1U];

        struct UI {
            static constexpr ID ButtonGeneric = UISoundIds[0U];
            static constexpr ID BuyComplete = UISoundIds[1U];
            static constexpr ID BuyNoCoins = UISoundIds[2U];
            static constexpr ID BuyUpgrade = UISoundIds[3U];
            static constexpr ID ChangeSkin = UISoundIds[4U];
            static constexpr ID Scroll = UISoundIds[5U];
            static constexpr ID ShowStar = UISoundIds[6U];
            static constexpr ID DoubleReward = UISoundIds[8U];
            static constexpr auto kIDs = IDTable("ZK.AudioID.Sound.UI", {
                {"ButtonGeneric", ButtonGeneric},
                {"BuyComplete", BuyComplete},
                {"BuyNoCoins", BuyNoCoins},
                {"BuyUpgrade", BuyUpgrade},
                {"ChangeSkin", ChangeSkin},
                {"Scroll", Scroll},
                {"ShowStar", ShowStar},
                {"DoubleReward", DoubleReward},
            });
        };

        struct Character {
            static constexpr ID Jump = CharacterSoundIds[0U];
            // Played by index: CrouchSoundIds[indexSfx].
            static constexpr ID CrouchSoundIds = CharacterSoundIds[1U];
            static constexpr ID MoveSide = CharacterSoundIds[2U];
            static constexpr ID CollisionSoundIds = CharacterSoundIds[3U];
            static constexpr ID BoardActivation = CharacterSoundIds[6U];
            static constexpr ID BoardFlying = CharacterSoundIds[7U];
            // Played by arithmetic: StepA + k; the A and B ids of a pair are consecutive.
            static constexpr ID CharacterStepSoundIds = CharacterSoundIds[8U];
            static constexpr ID JetpackActivation = CharacterSoundIds[9U];
            static constexpr ID JetpackFlying = CharacterSoundIds[10U];
            static constexpr ID Revive = CharacterSoundIds[11U];
            static constexpr ID JumpSuperBoard = CharacterSoundIds[12U];
            static constexpr ID ThrowBoomerang = CharacterSoundIds[13U];

            struct Crouch {
                static constexpr ID CrouchA = CrouchSoundIds[0U];
                static constexpr ID CrouchB = CrouchSoundIds[1U];
                static constexpr ID SuperBoardCrouch = CrouchSoundIds[2U];
                static constexpr auto kIDs = IDTable("ZK.AudioID.Sound.Character.Crouch", {
                    {"CrouchA", CrouchA},
                    {"CrouchB", CrouchB},
                    {"SuperBoardCrouch", SuperBoardCrouch},
                });
            };

            struct Collision {
                static constexpr ID CollisionSide = CollisionSoundIds[0U];
                static constexpr ID CollisionFront = CollisionSoundIds[1U];
                static constexpr ID CollisionSideBoard = CollisionSoundIds[2U];
                static constexpr ID CollisionFrontBoard = CollisionSoundIds[3U];
                static constexpr ID CollisionCocodrilo = CollisionSoundIds[4U];
                static constexpr auto kIDs = IDTable("ZK.AudioID.Sound.Character.Collision", {
                    {"CollisionSide", CollisionSide},
                    {"CollisionFront", CollisionFront},
                    {"CollisionSideBoard", CollisionSideBoard},
                    {"CollisionFrontBoard", CollisionFrontBoard},
                    {"CollisionCocodrilo", CollisionCocodrilo},
                });
            };

            struct CharacterStep {
                static constexpr ID StepA = CharacterStepSoundIds[0U];
                static constexpr ID StepB = CharacterStepSoundIds[1U];
                static constexpr ID StepSewerA = CharacterStepSoundIds[2U];
                static constexpr ID StepSewerB = CharacterStepSoundIds[3U];
                static constexpr ID StepBootA = CharacterStepSoundIds[4U];
                static constexpr ID StepBootB = CharacterStepSoundIds[5U];
                static constexpr auto kIDs = IDTable("ZK.AudioID.Sound.Character.CharacterStep", {
                    {"StepA", StepA},
                    {"StepB", StepB},
                    {"StepSewerA", StepSewerA},
                    {"StepSewerB", StepSewerB},
                    {"StepBootA", StepBootA},
                    {"StepBootB", StepBootB},
                });
            };

            static constexpr auto kIDs = ConcatIDTables(IDTable("ZK.AudioID.Sound.Character", {
                                                            {"Jump", Jump},
                                                            {"CrouchSoundIds", CrouchSoundIds},
                                                            {"MoveSide", MoveSide},
                                                            {"CollisionSoundIds", CollisionSoundIds},
                                                            {"BoardActivation", BoardActivation},
                                                            {"BoardFlying", BoardFlying},
                                                            {"CharacterStepSoundIds", CharacterStepSoundIds},
                                                            {"JetpackActivation", JetpackActivation},
                                                            {"JetpackFlying", JetpackFlying},
                                                            {"Revive", Revive},
                                                            {"JumpSuperBoard", JumpSuperBoard},
                                                            {"ThrowBoomerang", ThrowBoomerang},
                                                        }),
                                                        Crouch::kIDs, Collision::kIDs, CharacterStep::kIDs);
        };

        static constexpr auto kIDs = ConcatIDTables(IDTable("ZK.AudioID.Sound", {
                                                        {"UISoundIds", UISoundIds},
                                                        {"CharacterSoundIds", CharacterSoundIds},
                                                    }),
                                                    UI::kIDs, Character::kIDs);
    };

    // Every id, a group before its members.
    static constexpr auto kIDs = ConcatIDTables(IDTable("ZK.AudioID", {
                                                    {"MusicIds", MusicIds},
                                                    {"SoundIds", SoundIds},
                                                }),
                                                Music::kIDs, Sound::kIDs);
};

}  // namespace ZK
