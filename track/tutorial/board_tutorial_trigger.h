#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

// On the board tutorial's street: the runner's entry announces the board phase and listens for
// the board until the runner leaves or the trigger goes.
class BoardTutorialTrigger : public engine::Component {
    ENGINE_COMPONENT(BoardTutorialTrigger)
public:
    void OnBoardEquipped() {}

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override { Listen(false); }

    static void Describe(engine::TypeBuilder<BoardTutorialTrigger>& type);

private:
    void Listen(bool add);

    // Authored with the trigger; not read.
    engine::Ref<engine::GameObject> m_destroyTrigger;
    bool m_listening = false;
};
