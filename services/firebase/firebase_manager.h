#pragma once

#include <functional>

#include "engine/core/type_registry.h"
#include "foundation/util/singleton.h"

// The entry point of the remote-configuration start: forwards to its manager.
class FirebaseManager : public Singleton<FirebaseManager> {
    ENGINE_COMPONENT(FirebaseManager)

public:
    // The remote-configuration manager's Initialize: dependency check, defaults, then callback.
    void Initialize(std::function<void()> callback);

    static void Describe(engine::TypeBuilder<FirebaseManager>&) {}
};
