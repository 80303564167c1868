#pragma once

#include <vector>

#include "engine/core/color_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

// The stars page of the rate popup: the player lights up to five stars, then the rate button
// sends enough stars to the store page and the others to the thanks page.
class GUIRateStars : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIRateStars, "ZK.UI.GUIRateStars")
public:
    static void Describe(engine::TypeBuilder<GUIRateStars>& type);

    // The rate button hides and every star is unlit.
    void Start() override;
    void OnCancel() override;

    // `star` counts from 1: the rate button shows and the first `star` stars light up.
    void StarButtonOnClick(int star);
    // Nothing while input is off or before a star is chosen; else the store page at
    // "rate_min_stars" or more, the thanks page below.
    void AcceptButtonOnClick();
    void CloseButtonOnClick();

    int star() const { return m_star; }

private:
    void SetStar(int quantity) const;

    std::vector<engine::Ref<engine::ui::Image>> m_buttons;
    engine::Ref<engine::GameObject> m_buttonRate;
    engine::Color m_normal{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color m_colorDisable{1.0f, 1.0f, 1.0f, 0.01f};
    int m_star = 0;
};

}  // namespace ZK::UI
