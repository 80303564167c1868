#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "gui/screens/gui_base.h"

namespace KxLib::Store {
class Product;
}

// The pack store (screen 2): a scroll view of pack, offer and bundle panels. On opening it hides
// the remove-ads panel unless it is on offer, pops the starter-pack page up once the prices are
// known and the offer was never started, removes the panels named by "removeChilds" and eases
// the view to the panel named by "focusChild".
class GUIIAPStore : public UI::GUIBase {
    ENGINE_COMPONENT(GUIIAPStore)
public:
    static void Describe(engine::TypeBuilder<GUIIAPStore>& type);

    // The content's local y that brings a child at local y `childY` into view.
    static float FocusTargetY(float childY);

    void Start() override;
    void Focus() override;
    void OnCancel() override;
    void OnDestroy() override;

    void FocusChild(const std::string& name);
    void DisableRemoveAdsPanel();
    void ProductPurchased(KxLib::Store::Product* product);

    bool closeByFocus() const { return m_closeByFocus; }
    void SetCloseByFocus(bool close) { m_closeByFocus = close; }

private:
    bool RemoveAdsOnOffer() const;
    // The starter-pack page over the store, when its conditions hold.
    void PushStarterPack(const std::string& removeChilds) const;
    void RemoveChilds(const std::string& removeChilds) const;
    engine::Transform* ScrollContent() const;
    engine::Routine ScrollToChild(engine::Ref<engine::GameObject> child, double duration);
    engine::Routine CloseAfterFocus();

    engine::Ref<engine::GameObject> m_removeAdsPanel;
    bool m_closeByFocus = false;
};
