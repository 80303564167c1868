#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/mesh_text.h"
#include "gui/language/components/string_tm_settings.h"

// The result written into a share picture's scene: the level title and its stars after a
// mission, the distance after any other run.
class UIShareManager : public engine::Component {
    ENGINE_COMPONENT(UIShareManager)
public:
    static void Describe(engine::TypeBuilder<UIShareManager>& type);

    void Start() override;

private:
    std::vector<engine::Ref<engine::GameObject>> m_stars;
    engine::Ref<StringTMSettings> m_numberLevel;
    engine::Ref<engine::GameObject> m_objStars;
    engine::Ref<engine::ui::MeshText> m_distanceTxt;
    engine::Ref<engine::GameObject> m_objDist;
};
