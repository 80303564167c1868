#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// For scenes built to test rules directly: the rules of its own object become the current ones
// without being initialised; on its first frame the endless in-run screen is shown and the mode
// is saved as Test.
class SetCurrentGameRules : public engine::Component {
    ENGINE_COMPONENT(SetCurrentGameRules)
public:
    static void Describe(engine::TypeBuilder<SetCurrentGameRules>&) {}

    void Awake() override;
    void Update() override;

    // The first-frame step has run.
    bool started() const { return e; }

private:
    bool e = false;
};
