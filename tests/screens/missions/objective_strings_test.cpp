/*
 * Walks the shipped objective files and looks up the wording of each in seven languages under
 * three id prefixes, 21 lookups per objective, so a missing translation or a lost quantity
 * placeholder fails with the id it belongs to.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../menu/menu_fixture.h"
#include "engine/resources/resources.h"
#include "gui/language/local_language_dao.h"
#include "run/rules/objectives/objective_counter.h"

namespace {

using Language::SystemLanguage;
using ObjectiveStrings = test::MenuTest;

// Every objective the game ships is worded by the pause, revive and results screens and the
// level popup in every language the game offers: its description is the id part of those strings.
TEST_F(ObjectiveStrings, EveryShippedObjectiveIsWordedInEveryLanguage) {
    LocalLanguageDAO strings;
    int objectives = 0;
    // The folder is found relative to the working directory, while the loader wants the path
    // without data/ and the extension: data/Levels/Objectives/X.ext becomes Levels/Objectives/X.
    for (const auto& file : std::filesystem::directory_iterator("data/Levels/Objectives")) {
        const std::string path = "Levels/Objectives/" + file.path().stem().string();
        engine::GameObject* const objective = world->resources().LoadTemplate(path);
        ASSERT_NE(objective, nullptr) << path;
        const ObjectiveCounter* const counter = objective->GetComponent<ObjectiveCounter>();
        ASSERT_NE(counter, nullptr) << path;
        ASSERT_FALSE(counter->description().empty()) << path;
        ++objectives;
        for (const SystemLanguage language :
             {SystemLanguage::English, SystemLanguage::French, SystemLanguage::German, SystemLanguage::Italian,
              SystemLanguage::Portuguese, SystemLanguage::Russian, SystemLanguage::Spanish}) {
            for (const char* const prefix : {"guipausemissions_", "guirevivemissions_", "global_"}) {
                const std::string id = prefix + counter->description();
                const std::string text = strings.GetString(id, language);
                EXPECT_NE(text, "KEY NOT FOUND") << id << " in language " << static_cast<int>(language);
                EXPECT_NE(text.find("{0}"), std::string::npos) << id << " takes the quantity";
            }
        }
    }
    // An empty folder would run no check at all, so the count sets a floor; shipping fewer than
    // eight objectives fails here.
    EXPECT_GE(objectives, 8);
}

}  // namespace
