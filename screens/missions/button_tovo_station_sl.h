#pragma once

#include <memory>
#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/material.h"
#include "engine/ui/image.h"
#include "gui/widgets/lists/item_list_container.h"
#include "screens/missions/i_button_select_level.h"

class TovoStation;

namespace ZK::UI {

// A station on the missions map: grey and dark while locked, lit once unlocked, its ticket
// gone once claimed. Unlocking fades the grey out over a second; tapping an unlocked,
// unclaimed station opens its ticket screen (28). A station with an outfit-part prize shows
// the part until it is given.
class ButtonTovoStationSL : public engine::Component, public IButtonSelectLevel {
    ENGINE_COMPONENT_NAMED(ButtonTovoStationSL, "ZK.UI.ButtonTovoStationSL")
public:
    static void Describe(engine::TypeBuilder<ButtonTovoStationSL>& type);

    // Init, then the part prize's icon.
    void Start() override;
    // Destroys the station instance it made.
    void OnDestroy() override;

    // Made on first use from "TovoStations/" + the id; null when missing.
    TovoStation* tovoStation();
    const std::string& idTovoStation() const { return m_idTovoStation; }
    void SetIdTovoStation(std::string id) { m_idTovoStation = std::move(id); }
    bool isUnlocked();

    void Init() override;
    void OnClick() override;
    void OnForceClick() override;
    void Unlock() override;
    void Activate();
    int GetSiblingIndex() const override;
    // A station has no completion animation: an empty handle.
    engine::Coroutine AnimateComplete() override;
    // The lights start, and the grey fades out; the handle is the fade's.
    engine::Coroutine AnimateUnlock() override;
    // The ticket screen's close handler.
    void TicketComplete();
    bool IsTicketClaimed();
    bool ConstainSetPartPrize();
    // Gives the part prize and opens the set popup's equip page.
    void ShowSetPartPrize();
    void CloseGUIShowPartPrize();

    void DisableGraphicButton();
    void ActiveGraphicButton();
    void DestroyTicket();
    void DestroyTicketByAnimation();
    void DestroySetPartPrizeIcon();
    void DestroySetPartPrizeIconByAnimation();

    bool isAutomaticShowSetPartPrize = true;

private:
    void OpenTicketScreen();
    // A part prize not yet given whose product the player does not own.
    bool PartPrizeWaiting();
    void SetUpPartPrize();
    void SetAnimatorEnabled(bool enabled) const;
    engine::Routine FadeGrayscale();
    engine::Routine Lighting();

    std::string m_idTovoStation;
    engine::Ref<engine::ui::Image> m_imageIcon;
    engine::Ref<engine::Material> m_greyScaleMaterial;
    engine::Ref<engine::Animator> m_animatorButton;
    engine::Ref<engine::Animation> m_animationTicket;
    engine::Ref<engine::Animation> m_lightingAnimation;
    engine::Ref<ItemListContainer> m_PartsList;
    engine::Ref<engine::ui::Image> m_PartIcon;
    engine::Ref<engine::GameObject> m_setPartobj;
    engine::Ref<TovoStation> m_tovoStation;
};

}  // namespace ZK::UI
