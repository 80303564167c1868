/*
 * Gives input tests a ready scene whose event system runs the game's own input module, plus
 * recorder elements that write into one shared journal. A test places elements with Recorder,
 * sends input at CenterOf and reads the result with Count.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_scene.h"
#include "engine/ui/event_recorder.h"
#include "gui/register_types.h"
#include "gui/widgets/input/custom_standalone_input_module.h"

namespace test {

// The toolkit's test scene with the game's input module in place of the default one, and
// helpers that journal what each element receives.
class InputScene {
public:
    InputScene() {
        RegisterGuiTypes();
        // The default module goes at once, before the new one is added, so the event system never
        // holds both.
        scene.world.DestroyImmediate(scene.module);
        module = scene.eventSystem->gameObject().AddComponent<CustomStandaloneInputModule>();
    }

    uitest::EventRecorder& Recorder(std::string_view name, glm::vec2 position, glm::vec2 size = glm::vec2(120.0f)) {
        engine::ui::Image& image = scene.ImageElement(name, scene.root(), position, size);
        auto* recorder = image.gameObject().AddComponent<uitest::EventRecorder>();
        // The recorder keeps a pointer into this object, so an InputScene must stay where it is
        // once it has recorders.
        recorder->journal = &journal;
        return *recorder;
    }
    static glm::vec2 CenterOf(const engine::Component& element) { return uitest::UiScene::CenterOf(element); }
    // Counts entries equal to the whole text, such as "A.Down"; part of an entry does not match.
    int Count(const std::string& entry) const {
        int count = 0;
        for (const std::string& noted : journal) count += noted == entry ? 1 : 0;
        return count;
    }
    engine::Input& input() { return scene.input.input(); }

    uitest::UiScene scene;
    CustomStandaloneInputModule* module = nullptr;
    std::vector<std::string> journal;
};

}  // namespace test
