/*
 * Stands in for the cross-promotion service in screen tests. A typed request builds a small view
 * in the given world, while the remaining calls count or answer from a flag. Tests steer it
 * through `refuse` and `shown`, then read the counters and the parts of the latest splash.
 */
#pragma once

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/crosspromotion/cross_promotion_manager.h"
#include "services/crosspromotion/double_view.h"
#include "support/component_fields.h"

namespace test {

// Makes two-game splashes (with an info panel and a hidden Continue button) and counts what the
// screens ask; the test decides whether a view is up.
class FakeCrossPromotion final : public CrossPromotionManager {
public:
    explicit FakeCrossPromotion(engine::World& world) : m_world(world) {}

    // The untyped request is only counted: the caller gets null and no view is built.
    engine::GameObject* InstantiateAd() override {
        ++chosenViews;
        return nullptr;
    }
    engine::GameObject* InstantiateAd(const KxLib::CrossPromotion::AdType type) override {
        // Recorded before the refusal check, so a refused request still shows up here.
        asked = type;
        if (refuse) return nullptr;
        engine::GameObject* const view = m_world.CreateGameObject("DoubleView");
        engine::GameObject* const panel = m_world.CreateGameObject("InfoPanel");
        engine::GameObject* const button = m_world.CreateGameObject("Continue");
        panel->transform().SetParent(&view->transform());
        button->transform().SetParent(&view->transform());
        panel->SetActive(false);
        button->SetActive(false);
        DoubleView* const made = view->AddComponent<DoubleView>();
        SetField(*made, "m_InfoPanelInstance", engine::Ref<engine::GameObject>(panel));
        SetField(*made, "m_ContinueButton", engine::Ref<engine::GameObject>(button));
        infoPanel = panel;
        continueButton = button;
        splash = made;
        return view;
    }
    // The built objects stay in the world; only the counter changes.
    void DestroyAd() override { ++destroyed; }
    bool ExistAdsShown() const override { return shown; }
    void CloseAdShown() override { ++closed; }

    std::optional<KxLib::CrossPromotion::AdType> asked;
    bool refuse = false;
    bool shown = false;
    int chosenViews = 0;
    int destroyed = 0;
    int closed = 0;
    // These refer to the latest splash; a refused request leaves the earlier values in place.
    engine::Ref<DoubleView> splash;
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::GameObject> continueButton;

private:
    engine::World& m_world;
};

}  // namespace test
