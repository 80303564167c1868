#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/ui/event_list.h"

// On a street's trigger: every contact of the runner invokes the authored callback list.
class SpawnTrigger : public engine::Component {
    ENGINE_COMPONENT(SpawnTrigger)
public:
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<SpawnTrigger>& type);

private:
    engine::Ref<engine::GameObject> m_toSpawn;  // authored, not used
    engine::ui::EventList<> m_callback;
};
