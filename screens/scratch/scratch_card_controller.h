#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// The prize names of a scratch card; it does nothing by itself.
class ScratchCardController : public engine::Component {
    ENGINE_COMPONENT(ScratchCardController)
public:
    static void Describe(engine::TypeBuilder<ScratchCardController>& type) {
        type.Field("Prizes", &ScratchCardController::Prizes);
    }

    std::vector<std::string> Prizes;
};
