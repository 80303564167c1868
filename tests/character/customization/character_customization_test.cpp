/*
 * Dresses real runners from the game's part templates and compares three pieces of state: the
 * parts hanging under the bones, the string reported as current, and the string saved under
 * RuvCustomization. ChangePart and ChangeByCustomizationString move the first two, SetPart touches
 * only the saved one, and SaveCurrentCustomization carries the current string over to it.
 * CustomizationJournal collects the announced events as lines; most tests open it after
 * MakeRunner, so it holds just what the test itself causes.
 */
#include "character/customization/character_customization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/support/sets_world.h"
#include "engine/animation/animator.h"
#include "support/log_capture.h"

namespace {

using Journal = std::vector<std::string>;

// The game's runner template (Ruv, template "H000C000L000B000") over the game's part templates.
class CharacterCustomizationTest : public test::SetsWorld {
protected:
    // Start runs before the test body, and it saves no outfit by itself: the first test still
    // finds the key absent afterwards.
    CharacterCustomizationTest() { Start(); }

    // Dereferences without a check, so it may be called only on a runner that carries a
    // customization.
    static ZK::CharacterCustomization& Look(const ZorvikCharacter& runner) { return *runner.customization(); }
    static std::string Saved() { return FilePlayerPrefs::GetString("RuvCustomization", "<none>"); }
    // The names of the worn parts hanging under the runner's bone.
    static std::vector<std::string> WornUnder(const ZorvikCharacter& runner, engine::HumanBodyBones bone) {
        std::vector<std::string> names;
        const engine::Transform* const root = runner.armature()->animator()->GetBoneTransform(bone);
        // Goes through direct children only and in child order, so the expected lists below also
        // fix the order in which parts were hung.
        for (const engine::Transform* child : root->children()) {
            // Instantiated copies end in "(Clone)", which separates worn parts from the meshes and
            // child bones under the same bone.
            if (child->gameObject().name().ends_with("(Clone)")) names.push_back(child->gameObject().name());
        }
        return names;
    }
};

// The template is written only while the key is absent. Once there is a value, creation reads it
// and leaves it alone.
TEST_F(CharacterCustomizationTest, AFreshInstallStoresTheTemplateOnceAndAChangedValueIsKept) {
    EXPECT_FALSE(FilePlayerPrefs::HasKey("RuvCustomization"));
    const ZorvikCharacter* first = MakeRunner();
    EXPECT_EQ(Saved(), "H000C000L000B000");
    EXPECT_EQ(Look(*first).customizationId(), "RuvCustomization");

    // Differs from the template in the head alone, so an overwrite by the second creation would be
    // visible in the saved string.
    FilePlayerPrefs::SetString("RuvCustomization", "H019C000L000B000");
    const ZorvikCharacter* second = MakeRunner();
    EXPECT_EQ(Saved(), "H019C000L000B000") << "a second creation does not overwrite";
    EXPECT_EQ(Look(*second).currentPlayerCustomizationSettings(), "H019C000L000B000") << "built from the saved string";
    // The bone is checked besides the string, since a string could be right while the old head is
    // still worn.
    EXPECT_EQ(WornUnder(*second, engine::HumanBodyBones::Head), std::vector<std::string>{"H019(Clone)"});
}

// Parts go on in the order H, C, L, B whatever the order of the string. Each one replaces its own
// four characters in the current string, so H000C000L000B000 becomes H019C000L000B000 first and
// ends as H019C019L019B019, not in the order L, H, B, C that was passed in.
TEST_F(CharacterCustomizationTest, TokensInAnotherOrderAreWornHeadFirstAndKeepTheCurrentOrder) {
    ZorvikCharacter* runner = MakeRunner();
    const test::CustomizationJournal journal;
    Look(*runner).ChangeByCustomizationString("L019H019B019C019");
    EXPECT_EQ(journal.lines, (Journal{"ChangePart H019", "ChangePart C019", "ChangePart L019", "ChangePart B019"}));
    EXPECT_EQ(Look(*runner).currentPlayerCustomizationSettings(), "H019C019L019B019");
    // The bones are read only after a frame has passed, by which time the replaced H000 is
    // expected to be gone.
    world.Step();
    EXPECT_EQ(WornUnder(*runner, engine::HumanBodyBones::Head), std::vector<std::string>{"H019(Clone)"}) << "H000 replaced";
    // Legs and boots share the hips, so L019 comes before B019 here because it was put on first.
    EXPECT_EQ(WornUnder(*runner, engine::HumanBodyBones::Hips), (std::vector<std::string>{"L019(Clone)", "B019(Clone)"}));
    EXPECT_EQ(Saved(), "H000C000L000B000") << "wearing saves nothing";
}

// The outfits the store sells and the local race's bots wear under the codes 005 and 011: each
// part has its template and goes on its bone.
TEST_F(CharacterCustomizationTest, TheOutfitsOfCodes005And011AreWornPartByPart) {
    // The loop variable is a std::string because joining "H" and the code with + needs a string on
    // one side.
    for (const std::string code : {"005", "011"}) {
        SCOPED_TRACE(code);
        // A new runner for each code starts from the saved H000C000L000B000, as wearing the
        // previous outfit saved nothing.
        ZorvikCharacter* runner = MakeRunner();
        const std::string outfit = "H" + code + "C" + code + "L" + code + "B" + code;
        Look(*runner).ChangeByCustomizationString(outfit);
        EXPECT_EQ(Look(*runner).currentPlayerCustomizationSettings(), outfit);
        world.Step();
        EXPECT_EQ(WornUnder(*runner, engine::HumanBodyBones::Head), std::vector<std::string>{"H" + code + "(Clone)"});
        EXPECT_EQ(WornUnder(*runner, engine::HumanBodyBones::Chest), std::vector<std::string>{"C" + code + "(Clone)"});
        EXPECT_EQ(WornUnder(*runner, engine::HumanBodyBones::Hips),
                  (std::vector<std::string>{"L" + code + "(Clone)", "B" + code + "(Clone)"}));
    }
}

TEST_F(CharacterCustomizationTest, ARunnerDressedBeforeItStartsKeepsThatLook) {
    // Instantiated by hand and not stepped, so the outfit goes on before the runner's first frame.
    auto* runner = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Runner/Runner"))->GetComponent<ZorvikCharacter>();
    const test::CustomizationJournal journal;
    Look(*runner).ChangeByCustomizationString("H019C019L019B019");
    // Gives the runner's start its chance to run; building again there would add further
    // ChangePart lines to the four.
    world.StepFrames(2);
    EXPECT_EQ(journal.lines.size(), 4u) << "start did not build it again";
    EXPECT_EQ(Look(*runner).currentPlayerCustomizationSettings(), "H019C019L019B019");
    EXPECT_TRUE(Look(*runner).characterInitialized());
}

TEST_F(CharacterCustomizationTest, APartWithoutATemplateChangesNothing) {
    ZorvikCharacter* runner = MakeRunner();
    std::vector<std::string> changed;
    // The lambda writes to changed by reference, so changed must live for as long as the runner
    // may still call it.
    const auto onChanged = Callback<std::string>::Bind(this, [&changed](const std::string& s) { changed.push_back(s); });
    Look(*runner).onPartChanged().Add(onChanged);
    const test::CustomizationJournal journal;
    // Three ways to be refused: H999 has a known letter but no template, X019 has a letter without
    // a folder, and the empty token has no letter at all.
    for (const char* token : {"H999", "X019", ""}) Look(*runner).ChangePart(token);
    EXPECT_EQ(Look(*runner).currentPlayerCustomizationSettings(), "H000C000L000B000");
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(changed.empty());
}

// The flag governs the announced events only. The onPartChanged callback still runs, and it
// receives the whole resulting string, not the token that was put on.
TEST_F(CharacterCustomizationTest, WithoutForcedEventsPartsChangeSilentlyButTheCallbackRuns) {
    ZorvikCharacter* runner = MakeRunner();
    std::vector<std::string> changed;
    const auto onChanged = Callback<std::string>::Bind(this, [&changed](const std::string& s) { changed.push_back(s); });
    Look(*runner).onPartChanged().Add(onChanged);
    Look(*runner).SetCustomizationForceSendEvents(false);
    const test::CustomizationJournal journal;
    Look(*runner).ChangePart("H019");
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(changed, std::vector<std::string>{"H019C000L000B000"});
}

// SetPart edits the saved string without wearing anything. A token that is too short or has no
// template is refused before any save, so no event follows; a valid token is saved and announced
// even when the string has no place for it.
TEST_F(CharacterCustomizationTest, SetPartSavesWholeTokensOfExistingPartsOnly) {
    // A three-character part template, to show that the length alone refuses it.
    std::filesystem::copy_file(data.path() / "Customization/Head/H019.json", data.path() / "Customization/Head/H01.json");
    struct Case {
        const char* name;
        const char* saved;
        const char* token;
        const char* savedAfter;
        Journal events;
    };
    // In the first row B stands at index 12, so characters 12 to 15 become B019. In the third
    // there is no B to replace, and the same string is saved again.
    const Case cases[] = {
        {"a part over its letter", "H000C000L000B000", "B019", "H000C000L000B019", {"Saved H000C000L000B019"}},
        {"another order keeps its order", "L000B000H000C000", "H019", "L000B000H019C000", {"Saved L000B000H019C000"}},
        {"no such letter: unchanged but announced", "H000C000L000", "B019", "H000C000L000", {"Saved H000C000L000"}},
        {"three characters", "H000C000L000B000", "H01", "H000C000L000B000", {}},
        {"no template", "H000C000L000B000", "H999", "H000C000L000B000", {}},
    };
    // One runner can serve all rows because SetPart never changes what it wears.
    ZorvikCharacter* runner = MakeRunner();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row writes its own starting string, which replaces whatever the row before it
        // saved.
        FilePlayerPrefs::SetString("RuvCustomization", c.saved);
        const test::CustomizationJournal journal;
        Look(*runner).SetPart(c.token);
        EXPECT_EQ(Saved(), c.savedAfter);
        EXPECT_EQ(journal.lines, c.events);
        EXPECT_EQ(Look(*runner).currentPlayerCustomizationSettings(), "H000C000L000B000") << "nothing is worn";
    }
}

TEST_F(CharacterCustomizationTest, AForcedStringIsBuiltAndNotSaved) {
    ZorvikCharacter* runner = MakeRunner();
    // Setting the forced string comes first, as BuildCharacter is the call that puts the parts on.
    Look(*runner).SetCustomizationForce("H019C019L019B019");
    Look(*runner).BuildCharacter();
    EXPECT_EQ(Look(*runner).currentPlayerCustomizationSettings(), "H019C019L019B019");
    EXPECT_EQ(Saved(), "H000C000L000B000");
}

// The current string is compared with the saved one, and neither a write nor an event happens
// while they are equal.
TEST_F(CharacterCustomizationTest, SavingTheCurrentStringWritesOnlyAChange) {
    ZorvikCharacter* runner = MakeRunner();
    const test::CustomizationJournal journal;
    Look(*runner).SaveCurrentCustomization();
    EXPECT_TRUE(journal.lines.empty()) << "nothing changed";
    Look(*runner).ChangePart("C019");
    Look(*runner).SaveCurrentCustomization();
    EXPECT_EQ(Saved(), "H000C019L000B000");
    EXPECT_EQ(journal.lines, (Journal{"ChangePart C019", "Saved H000C019L000B000"}));
    EXPECT_EQ(Look(*runner).GetCustomization(CustomizationPart::C), "C019");
}

// Each letter is looked up on its own: H is found at index 4 and C at 0, L is absent, and B at
// index 8 has only three characters left. The two skipped parts keep L000 and B000, and each
// leaves a log line.
TEST_F(CharacterCustomizationTest, AStringMissingALetterOrCutShortSkipsThatPart) {
    ZorvikCharacter* runner = MakeRunner();
    const test::LogCapture log;
    const test::CustomizationJournal journal;
    Look(*runner).ChangeByCustomizationString("C019H019B01");
    EXPECT_EQ(journal.lines, (Journal{"ChangePart H019", "ChangePart C019"}));
    EXPECT_EQ(Look(*runner).currentPlayerCustomizationSettings(), "H019C019L000B000");
    EXPECT_TRUE(log.Contains("no whole token for L"));
    EXPECT_TRUE(log.Contains("no whole token for B"));
}

}  // namespace
