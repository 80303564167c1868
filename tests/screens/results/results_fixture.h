#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_base.h"
#include "run/rules/endless_game_rules.h"
#include "screens/run/screens_fixture.h"

namespace test {

// The results and pause screens from the game's layouts over the run's screens, with the
// endless rules of a run (no runner) in the scene.
class ResultsFixture : public ScreensFixture {
protected:
    ResultsFixture() {
        screens.UseGameLayouts({UI::ConstGUI::pauseEndless, UI::ConstGUI::pauseMissions, UI::ConstGUI::gameoverEndless,
                                UI::ConstGUI::gameoverMissions, UI::ConstGUI::highScore});
        rules = world.CreateGameObject("Rules")->AddComponent<ZK::EndlessGameRules>();
    }

    // The track registry with the runner templates, for the screens that show the character.
    void AddRunnerTemplates() {
        const engine::GameObject* const registry = world.resources().LoadTemplate("Prefabs/Track/TrackRegistry");
        ASSERT_NE(registry, nullptr);
        world.Instantiate(*registry);
    }
    static std::string Label(const engine::Component& screen, const std::string& path) {
        const engine::GameObject* const object = Child(screen, path);
        const auto* const text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text : "no label";
    }
    static void Press(const engine::Component& screen, const std::string& path) {
        engine::GameObject* const object = Child(screen, path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::ui::Button>()->onClick.Invoke();
    }
    // The extras of the loading screen opened above the stack, or null when none is open.
    UI::Extras LoadingExtras() const {
        UI::Extras found;
        for (engine::Transform* const child : screens.manager().transform().children()) {
            const auto* const screen = child->gameObject().GetComponent<UI::GUIBase>();
            if (screen && screen->datasExtra()->contains("gui")) found = screen->datasExtra();
        }
        return found;
    }
    int LoadingScreensOpen() const {
        int count = 0;
        for (engine::Transform* const child : screens.manager().transform().children()) {
            const auto* const screen = child->gameObject().GetComponent<UI::GUIBase>();
            count += screen && screen->datasExtra()->contains("gui") ? 1 : 0;
        }
        return count;
    }

    ZK::EndlessGameRules* rules = nullptr;
};

}  // namespace test
