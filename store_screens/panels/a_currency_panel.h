#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/mesh_text.h"

namespace ZK::Store {
class TovoCurrency;
}

// What the two currency panels share: a label that writes a number with the current language's
// digit grouping each time the panel is shown, and the stock events heard from the panel's
// start until it is destroyed, hidden or not.
class ACurrencyPanel : public engine::Component {
    ENGINE_COMPONENT(ACurrencyPanel)
public:
    static void Describe(engine::TypeBuilder<ACurrencyPanel>& type);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    virtual void UpdateCurrency(ZK::Store::TovoCurrency* currency) { (void)currency; }
    // The number the label shows.
    virtual int shownNumber() const { return 0; }

    // The label: the template's, else the panel's own text.
    engine::ui::MeshText* label();

protected:
    void WriteLabel();
    // Hides the panel's object at 0.
    void HideAtZero();

private:
    void Listen(bool listen);

    engine::Ref<engine::ui::MeshText> m_text;
    bool m_listening = false;
};
