#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "gui/widgets/menu/flag_and_number.h"

// Shows or hides a menu button and gives it a position from a remote "<shown>;<position>"
// value, read once when the button is created.
class ChangeStateMenuButton : public engine::Component {
    ENGINE_COMPONENT(ChangeStateMenuButton)
public:
    // What a two-part value that does not read stands for: shown, in place.
    static constexpr FlagAndNumber kDefaultState{true, -1};

    static void Describe(engine::TypeBuilder<ChangeStateMenuButton>& type) {
        type.Field("m_VarServer", &ChangeStateMenuButton::m_VarServer)
            .Field("serverPos", &ChangeStateMenuButton::serverPos);
    }

    // A value that does not split into exactly two parts changes nothing.
    void Awake() override;

    int serverPos = 0;

private:
    std::string m_VarServer;
};
