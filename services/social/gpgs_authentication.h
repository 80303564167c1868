#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace ZK::GPGS {

// A small sign-in component over the games service; the game itself signs in through
// SocialManager.
class GPGSAuthentication : public engine::Component {
    ENGINE_COMPONENT_NAMED(GPGSAuthentication, "ZK.GPGS.GPGSAuthentication")
public:
    static void Describe(engine::TypeBuilder<GPGSAuthentication>&) {}

    void Authenticate(std::function<void(bool)> callback);
    void Signout();
    bool authenticated() const;
};

// A placeholder that removes itself as soon as it is created.
class InstantiateICloud : public engine::Component {
    ENGINE_COMPONENT_NAMED(InstantiateICloud, "ZK.GPGS.InstantiateICloud")
public:
    static void Describe(engine::TypeBuilder<InstantiateICloud>&) {}

    void Awake() override;
};

}  // namespace ZK::GPGS
