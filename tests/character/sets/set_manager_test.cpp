/*
 * Tests when a trial set is offered, which sets count as complete, how a trial runner is made and
 * when the equipped set changes. The manager is created on first use, so a test writes its
 * preferences, remote values or purchases first and the manager starts with them in place. Its
 * effects are then read back through return values, the stored preferences and the journal of
 * outfit events. The random generator is seeded just before an offer, which makes the roll
 * predictable.
 */
#include "character/sets/set_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character/support/sets_world.h"
#include "engine/core/random.h"

namespace {

using Set = CharacterCustomizationSet;
using ZK::SetManager;

class SetManagerTest : public test::SetsWorld {
protected:
    // The runner templates are renamed first because Start loads the registry, which refers to the
    // character database that the renaming rewrites.
    SetManagerTest() {
        NameRunnersByCharacter();
        Start();
    }
    // Creates the manager on the first call and steps the world once so that it starts; later
    // calls return the same one. Anything it should see at its start has to be set up before the
    // first call.
    SetManager& Manager() {
        if (!m_manager) {
            m_manager = world.CreateGameObject("SetManager")->AddComponent<SetManager>();
            world.Step();
        }
        return *m_manager;
    }
    // Value 0 and Max are not sets, so the loop runs from 1 to Max - 1. Stock 1 on the parts of a
    // set is what makes it count as bought.
    void BuyAllSets() const {
        for (int set = 1; set < static_cast<int>(Set::Max); ++set) {
            for (auto* part : inventory->GetSetParts(static_cast<Set>(set))) part->SetStock(1.0f);
        }
    }
    // The first seed whose first roll of 0..99 passes the test.
    static std::int32_t SeedWhoseRoll(const std::function<bool(int)>& wanted) {
        // The loop has no upper limit, so the condition must accept at least one roll in 0..99 or
        // the search does not end.
        for (std::int32_t seed = 1;; ++seed) {
            engine::RandomGenerator probe(seed);
            if (wanted(probe.Range(0, 100))) return seed;
        }
    }
    // Fetches the manager before seeding, so that random numbers drawn while it starts cannot use
    // up the chosen roll. A low roll is 0..5, a high one 6..99.
    bool Offer(int guiID, int progress, bool lowRoll) {
        SetManager& manager = Manager();
        world.random().InitState(SeedWhoseRoll([lowRoll](int roll) { return lowRoll ? roll <= 5 : roll > 5; }));
        return manager.IsTrySetAvailable(guiID, progress);
    }

    SetManager* m_manager = nullptr;
};

TEST_F(SetManagerTest, TheTrialOfferFollowsTheListsTheRecordAndTheRoll) {
    struct Case {
        const char* name;
        int guiID;
        int progress;
        bool lowRoll;
        const char* offeredBefore;
        bool offered;
        const char* offeredAfter;
    };
    // With the default lists a listed level is offered once whatever the roll, and a low roll
    // offers a level even if it is unlisted or already recorded. Each offer appends its number
    // without removing duplicates: "6" with a low roll at level 6 becomes "6;6". Screen 29 uses
    // the level record and screen 1 the endless one; screen 16 makes no offer even with a low
    // roll.
    const Case cases[] = {
        {"a listed level", 29, 6, false, "", true, "6"},
        {"an unlisted level", 29, 7, false, "", false, ""},
        {"an unlisted level with a low roll", 29, 7, true, "", true, "7"},
        {"a listed level already offered", 29, 12, false, "6;12", false, "6;12"},
        {"a listed level already offered, low roll", 29, 6, true, "6", true, "6;6"},
        {"the second listed level", 29, 12, false, "6", true, "6;12"},
        {"the main menu's listed run", 1, 7, false, "3", true, "3;7"},
        {"an unlisted run", 1, 4, false, "", false, ""},
        {"another screen", 16, 6, true, "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const char* const key = c.guiID == 1 ? "TrySetPopupEndless" : "TrySetPopupLevels";
        // The cases share one manager and one preference store, so both records are rewritten each
        // time to keep one case's offers out of the next.
        FilePlayerPrefs::SetString("TrySetPopupLevels", c.guiID == 29 ? c.offeredBefore : "");
        FilePlayerPrefs::SetString("TrySetPopupEndless", c.guiID == 1 ? c.offeredBefore : "");
        EXPECT_EQ(Offer(c.guiID, c.progress, c.lowRoll), c.offered);
        EXPECT_EQ(FilePlayerPrefs::GetString(key, "<none>"), c.offeredAfter);
    }
}

TEST_F(SetManagerTest, TheRemoteListsAndChancesReplaceTheDefaults) {
    // Set before the first Offer, which creates the manager. Rolls start at 0, so a chance of -1
    // turns the random offer off and leaves just the list 2;9.
    remote->Set({{"sets_try_popup_levels", "2;9"}, {"sets_try_popup_levels_probability", "-1"}});
    EXPECT_TRUE(Offer(29, 9, true));
    EXPECT_FALSE(Offer(29, 6, true)) << "6 is no longer listed and no roll is at most -1";
}

TEST_F(SetManagerTest, NoOfferWhenEverySetIsComplete) {
    BuyAllSets();
    // Level 6 is listed and the roll is low, so either would bring an offer if a set were still
    // incomplete.
    EXPECT_FALSE(Offer(29, 6, true));
    EXPECT_EQ(Manager().GetRandomNotPurchasedSet(), Set::None);
}

TEST_F(SetManagerTest, ASetIsCompleteWithFourPartsAndItsStringFollowsTheProductOrder) {
    Buy({"H019", "C019", "L019"});
    EXPECT_FALSE(Manager().IsSetComplete(Set::Ninja));
    Buy({"B019"});
    EXPECT_TRUE(Manager().IsSetComplete(Set::Ninja));
    EXPECT_EQ(Manager().GetCharacterCustomizationString(Set::Ninja), "H019C019L019B019");
    EXPECT_EQ(Manager().GetCharacterTypeOfSet(Set::Geisha), static_cast<CharacterType>(12));
    // The pick is random, so it is repeated 20 times to make a wrongly included Ninja likely to
    // show up.
    for (int i = 0; i < 20; ++i) EXPECT_NE(Manager().GetRandomNotPurchasedSet(), Set::Ninja);
}

TEST_F(SetManagerTest, ATrialRunnerIsCreatedOnceAndTheNextRunIsANormalOne) {
    // These two preferences request the trial. The first GetCurrentCharacter uses them up: the set
    // goes back to 0 and the character to the selected Ruv, which is why the second call gives a
    // normal runner.
    FilePlayerPrefs::SetInt("NextTrySet", static_cast<int>(Set::Ninja));
    FilePlayerPrefs::SetInt("NextTryCharacter", static_cast<int>(CharacterType::Verir));
    const ZorvikCharacter* trial = Manager().GetCurrentCharacter();
    ASSERT_NE(trial, nullptr);
    EXPECT_EQ(trial->gameObject().name(), "VerirRunner(Clone)");
    EXPECT_EQ(trial->customization()->customizationForce(), "H019C019L019B019");
    EXPECT_EQ(trial->customization()->currentPlayerCustomizationSettings(), "H019C019L019B019");
    EXPECT_TRUE(trial->customization()->characterInitialized());
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(FilePlayerPrefs::GetInt("NextTrySet", -1), 0);
    EXPECT_EQ(FilePlayerPrefs::GetInt("NextTryCharacter", -1), static_cast<int>(CharacterType::Ruv)) << "the selection";
    EXPECT_EQ(FilePlayerPrefs::GetString("RuvCustomization", ""), "H000C000L000B000") << "the trial is not saved";

    const ZorvikCharacter* normal = Manager().GetCurrentCharacter();
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->gameObject().name(), "RuvRunner(Clone)");
    EXPECT_EQ(normal->customization()->customizationForce(), "");
    EXPECT_EQ(normal->customization()->currentPlayerCustomizationSettings(), "H000C000L000B000");
}

TEST_F(SetManagerTest, TheEquippedSetFollowsTheSelectedCharactersSavedString) {
    FilePlayerPrefs::SetString("RuvCustomization", "H019C019L019B019");
    FilePlayerPrefs::SetString("VerirCustomization", "H019C019L019B019");
    // Listens before the manager exists, so the event for the first detected set is caught as
    // well.
    const test::CustomizationJournal journal;
    EXPECT_EQ(Manager().equippedSetType(), Set::Ninja);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"ChangeEquippedSet"});

    // Verir's saved string is the same Ninja outfit, so the equipped set does not change and the
    // journal stays at one line.
    inventory->SetSelectedCharacter(CharacterType::Verir);
    EXPECT_EQ(journal.lines.size(), 1u) << "the same set: no event";
    // Default boots break the set, so it drops from Ninja to None. The journal must show the saved
    // string ahead of the change it causes.
    Messenger::Broadcast<std::string>(TovoEvent::CustomizationEvents::SavedCustomizationChanged, "H019C019L019B000");
    EXPECT_EQ(Manager().equippedSetType(), Set::None);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"ChangeEquippedSet", "Saved H019C019L019B000", "ChangeEquippedSet"}));
}

}  // namespace
