#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/animator.h"
#include "engine/core/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/rendering/render_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/raw_image.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/gui_base.h"
#include "screens/daily_gift/daily_gift_object_prize.h"
#include "screens/daily_gift/daily_gift_prize.h"

namespace ZK::UI {

// The daily gift popup (35): the five days of the cycle with the past ones ticked and the
// current day's prizes, each a 3D object seen by a camera of its own through a render texture.
// Accepting (or the back key) gives the prizes once and closes; the "callback" extra runs after.
class GUIDailyGift : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIDailyGift, "ZK.UI.GUIDailyGift")
public:
    static constexpr int hoursNextDailyGift = 24;

    // One day's tile.
    struct ObjectDay {
        engine::Ref<engine::Animator> objDayAnimation;
        engine::Ref<StringTMSettings> m_dayText;
        engine::Ref<engine::GameObject> m_iconComplete;
        engine::Ref<engine::ui::Image> iconImage;
        // The sprite shown when the day's random board cannot be given.
        std::string iconAlternative;

        static void DescribeRecord(engine::RecordBuilder<ObjectDay>& record) {
            record.Field("objDayAnimation", &ObjectDay::objDayAnimation)
                .Field("m_dayText", &ObjectDay::m_dayText)
                .Field("m_iconComplete", &ObjectDay::m_iconComplete)
                .Field("iconImage", &ObjectDay::iconImage)
                .Field("iconAlternative", &ObjectDay::iconAlternative);
        }
    };
    // One prize slot.
    struct PrizeInfo {
        engine::Ref<engine::ui::RawImage> icon;
        engine::Ref<engine::ui::MeshText> quantityText;
        engine::Ref<engine::GameObject> quantityTextContent;

        // Every graphic under the quantity content becomes white at alpha 0.
        void DisableQuantityContent() const;

        static void DescribeRecord(engine::RecordBuilder<PrizeInfo>& record) {
            record.Field("icon", &PrizeInfo::icon)
                .Field("quantityText", &PrizeInfo::quantityText)
                .Field("quantityTextContent", &PrizeInfo::quantityTextContent);
        }
    };

    static void Describe(engine::TypeBuilder<GUIDailyGift>& type);

    // Only after a first run; at once when never claimed, else 24 hours after the last claim.
    static bool isDailyGiftAvailable();
    // Stores the local time now as the claim time (saved with the store's next save).
    static void SetNextDayDailyGift();

    void Start() override;
    void OnCancel() override;
    void OpenGUI() override;
    void OnDestroy() override;

    void AcceptButtonOnClick();
    void SkipButtonOnClick();

    void SetIconPrizes(const DailyGiftPrize::Prize& prize);
    void InstantiateGift(engine::ui::RawImage* renderUI, const engine::GameObject& obj, const glm::vec3& localPosition,
                         const glm::vec3& localRotation, const glm::vec3& localScale);

    DailyGiftPrize* instanceDailyGiftPrize() const { return m_instanceDailyGiftPrize.Get(); }
    const std::vector<engine::Ref<engine::GameObject>>& instancesCamerasDailyGift() const {
        return m_instancesCamerasDailyGift;
    }
    int numberPrizes() const { return m_numberPrizes; }

private:
    void SetDayTiles(DailyGiftPrize& prizes);
    // Fills the next slot with the display record of `id`; false when there is none or no slot.
    bool FillSlot(std::string_view id, const PrizeInfo*& slot);

    engine::Ref<engine::Animator> m_animatorShowPrizes;
    float m_skipSpeed = 2.0f;
    engine::Ref<engine::GameObject> m_skipButton;
    engine::Ref<DailyGiftPrize> m_dailyGiftPrize;
    std::vector<ObjectDay> m_objectDay;
    engine::Ref<DailyGiftObjectPrize> m_dailyGiftObjectsPrizes;
    std::vector<PrizeInfo> m_prizesInfo;
    engine::Ref<engine::GameObject> m_cameraBaseDailyGift;
    std::vector<engine::Ref<engine::GameObject>> m_instancesCamerasDailyGift;
    engine::Ref<DailyGiftPrize> m_instanceDailyGiftPrize;
    int m_numberPrizes = 0;
    ::UI::Action m_callback;
    // The rigs' targets, owned here and released with the screen.
    std::vector<std::unique_ptr<engine::RenderTexture>> m_renderTextures;
};

}  // namespace ZK::UI
