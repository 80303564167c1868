#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/text.h"

// Shows the run distance with group separators and no decimals while it is enabled.
class DistanceLabel : public engine::Component {
    ENGINE_COMPONENT(DistanceLabel)
public:
    static void Describe(engine::TypeBuilder<DistanceLabel>&) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDistanceUpdated(float distance) const;

private:
    void Listen(bool listen);

    engine::Ref<engine::ui::Text> textField;
};
