#pragma once

#include <string>

#include "engine/core/type_registry.h"
#include "store_screens/custom/button_store_custom_base.h"

namespace ZK::UI {

// The item button of the board page: a 3D icon object under its icon pivot, and the board buy
// (a board token when one is held, else coins; every failure opens the coins popup).
class ButtonStoreCustomGO : public ButtonStoreCustomBase<engine::GameObject*> {
    ENGINE_COMPONENT_NAMED(ButtonStoreCustomGO, "ZK.UI.ButtonStoreCustomGO")
public:
    static void Describe(engine::TypeBuilder<ButtonStoreCustomGO>& type);

    // The product and its currencies; the icon object moves under m_iconPivot keeping its local
    // placement.
    void Setting(const std::string& id, engine::GameObject* obj) override;
    void ButtonBuyOnClick() override;

private:
    engine::Ref<engine::GameObject> m_iconPivot;
};

}  // namespace ZK::UI
