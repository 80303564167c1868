/*
 * Follows the concrete databases for boards, characters, sounds, custom parts and screens from
 * JSON file to typed content. Instance reads the DAO file named after its class, an id selects a
 * record, and the getter loads that record's path as the type the caller names. The small
 * component and asset types declared here serve as those types, so no real game class is needed.
 * The fixture writes the content files, while each test writes its own DAO files before the first
 * Instance call that needs them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"
#include "foundation/data/board_data_base.h"
#include "foundation/data/character_data_base.h"
#include "foundation/data/flag_data.h"
#include "foundation/data/part_custom_data_base.h"
#include "foundation/data/sound_data_base.h"
#include "foundation/data/ui_data_base.h"
#include "foundation/events/id.h"
#include "support/data_folder.h"

namespace {

class Board : public engine::Component {
    ENGINE_COMPONENT(Board)
};
class Runner : public engine::Component {
    ENGINE_COMPONENT(Runner)
};
class Cloth : public engine::Component {
    ENGINE_COMPONENT(Cloth)
};

// Stands in for a sprite asset type.
class Icon : public engine::Asset {
public:
    // The text is ignored, so whatever the file holds gives an Icon; the tests look only at
    // whether one was returned.
    static std::unique_ptr<Icon> FromText(const std::string&, std::string) { return std::make_unique<Icon>(); }
};

class GameDataBases : public ::testing::Test {
protected:
    GameDataBases() {
        // The templates below name these types by string, so they are registered before anything
        // is loaded.
        engine::RegisterComponent<Board>();
        engine::RegisterComponent<Runner>();
        engine::RegisterComponent<Cloth>();
        data.Write("Prefabs/Boards/Red.json", R"({"name": "Red", "components": [{"type": "Board"}]})");
        // No components are needed, because a board's icon is read as a game object and not as a
        // component.
        data.Write("Prefabs/Boards/RedIcon.json", R"({"name": "RedIcon"})");
        data.Write("Prefabs/Runners/Zorvik.json", R"({"name": "Zorvik", "components": [{"type": "Runner"}]})");
        data.Write("Icons/Zorvik.txt", "icon");
        data.Write("Prefabs/Parts/Hat.json", R"({"name": "Hat", "components": [{"type": "Cloth"}]})");
        data.Write("Prefabs/Parts/Cap.json", R"({"name": "Cap", "components": [{"type": "Cloth"}]})");
        data.Write("Sounds/Jump.json", R"({"length": 0.4})");
        data.Write("Sounds/Horn.json", R"({"length": 1})");
    }

    test::DataFolder data;
    engine::World world;
};

TEST_F(GameDataBases, TypedGettersReadTheRecordsContent) {
    data.Write("DAO/BoardDataBase.json",
               R"({"m_data": [{"id": 2, "m_board": "Prefabs/Boards/Red", "m_boardIcon": "Prefabs/Boards/RedIcon"}]})");
    data.Write("DAO/CharacterDataBase.json",
               R"({"m_data": [{"id": 0, "m_character": "Prefabs/Runners/Zorvik", "m_characterIcon": "Icons/Zorvik"}]})");
    auto* boards = Tovo::DAO::BoardDataBase::Instance();
    auto* characters = Tovo::DAO::CharacterDataBase::Instance();
    ASSERT_NE(boards, nullptr);
    ASSERT_NE(characters, nullptr);

    // The getter returns the component on the template's root; going back through gameObject() to
    // the name shows which template it came from.
    ASSERT_NE(boards->GetBoardByBoardType<Board>(2), nullptr);
    EXPECT_EQ(boards->GetBoardByBoardType<Board>(2)->gameObject().name(), "Red");
    ASSERT_NE(boards->GetBoardIconByBoardType(2), nullptr);
    EXPECT_EQ(boards->GetBoardIconByBoardType(2)->name(), "RedIcon");
    ASSERT_NE(characters->GetZorvikCharacterById<Runner>(0), nullptr);
    // Unlike the board icon, this one is read as an asset type chosen by the caller. Id 0 is an
    // ordinary id here, not a mark for none.
    EXPECT_NE(characters->GetCharacterIconByCharacterType<Icon>(0), nullptr);
}

TEST_F(GameDataBases, TypedGettersOfAnIdWithoutRecordAreNone) {
    // The files exist but hold no records, so Instance is not null and the null results below come
    // from the missing id, not from a missing database.
    data.Write("DAO/BoardDataBase.json", R"({"m_data": []})");
    data.Write("DAO/CharacterDataBase.json", R"({"m_data": []})");
    data.Write("DAO/SoundDataBase.json", R"({"m_data": []})");
    EXPECT_EQ(Tovo::DAO::BoardDataBase::Instance()->GetBoardByBoardType<Board>(11), nullptr);
    EXPECT_EQ(Tovo::DAO::BoardDataBase::Instance()->GetBoardIconByBoardType(11), nullptr);
    EXPECT_EQ(Tovo::DAO::CharacterDataBase::Instance()->GetZorvikCharacterById<Runner>(3), nullptr);
    EXPECT_EQ(Tovo::DAO::CharacterDataBase::Instance()->GetCharacterIconByCharacterType<Icon>(3), nullptr);
    EXPECT_EQ(Tovo::DAO::SoundDataBase::Instance()->GetAudioClipById(ID(0x20000U)), nullptr);
}

TEST_F(GameDataBases, SoundClipsByIdTakeTheRawBitsOfASoundId) {
    // 33622016 is 0x2010800 in decimal: 33554432 + 65536 + 2048. JSON has no hexadecimal numbers,
    // so the file carries the decimal form of the id used below.
    data.Write("DAO/SoundDataBase.json", R"({"m_data": [{"id": 33622016, "m_audioClip": "Sounds/Jump"}]})");
    auto* sounds = Tovo::DAO::SoundDataBase::Instance();
    engine::AudioClip* clip = sounds->GetAudioClipById(ID(0x2010800U));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Jump");
    EXPECT_EQ(sounds->GetAudioClipById(33622016), clip);
    // The ID, int and unsigned forms of the same bits must all lead to the same record and so to
    // the same clip.
    EXPECT_EQ(sounds->GetAudioClipById(std::uint32_t{0x2010800U}), clip);
}

TEST_F(GameDataBases, ChangePathMakesTheNextClipComeFromTheNewPath) {
    data.Write("DAO/SoundDataBase.json", R"({"m_data": [{"id": 7, "m_audioClip": "Sounds/Jump"}]})");
    // This refers to an element inside the database's list, so it holds only while the database
    // stays loaded and no records are added or removed.
    Tovo::DAO::SoundData& record = Tovo::DAO::SoundDataBase::Instance()->data()[0];
    ASSERT_EQ(record.audioClip()->name(), "Jump");

    // The clip already loaded has to be dropped along with the old path, or the next read would
    // still give Jump.
    record.ChangePath("Sounds/Horn");
    EXPECT_EQ(record.audioClipAsset().loadedContent(), nullptr);
    EXPECT_EQ(record.GetPath(), "Sounds/Horn");
    EXPECT_EQ(record.audioClip()->name(), "Horn");
}

TEST_F(GameDataBases, LoadItemLoadsEveryPartTemplateAheadOfUse) {
    data.Write("DAO/HeadCustomDataBase.json", R"({"m_data": [
        {"id": 1, "m_clothCharacterAttachment": "Prefabs/Parts/Hat"},
        {"id": 2, "m_clothCharacterAttachment": "Prefabs/Parts/Cap"}]})");
    auto* heads = Tovo::DAO::HeadCustomDataBase::Instance();
    ASSERT_NE(heads, nullptr);
    // Only the head file was written, so the leg database is absent: one part kind does not fall
    // back on another's data.
    EXPECT_EQ(Tovo::DAO::LegCustomDataBase::Instance(), nullptr);
    heads->LoadItem();
    for (auto& record : heads->data()) {
        SCOPED_TRACE(record.id);
        // Without a type argument the getter gives the template itself; the typed form below gives
        // its Cloth component.
        ASSERT_NE(record.clothCharacterAttachment(), nullptr);
    }
    ASSERT_NE(heads->GetDataById(2)->clothCharacterAttachment<Cloth>(), nullptr);
    EXPECT_EQ(heads->GetDataById(2)->clothCharacterAttachment<Cloth>()->gameObject().name(), "Cap");
}

TEST_F(GameDataBases, EachPartKindHasItsOwnDataFile) {
    for (const char* name : {"HeadCustomDataBase", "ChestCustomDataBase", "LegCustomDataBase", "BootsCustomDataBase"}) {
        // The id is the length of the class name, which marks the file it came from: 18, 19, 17
        // and 19. Chest and Boots share 19, so ids alone cannot tell those two apart, and the name
        // check at the end covers Boots.
        data.Write(std::string("DAO/") + name + ".json",
                   std::string(R"({"m_data": [{"id": )") + std::to_string(std::string(name).size()) + "}]}");
    }
    EXPECT_EQ(Tovo::DAO::HeadCustomDataBase::Instance()->data()[0].id, 18);
    EXPECT_EQ(Tovo::DAO::ChestCustomDataBase::Instance()->data()[0].id, 19);
    EXPECT_EQ(Tovo::DAO::LegCustomDataBase::Instance()->data()[0].id, 17);
    EXPECT_EQ(Tovo::DAO::BootsCustomDataBase::Instance()->data()[0].id, 19);
    EXPECT_EQ(Tovo::DAO::BootsCustomDataBase::Instance()->name(), "BootsCustomDataBase");
}

TEST_F(GameDataBases, ScreenAndFlagRecordsReadTheirContent) {
    data.Write("Prefabs/GUI/MainMenu.json", R"({"name": "MainMenu", "components": [{"type": "Board"}]})");
    data.Write("DAO/UIDataBase.json", R"({"m_data": [{"id": 1, "m_ui": "Prefabs/GUI/MainMenu"}]})");
    auto* screens = Tovo::DAO::UIDataBase::Instance();
    // Any component type can be asked for, so the local Board is enough to show that the screen's
    // root is searched.
    ASSERT_NE(screens->GetDataById(1)->ui<Board>(), nullptr);

    Tovo::DAO::FlagData flag;
    // The flag record is read straight from JSON, without a database or a DAO file around it.
    engine::Json json = engine::Json::parse(R"({"m_flagName": "es", "m_icon": "Icons/Zorvik"})");
    DAO::RecordReader reader(json);
    flag.Read(reader);
    std::string error;
    // Finish comes after Read and reports whether the reading succeeded; on failure its error text
    // is shown with the assertion.
    ASSERT_TRUE(reader.Finish(error)) << error;
    EXPECT_EQ(flag.flagName(), "es");
    EXPECT_NE(flag.icon<Icon>(), nullptr);
    flag.UnloadAll();
    // UnloadAll drops the loaded icon but keeps its path, so asking again loads it once more.
    EXPECT_NE(flag.icon<Icon>(), nullptr);
}

}  // namespace
