#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/mesh_text.h"
#include "gui/screens/gui_base.h"

// The result page of a watched rewarded video: the coins it paid.
class GUIRewardedAds : public UI::GUIBase {
    ENGINE_COMPONENT(GUIRewardedAds)
public:
    static void Describe(engine::TypeBuilder<GUIRewardedAds>& type);

    void Start() override;
    void OnCancel() override;

private:
    engine::Ref<engine::ui::MeshText> m_coinsNumberText;
};
