#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "foundation/data/sound_data_base.h"
#include "foundation/sound/audio_id.h"

namespace {

using ZK::AudioID;

TEST(AudioID, HoldsTheValuesDatabasesAreKeyedBy) {
    using Character = AudioID::Sound::Character;
    struct Case {
        ID id;
        std::uint32_t value;
    };
    const Case cases[] = {
        {AudioID::MusicIds, 0x1},
        {AudioID::SoundIds, 0x2},
        {AudioID::Music::MenuMusicIds, 0x100},
        {AudioID::Music::InGameMusicIds, 0x101},
        {AudioID::Music::Menu::MenuGeneric, 0x10000},
        {AudioID::Music::Menu::MenuCharacterSpecific, 0x10001},
        {AudioID::Music::InGame::RockNRoll, 0x10100},
        {AudioID::Music::InGame::Groovin, 0x10101},
        {AudioID::Music::InGame::Sport, 0x10102},
        {AudioID::Sound::UISoundIds, 0x200},
        {AudioID::Sound::CharacterSoundIds, 0x201},
        {AudioID::Sound::UI::ButtonGeneric, 0x20000},
        {AudioID::Sound::UI::BuyComplete, 0x20001},
        {AudioID::Sound::UI::BuyNoCoins, 0x20002},
        {AudioID::Sound::UI::BuyUpgrade, 0x20003},
        {AudioID::Sound::UI::ChangeSkin, 0x20004},
        {AudioID::Sound::UI::Scroll, 0x20005},
        {AudioID::Sound::UI::ShowStar, 0x20006},
        {AudioID::Sound::UI::DoubleReward, 0x20008},
        {Character::Jump, 0x20100},
        {Character::CrouchSoundIds, 0x20101},
        {Character::MoveSide, 0x20102},
        {Character::CollisionSoundIds, 0x20103},
        {Character::BoardActivation, 0x20106},
        {Character::BoardFlying, 0x20107},
        {Character::CharacterStepSoundIds, 0x20108},
        {Character::JetpackActivation, 0x20109},
        {Character::JetpackFlying, 0x2010A},
        {Character::Revive, 0x2010B},
        {Character::JumpSuperBoard, 0x2010C},
        {Character::ThrowBoomerang, 0x2010D},
        {Character::Crouch::CrouchA, 0x2010100},
        {Character::Crouch::CrouchB, 0x2010101},
        {Character::Crouch::SuperBoardCrouch, 0x2010102},
        {Character::Collision::CollisionSide, 0x2010300},
        {Character::Collision::CollisionFront, 0x2010301},
        {Character::Collision::CollisionSideBoard, 0x2010302},
        {Character::Collision::CollisionFrontBoard, 0x2010303},
        {Character::Collision::CollisionCocodrilo, 0x2010304},
        {Character::CharacterStep::StepA, 0x2010800},
        {Character::CharacterStep::StepB, 0x2010801},
        {Character::CharacterStep::StepSewerA, 0x2010802},
        {Character::CharacterStep::StepSewerB, 0x2010803},
        {Character::CharacterStep::StepBootA, 0x2010804},
        {Character::CharacterStep::StepBootB, 0x2010805},
    };
    for (const Case& c : cases) EXPECT_EQ(c.id.mID(), c.value) << std::hex << c.value;
    EXPECT_EQ(AudioID::kIDs.size(), std::size(cases));
}

TEST(AudioID, GroupsReachTheirMembersByIndexAndStepsByArithmetic) {
    using Character = AudioID::Sound::Character;
    EXPECT_EQ(AudioID::SoundIds[1U][8U], Character::CharacterStepSoundIds);
    EXPECT_EQ(AudioID::Sound::CharacterSoundIds[8], Character::CharacterStepSoundIds);
    EXPECT_EQ(AudioID::Music::InGameMusicIds[2], AudioID::Music::InGame::Sport);
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(AudioID::Music::InGameMusicIds[index].isa(AudioID::MusicIds));
    }
    EXPECT_EQ(Character::CrouchSoundIds[2], Character::Crouch::SuperBoardCrouch);
    EXPECT_EQ(Character::CharacterStep::StepA + 1, Character::CharacterStep::StepB);
    EXPECT_EQ(Character::CharacterStep::StepSewerA + 1, Character::CharacterStep::StepSewerB);
    EXPECT_EQ(AudioID::Sound::UI::DoubleReward.super(), AudioID::Sound::UISoundIds);
}

TEST(AudioID, EveryValueIsNonzeroAndDistinctAndAGroupComesBeforeItsMembers) {
    std::set<std::uint32_t> seen;
    for (const IDField& field : AudioID::kIDs) {
        SCOPED_TRACE(std::string(field.owner) + "." + std::string(field.name));
        EXPECT_NE(field.id.mID(), 0u);
        EXPECT_TRUE(seen.insert(field.id.mID()).second);
        if (field.id.super() != ID::none) {
            EXPECT_TRUE(seen.contains(field.id.super().mID()));
        }
    }
}

TEST(AudioID, TheGamesSoundDatabaseHoldsAClipForEverySoundId) {
    engine::World world;
    Tovo::DAO::SoundDataBase* sounds = Tovo::DAO::SoundDataBase::Instance();
    ASSERT_NE(sounds, nullptr);
    for (const IDField& field : AudioID::kIDs) {
        const bool isGroup = std::any_of(AudioID::kIDs.begin(), AudioID::kIDs.end(),
                                         [&field](const IDField& other) { return other.id.super() == field.id; });
        if (isGroup) continue;
        SCOPED_TRACE(std::string(field.name));
        const engine::AudioClip* clip = sounds->GetAudioClipById(field.id);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), field.name);
    }
}

}  // namespace
