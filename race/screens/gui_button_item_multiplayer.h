#pragma once

#include <string>

#include "economy/store/product.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/events/tovo_event.h"
#include "foundation/keys/multiplayer_consumable_type.h"
#include "run/rules/subscription.h"

namespace engine::ui {
class Image;
class MeshText;
class RectTransform;
}  // namespace engine::ui
namespace ZK::Store {
class TovoMultiplayerConsumableProduct;
}

namespace ZK::UI {

// One entry of the race home's item panel: a pickup kind's icon and how many are still free to
// put into a slot (the stock less the slots that hold the kind).
class GUIButtonItemMultiplayer : public engine::Component {
    ENGINE_COMPONENT_NAMED(GUIButtonItemMultiplayer, "ZK.UI.GUIButtonItemMultiplayer")
public:
    static void Describe(engine::TypeBuilder<GUIButtonItemMultiplayer>& type);

    void Awake() override;
    void OnDestroy() override;

    // Icon and product, then the shown count.
    void SetButton(const std::string& sprite, ZK::Store::TovoMultiplayerConsumableProduct* product);
    // The text shows the available count; the icon is grey while none is available.
    void QuantityConsumableUpdate();
    // A slot gave the kind back (+1) or took it (-1).
    void AddItem();
    void RemoveItem();

    // Stock plus the (negative) number held by slots; 0 without a product.
    float available() const;
    const std::string& sprite() const;
    MultiplayerConsumableType multiplayerConsumableType() const;
    int numberItemToConsume() const { return m_numberItemToConsume; }
    ZK::Store::TovoMultiplayerConsumableProduct* productConsumable() const { return m_productConsumable; }
    engine::ui::RectTransform* rectTranform() const;

private:
    void ProductStockChanged(KxLib::Store::Product* product);

    engine::Ref<engine::ui::MeshText> m_numberAvailable;
    engine::Ref<engine::ui::Image> m_imageItemSelected;
    int m_numberItemToConsume = 0;
    ZK::Store::TovoMultiplayerConsumableProduct* m_productConsumable = nullptr;
    Subscription<KxLib::Store::Product*> m_stockChanged{
        TovoEvent::InventoryEvents::ProductStockChanged,
        Callback<KxLib::Store::Product*>::Bind<&GUIButtonItemMultiplayer::ProductStockChanged>(this)};
};

}  // namespace ZK::UI
