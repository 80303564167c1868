/*
 * Checks the table of audio ids as a tree: groups hold members, a member can be reached from its
 * group by index, and ids that are no group have a clip in the sound database. Most checks walk
 * AudioID::kIDs, so a new entry in the table is covered without changing these tests. The trace
 * messages name the entry that failed.
 */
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

TEST(AudioID, EveryMemberIsItsGroupIndexedByAFixedIndex) {
    for (const IDField& field : AudioID::kIDs) {
        SCOPED_TRACE(std::string(field.owner) + "." + std::string(field.name));
        const ID group = field.id.super();
        if (group == ID::none) continue;
        // The low byte of an id is its index within its group, so indexing the group with it must
        // give back the same id. Entries without a group were skipped above, as there is nothing
        // to index.
        const auto index = field.id.mID() & 0xFFU;
        EXPECT_EQ(group[index], field.id);
        EXPECT_TRUE(std::any_of(AudioID::kIDs.begin(), AudioID::kIDs.end(),
                                [&group](const IDField& other) { return other.id == group; }));
    }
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
    // Neighbouring step sounds differ by one, so code may pick a variant by adding to the first.
    // Reordering these ids would break that.
    EXPECT_EQ(Character::CharacterStep::StepA + 1, Character::CharacterStep::StepB);
    EXPECT_EQ(Character::CharacterStep::StepSewerA + 1, Character::CharacterStep::StepSewerB);
    EXPECT_EQ(AudioID::Sound::UI::DoubleReward.super(), AudioID::Sound::UISoundIds);
}

TEST(AudioID, EveryValueIsNonzeroAndDistinctAndAGroupComesBeforeItsMembers) {
    // Filled in table order, which lets one pass check two rules: a failed insert means a
    // duplicate value, and a group not yet in the set means it stands after its member.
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
        // An entry counts as a group when another entry names it as its parent. Groups are skipped
        // because the clip is expected for the leaves alone.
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
