#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/field_codec.h"
#include "engine/core/type_registry.h"

namespace UI {

// Chooses, for an environment tag of the track, the template the share screen of a run uses
// as the background of its picture. The tag type comes from the track, which this library
// cannot see: `Env` needs `style()` and `Contains` of a tag and of a tag's styles.
template <class Env>
class PrefabsListShareOf : public engine::Component {
    ENGINE_COMPONENT_NAMED(PrefabsListShareOf, "UI.PrefabsListShare")
public:
    struct GUIEnvsShare {
        Env m_type;
        engine::Ref<engine::GameObject> m_objEnv;
        bool m_vertical = false;

        static void DescribeRecord(engine::RecordBuilder<GUIEnvsShare>& record) {
            record.Field("m_type", &GUIEnvsShare::m_type)
                .Field("m_objEnv", &GUIEnvsShare::m_objEnv)
                .Field("m_vertical", &GUIEnvsShare::m_vertical);
        }
    };

    static void Describe(engine::TypeBuilder<PrefabsListShareOf>& type) {
        type.Field("envsShare", &PrefabsListShareOf::envsShare).Field("recShare", &PrefabsListShareOf::recShare);
    }

    // The first entry of envsShare whose tag contains the styles of `type` decides: its
    // vertical-lanes template when it is flagged vertical and there is one, else its own.
    engine::GameObject* GetUI(const Env& type) const {
        for (const GUIEnvsShare& entry : envsShare) {
            if (!entry.m_type.Contains(type.style())) continue;
            if (entry.m_vertical) {
                if (engine::GameObject* vertical = GetUIVerticalLanes(type)) return vertical;
            }
            return entry.m_objEnv.Get();
        }
        return nullptr;
    }

    // The template of the first entry of recShare whose tag contains `type` (styles and lanes).
    engine::GameObject* GetUIVerticalLanes(const Env& type) const {
        for (const GUIEnvsShare& entry : recShare) {
            if (entry.m_type.Contains(type)) return entry.m_objEnv.Get();
        }
        return nullptr;
    }

    std::vector<GUIEnvsShare> envsShare;
    std::vector<GUIEnvsShare> recShare;
};

}  // namespace UI
