// The texts of the race home and its popups: every worded label of their templates names a string
// id under a language root that shows it, and every id the templates and the screens' code show is
// in every language the game offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "engine/ui/mesh_text.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/language/language_settings.h"
#include "race/screens/race_screens_texts.h"
#include "race_screens_fixture.h"

namespace {

using test::RaceScreensTest;
namespace Texts = ZK::UI::RaceScreensTexts;

constexpr const char* kTemplates[] = {
    "Prefabs/GUI/GUI_MultiplayerHome",      "Prefabs/GUI/GUI_ErrorMultiplayer",
    "Prefabs/GUI/GUI_NicknameMultiplayer",  "Prefabs/GUI/GUI_MultiplayerTutorial",
    "Prefabs/GUI/GUI_BuyPickups",           "Prefabs/GUI/GUI_SelectServerRegion",
    // The shared generic popup: the ban popup (32) and the other callers' messages.
    "Prefabs/GUI/GUI_PopupsGeneric",
};

// A label a player reads as words: two letters or more. Counts, prices and the "X" of a close
// button are not worded.
bool Worded(const std::string& text) {
    return std::count_if(text.begin(), text.end(), [](const unsigned char c) { return std::isalpha(c) != 0; }) >= 2;
}

TEST_F(RaceScreensTest, EveryWordedLabelOfTheRaceScreensNamesAStringIdInEveryLanguage) {
    // The ids the screens' code puts on their labels and popups.
    std::set<std::string> ids = {std::string(Texts::kNicknameBanned), std::string(Texts::kVersionDescription),
                                 std::string(Texts::kConnectionDescription), std::string(Texts::kOpenButton),
                                 std::string(Texts::kBuyButton)};
    for (const char* const path : kTemplates) {
        engine::GameObject* const screen = world->resources().LoadTemplate(path);
        ASSERT_NE(screen, nullptr) << path;
        std::vector<engine::ui::MeshText*> labels;
        screen->GetComponentsInChildren(labels, true);
        for (const engine::ui::MeshText* const label : labels) {
            const auto* const localised = label->gameObject().GetComponent<StringTMSettings>();
            if (localised && !localised->stringId().empty()) {
                ids.insert(localised->stringId());
                // Only a root applies the language: a label outside one keeps its typed text.
                EXPECT_NE(label->gameObject().GetComponentInParent<Language::LanguageSettings>(), nullptr)
                    << path << ": " << localised->stringId() << " on " << label->gameObject().name()
                    << " is under no language root";
            } else {
                EXPECT_FALSE(Worded(label->text))
                    << path << ": \"" << label->text << "\" on " << label->gameObject().name() << " has no string id";
            }
        }
    }
    const auto languages = Language::LanguageSettings::GetLanguagesSupported();
    ASSERT_EQ(languages.size(), 7u);
    for (const Language::SystemLanguage language : languages) {
        for (const std::string& id : ids) {
            EXPECT_FALSE(Language::LanguageSettings::GetString(id, language).empty())
                << id << " in " << Language::LanguageName(language);
        }
    }
    EXPECT_GE(ids.size(), 30u) << "the templates hold their ids";
}

// The shared generic popup's buttons in the player's language, as the ban popup (an accept page)
// and the yes/no callers open it.
TEST_F(RaceScreensTest, TheGenericPopupsButtonsShowThePlayersLanguage) {
    struct Case {
        int page;
        const char* label;
        const char* id;
    };
    const Case cases[] = {
        {UI::ConstGUI::PopupGeneric::acceptNoTitle, "PopupAcceptNoTitle/AcceptButton/Label", "global_ok_lbl"},
        {UI::ConstGUI::PopupGeneric::noYestWithTitle, "PopupYesNoWithTitle/YesButton/Label", "global_yes_lbl"},
        {UI::ConstGUI::PopupGeneric::noYestWithTitle, "PopupYesNoWithTitle/NoButton/Label", "global_no_lbl"},
    };
    for (const Language::SystemLanguage language :
         {Language::SystemLanguage::Spanish, Language::SystemLanguage::Russian, Language::SystemLanguage::English}) {
        Language::LanguageSettings::SetLanguage(language);
        for (const Case& c : cases) {
            Popup(UI::ConstGUI::popupGeneric, {std::string("index"), c.page});
            ASSERT_EQ(Top(), UI::ConstGUI::popupGeneric);
            const engine::Transform* const label = TopScreen()->transform().Find(c.label);
            ASSERT_NE(label, nullptr) << c.label;
            const auto* const text = label->gameObject().GetComponent<engine::ui::MeshText>();
            ASSERT_NE(text, nullptr) << c.label;
            EXPECT_EQ(text->text, Language::LanguageSettings::GetString(c.id, language))
                << c.label << " in " << Language::LanguageName(language);
            manager->BackUI();
            Frames();
        }
    }
}

}  // namespace
