#pragma once

#include "engine/animation/animation.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

// The login invitation of the missions map (page 0 of the social popup); closing runs the
// "callback" extra so the map goes on with its queue.
class GUIConnectLevels : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIConnectLevels, "ZK.UI.GUIConnectLevels")
public:
    static void Describe(engine::TypeBuilder<GUIConnectLevels>& type);

    void Awake() override;
    void Start() override;
    void Focus() override;
    void OnCancel() override;

    void ConnectButtonOnClick();

private:
    ::UI::Action m_callback;
    engine::Ref<engine::Animation> m_animation;
};

}  // namespace ZK::UI
