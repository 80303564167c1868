#pragma once

#include <memory>
#include <string>

#include "store_fixture.h"
#include "engine/animation/register_animation_types.h"
#include "engine/core/game_object.h"
#include "foundation/data/ui_data_base.h"
#include "gui/screens/gui_sub_gui_base.h"
#include "platform/native/local_native_bridge.h"
#include "platform/prefs/file_platform_prefs.h"
#include "services/ads/kx_ads.h"
#include "services/register_types.h"
#include "support/component_fields.h"
#include "support/temp_folder.h"

namespace storetest {

inline constexpr int kConsumables = 3;
inline constexpr int kCustomizer = 4;
inline constexpr int kTicket = 10;

// The store world with the game's consumables store (3), not-enough-currency popup (9) and
// transaction result popup (11), stand-ins for the customisation store (4) and the prize
// ticket (10), a platform preference file of its own and the ad front-end over the native ad
// layer's stand-in (rewarded videos ready and watched unless the test says otherwise), prices
// and pack amounts without remote factors.
class StorePagesTest : public StoreTest {
protected:
    StorePagesTest() : m_bridgeScope(world->services().Install<platform::NativeBridge>(m_bridge)) {
        engine::RegisterAnimationTypes();
        // The ad front-end's report handlers, which the native layer's messages call by name.
        RegisterServicesTypes();
        platform::FilePlatformPrefs::Default().SetPath(m_platformFolder.path() / "platform_prefs.json");
        // Prices and pack amounts as the catalogue writes them.
        SetRemote({{"product_price_multiplier", "1"}, {"iaps_products_multiplier", "1"}});
        data.Write("Screens/StandIn.json", R"({"name": "StandIn", "components": [{"type": "RectTransform"},
            {"type": "Test.StandInScreen"}]})");
        data.Write("DAO/StorePages.json", R"({"m_data": [
            {"id": 1, "m_ui": "Prefabs/GUI/GUI_MainMenu"}, {"id": 2, "m_ui": "Prefabs/GUI/GUI_IAPStore"},
            {"id": 3, "m_ui": "Prefabs/GUI/GUI_ConsumableStore"}, {"id": 4, "m_ui": "Screens/StandIn"},
            {"id": 9, "m_ui": "Prefabs/GUI/GUI_NoCoins"}, {"id": 10, "m_ui": "Screens/StandIn"},
            {"id": 11, "m_ui": "Prefabs/GUI/GUI_TransactionInfo"}, {"id": 32, "m_ui": "Prefabs/GUI/GUI_PopupsGeneric"}]})");
        test::SetField(*manager, "m_guiDataBase",
                       engine::Ref<Tovo::DAO::UIDataBase>(world->resources().Load<Tovo::DAO::UIDataBase>("DAO/StorePages")));
        world->CreateGameObject("KxAds")->AddComponent<KxLib::KxAds>();
        Step();
    }
    ~StorePagesTest() override { platform::FilePlatformPrefs::Default().SetPath({}); }

    platform::LocalNativeAdLayer& adLayer() { return m_bridge.adLayer(); }
    void SetCoins(const float coins) const { inventory->SetCurrencyStock(CurrencyType::virtualCoin, coins); }
    float Coins() const { return inventory->GetCurrencyStock(CurrencyType::virtualCoin); }

    // Screen `id` as a popup on page `page`, then `pageExtras` on that page.
    void OpenPage(const int id, const int page, const UI::ExtraPairs& pageExtras = {}) {
        manager->ShowPopup(id, UI::ExtraPairs{"index", page});
        if (!pageExtras.empty()) UI::GUISubGUIBase::PutExtra(manager->currentGUI(), pageExtras);
        Step(3);
    }
    // The current page of the top screen as T, or null.
    template <class T>
    T* TopPageAs() const {
        const auto* const container = dynamic_cast<UI::GUISubGUIBase*>(manager->currentGUI());
        return container ? dynamic_cast<T*>(container->currentGUI()) : nullptr;
    }
    // The top screen and, for a page container, its page.
    std::pair<int, int> Top() const {
        const auto* const container = dynamic_cast<UI::GUISubGUIBase*>(manager->currentGUI());
        return {manager->currentGUIId(), container ? container->currentIndex() : -1};
    }
    // The object at `path` under the top screen, or null.
    engine::GameObject* Under(const std::string& path) const {
        UI::GUIBase* const top = manager->currentGUI();
        engine::Transform* const found = top ? top->transform().Find(path) : nullptr;
        return found ? &found->gameObject() : nullptr;
    }
    bool Shown(const std::string& path) const {
        const engine::GameObject* const object = Under(path);
        return object && object->activeInHierarchy();
    }
    std::string Text(const std::string& path) const {
        const engine::GameObject* const object = Under(path);
        const auto* const text = object ? object->GetComponent<engine::ui::MeshText>() : nullptr;
        return text ? text->text : "<none>";
    }

private:
    test::TempFolder m_platformFolder;
    platform::LocalNativeBridge m_bridge;
    engine::ServiceRegistry::Scope<platform::NativeBridge> m_bridgeScope;
};

}  // namespace storetest
