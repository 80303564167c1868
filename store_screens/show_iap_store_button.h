#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// A button that opens the pack store focused on one of its panels, or focuses that panel when it
// sits inside the store; after a click it rests for 3 s of game time.
class ShowIAPStoreButton : public engine::Component {
    ENGINE_COMPONENT(ShowIAPStoreButton)
public:
    static void Describe(engine::TypeBuilder<ShowIAPStoreButton>& type);

    void Update() override;
    void OnClick();

    bool touchAvailable() const { return m_TouchAvailable; }

private:
    std::string m_valueNormalized;
    float m_Timer = 0.0F;
    bool m_TouchAvailable = true;
};
