#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class ZorvikCharacter;

namespace ZK::Attachment {

// Chooses the prop template a pickup puts on a given runner.
class AttachmentPrefabProviderAbstract : public engine::Component {
    ENGINE_COMPONENT_NAMED(AttachmentPrefabProviderAbstract, "ZK.Attachment.AttachmentPrefabProviderAbstract")
public:
    // The template to instantiate for the runner; null for none.
    virtual engine::GameObject* SolvePrefab(const ZorvikCharacter* character) const = 0;
};

}  // namespace ZK::Attachment
