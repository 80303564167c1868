#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/render_texture.h"
#include "engine/ui/raw_image.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/gui_base.h"
#include "run/missions/tovo_station.h"
#include "screens/scratch/ui_brush.h"

namespace ZK::UI {

// The station popup (28): three face-down tickets; the picked one shows a scratch surface over
// the station's prize, the others fold away. Scraping more than the threshold claims the prize
// through the station; closing after a claim runs the "callback" extra. A station left while
// scraping reopens with the first ticket already picked.
class GUITovoStation : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUITovoStation, "ZK.UI.GUITovoStation")
public:
    static constexpr int kTicketCount = 3;
    static constexpr float kForcedClipTime = 0.95f;
    static void Describe(engine::TypeBuilder<GUITovoStation>& type);

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCancel() override;

    // Bound to the tickets with 0, 1 and 2: remembers the pick, then turns the ticket over.
    void SetIdTicket(int index);
    void ButtonCloseOnClick();

    // The station id is in the saved list of picked tickets.
    bool IsForceSelected() const;
    void ForceSelectedTicket();
    void GiveGift();
    void PlayAnimationRotationGift();
    void InstantiateGift(const engine::GameObject& obj, bool rotate, const glm::vec3& localPosition,
                         const glm::vec3& localRotation, const glm::vec3& localScale);
    // Appends the station id to the saved list of picked tickets.
    void SaveTovoStation();
    // The saved list split at ";".
    static std::vector<std::string> GetTovoStationViewed();

    int indexSelected() const { return m_indexSelected; }
    bool tovoStationComplete() const { return m_tovoStationComplete; }
    TovoStation* tovoStation() const { return m_tovoStation.Get(); }
    engine::GameObject* instanceCamera() const { return m_instanceCamera.Get(); }
    // What the rig's camera draws, shown on the picked ticket; null without a rig.
    const engine::RenderTexture* prizePicture() const { return m_prizePicture.get(); }

private:
    // The ticket's animation; null (logged) for an index outside the tickets.
    engine::Animation* TicketAnimation(int index) const;
    void PlayTicket(int index, std::string clip, float startTime, bool destroyAtEnd);
    // Shows the station's prize under ticket `index`'s surface.
    void ShowPrize(int index);
    void CompleteTicket(int index);
    void RevealPrize();
    void PlayScreen(std::string_view clip);

    std::string m_stationId;
    std::vector<engine::Ref<engine::Animation>> m_animationTickets;
    std::vector<engine::Ref<UIBrush>> m_brushTickets;
    engine::Ref<StringTMSettings> m_textDescription;
    engine::Ref<StringTMSettings> m_textTitle;
    float m_pencentageScraping = 0.35f;
    int m_indexSelected = -1;
    engine::Ref<TovoStation> m_tovoStation;
    bool m_tovoStationComplete = false;
    ::UI::Action m_callback;
    engine::Ref<engine::GameObject> m_cameraRender;
    engine::Ref<engine::GameObject> m_instanceCamera;
    std::vector<engine::Ref<engine::ui::RawImage>> m_imagePrizes;  // under each ticket's surface
    std::unique_ptr<engine::RenderTexture> m_prizePicture;
    engine::Ref<engine::Animation> m_animationPivot;
};

}  // namespace ZK::UI
