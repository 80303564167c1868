/*
 * Opens a screen template in a test scene and steps the world once, giving tests path lookups into
 * that screen and a way to run frames.
 */
#pragma once

#include <string_view>

#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "../input/input_scene.h"

namespace test {

// A test screen template instantiated under the scene's canvas and started.
class ScrollScreen : public InputScene {
public:
    engine::GameObject& Open(std::string_view path) {
        const engine::GameObject* source = scene.world.resources().LoadTemplate(path);
        screen = scene.world.Instantiate(*source, &scene.root().transform(), false);
        scene.world.Step();
        return *screen;
    }
    engine::GameObject& Child(std::string_view path) const { return screen->transform().Find(path)->gameObject(); }
    template <class T>
    T& Get(std::string_view path) const {
        return *Child(path).GetComponent<T>();
    }
    void Frames(int count) { scene.world.StepFrames(count); }

    // Null until Open runs or a test assigns it; Child and Get dereference it, so it has to be set
    // first.
    engine::GameObject* screen = nullptr;
};

}  // namespace test
