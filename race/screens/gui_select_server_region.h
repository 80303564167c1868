#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

namespace engine::ui {
class RectTransform;
}

namespace ZK::UI {

// The server-region list: one child per region, the saved one highlighted.
class GUISelectServerRegion : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUISelectServerRegion, "ZK.UI.GUISelectServerRegion")
public:
    enum class ServerRegion : int {
        eu_ohio = 0,
        eu_virginia = 1,
        eu_california = 2,
        eu_oregon = 3,
        asia_munbai = 4,
        asia_seoul = 5,
        asia_singapore = 6,
        asia_sydney = 7,
        asia_tokyo = 8,
        canada_montreal = 9,
        ue_frankfurt = 10,
        ue_ireland = 11,
        ue_london = 12,
        southamerica_saopaulo = 13,
    };

    static void Describe(engine::TypeBuilder<GUISelectServerRegion>& type);

    void Start() override;
    void OnCancel() override;
    // Saves the region and highlights it.
    void SelectRegionOnClick(int index);
    // Highlights child `index` only.
    void SelectRegion(int index) const;
    // The region's code; empty for any other value.
    static std::string_view GetRegionName(ServerRegion region);

private:
    engine::Ref<engine::ui::RectTransform> m_regionContent;
};

}  // namespace ZK::UI
