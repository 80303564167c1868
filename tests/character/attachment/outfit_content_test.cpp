/*
 * Dresses a runner in the game's own parts, sets, boards and pickups and checks what ends up on
 * its skeleton. A test typically saves an outfit string, lets the set manager build the runner
 * from it, looks under the humanoid bones for the hung objects, then changes a part or detaches an
 * attachment and looks again. Two wider tests walk the sets, the store and the data files to show
 * that what they name can be loaded. The helpers share m_runner, which must be set before a bone
 * is looked up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "character/armature/character_armature.h"
#include "character/attachment/character_attachment.h"
#include "character/attachment/character_specific_attachment_provider.h"
#include "character/register_types.h"
#include "character/customization/customization_token.h"
#include "character/sets/set_controller.h"
#include "character/sets/set_detection.h"
#include "character/sets/set_customization.h"
#include "character/sets/set_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/json.h"
#include "engine/rendering/material.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "character/support/sets_world.h"
#include "support/log_capture.h"

namespace {

using engine::HumanBodyBones;

// The run's runner as the game makes it (the set manager, from the saved outfit of the selected
// runner), over the game's outfit parts, sets, boards and pickups.
class OutfitContentTest : public test::SetsWorld {
protected:
    OutfitContentTest() {
        RegisterCharacterTypes();
        // Tests below load from these two folders, for example Skate01 and JetpackProp, so they
        // are copied before Start.
        for (const char* folder : {"Prefabs/Boards", "Prefabs/Pickups"}) CopyGameFolder(folder);
        Start();
    }

    // The runner of the next run, wearing `outfit` as its saved string.
    ZorvikCharacter* RunnerWearing(const std::string& outfit) {
        // The string has to be saved before the manager exists, because the manager dresses its
        // runner from it. The first step lets the manager make the runner, and the second lets
        // that runner start and put its parts on. A null result also lands in m_runner, so callers
        // assert on it before they touch a bone.
        FilePlayerPrefs::SetString("RuvCustomization", outfit);
        auto* const manager = world.CreateGameObject("SetManager")->AddComponent<ZK::SetManager>();
        world.Step();
        m_runner = manager->GetCurrentCharacter();
        world.Step();
        return m_runner;
    }
    // This and the two helpers after it dereference without a check, so they need a runner in
    // m_runner, with its armature and animator in place.
    ZK::CharacterArmature& Armature() const { return *m_runner->armature(); }
    engine::Animator& Rig() const { return *Armature().animator(); }
    engine::Transform& Bone(const HumanBodyBones bone) const { return *Rig().GetBoneTransform(bone); }
    // The direct child of that name under the bone, or null.
    static engine::GameObject* ChildNamed(const engine::Transform& parent, const std::string_view name) {
        // The first child of that name wins and grandchildren are not searched. A null therefore
        // means "not hung directly here", even if the object sits elsewhere on the skeleton.
        for (engine::Transform* const child : parent.children()) {
            if (child->gameObject().name() == name) return &child->gameObject();
        }
        return nullptr;
    }
    // The skinned renderer of the worn part hanging under the bone, or null.
    const engine::SkinnedMeshRenderer* RendererOf(const std::string_view part, const HumanBodyBones under) const {
        // Worn parts are instantiated copies and carry the suffix in their name, so "L021" is
        // looked up as "L021(Clone)". The result is null both when the part is absent and when it
        // has no skinned renderer.
        const engine::GameObject* const object = ChildNamed(Bone(under), std::string(part) + "(Clone)");
        return object ? object->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    }
    // An attachment made from a game template and attached to the runner, as a handler does.
    ZK::Attachment::CharacterAttachment* Wear(const std::string& path) {
        const engine::GameObject* const source = world.resources().LoadTemplate(path);
        // EXPECT is used because the fatal ASSERT macros need a function returning void. The early
        // return then keeps a missing template from being dereferenced.
        EXPECT_NE(source, nullptr) << path;
        if (!source) return nullptr;
        auto* const attachment = world.Instantiate(*source)->GetComponent<ZK::Attachment::CharacterAttachment>();
        // A refused Attach is reported here but the attachment is still returned, so a null result
        // means that the template or its attachment component was not there.
        EXPECT_TRUE(attachment && attachment->Attach(&Armature())) << path;
        return attachment;
    }

    // A JSON file of the game's data, as shipped.
    static engine::Json ReadGameJson(const std::string& file) {
        std::ifstream in(GameData() / file);
        EXPECT_TRUE(in) << file;
        // A file that cannot be opened fails the test and gives an empty value, in which the
        // callers' walks find no entries.
        return in ? engine::Json::parse(in) : engine::Json();
    }

    // Null until RunnerWearing or a test itself fills it; the object belongs to the world.
    ZorvikCharacter* m_runner = nullptr;
};

TEST_F(OutfitContentTest, TheDiscoOutfitBindsItsMeshesToTheRunnersBonesAndMergesTheAfroTail) {
    // The string holds one token for each of head, chest, legs and boots, a letter and three
    // digits: H021 is the afro, C021 the shirt, L021 the flares and B021 the platform shoes.
    ASSERT_NE(RunnerWearing("H021C021L021B021"), nullptr);
    EXPECT_EQ(m_runner->customization()->currentPlayerCustomizationSettings(), "H021C021L021B021");

    // The shirt takes its bones by humanoid id, the flares by name.
    const engine::SkinnedMeshRenderer* const shirt = RendererOf("C021", HumanBodyBones::Chest);
    ASSERT_NE(shirt, nullptr);
    EXPECT_EQ(shirt->rootBone(), &Bone(HumanBodyBones::Spine));
    // The order is part of the check: a skinned mesh refers to its bones by index, so the right
    // bones in another order would still deform it wrongly.
    EXPECT_EQ(shirt->bones(), (std::vector<engine::Transform*>{&Bone(HumanBodyBones::Spine), &Bone(HumanBodyBones::Chest),
                                                              &Bone(HumanBodyBones::LeftUpperArm),
                                                              &Bone(HumanBodyBones::RightUpperArm)}));
    const engine::SkinnedMeshRenderer* const flares = RendererOf("L021", HumanBodyBones::Hips);
    ASSERT_NE(flares, nullptr);
    EXPECT_EQ(flares->rootBone(), &Bone(HumanBodyBones::Hips));
    EXPECT_EQ(flares->bones(), (std::vector<engine::Transform*>{&Bone(HumanBodyBones::Hips), &Bone(HumanBodyBones::LeftUpperLeg),
                                                               &Bone(HumanBodyBones::RightUpperLeg)}));
    // The afro's tail is a bone of the skeleton now; the platform shoes hang under the hips by name.
    engine::GameObject* const tail = ChildNamed(Bone(HumanBodyBones::Head), "AfroTail");
    ASSERT_NE(tail, nullptr) << "merged under the head";
    EXPECT_NE(ChildNamed(Bone(HumanBodyBones::Hips), "B021(Clone)"), nullptr);
    // The tail must have moved, not been copied: it hangs directly under the head bone and is gone
    // from the afro's own object.
    EXPECT_EQ(ChildNamed(Bone(HumanBodyBones::Head), "H021(Clone)")->transform().Find("AfroTail"), nullptr);

    // Another hat takes the afro off with its tail.
    const engine::Ref<engine::GameObject> tailRef(tail);
    // The reference is read only after a step has followed the change. It tests false once its
    // object is destroyed, which the plain tail pointer could not tell.
    m_runner->customization()->ChangePart("H005");
    world.Step();
    EXPECT_FALSE(tailRef) << "the tail goes with the afro";
}

TEST_F(OutfitContentTest, TheAfroTailHidesWhileAJetpackIsWornAndComesBackAfter) {
    ASSERT_NE(RunnerWearing("H021C000L000B000"), nullptr);
    engine::GameObject* const tail = ChildNamed(Bone(HumanBodyBones::Head), "AfroTail");
    ASSERT_NE(tail, nullptr);
    // Checked first, so that the hidden state below is known to come from the jetpack.
    EXPECT_TRUE(tail->activeSelf());
    ZK::Attachment::CharacterAttachment* const jetpack = Wear("Prefabs/Pickups/JetpackProp");
    ASSERT_NE(jetpack, nullptr);
    EXPECT_FALSE(tail->activeSelf()) << "hidden under the jetpack";
    // The afro stays on throughout, so the tail object lives on and only its active flag changes;
    // the plain pointer remains good for the last check.
    ASSERT_TRUE(jetpack->Dettach(&Armature()));
    EXPECT_TRUE(tail->activeSelf()) << "back once the jetpack is off";
}

TEST_F(OutfitContentTest, TheFlaresTakeTheColourOfTheirRunner) {
    const struct {
        CharacterType runner;
        const char* material;
    } cases[] = {{CharacterType::Ruv, "Materials/Customization/DiscoGold"},
                 {CharacterType::Daruru, "Materials/Customization/DiscoPink"},
                 {CharacterType::Verir, "Materials/Customization/DiscoSilver"}};  // no definition: the part's own
    for (const auto& c : cases) {
        // The runner is built straight from its template, without the set manager, because its
        // type has to be changed between creation and the first step, when it dresses.
        FilePlayerPrefs::SetString("RuvCustomization", "H000C000L021B000");
        m_runner = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Runner/Runner"))->GetComponent<ZorvikCharacter>();
        m_runner->SetCharacterType(c.runner);  // before it dresses at its start
        world.Step();
        const engine::SkinnedMeshRenderer* const flares = RendererOf("L021", HumanBodyBones::Hips);
        ASSERT_NE(flares, nullptr) << CharacterTypeName(c.runner);
        ASSERT_EQ(flares->sharedMaterials.size(), 1u) << CharacterTypeName(c.runner);
        // Pointers are compared, so the renderer must share the very material the resources hand
        // out. A copy with the same colour would fail.
        EXPECT_EQ(flares->sharedMaterials[0].Get(), world.resources().Load<engine::Material>(c.material))
            << CharacterTypeName(c.runner);
        // Removes this runner before the next pass makes its own. m_runner dangles until the next
        // pass assigns it, so nothing may use it in between.
        world.DestroyImmediate(&m_runner->gameObject());
    }
}

TEST_F(OutfitContentTest, TheShoesAreDestroyedWhenOtherShoesReplaceThem) {
    ASSERT_NE(RunnerWearing("H000C000L000B021"), nullptr);
    const engine::Ref<engine::GameObject> shoes(ChildNamed(Bone(HumanBodyBones::Hips), "B021(Clone)"));
    // Without this the later check would also pass if the shoes had never been worn, since an
    // empty reference tests false too.
    ASSERT_TRUE(shoes);
    m_runner->customization()->ChangePart("B005");
    world.Step();
    EXPECT_FALSE(shoes);
    EXPECT_NE(ChildNamed(Bone(HumanBodyBones::Hips), "B005(Clone)"), nullptr);
}

TEST_F(OutfitContentTest, TheDiscoSetHangsItsBallOnTheArmAndAJumpLightsTheSpotlightUntilTheSetIsOff) {
    ASSERT_NE(RunnerWearing("H021C021L021B021"), nullptr);
    // The reference is kept across the change of shoes below, so the last checks read the same
    // component after the set has come off.
    const ZK::SetCustomization& sets = *m_runner->setCustomization();
    EXPECT_EQ(sets.currentSetType(), CharacterCustomizationSet::Disco);
    ASSERT_NE(sets.currentSetObj(), nullptr) << "the Disco template";
    EXPECT_NE(ChildNamed(Bone(HumanBodyBones::RightUpperArm), "DiscoBall(Clone)"), nullptr);

    // The ball comes with the set itself, while the spotlight needs a jump, so it must still be
    // absent here.
    EXPECT_EQ(ChildNamed(Bone(HumanBodyBones::Head), "DiscoSpotlight(Clone)"), nullptr);
    Rig().Play("Jump 1");
    // Playing a state by name stands in for a real jump; the frames give the animator time to
    // enter it and the set time to answer.
    world.StepFrames(2);
    const engine::Ref<engine::GameObject> spotlight(ChildNamed(Bone(HumanBodyBones::Head), "DiscoSpotlight(Clone)"));
    ASSERT_TRUE(spotlight) << "the jump's effect";

    // One foreign part is enough to break the set: with H021C021L021B000 three of four parts still
    // match, yet the type falls back to None and the extras go.
    m_runner->customization()->ChangePart("B000");
    world.Step();
    EXPECT_EQ(sets.currentSetType(), CharacterCustomizationSet::None);
    EXPECT_FALSE(spotlight) << "taken off with the set";
}

// Every set the player can wear (all its parts exist) comes with its template, so wearing it
// gives its extras instead of logging a missing template.
TEST_F(OutfitContentTest, EverySetWhosePartsAllExistHasItsTemplate) {
    int wearable = 0;
    // Member 0 is passed over and Max is only the end mark, so the sets run from 1 to Max - 1.
    for (int member = 1; member < static_cast<int>(CharacterCustomizationSet::Max); ++member) {
        const auto set = static_cast<CharacterCustomizationSet>(member);
        const auto parts = inventory->GetSetParts(set);
        // An empty list has to stop the test here, because all_of is true for an empty range and
        // the set would count as wearable.
        ASSERT_FALSE(parts.empty()) << member;
        const bool allExist = std::all_of(parts.begin(), parts.end(), [this](const auto* part) {
            // The path is empty for an id that names no part. Otherwise the part exists if its
            // template, the path plus ".json", can be found.
            const std::optional<std::string> path = ZK::CustomizationToken::ResourcePath(part->id());
            return path && world.resources().ResolveFile(*path + ".json").has_value();
        });
        if (!allExist) continue;
        ++wearable;
        const engine::GameObject* const source = world.resources().LoadTemplate(ZK::Sets::TemplatePath(set));
        ASSERT_NE(source, nullptr) << ZK::Sets::TemplatePath(set);
        const auto* const controller = source->GetComponent<ZK::SetController>();
        ASSERT_NE(controller, nullptr) << ZK::Sets::TemplatePath(set);
        // The template is found by the set's name, but the controller carries its own type.
        // Comparing the two catches a template copied from another set.
        EXPECT_EQ(controller->setType(), set) << ZK::Sets::TemplatePath(set);
    }
    // Sets with a missing part are skipped above, so this count is what makes a skipped one fail.
    EXPECT_EQ(wearable, static_cast<int>(CharacterCustomizationSet::Max) - 1) << "every set";
}

// A part token as the store and the sets write it: the part's letter and three digits.
bool IsPartToken(const std::string_view id) {
    // The length is tested first, which keeps begin() + 1 valid for an empty id. "H021" passes,
    // "H21" is too short and "H02A" fails on its last character. The cast is needed because
    // isdigit is undefined for negative char values.
    return id.size() == ZK::CustomizationToken::kLength && ZK::CustomizationToken::PartOf(id) &&
           std::all_of(id.begin() + 1, id.end(), [](const char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The ids of the entries of every list named `list` anywhere in the game file.
void CollectListIds(const engine::Json& node, const std::string_view list, std::set<std::string>& ids) {
    // Walks objects and arrays to any depth and stops at plain values. After a matching list has
    // been read the walk still goes into it, so a list of the same name nested inside is found
    // too. Entries without a text id are passed over, and the set drops repeats.
    if (node.is_object()) {
        for (const auto& [key, value] : node.items()) {
            if (key == list && value.is_array()) {
                for (const engine::Json& entry : value) {
                    if (entry.is_object() && entry.contains("id") && entry["id"].is_string()) ids.insert(entry["id"].get<std::string>());
                }
            }
            CollectListIds(value, list, ids);
        }
    } else if (node.is_array()) {
        for (const engine::Json& value : node) CollectListIds(value, list, ids);
    }
}

// Every outfit part and set the game names (the store's pages for each runner, the inventory's
// sets, the icons of the store, the set screen and the levels' prizes, the remote part prices)
// can be tried on: each
// part loads and a runner wears it, each set has its template.
TEST_F(OutfitContentTest, EveryPartAndSetTheStoreAndTheSetsNameCanBeWorn) {
    // Names from the different sources are merged here, so a part sold to several runners is tried
    // on once.
    std::set<std::string> parts;
    std::set<CharacterCustomizationSet> sets;
    for (const CharacterType runner : {CharacterType::Ruv, CharacterType::Daruru, CharacterType::Verir, CharacterType::Dori,
                                       CharacterType::Zudi, CharacterType::Vuv}) {
        for (const auto& page : {inventory->GetCharacterCustomizationHeadProduct(runner), inventory->GetCharacterCustomizationChestProduct(runner),
                                 inventory->GetCharacterCustomizationLegsProduct(runner), inventory->GetCharacterCustomizationBootsProduct(runner)}) {
            for (const auto* part : page) parts.insert(part->id());
        }
        for (const auto& [set, setParts] : inventory->GetCharacterCustomizationSetProduct(runner)) {
            sets.insert(set);
            for (const auto* part : setParts) parts.insert(part->id());
        }
    }
    // Sets are asked for directly as well, so their parts are covered even if no runner's store
    // page offers them.
    for (int member = 1; member < static_cast<int>(CharacterCustomizationSet::Max); ++member) {
        for (const auto* part : inventory->GetSetParts(static_cast<CharacterCustomizationSet>(member))) parts.insert(part->id());
    }
    // Holds raw names of mixed kinds, part tokens, set names and others, which are sorted out
    // further down.
    std::set<std::string> named;
    for (const char* icons : {"Prefabs/GUI/GUI_StoreCustom.json", "Prefabs/GUI/GUI_LevelsMenu.json"}) {
        CollectListIds(ReadGameJson(icons), "m_ListObject", named);
    }
    CollectListIds(ReadGameJson("Prefabs/GUI/GUI_Sets.json"), "m_PartsIconsList", named);
    const engine::Json remoteDefaults = ReadGameJson("RemoteConfig/Defaults.json");
    for (const auto& [key, value] : remoteDefaults.items()) {
        // Cuts the six characters of the prefix, so a key "price_H021" gives "H021".
        if (key.starts_with("price_")) named.insert(key.substr(6));
    }
    // A name is taken as a part if it has the token form and as a set if it equals a set's name.
    // One that is neither is dropped without a failure, since prices and icons may belong to other
    // goods.
    for (const std::string& id : named) {
        if (IsPartToken(id)) parts.insert(id);
        for (int member = 1; member < static_cast<int>(CharacterCustomizationSet::Max); ++member) {
            const auto set = static_cast<CharacterCustomizationSet>(member);
            if (CharacterCustomizationSetName(set) == id) sets.insert(set);
        }
    }
    // Guards against sources that come back nearly empty, which would let the loops below pass
    // with little tested: 4 kinds of 22 make at least 88 parts.
    ASSERT_GE(parts.size(), 4u * 22u) << "22 of each kind";
    EXPECT_EQ(sets.size(), static_cast<std::size_t>(CharacterCustomizationSet::Max) - 1);

    // A single runner tries on the parts in turn, so each change starts from what the parts before
    // it left on.
    ASSERT_NE(RunnerWearing("H000C000L000B000"), nullptr);
    std::vector<std::string> unworn;
    for (const std::string& id : parts) {
        m_runner->customization()->ChangePart(id);
        const auto part = ZK::CustomizationToken::PartOf(id);
        // The outfit string is the evidence: after changing to C005 its chest token must read
        // C005, and any other token there means the change was refused. Failures are gathered so
        // that one run lists them all. Every id needs a valid part letter, because the optional is
        // dereferenced unchecked.
        if (ZK::CustomizationToken::Of(m_runner->customization()->currentPlayerCustomizationSettings(), *part) != id) unworn.push_back(id);
    }
    EXPECT_EQ(unworn, std::vector<std::string>{}) << "parts that do not load";
    for (const CharacterCustomizationSet set : sets) {
        const engine::GameObject* const source = world.resources().LoadTemplate(ZK::Sets::TemplatePath(set));
        ASSERT_NE(source, nullptr) << ZK::Sets::TemplatePath(set);
        const auto* const controller = source->GetComponent<ZK::SetController>();
        ASSERT_NE(controller, nullptr) << ZK::Sets::TemplatePath(set);
        EXPECT_EQ(controller->setType(), set) << ZK::Sets::TemplatePath(set);
    }
}

TEST_F(OutfitContentTest, TheRobotWomanSetShowsItsAntennaAndAJumpItsVisor) {
    ASSERT_NE(RunnerWearing("H016C016L016B016"), nullptr);
    EXPECT_EQ(m_runner->setCustomization()->currentSetType(), CharacterCustomizationSet::RobotWoman);
    EXPECT_NE(ChildNamed(Bone(HumanBodyBones::Head), "RobotWomanAntenna(Clone)"), nullptr);
    // The antenna is there as soon as the set is worn; the visor is looked for only after the jump
    // state has played.
    Rig().Play("Jump 1");
    world.StepFrames(2);
    EXPECT_NE(ChildNamed(Bone(HumanBodyBones::Head), "RobotWomanVisor(Clone)"), nullptr);
}

TEST_F(OutfitContentTest, TheTrickSkateboardSetsItsSkateJumpWhileWorn) {
    ASSERT_NE(RunnerWearing("H000C000L000B000"), nullptr);
    ZK::Attachment::CharacterAttachment* const skate = Wear("Prefabs/Boards/Skate01");
    ASSERT_NE(skate, nullptr);
    // The number comes from the board's own template, and taking the board off must bring the id
    // back to 0, or the next board would inherit the trick.
    EXPECT_EQ(Armature().skateJumpId(), 2);
    ASSERT_TRUE(skate->Dettach(&Armature()));
    EXPECT_EQ(Armature().skateJumpId(), 0);
    ZK::Attachment::CharacterAttachment* const plain = Wear("Prefabs/Boards/Skate00");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Armature().skateJumpId(), 0) << "a board without a trick leaves the jump alone";
}

TEST_F(OutfitContentTest, EveryBoardBlendsTheBoardLayerInWhileWornAndOutAfter) {
    ASSERT_NE(RunnerWearing("H000C000L000B000"), nullptr);
    const int layer = Rig().GetLayerIndex("boardBase");
    // A negative index means there is no such layer, and the weights read below would then mean
    // nothing.
    ASSERT_GE(layer, 0);
    for (const std::string& board : world.resources().ListFolder("Prefabs/Boards")) {
        ZK::Attachment::CharacterAttachment* const worn = Wear(board);
        ASSERT_NE(worn, nullptr);
        // The weight is compared exactly with 1 and later with 0, so the blend has to finish
        // within 30 frames and land on its end value, not just come near it.
        world.StepFrames(30);  // past the blend
        EXPECT_EQ(Rig().GetLayerWeight(layer), 1.0f) << board;
        ASSERT_TRUE(worn->Dettach(&Armature()));
        world.StepFrames(30);
        EXPECT_EQ(Rig().GetLayerWeight(layer), 0.0f) << board;
        // The detached board is destroyed only after the fade-out has been checked, and before the
        // next board goes on.
        world.DestroyImmediate(&worn->gameObject());
    }
}

TEST_F(OutfitContentTest, TheBootsPickupGivesDaruruItsOwnBoots) {
    ASSERT_NE(RunnerWearing("H000C000L000B000"), nullptr);
    const engine::GameObject* const pickup = world.resources().LoadTemplate("Prefabs/Pickups/BootsPickup");
    ASSERT_NE(pickup, nullptr);
    const auto* const provider = pickup->GetComponent<ZK::Attachment::CharacterSpecificAttachmentProvider>();
    ASSERT_NE(provider, nullptr);
    const struct {
        CharacterType runner;
        const char* boots;
    } cases[] = {{CharacterType::Ruv, "BootsProp"}, {CharacterType::Daruru, "BootsPropDaruru"}, {CharacterType::Vuv, "BootsProp"}};
    for (const auto& c : cases) {
        m_runner->SetCharacterType(c.runner);
        // The provider is asked on the template itself; it picks a prefab and nothing is
        // instantiated or worn, hence the name without "(Clone)".
        const engine::GameObject* const solved = provider->SolvePrefab(m_runner);
        ASSERT_NE(solved, nullptr) << CharacterTypeName(c.runner);
        EXPECT_EQ(solved->name(), c.boots) << CharacterTypeName(c.runner);
    }
}

TEST_F(OutfitContentTest, TheRunnerHangsItsPouchOnItsHipsWhenItStarts) {
    ASSERT_NE(RunnerWearing("H000C000L000B000"), nullptr);
    // The name has no "(Clone)", unlike the parts put on by the outfit.
    engine::GameObject* const pouch = ChildNamed(Bone(HumanBodyBones::Hips), "RunPouch");
    ASSERT_NE(pouch, nullptr);
    // Being a child of the hips is not enough: the pouch must also know the armature, as an
    // attached part does, and sit at the bone's origin.
    EXPECT_EQ(pouch->GetComponent<ZK::Attachment::CharacterAttachment>()->armature(), &Armature());
    EXPECT_EQ(pouch->transform().localPosition(), glm::vec3(0.0f));
}

}  // namespace
