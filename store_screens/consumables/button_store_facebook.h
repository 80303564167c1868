#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"

// The social-network login card of the consumables list. It takes itself out of its list when
// the first login reward was given already or the login is not active, and after a login.
class ButtonStoreFacebook : public engine::Component {
    ENGINE_COMPONENT(ButtonStoreFacebook)
public:
    static void Describe(engine::TypeBuilder<ButtonStoreFacebook>& type);

    void Start() override;
    void ConnectButtonOnClick();

private:
    // Takes the card's item out of its list, when it is one, and destroys the card with it.
    void RemoveFromList();
};
