#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace Language {

// Starts the localisation when its object is created.
class InitializeLanguage : public engine::Component {
    ENGINE_COMPONENT_NAMED(InitializeLanguage, "Language.InitializeLanguage")
public:
    void Awake() override;
};

}  // namespace Language
