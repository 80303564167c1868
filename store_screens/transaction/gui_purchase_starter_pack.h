#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/extras.h"
#include "gui/screens/gui_base.h"

namespace ZK::Store {
class TovoStarterPackProduct;
}

// The result page of a bought starter pack: its description counts the pants tokens the pack
// gave, and its choose button leads on to the customisation store.
class GUIPurchaseStarterPack : public UI::GUIBase {
    ENGINE_COMPONENT(GUIPurchaseStarterPack)
public:
    static void Describe(engine::TypeBuilder<GUIPurchaseStarterPack>& type);

    // The pack's pants tokens, 0 without a pack or without such an entry.
    static int PantCoins(const ZK::Store::TovoStarterPackProduct* pack);

    void Start() override;
    // Without a sound: the popup closes and the kept handler runs.
    void OnCancel() override;
    void ChooseButtonOnClick();

private:
    engine::Ref<StringTMSettings> m_descriptionText;
    ZK::Store::TovoStarterPackProduct* starterpackProduct = nullptr;
    UI::Action m_callbackOnClose;
};
