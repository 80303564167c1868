/*
 * Checks how a mission level's objective is worded and shown by the in-run message and the star
 * container, and how the level marker is placed on the map. The fixture builds the live Level and
 * the GUIMissions in separate calls, so a test decides whether the level exists before the message
 * component starts, after it, or not at all. Time passes through world steps of 1/8 s, so delays
 * are counted in frames. Component fields are set by name, so renaming one needs a change here
 * too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../menu/menu_fixture.h"
#include "engine/animation/animation.h"
#include "engine/ui/text.h"
#include "gui/language/components/string_language_settings.h"
#include "gui/language/language_settings.h"
#include "run/rules/levels/level.h"
#include "run/rules/objectives/objective_counter.h"
#include "screens/missions/current_level_indicator.h"
#include "screens/missions/gui_missions.h"
#include "screens/missions/objective_container.h"

namespace {

// Frames of 1/8 s and a live mission level "T001" with stars at 100, 200 and 300 metres.
class MissionsTest : public test::MenuTest {
protected:
    MissionsTest() { world->SetFrameDelta(0.125); }

    // Builds the level on an inactive object and activates it once the id, stars and counter are
    // set, so activation finds the fields filled in. The counter sits on an object of its own that
    // stays inactive. `level` points at the last one built, and the world owns the objects.
    Level* LiveLevel() {
        engine::GameObject* const counterTemplate = world->CreateGameObject("Counter");
        auto* const counter = counterTemplate->AddComponent<ObjectiveCounter>();
        counter->SetDescription("Run # metres, # at least");
        counterTemplate->SetActive(false);
        engine::GameObject* const object = world->CreateGameObject("Level");
        object->SetActive(false);
        level = object->AddComponent<Level>();
        test::SetField(*level, "m_levelId", std::string("T001"));
        test::SetField(*level, "m_firstStarQuantity", 100);
        test::SetField(*level, "m_secondStarQuantity", 200);
        test::SetField(*level, "m_thirdStarQuantity", 300);
        test::SetField(*level, "m_objectiveCounter", engine::Ref<ObjectiveCounter>(counter));
        object->SetActive(true);
        return level;
    }
    // Must follow LiveLevel() when a test wants the objective shown at the start: the step in here
    // is the component's first frame, and without a level it clears the text. That step is also
    // time zero for the frame counts in the tests.
    GUIMissions* Missions() {
        engine::GameObject* const object = world->CreateGameObject("Objective");
        object->SetActive(false);
        text = object->AddComponent<engine::ui::Text>();
        // A non-empty start makes an empty text later proof that the component cleared it.
        text->text = "typed";
        auto* const missions = object->AddComponent<GUIMissions>();
        test::SetField(*missions, "objectiveText", engine::Ref<engine::ui::Text>(text));
        object->SetActive(true);
        world->Step();
        return missions;
    }
    void Step(const int frames) {
        for (int i = 0; i < frames; ++i) world->Step();
    }

    Level* level = nullptr;
    engine::ui::Text* text = nullptr;
};

TEST_F(MissionsTest, TheObjectiveIsWordedWithTheFirstStarAtTheStartAndClearedTenSecondsLater) {
    LiveLevel();
    Missions();
    EXPECT_EQ(text->text, "Run 100 metres, 100 at least");
    // 79 frames of 0.125 s are 9.875 s, so the text must still stand; the 80th frame reaches 10 s.
    Step(79);
    EXPECT_FALSE(text->text.empty());
    Step(1);
    EXPECT_TRUE(text->text.empty());
}

TEST_F(MissionsTest, WithoutALevelTheTextIsCleared) {
    Missions();
    EXPECT_TRUE(text->text.empty());
}

// Reaching a star moves the wording on: at exactly 200 metres the second star counts as won and
// 300 is shown, and past the third star 300 stays. No frame passes inside the loop, so a timed
// clearing can't interfere. A null level leaves the last text as it was.
TEST_F(MissionsTest, AProgressUpdateShowsTheNextStarsQuantity) {
    GUIMissions* const missions = Missions();
    LiveLevel();
    world->Step();
    const struct {
        float metres;
        const char* shown;
    } cases[] = {{50.0F, "Run 100 metres, 100 at least"},
                 {150.0F, "Run 200 metres, 200 at least"},
                 {200.0F, "Run 300 metres, 300 at least"},
                 {300.0F, "Run 300 metres, 300 at least"}};
    for (const auto& c : cases) {
        level->objectiveCounter()->SetQuantity(c.metres);
        missions->OnLevelProgressUpdated(level);
        EXPECT_EQ(text->text, c.shown) << c.metres;
    }
    missions->OnLevelProgressUpdated(nullptr);
    EXPECT_EQ(text->text, "Run 300 metres, 300 at least");
}

TEST_F(MissionsTest, ADescriptionThatIsALanguageIdIsWordedByTheLanguageTable) {
    Language::LanguageSettings::SetLanguage(Language::SystemLanguage::English, false);
    LiveLevel();
    // An id known to the language table gets the table's wording; a description that isn't one is
    // used as it stands, with both # signs replaced by the quantity, here 100.
    const struct {
        const char* description;
        const char* shown;
    } cases[] = {{"rundistance", "Run 100 metres"},
                 {"collectcoins", "Collect 100 coins"},
                 {"Run # metres, # at least", "Run 100 metres, 100 at least"}};
    for (const auto& c : cases) {
        level->objectiveCounter()->SetDescription(c.description);
        EXPECT_EQ(GUIMissions::Wording(*level, 100), c.shown) << c.description;
    }
    Language::LanguageSettings::SetLanguage(Language::SystemLanguage::Spanish, false);
    level->objectiveCounter()->SetDescription("rundistance");
    EXPECT_EQ(GUIMissions::Wording(*level, 100), "Corre 100 metros");
    Language::LanguageSettings::Shutdown();
}

// A later message doesn't cancel an earlier clearing. The start's clearing falls due after 10 s
// and an update's after 5 s, so the update at 8 s is wiped at 10 s, and the one at 10 s is wiped
// at 13 s by the clearing left from 8 s, ahead of its own at 15 s.
TEST_F(MissionsTest, EveryMessageKeepsItsOwnClearing) {
    LiveLevel();
    GUIMissions* const missions = Missions();
    Step(64);  // 8 s
    level->objectiveCounter()->SetQuantity(150.0F);
    missions->OnLevelProgressUpdated(level);
    EXPECT_EQ(text->text, "Run 200 metres, 200 at least");
    Step(16);  // 10 s: the start's clearing still comes
    EXPECT_TRUE(text->text.empty());
    missions->OnLevelProgressUpdated(level);
    Step(23);
    EXPECT_FALSE(text->text.empty());
    Step(1);  // 13 s: the clearing of the update at 8 s clears the one of 10 s
    EXPECT_TRUE(text->text.empty());
}

TEST_F(MissionsTest, TheObjectiveContainerShowsTheBestStarsAndTheObjectivesStringId) {
    // Whole stars count: a best of 2.0 fills the first two, and 0.5 fills none.
    const struct {
        float best;
        std::vector<bool> filled;
    } cases[] = {{2.0F, {true, true, false}}, {0.5F, {false, false, false}}, {1.0F, {true, false, false}},
                 {3.0F, {true, true, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.best);
        // The best is stored before the level with that id is made, and the previous case's level
        // is destroyed so that a single T001 is alive.
        SetStars("T001", c.best);
        if (level) world->DestroyImmediate(&level->gameObject());
        LiveLevel();
        std::vector<engine::GameObject*> empty;
        std::vector<engine::GameObject*> filled;
        std::vector<engine::Ref<engine::GameObject>> emptyRefs;
        std::vector<engine::Ref<engine::GameObject>> filledRefs;
        for (int i = 0; i < 3; ++i) {
            empty.push_back(world->CreateGameObject("Star"));
            filled.push_back(world->CreateGameObject("StarDone"));
            emptyRefs.emplace_back(empty.back());
            filledRefs.emplace_back(filled.back());
        }
        engine::GameObject* const object = world->CreateGameObject("Container");
        object->SetActive(false);
        object->AddComponent<engine::ui::Text>();
        auto* const label = object->AddComponent<StringLanguageSettings>();
        auto* const container = object->AddComponent<ObjectiveContainer>();
        test::SetField(*container, "m_stars", emptyRefs);
        test::SetField(*container, "m_starsCompleted", filledRefs);
        test::SetField(*container, "m_descriptionString", engine::Ref<StringLanguageSettings>(label));
        object->SetActive(true);
        world->Step();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(filled[static_cast<std::size_t>(i)]->activeSelf(), c.filled[static_cast<std::size_t>(i)]) << i;
            EXPECT_NE(empty[static_cast<std::size_t>(i)]->activeSelf(), c.filled[static_cast<std::size_t>(i)]) << i;
        }
        // The id is the prefix plus the raw description; the # signs stay in it because no
        // quantity is put in here.
        EXPECT_EQ(label->stringId(), "guipausemissions_Run # metres, # at least");
        world->DestroyImmediate(object);
    }
}

TEST_F(MissionsTest, TheLevelMarkerIsTheNormalOneUnderTheParentsParentWhileSignedOut) {
    engine::GameObject* const normal = world->CreateGameObject("Normal");
    normal->AddComponent<engine::Animation>();
    normal->transform().SetLocalPosition({0.0F, 40.0F, 0.0F});
    engine::GameObject* const social = world->CreateGameObject("Social");
    social->AddComponent<engine::Animation>();
    engine::GameObject* const map = world->CreateGameObject("Map");
    engine::GameObject* const button = world->CreateGameObject("LevelButton");
    button->transform().SetParent(&map->transform());
    button->transform().SetLocalPosition({300.0F, 0.0F, 0.0F});
    auto* const indicator = world->CreateGameObject("Indicator")->AddComponent<CurrentLevelIndicator>();
    test::SetField(*indicator, "m_animIndicatorNormal", engine::Ref<engine::GameObject>(normal));
    test::SetField(*indicator, "m_animIndicatorFacebook", engine::Ref<engine::GameObject>(social));
    // The argument is the button, yet the marker goes under the button's parent, the map. Its
    // local y of 40 comes from the template, whatever the button's own place; a null transform
    // gives a null marker.
    engine::Animation* const marker = indicator->GetInstanceCurrentIndicator(&button->transform());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->gameObject().name(), "Normal(Clone)");
    EXPECT_EQ(marker->transform().parent(), &map->transform());
    EXPECT_EQ(marker->transform().localPosition().y, 40.0F) << "local values kept";
    EXPECT_EQ(indicator->GetInstanceCurrentIndicator(nullptr), nullptr);
}

}  // namespace
