#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

// Shuffles the menu buttons once per installation when the remote switch says so and keeps
// that order: the drawn order of button names is stored and applied at every later start.
class GUIRandomPositionButtons : public engine::Component {
    ENGINE_COMPONENT(GUIRandomPositionButtons)
public:
    static void Describe(engine::TypeBuilder<GUIRandomPositionButtons>& type) {
        type.Field("m_menuButtons", &GUIRandomPositionButtons::m_menuButtons);
    }

    void Start() override;

    std::vector<engine::Ref<engine::GameObject>>& menuButtons() { return m_menuButtons; }

private:
    // Button names in a random order, joined by ";"; the last button always ends last.
    std::string DrawOrder() const;
    void ApplyOrder(std::string_view order) const;
    // The first button whose name contains `name`, ignoring case.
    engine::Transform* FindButton(std::string_view name) const;

    // The buttons' objects (transforms are not engine objects a field can hold).
    std::vector<engine::Ref<engine::GameObject>> m_menuButtons;
};
