#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "engine/rendering/text_mesh.h"

namespace Zorvik::MiniGame {

// A floating text: after a delay of real time it shows the text, rises by the offset and fades
// out over the duration of game time, then removes its object.
class TextFadeEffect : public engine::Component {
    ENGINE_COMPONENT_NAMED(TextFadeEffect, "Zorvik.MiniGame.TextFadeEffect")
public:
    static constexpr int kOverAllQueue = 3025;

    static void Describe(engine::TypeBuilder<TextFadeEffect>& type);

    // overAll draws it after the ordinary transparent objects.
    void ShowText(std::string_view text, float delay, float duration, const engine::Vector3& offset, bool overAll);

private:
    engine::Routine Show(std::string text, float delay, float duration, engine::Vector3 offset);

    std::vector<engine::Ref<engine::TextMesh>> m_textMeshes;
    engine::Ref<engine::GameObject> m_textTransform;
};

}  // namespace Zorvik::MiniGame
