#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/mesh_text.h"
#include "gui/language/components/string_tm_settings.h"
#include "language_fixture.h"

namespace test {

// English and Spanish tables with a few label texts, and helpers to build labels under roots.
class LocalisedLabelFixture : public LanguageFixture {
protected:
    LocalisedLabelFixture() {
        WriteConfiguration("English;Spanish;German", "English");
        WriteTable("English", {{"score", "Score: {0}"}, {"title", "Title"}, {"two_lines", "One\\nTwo"}});
        WriteTable("Spanish", {{"score", "Puntos: {0}"}, {"title", "Título"}, {"two_lines", "Uno\\nDos"}});
        WriteTable("German", {{"score", "Punkte: {0}"}, {"title", "Titel"}});
    }

    static TMSetting Style(Language::SystemLanguage language, const std::string& font, float size) {
        TMSetting setting;
        setting.SetLanguage(language);
        setting.font = font;
        setting.fontSize = size;
        setting.color = engine::Color::white();
        return setting;
    }
    // A text-mesh label with a default style (font "Default", size 20) and the given records.
    StringTMSettings& Label(engine::GameObject* parent, const std::string& name, std::vector<TMSetting> records = {}) {
        engine::GameObject* object = world.CreateGameObject(name);
        if (parent) object->transform().SetParent(&parent->transform());
        object->AddComponent<engine::ui::MeshText>();
        auto* label = object->AddComponent<StringTMSettings>();
        label->SetSettingDefault(Style(Language::SystemLanguage::Afrikaans, "Default", 20.0f));
        label->SetListSettingComponent(std::move(records));
        return *label;
    }
    engine::GameObject* Root(const std::string& name) {
        engine::GameObject* root = world.CreateGameObject(name);
        root->SetActive(false);
        return root;
    }
    // Adds the root component and activates the root: it gathers and applies at once.
    static void MakeRoot(engine::GameObject* root) {
        root->AddComponent<Language::LanguageSettings>();
        root->SetActive(true);
    }
    static engine::ui::MeshText& Element(const StringTMSettings& label) {
        return *label.gameObject().GetComponent<engine::ui::MeshText>();
    }
};

}  // namespace test
