#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

class StringTMSettings;
namespace engine::ui {
class Image;
}

// The tutorial's message window: a localised message, a touch area that closes it when it
// takes touches, and a continuation run on closing.
class UIMessageWindow : public engine::Component {
    ENGINE_COMPONENT_NAMED(UIMessageWindow, "UIMessageWindow")
public:
    using Action = std::function<void()>;

    static void Describe(engine::TypeBuilder<UIMessageWindow>& type);
    // The string id shown for a message key.
    static std::string StringIdOf(std::string_view text);

    // offset is not used.
    void Show(const std::string& text, Action callback, float offset, bool enableCollider,
              const std::optional<std::string>& param);
    // Hides the window, then runs the stored callback; the callback stays stored.
    void Close();

    void SetParts(engine::ui::Image* touchArea, StringTMSettings* text);

private:
    engine::Ref<engine::ui::Image> m_touchArea;
    engine::Ref<StringTMSettings> m_text;
    Action m_callback;
};
