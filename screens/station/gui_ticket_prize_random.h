#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/render_texture.h"
#include "engine/ui/raw_image.h"
#include "foundation/util/random_game_object_getter.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/gui_base.h"
#include "run/missions/tovo_prize.h"
#include "screens/scratch/ui_brush.h"

namespace ZK::UI {

// The prize-ticket popup (10): spends one prize ticket on a prize drawn from a weighted list,
// shown under a scratch surface and given once more than the threshold is scraped. The drawn
// index is kept under "TicketPrizeRandom" until the prize is given, so leaving and coming back
// shows the same prize. With the "re_open_available" extra a player who still owns a ticket can
// scratch another one here.
class GUITicketPrizeRandom : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUITicketPrizeRandom, "ZK.UI.GUITicketPrizeRandom")
public:
    static void Describe(engine::TypeBuilder<GUITicketPrizeRandom>& type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCancel() override;

    void SelectTicketOnClick();
    void ButtonCloseOnClick();
    void ReopenTicket();

    // Takes the saved prize or draws one; closes the screen, the ticket kept, when none can be drawn.
    void PrepareGift();
    void InstantiateGift(const engine::GameObject& obj, bool rotate, const glm::vec3& localPosition,
                         const glm::vec3& localRotation, const glm::vec3& localScale);
    void GiveGift();
    void PlayAnimationRotationGift();

    // The screen's own legacy animation, found on first use.
    engine::Animation* animation();

    bool ticketSelected() const { return m_ticketSelected; }
    int prizeIndex() const { return m_prizeIndex; }
    bool reopenAvailable() const { return m_ReopenAvailable; }
    // The quantity the reveal shows: the prize's, or the multiplied amount of a currency prize.
    int shownQuantity() const { return m_shownQuantity; }
    engine::GameObject* instanceCamera() const { return m_instanceCamera.Get(); }
    // What the rig's camera draws, shown on the ticket under the surface; null without a rig.
    const engine::RenderTexture* prizePicture() const { return m_prizePicture.get(); }

private:
    // The prize of a list element; null when there is none.
    TovoPrize* PrizeAt(int index) const;
    // A weighted draw of a prize that can still be given, in at most one try per element; -1
    // when none came up.
    int DrawPrize();
    static bool IsOwnedUnique(const TovoPrize& prize);
    void CompleteTicket();
    void RevealPrize();
    void DestroyRig();

    engine::Ref<StringTMSettings> m_titleText;
    engine::Ref<StringTMSettings> m_descriptionText;
    engine::Ref<engine::Animation> m_animationTicket;
    engine::Ref<UIBrush> m_brushTicket;
    float m_pencentageScraping = 0.35f;
    engine::Ref<Utils::RandomGameObjectGetter> m_randomPrize;
    bool m_ticketSelected = false;
    int m_prizeIndex = -1;
    bool m_ReopenAvailable = false;
    int m_shownQuantity = 0;
    bool m_closeWhenShown = false;  // no prize could be drawn
    engine::Ref<engine::Animation> m_Animation;
    engine::Ref<engine::GameObject> m_cameraRender;
    engine::Ref<engine::GameObject> m_instanceCamera;
    engine::Ref<engine::ui::RawImage> m_imagePrize;  // under the scratch surface
    std::unique_ptr<engine::RenderTexture> m_prizePicture;
    engine::Ref<engine::Animation> m_animationGive;
};

}  // namespace ZK::UI
