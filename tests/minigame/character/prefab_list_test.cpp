/*
 * Tests how PrefabList picks and dresses character templates, and how CharacterCustomizationLite
 * reads, wears and saves an outfit. An outfit is a string of four codes, each a part letter (H, C,
 * L or B) followed by a three-digit number. The number is looked up among that part's database
 * records, and the record names the object to attach. Saved outfits live in FilePlayerPrefs under
 * a key built from the character type, and saving sends a Messenger event. The fixture writes tiny
 * databases, so the tests know exactly which codes lead to a part.
 */
#include "minigame/character/prefab_list.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "minigame/character/character_controller.h"
#include "minigame/character/character_customization_lite.h"
#include "support/data_folder.h"
#include "support/log_capture.h"
#include "minigame/support/minigame_world.h"

namespace {

using Zorvik::MiniGame::CharacterController;
using Zorvik::MiniGame::CharacterCustomizationLite;
using Zorvik::MiniGame::CharacterObj;
using Zorvik::MiniGame::PrefabList;

class Templates : public test::MiniGameWorld {
protected:
    // Two codes name a record: H007 gives the hat and C000 the shirt. H000 has no record, and the
    // leg and boots tables are empty, so codes for those parts attach nothing.
    Templates() {
        data.Write("DAO/HeadCustomDataBase.json", R"({"m_data": [{"id": 7, "m_clothCharacterAttachment": "Parts/Hat"}]})");
        data.Write("DAO/ChestCustomDataBase.json", R"({"m_data": [{"id": 0, "m_clothCharacterAttachment": "Parts/Shirt"}]})");
        data.Write("DAO/LegCustomDataBase.json", R"({"m_data": []})");
        data.Write("DAO/BootsCustomDataBase.json", R"({"m_data": []})");
        data.Write("Parts/Hat.json", R"({"name": "Hat"})");
        data.Write("Parts/Shirt.json", R"({"name": "Shirt"})");
        list = Make<PrefabList>("Prefabs");
    }

    // A character template of that type with its customisation on the same object.
    CharacterObj Character(const CharacterType type, std::vector<std::int32_t> numbers) {
        engine::GameObject* const shape = world.CreateTemplateObject(CharacterTypeName(type));
        auto* const controller = shape->AddComponent<CharacterController>();
        controller->SetCharacterType(type);
        shape->AddComponent<CharacterCustomizationLite>();
        // Pairs the controller with the numbers from which random outfits for this character are
        // built.
        return {controller, std::move(numbers)};
    }
    static std::string Worn(const engine::GameObject& character) {
        return character.GetComponent<CharacterCustomizationLite>()->currentPlayerCustomizationSettings();
    }

    test::DataFolder data;
    PrefabList* list = nullptr;
    test::LogCapture log;
};

TEST_F(Templates, WithoutAnInventoryTheHeadIsRuvInItsSavedOutfit) {
    // Verir is listed first on purpose: getting Ruv back shows that the choice goes by type and
    // not by position.
    list->characters().push_back(Character(CharacterType::Verir, {0}));
    list->characters().push_back(Character(CharacterType::Ruv, {0}));
    engine::GameObject* const plain = list->GetCharacterUsableDefault();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetComponent<CharacterController>()->characterType(), CharacterType::Ruv);
    // Nothing is saved yet, so the character wears the default code of each part.
    EXPECT_EQ(Worn(*plain), "H000C000L000B000");

    // The key is the type name followed by Customization. The next instance reads it and comes out
    // dressed.
    FilePlayerPrefs::SetString("RuvCustomization", "H007C000L000B000");
    engine::GameObject* const dressed = list->GetCharacterUsableDefault();
    EXPECT_EQ(Worn(*dressed), "H007C000L000B000");
    EXPECT_NE(dressed->transform().Find("Hat(Clone)"), nullptr);
    // The shirt belongs to C000: number 0 is an ordinary record id here and does not mean an empty
    // slot.
    EXPECT_NE(dressed->transform().Find("Shirt(Clone)"), nullptr);
}

TEST_F(Templates, AnUnlistedHeadFallsBackToTheFirstCharacter) {
    list->characters().push_back(Character(CharacterType::Verir, {0}));
    engine::GameObject* const head = list->GetCharacterUsableDefault();
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetComponent<CharacterController>()->characterType(), CharacterType::Verir);
    // The fallback is reported in the log with the name of the type that was not found.
    EXPECT_TRUE(log.Contains("Ruv"));
    list->characters().clear();
    // With no characters at all there is nothing to fall back to, and the result is null.
    EXPECT_EQ(list->GetCharacterUsableDefault(), nullptr);
}

TEST_F(Templates, APartCodeNamingNoRecordAttachesNothing) {
    list->characters().push_back(Character(CharacterType::Ruv, {0}));
    // Two kinds of bad code in one string: H099 has a valid letter but no record, and X is not a
    // part letter.
    FilePlayerPrefs::SetString("RuvCustomization", "H099C000X000B000");
    engine::GameObject* const head = list->GetCharacterUsableDefault();
    EXPECT_EQ(head->transform().Find("Hat(Clone)"), nullptr);
    // The worn string reads as the defaults, not as the saved text.
    EXPECT_EQ(Worn(*head), "H000C000L000B000");
    // The lookup returns null for an unknown letter and for a number with a non-digit in it. The
    // last call, a valid code, shows that null is not simply the answer to everything.
    EXPECT_EQ(CharacterCustomizationLite::GetClothCharacterAttachmentByAttachmentId("X007"), nullptr);
    EXPECT_EQ(CharacterCustomizationLite::GetClothCharacterAttachmentByAttachmentId("H0x7"), nullptr);
    EXPECT_NE(CharacterCustomizationLite::GetClothCharacterAttachmentByAttachmentId("H007"), nullptr);
}

TEST_F(Templates, RandomOutfitsMatchOrMixTheCharactersNumbers) {
    CharacterObj only12 = Character(CharacterType::Ruv, {12});
    // With a single number to draw from, matching and mixed outfits look the same. It also shows
    // the padding: 12 is written as 012.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(PrefabList::GetCustomRandom(only12), "H012C012L012B012");

    engine::Random::InitState(5);
    const CharacterObj mixed = Character(CharacterType::Ruv, {1, 7, 130});
    int matching = 0;
    // At a share near 0.61 the standard deviation over 2000 draws is about 0.011, so the tolerance
    // of 0.04 leaves more than three deviations of room.
    constexpr int kDraws = 2000;
    for (int i = 0; i < kDraws; ++i) {
        const std::string outfit = PrefabList::GetCustomRandom(mixed);
        ASSERT_EQ(outfit.size(), 16u) << outfit;
        std::set<std::string> numbers;
        for (int part = 0; part < 4; ++part) {
            EXPECT_EQ(outfit[4 * part], "HCLB"[part]) << outfit;
            // Codes are four characters long, so part 2 starts at index 8 and its digits are at 9
            // to 11.
            numbers.insert(outfit.substr(4 * part + 1, 3));
        }
        for (const std::string& number : numbers) EXPECT_TRUE(number == "001" || number == "007" || number == "130");
        // One distinct number means all four parts match. A mixed draw does so by chance in 3 of
        // 81 cases, which is the 1 / 27 in the expected share.
        matching += numbers.size() == 1 ? 1 : 0;
    }
    // 60 % matching by choice plus the mixed draws that match by chance (0.4 / 27).
    EXPECT_NEAR(static_cast<double>(matching) / kDraws, 0.6 + 0.4 / 27.0, 0.04);
}

TEST_F(Templates, GettersClampOrRefuseTheirIndex) {
    engine::GameObject* const a = world.CreateTemplateObject("A");
    engine::GameObject* const b = world.CreateTemplateObject("B");
    list->obstacles() = {a, b};
    // A negative index is raised to 0, but an index at or past the end is refused with null. For
    // two obstacles, -5 gives the first and 2 gives nothing.
    EXPECT_EQ(list->GetObstacle(-5), a);
    EXPECT_EQ(list->GetObstacle(1), b);
    EXPECT_EQ(list->GetObstacle(2), nullptr);
    EXPECT_EQ(list->GetObstacle(5), nullptr);
    list->consumable() = {a};
    EXPECT_EQ(list->GetConsumable(0), a);
    EXPECT_EQ(list->GetConsumable(1), nullptr);
    EXPECT_EQ(list->consumableCount(), 1);
    // These lists were never filled, so even index 0 and a random pick must give null.
    EXPECT_EQ(list->GetEffect(0), nullptr);
    EXPECT_EQ(list->GetCoin(0), nullptr);
    EXPECT_EQ(list->GetCollectableRandom(), nullptr);
    list->obstacles().clear();
    EXPECT_EQ(list->GetRandomObstacle(), nullptr);
    // The shared instance is the list that the fixture created.
    EXPECT_EQ(PrefabList::instance(), list);
}

TEST_F(Templates, SavingWritesTheCharactersKeyAndTellsTheGame) {
    std::vector<std::string> heard;
    // The callback writes into a local vector, so it has to be removed before the test ends;
    // otherwise a later event would reach a vector that is gone. The same object is kept for the
    // removal.
    const auto listener = Callback<std::string>::Bind(&heard, [&heard](const std::string& saved) { heard.push_back(saved); });
    Messenger::AddListener(TovoEvent::CustomizationEvents::SavedCustomizationChanged, listener);
    engine::GameObject* const verir = world.CreateGameObject("Verir");
    // The type is set before the customisation component is added, and the preference key is
    // derived from it.
    verir->AddComponent<CharacterController>()->SetCharacterType(CharacterType::Verir);
    auto* const dress = verir->AddComponent<CharacterCustomizationLite>();
    EXPECT_EQ(dress->customizationId(), "VerirCustomization");

    // Nothing saved yet: the empty string has no head code to replace, and is saved all the same.
    dress->SavePartCustomization("H007");
    // The fallback text tells a stored empty string apart from a key that was never written.
    EXPECT_EQ(FilePlayerPrefs::GetString("VerirCustomization", "unset"), "");
    EXPECT_EQ(heard, std::vector<std::string>{""});

    FilePlayerPrefs::SetString("VerirCustomization", "H000C000L000B000");
    dress->SetPart("H099");  // no such head record: nothing saved
    // The count is still 1 from the save above, so the unknown part sent no event either.
    EXPECT_EQ(heard.size(), 1u);
    dress->SetPart("H007");
    EXPECT_EQ(dress->savedPlayerCustomizationSettings(), "H007C000L000B000");
    EXPECT_EQ(dress->GetCustomization(CustomizationPart::H), "H007");
    dress->SavePartCustomization("H07");  // refused: not four characters
    EXPECT_EQ(dress->savedPlayerCustomizationSettings(), "H007C000L000B000");

    // The worn outfit (the template) differs from the saved one: saved once, then nothing to do.
    dress->SaveCurrentCustomization();
    dress->SaveCurrentCustomization();
    // The complete history of events: three saves changed something. H099, H07 and the repeated
    // save left no entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"", "H007C000L000B000", "H000C000L000B000"}));
    Messenger::RemoveListener(TovoEvent::CustomizationEvents::SavedCustomizationChanged, listener);
}

TEST_F(Templates, WearingAStringAttachesItsPartsOnTheCharactersLayer) {
    engine::GameObject* const ruv = world.CreateGameObject("Ruv");
    // The layer is set before dressing, because the attached parts are expected to take it over
    // from the character.
    ruv->SetLayer(9);
    ruv->AddComponent<CharacterController>();
    auto* const dress = ruv->AddComponent<CharacterCustomizationLite>();
    // The component does not count as initialised until an outfit has been put on.
    EXPECT_FALSE(dress->characterInitialized());
    dress->SetCurrentPlayerCustomizationSettings("H007C000L001B002");
    EXPECT_TRUE(dress->characterInitialized());
    const engine::Transform* const hat = ruv->transform().Find("Hat(Clone)");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->gameObject().layer(), 9);
    EXPECT_NE(ruv->transform().Find("Shirt(Clone)"), nullptr);
    // L001 and B002 have no record in the empty tables, yet the worn string keeps them as given.
    EXPECT_EQ(dress->currentPlayerCustomizationSettings(), "H007C000L001B002");
    // Wearing H007 does not change the default code of the part.
    EXPECT_EQ(dress->headDefault(), "H000");
    EXPECT_EQ(dress->bootsDefault(), "B000");
}

TEST(CustomizationString, ReplaceTakesOnlyFourCharacterCodes) {
    struct Case {
        const char* value;
        bool result;
        const char* after;
    };
    // The result tells whether the code has four characters, not whether anything was replaced:
    // X001 returns true although no part carries that letter. L042 changes its own part and leaves
    // the other three alone.
    const Case cases[] = {
        {"H01", false, "H000C000L000B000"},
        {"H0011", false, "H000C000L000B000"},
        {"X001", true, "H000C000L000B000"},
        {"L042", true, "H000C000L042B000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // A fresh copy for each case, because the call edits the string in place.
        std::string customization = "H000C000L000B000";
        EXPECT_EQ(CharacterCustomizationLite::ReplaceCustomizationString(customization, c.value), c.result);
        EXPECT_EQ(customization, c.after);
    }
}

TEST(CustomizationString, PartCodesAreFoundByTheirLetter) {
    // The head code is found although it is second in the string; position plays no role. Without
    // the letter there is no value.
    EXPECT_EQ(CharacterCustomizationLite::GetPartID("C001H002L003B004", CustomizationPart::H), "H002");
    EXPECT_EQ(CharacterCustomizationLite::GetPartID("C001L003B004", CustomizationPart::H), std::nullopt);
    // The letter C is present, but just one character follows it, which is too short for a code.
    EXPECT_EQ(CharacterCustomizationLite::GetCustomizationString("H000C0", 'C'), std::nullopt);
}

}  // namespace
