#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// Takes the ad layer's JSON status messages about rewarded videos ("receive") and hands them to
// the ad front-end. The first of a world wins and survives scene loads; a later one destroys its
// object.
class NativeMessageReceiver : public engine::Component {
    ENGINE_COMPONENT(NativeMessageReceiver)

public:
    // The world's receiver, or null when none was created.
    static NativeMessageReceiver* instance();

    // A JSON object of text members: "status" "AD_REWARD_RECEIVED" passes its "data" to the
    // front-end's reward report, "AD_REWARD_NOT_GIVEN" and "AD_NOT_SHOWED" to its close report;
    // any other status, or none, does nothing. A failure (not such an object, no "data", no
    // front-end) is logged as an error and nothing else happens.
    void receive(const std::string& data);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<NativeMessageReceiver>& type);
};
