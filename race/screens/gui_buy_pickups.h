#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/gui_base.h"
#include "track/chance/random_game_object_getter.h"

namespace engine {
class Animation;
class RenderTexture;
class SpriteRenderer;
namespace ui {
class MeshText;
class RawImage;
}
}  // namespace engine

namespace ZK::UI {

// The pickup box shop (screen 27): opens an owned box for free or buys one with coins and opens
// it at once. A box gives three prizes drawn from a weighted table, each a race-pickup kind and
// a quantity, shown on the 3D box.
class GUIBuyPickups : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIBuyPickups, "ZK.UI.GUIBuyPickups")
public:
    // One prize holder of the box model: the sprite drawer of its child "Prize".
    struct Item {
        engine::Ref<engine::SpriteRenderer> m_imageToShow;

        explicit Item(engine::GameObject* holder);
        void SetPrize(const std::string& sprite) const;
    };

    static void Describe(engine::TypeBuilder<GUIBuyPickups>& type);
    ~GUIBuyPickups() override;

    void Start() override;
    void OnDestroy() override;
    void OpenGUI() override;
    void OnCancel() override;

    void ButtonBuyOnClick();
    void ButtonOpenFreeOnClick();
    void ButtonOkOnClick();
    std::vector<engine::GameObject*> FindItemsToShowPickups() const;
    void AnimateOpenPickupsBox();
    void AnimateClosePickupsBox(const ::UI::Action& callback) const;
    void AnimateOpenInterfaces();
    void CheckChangeButtons();

    Chance::RandomGameObjectGetter& prizeTable() { return m_prizeTable; }
    engine::GameObject* boxRig() const { return m_boxInstance.Get(); }

private:
    // Takes one box and gives its three prizes; false (nothing taken) when no box can be
    // taken or the table is empty.
    bool OpenBox();
    // A prize element: the table's draw, else the weighted choice alone.
    engine::GameObject* DrawPrize();
    void ShowButtons(bool buy) const;
    static void Play(engine::Animation* animation, std::string_view clip);

    engine::Ref<engine::ui::MeshText> m_priceText;
    engine::Ref<engine::Animation> m_uiAnimation;
    engine::Ref<engine::GameObject> m_cameraPickupsBox;
    // The panel's picture of the box: the rig's camera draws into it, so the box and its prizes
    // show above the screens under the shop.
    engine::Ref<engine::ui::RawImage> m_boxView;
    engine::Ref<engine::GameObject> m_buttonOpenFree;
    engine::Ref<engine::GameObject> m_infoPanelOpenFree;
    engine::Ref<engine::GameObject> m_buttonBuy;
    engine::Ref<engine::GameObject> m_infoPanelBuy;
    engine::Ref<::StringTMSettings> m_quantityOpenFreeText;
    ::UI::Action m_OnCloseCallback;
    Chance::RandomGameObjectGetter m_prizeTable;
    std::vector<Item> m_items;
    engine::Ref<engine::Animation> m_pickupsBoxAnimation;
    engine::Ref<engine::GameObject> m_boxInstance;
    std::unique_ptr<engine::RenderTexture> m_boxTexture;
    bool m_isFirstFocus = false;
};

}  // namespace ZK::UI
